#pragma once
// Names and files of print jobs: one file per job, named after the sheet and the moment, never
// written over an earlier job's file.

#include <filesystem>
#include <string>

#include "platform/vb/variant.h"

namespace print {

/// The sheet name made safe as a part of a file name: letters of any script, digits, "_", "-"
/// and "." stay, every other character becomes "_", and a leading "." becomes "_" (no hidden
/// files); an empty name gives "sheet".
std::string safeFileStem(const std::string& sheetName);

/// "<safe sheet name>-YYYYMMDD-HHMMSS" for a job printed at `when`.
std::string jobStem(const std::string& sheetName, vb::Date when);

/// Writes `bytes` to a file of `folder` (made when missing, readable by its owner only) that did
/// not exist before: "<stem><extension>", else "<stem>-2<extension>", "<stem>-3<extension>" ...
/// The file (mode 0600) appears whole or not at all, and is claimed atomically, so two jobs of
/// the same second never share one. Failures raise the host's print error (1004).
std::filesystem::path writeNewFile(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension, const std::string& bytes);

} // namespace print
