#pragma once
// What the administrator asked for on the designer's field-type panel, read once when "新增"
// is pressed: the generator's checks and its generation work on this and change no control.

#include <array>
#include <map>
#include <set>
#include <string>

class frmModel;

namespace designer {

/// Append keeps the sheet's fields and code; initialise empties both first.
enum class GenerateMode { Append, Initialise };

struct FieldRequest {
    GenerateMode mode = GenerateMode::Append;
    /// The names of the ticked check boxes (each named after its type code).
    std::set<std::string> ticked;
    /// The text of every count list, of the highest-place list `X11C` and of the cell-count
    /// box `Z16C`, by control name.
    std::map<std::string, std::string> values;
    /// The option boxes `单选_dx_1` to `单选_dx_9`.
    std::array<std::string, 9> options;
    /// The list-name boxes `TextBox1` to `TextBox6`.
    std::array<std::string, 6> listTypes;

    bool isTicked(const std::string& box) const { return ticked.count(box) != 0; }
    /// The text of a list or box; "" when it is empty or the panel has none of that name.
    std::string value(const std::string& control) const;
    bool hasOptions() const;
    bool hasListTypes() const;
};

/// Reads the panel of `form`.
FieldRequest readRequest(const frmModel& form);

} // namespace designer
