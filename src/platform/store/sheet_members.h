#pragma once
// The member tables of the parts of a workbook document that map one to one onto the host's
// state structs: cell formats, page setup, sheet protection, a sheet's view, the workbook
// window, a field's font and properties, and the members every shape has.

#include "platform/store/member_table.h"

namespace host {
struct CellFormat;
struct FieldState;
struct FontState;
struct PageSetupState;
struct ProtectionState;
struct ShapeState;
struct SheetView;
struct WindowSettings;
} // namespace host

namespace store {

/// Written only where they differ from a new cell's format (`host::CellFormat{}`).
const Members<host::CellFormat>& cellFormatMembers();
const Members<host::PageSetupState>& pageSetupMembers();
const Members<host::ProtectionState>& protectionMembers();
const Members<host::SheetView>& sheetViewMembers();
const Members<host::WindowSettings>& windowMembers();
const Members<host::FontState>& fontMembers();
/// Every field property but the font, which is an object of its own.
const Members<host::FieldState>& fieldMembers();
/// What every shape has, whatever its type.
const Members<host::ShapeState>& shapeMembers();

/// The names documents use for the host's numbered choices.
const EnumNames& sheetVisibilityNames();
const EnumNames& enableSelectionNames();
const EnumNames& shapeTypeNames();

} // namespace store
