#pragma once
// The runtime's text files and folder statements. Paths may use "\" as the runtime's own
// platform writes them; it is read as the folder separator. Files are UTF-8 text; each line
// written ends in CR LF, and reading takes CR LF, LF or CR as the end of a line.
//
// A file opened for Output or Append is written to a temporary beside it that takes its place
// whole on Close: until then the previous file stays as it was, and a write that fails (a full
// disk) leaves it as it was for good.

#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

/// How `Open path For … As #n` opens a file.
enum class OpenMode { Input, Output, Append };

/// `FreeFile`: the lowest file number not in use (1-511).
int32_t FreeFile();
/// `Open path For mode As #fileNumber`. Errors: 52 for a bad number or a name with a character
/// a file name cannot have (< > " | ? * NUL), 55 when the number is in use, 53 for a missing file
/// (Input), 76 for a missing folder, 75 for a file that cannot be opened (a folder, no access),
/// 61 when the disk is full.
void Open(std::string_view path, OpenMode mode, int32_t fileNumber);
/// `Print #fileNumber, text`: writes the text and CR LF. Error 52 when not open, 54 when open for
/// Input, 61 "Disk full" or 57 "Device I/O error" when it cannot be written; after such an error
/// every further write and the Close raise it again.
void PrintLine(int32_t fileNumber, std::string_view text);
/// `Line Input #fileNumber`: the next line without its line end; error 62 at the end of the file,
/// 54 when not open for Input, 7 "Out of memory" when the line runs on past 1 MB (a file without
/// line ends, such as a device); the next Line Input goes on from there.
std::string LineInput(int32_t fileNumber);
/// `EOF(fileNumber)`: whether nothing is left to read.
bool Eof(int32_t fileNumber);
/// `Close #fileNumber`; a number not open is ignored. An output file takes its path's place here;
/// when it cannot (61 or 57, or a write failed before) the number is closed all the same and the
/// previous file stays.
void Close(int32_t fileNumber);
/// `Close` (or `Reset`) without a number: closes every open file, then raises the first error
/// that a Close raised.
void CloseAll();

/// `MkDir`: error 75 when it exists already or cannot be made, 76 when its parent is missing.
void MkDir(std::string_view path);
/// `RmDir`: error 76 when missing, 75 when not empty.
void RmDir(std::string_view path);
/// `Kill`: deletes a file; error 53 when missing, 75 when it cannot be deleted.
void Kill(std::string_view path);

/// What `Dir` looks for besides ordinary files.
enum class DirAttributes { Normal, Directory };
/// `Dir(path[, vbDirectory])`: the name part of `path` when such a file (or, with Directory, also
/// a folder) exists, else "".
std::string Dir(std::string_view path, DirAttributes attributes = DirAttributes::Normal);

/// The attribute bits `GetAttr` reports.
inline constexpr int32_t vbNormal = 0;
inline constexpr int32_t vbReadOnly = 1;
inline constexpr int32_t vbDirectory = 16;
/// `GetAttr(path)`: vbDirectory for a folder, vbReadOnly for what its owner may not write (the
/// other attributes have no meaning here); error 53 when nothing is there.
int32_t GetAttr(std::string_view path);

/// The path as this machine spells it: "\" becomes "/".
std::string nativePath(std::string_view path);

} // namespace vb
