/*
 * Builds a whole workbook as one JSON value and returns it as indented text, in the form that
 * parseWorkbookDocument reads. Plain groups of members go through the same tables as in the
 * reader, while the members of each shape type, the cells and the modules are put together by hand
 * and must be changed in both places. Formats are written as differences from a fresh CellFormat.
 * Paths are passed along with cell and property values, so that valueToJson is told the place of
 * each.
 */
#include "platform/store/document_writer.h"

#include "platform/host/address.h"
#include "platform/store/base64.h"
#include "platform/store/json_reader.h"
#include "platform/store/member_table.h"
#include "platform/store/sheet_members.h"
#include "platform/store/value_codec.h"
#include "platform/vb/picture.h"

namespace store {

namespace {

// The words must match the table in the reader's readModules.
const char* moduleKindName(ModuleKind kind) {
    switch (kind) {
    case ModuleKind::Standard: return "standard";
    case ModuleKind::Document: return "document";
    case ModuleKind::Workbook: return "workbook";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new kind is not handled.
    return "standard";
}

/// Adds a member whose key the object cannot hold yet (a cell, row or column of a map) at the
/// end, without the search for an earlier one that would cost the square of a sheet's cells.
void appendMember(Json& object, std::string key, Json value) {
    // The target must already be an object, which is why callers start from Json::object(): a
    // default Json is null, and get_ref throws on it. A repeated key would be written twice; the
    // callers take theirs from maps.
    object.get_ref<Json::object_t&>().emplace_back(std::move(key), std::move(value));
}

Json pictureJson(const host::ShapeState& s) {
    Json out = Json::object();
    appendMember(out, "png", s.picture ? encodeBase64(s.picture->toPngBytes()) : std::string());
    return out;
}

Json shapeJson(const host::ShapeState& s) {
    Json out = writeMembers(s, shapeMembers());
    // The cases must add the same members that readShape requires for each type, since a missing
    // one makes the saved file unreadable.
    switch (s.type) {
    case host::ShapeType::AutoShape: out["autoShapeType"] = s.autoShapeType; break;
    case host::ShapeType::LinkedPicture:
        out["linkedFile"] = s.linkedFile;
        out["picture"] = pictureJson(s);
        break;
    case host::ShapeType::Picture: out["picture"] = pictureJson(s); break;
    case host::ShapeType::OLEControlObject: {
        out["progId"] = s.progId;
        Json field = writeMembers(s.field, fieldMembers());
        field["font"] = writeMembers(s.field.font, fontMembers());
        out["field"] = std::move(field);
        break;
    }
    }
    return out;
}

// The key function turns the map's number into its text: 28 becomes "AB" through columnLetters and
// "28" through rowKey.
template <class Key>
Json formatsJson(const std::map<int, host::CellFormat>& formats, Key key) {
    Json out = Json::object();
    // An entry is written even when its format equals the default, so the row or column is still
    // in the map after reading back.
    for (const auto& [at, format] : formats) appendMember(out, key(at), writeChangedMembers(format, host::CellFormat{}, cellFormatMembers()));
    return out;
}

std::string rowKey(int row) { return std::to_string(row); }

Json sheetJson(const SheetDocument& sheet, const std::string& path) {
    Json out;
    out["name"] = sheet.name;
    out["codeName"] = sheet.codeName;
    out["visible"] = enumName(static_cast<int>(sheet.visible), sheetVisibilityNames());
    out["standardWidth"] = sheet.standardWidth;
    Json widths = Json::object();
    for (const auto& [column, width] : sheet.columnWidths) appendMember(widths, host::columnLetters(column), width);
    out["columnWidths"] = std::move(widths);
    Json heights = Json::object();
    for (const auto& [row, height] : sheet.rowHeights) appendMember(heights, rowKey(row), height);
    out["rowHeights"] = std::move(heights);
    out["sheetFormat"] = writeChangedMembers(sheet.sheetFormat, host::CellFormat{}, cellFormatMembers());
    out["columnFormats"] = formatsJson(sheet.columnFormats, host::columnLetters);
    out["rowFormats"] = formatsJson(sheet.rowFormats, rowKey);
    Json cells = Json::object();
    for (const auto& [key, cell] : sheet.cells) {
        // The position is given as both corners of an area, so row 2, column 2 becomes "B2".
        std::string address = host::formatArea({key.row, key.column, key.row, key.column}, host::AddressForm::Relative);
        Json entry = Json::object();
        // An empty cell gets no "value" member, and the reader leaves a cell without one empty.
        if (!cell.value.isEmpty())
            entry["value"] = valueToJson(cell.value, memberPath(memberPath(path, "cells"), address) + ".value");
        Json format = writeChangedMembers(cell.format, host::CellFormat{}, cellFormatMembers());
        // The format members stand beside "value" in the cell's own object, so no format member
        // may ever be named "value": it would overwrite the cell's content here.
        for (auto it = format.begin(); it != format.end(); ++it) entry[it.key()] = it.value();
        // The address is moved away here, so this must stay after its use in the path above.
        appendMember(cells, std::move(address), std::move(entry));
    }
    out["cells"] = std::move(cells);
    out["view"] = writeMembers(sheet.view, sheetViewMembers());
    out["pageSetup"] = writeMembers(sheet.pageSetup, pageSetupMembers());
    out["protection"] = writeMembers(sheet.protection, protectionMembers());
    out["enableSelection"] = enumName(static_cast<int>(sheet.enableSelection), enableSelectionNames());
    out["nextShapeId"] = sheet.nextShapeId;
    // Set before the loop, so that a sheet without shapes still has the member, which the reader
    // requires.
    out["shapes"] = Json::array();
    for (const host::ShapeState& shape : sheet.shapes) out["shapes"].push_back(shapeJson(shape));
    return out;
}

} // namespace

std::string workbookDocumentText(const WorkbookDocument& doc) {
    Json out;
    out["format"] = "qxrvch-workbook";
    out["version"] = WorkbookDocument::formatVersion;
    out["codeName"] = doc.codeName;
    out["activeSheet"] = doc.activeSheet;
    out["window"] = writeMembers(doc.window, windowMembers());
    // An empty object and not an absent member when there are no properties; the three arrays
    // below are started for the same reason.
    out["documentProperties"] = Json::object();
    for (const auto& [name, value] : doc.properties)
        out["documentProperties"][name] = valueToJson(value, memberPath("$.documentProperties", name));
    out["names"] = Json::array();
    for (const NameDocument& n : doc.names)
        out["names"].push_back(Json{{"name", n.name}, {"refersTo", n.refersTo}, {"visible", n.visible}});
    out["sheets"] = Json::array();
    for (std::size_t i = 0; i < doc.sheets.size(); ++i)
        out["sheets"].push_back(sheetJson(doc.sheets[i], "$.sheets[" + std::to_string(i) + "]"));
    out["macroModules"] = Json::array();
    for (const ModuleDocument& m : doc.modules)
        out["macroModules"].push_back(Json{{"name", m.name}, {"kind", moduleKindName(m.kind)}, {"lines", m.lines}});
    // dump throws on text that is not valid UTF-8, so the caller then gets an exception and no
    // partial document.
    return out.dump(2) + "\n";
}

} // namespace store
