#pragma once
// The field-layout backup file: one text file per voucher sheet, "<sheet name>.dat" in the
// folder "备份" beside the workbook. Line 1 holds the sheet's page setup (the six margins,
// paper size, zoom, then the print area to the end of the line); every further line one input
// field in stacking order: encoded name, height, width, top, left, font size. Values are the
// runtime's text of the numbers, joined by "," without spaces.

#include <optional>
#include <string>

namespace host {
class OLEObject;
class PageSetup;
class Worksheet;
}

namespace layout {

/// The field name with every character after its first "_" shifted up by its place in that
/// tail (from 1), so "abc" after the "_" becomes "bdf"; the head stays as it is. Nullopt when
/// a shifted character could not stand in the file (a "," or a line end, or no character at
/// all), which happens only for names the designer never builds.
std::optional<std::string> EncodeName(const std::string& name);
/// The inverse of EncodeName.
std::string DecodeName(const std::string& encoded);

/// The backup folder of a workbook saved in `workbookPath`; nullopt for a workbook that was
/// never saved, which has no folder for its backups to go beside.
std::optional<std::string> backupFolder(const std::string& workbookPath);
/// The backup file of the sheet `sheetName` in `folder`; nullopt when the name could make the
/// path leave the folder (a folder separator, a control character, a name of dots only).
std::optional<std::string> backupFile(const std::string& folder, const std::string& sheetName);

/// Line 1 from the sheet's page setup.
std::string pageSetupLine(const host::PageSetup& setup);
/// The line of one input field; nullopt when its name cannot be encoded.
std::optional<std::string> fieldLine(const host::OLEObject& field);

/// Sets the page setup from line 1; false, with nothing set, when the line does not hold eight
/// numbers before the print area. A zoom written as "False" (fitted to pages) comes back so.
bool applyPageSetupLine(host::PageSetup& setup, const std::string& line);

/// What became of one field line.
enum class FieldLine { Applied, NoSuchField, Malformed };
/// Sets the layout of the field a line names on `sheet`. A line without six values or with a
/// value that is no number changes nothing (Malformed); a field the sheet no longer has is
/// passed over (NoSuchField).
FieldLine applyFieldLine(host::Worksheet& sheet, const std::string& line);

} // namespace layout
