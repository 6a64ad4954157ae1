#pragma once
// The largest files the program reads. Each is far beyond what the file ever holds in use, and
// small enough that reading and parsing one never exhausts the memory.

#include <cstddef>

namespace files {

/// A workbook document: its pictures are embedded in base64.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;
/// A script of a person's actions.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
/// The settings file.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;
/// A picture file (PNG or JPEG) loaded from disk.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{32} << 20;

} // namespace files
