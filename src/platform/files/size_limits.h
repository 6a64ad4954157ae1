#pragma once
// The largest files, pictures and lines the program reads. Each is far beyond what the file ever
// holds in use, and small enough that reading and parsing one never exhausts the memory.

#include <cstddef>
#include <cstdint>

namespace files {

/// A workbook document: its pictures are embedded in base64.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;
/// A script of a person's actions.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
/// The settings file.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;
/// A picture file (PNG or JPEG) loaded from disk.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{32} << 20;
/// A picture's side and its pixels, as its header gives them, whether it comes from a file or
/// from a document: a small file may claim any size, and its pixels take 4 bytes each once
/// decoded. A voucher scanned at 600 dots per inch has fewer than 9,000 on a side.
inline constexpr std::int64_t kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 100'000'000;
/// One line that the runtime's `Line Input` reads from a text file.
inline constexpr std::size_t kMaxInputLineBytes = std::size_t{1} << 20;

} // namespace files
