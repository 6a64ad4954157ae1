/*
 * Copies the state of the panel's controls into a plain FieldRequest, so that CmdAdd_Click hands
 * one and the same snapshot to the checks and to the generator.
 */
#include "designer/field_request.h"

#include <algorithm>

#include "designer/frm_model.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"

namespace designer {

namespace {

bool anyText(const auto& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
}

} // namespace

std::string FieldRequest::value(const std::string& control) const {
    auto it = values.find(control);
    return it == values.end() ? std::string() : it->second;
}

bool FieldRequest::hasOptions() const { return anyText(options); }

bool FieldRequest::hasListTypes() const { return anyText(listTypes); }

FieldRequest readRequest(const frmModel& form) {
    FieldRequest r;
    // Append is the fallback: only OptNew itself being on selects the mode that empties the sheet.
    r.mode = form.optionButton("OptNew").Value() ? GenerateMode::Initialise : GenerateMode::Append;
    for (const auto& c : form.controls()) {
        if (auto* box = dynamic_cast<const forms::CheckBox*>(c.get())) {
            if (box->Value()) r.ticked.insert(box->Name());
        } else if (auto* list = dynamic_cast<const forms::ComboBox*>(c.get())) {
            r.values[list->Name()] = list->Text();
        }
    }
    // Z16C is a text box, so the loop above, which takes values from combo boxes only, has not
    // stored it.
    r.values["Z16C"] = form.textBox("Z16C").Text();
    for (size_t i = 0; i < r.options.size(); ++i)
        r.options[i] = form.textBox("单选_dx_" + std::to_string(i + 1)).Text();
    // An empty box keeps its slot, because listFields places by index: text in TextBox3 alone
    // lands at 20 + 100 * 2 = 220.
    for (size_t i = 0; i < r.listTypes.size(); ++i)
        r.listTypes[i] = form.textBox("TextBox" + std::to_string(i + 1)).Text();
    return r;
}

} // namespace designer
