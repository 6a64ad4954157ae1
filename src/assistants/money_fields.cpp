#include "assistants/money_fields.h"

#include <map>
#include <memory>

#include "assistants/money_grid.h"
#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "core/voucher_rule_cells.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/vb/conversions.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace assistants {

namespace {

using QXRShare::NamePart;

bool isAmountType(const std::string& type) { return type == "X11" || type == "xxje" || type == "dxje"; }

void write(const host::OLEObject& o, const std::string& text) { core::textBoxOf(o).setValue(vb::Variant(text)); }

/// The first option on the sheet that A1 lists decides alone whether the amount is paid in cash.
bool cashChosen() {
    const std::string a1 = vb::Trim(core::activeCellText("A1"));
    for (const auto& o : core::sheetObjects()) {
        if (!core::isInputField(*o) || NamePart(o->Name(), 1) != "dx") continue;
        if (core::listsName(a1, NamePart(o->Name(), 0))) return !core::textBoxOf(*o).Text().empty();
    }
    return false;
}

} // namespace

void clearAmountFields() {
    for (const auto& o : core::sheetObjects())
        if (core::isInputField(*o) && isAmountType(NamePart(o->Name(), 1))) write(*o, "");
}

GridFit writeAmountFields(const std::vector<std::string>& digits, const std::string& amount, const std::string& capital) {
    const auto objects = core::sheetObjects();
    // Every group is written by digit place, counted from its own 分 cell: for groups of one size
    // that is the cell position in the first group's grid, and a group of another size gets
    // each digit in its own place.
    const std::map<std::string, int32_t> sizes = core::amountGridSizes(objects);
    GridFit fit = GridFit::AllGroups;
    for (const auto& o : objects) {
        if (!core::isInputField(*o)) continue;
        const std::string type = NamePart(o->Name(), 1);
        if (type == "X11") {
            const int32_t size = sizes.at(NamePart(o->Name(), 3));
            // A grid that cannot hold every digit would show a smaller amount that reads as real.
            if (static_cast<size_t>(size) < digits.size()) {
                fit = GridFit::SomeGroupTooSmall;
                write(*o, "");
                continue;
            }
            const int32_t place = size - static_cast<int32_t>(vb::Val(NamePart(o->Name(), 2)));
            write(*o, placeText(digits, place));
        } else if (type == "xxje") {
            write(*o, "￥" + amount);
        } else if (type == "dxje") {
            // One write with the prefix in place: the copies the change procedure makes never
            // see the amount without it.
            write(*o, cashChosen() ? core::kCashPrefix + capital : capital);
        }
    }
    return fit;
}

} // namespace assistants
