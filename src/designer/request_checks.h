#pragma once
// The generator's checks of what the panel asks for, group by group, before anything on the
// sheet changes. The first failure is shown to the administrator and ends the run.

namespace designer {

struct FieldRequest;

enum class CheckOutcome {
    /// A message told the administrator what to correct.
    Refused,
    /// Nothing was ticked or typed that makes a field.
    NothingAsked,
    Passed,
};

/// Checks `request` against the active sheet, showing the first refusal.
CheckOutcome checkRequest(const FieldRequest& request);

/// The cells of a new password grid, from the cell-count box; 0 when the text is no whole
/// number the grid can have.
int passwordCellCount(const FieldRequest& request);

} // namespace designer
