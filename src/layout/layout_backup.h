#pragma once
// The field-layout backup file: one text file per voucher sheet, "<sheet name>.dat" in the
// folder "备份" beside the workbook. Line 1 holds the sheet's page setup (the six margins,
// paper size, zoom, then the print area to the end of the line); every further line one input
// field in stacking order: encoded name, height, width, top, left, font size. Values are the
// runtime's text of the numbers, joined by "," without spaces.

#include <optional>
#include <string>
#include <vector>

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

/// The members of a backup line that could not be restored, by the names the person knows
/// them by ("高度", "左页边距"), in the order of the line.
using MissedMembers = std::vector<std::string>;

/// Sets the page setup from line 1, member by member: each of the eight numbers, then the print
/// area (the rest of the line; empty removes it). A member missing from the line, not a number
/// or refused by the host is left as it was and named; the others take effect. A zoom written
/// as "False" (fitted to pages) comes back so.
MissedMembers applyPageSetupLine(host::PageSetup& setup, const std::string& line);

/// What became of one field line.
struct FieldRestore {
    /// The field the line names, decoded.
    std::string name;
    /// Whether the sheet still has that field; a line for a field it no longer has changes nothing.
    bool found = false;
    /// The members not restored: missing from the line, not a number, or refused by the host.
    MissedMembers missed;
};
/// Sets the height, width, top, left and font size of the field a line names on `sheet`, member
/// by member, as far as the line holds them.
FieldRestore applyFieldLine(host::Worksheet& sheet, const std::string& line);

} // namespace layout
