#pragma once
// The making of the new fields once the checks have passed: section by section, each field
// named, placed in rows below the lowest field on the sheet, given its sample text and the
// standard look, and its event code collected for one insertion at the end.

#include <cstdint>
#include <string>

class frmModel;

namespace designer {

struct FieldRequest;

/// Makes the fields `request` asks for on the active sheet, registers the new list types, and
/// returns the event text of the new fields whose code the sheet's module does not hold yet.
std::string generateFields(const FieldRequest& request, frmModel& form);

/// The top of the lowest row the run would make on the active sheet as it is now (in
/// initialise mode, once its fields are gone); the sheet is not changed.
int32_t lowestNewTop(const FieldRequest& request);

/// Positions on a sheet are 16-bit points: no field's top may lie past this one.
inline constexpr int32_t kLastPosition = 32767;

} // namespace designer
