// Same-field copies and the detail amounts with their totals.
#include "core/qxr_voucher.h"

#include <map>

#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/utf8.h"

namespace {

using QXRShare::NamePart;
using QXRShare::namePartView;

bool isDigit(const std::string& c) {
    const int32_t code = vb::AscW(c);
    return code >= '0' && code <= '9';
}

/// The text without its character at `position` (from 1).
std::string withoutCharAt(const std::string& text, int32_t position) {
    return vb::Left(text, position - 1) + vb::Mid(text, position + 1);
}

/// Keeps a detail amount to digits and at most one point. Every removal writes the
/// field, whose change procedure runs this handler again on the shorter text; those nested runs
/// catch the characters that moved into positions this run has already passed.
// The text is read place by place as it stands; it changes only through this run's writes, so
// the place is found anew after a write rather than walked to from the start for every place.
void cleanAmount(host::Field& field) {
    const int32_t n = vb::Len(field.Text());
    int points = 0;
    size_t at = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const std::string& text = field.Text();
        if (at >= text.size()) continue;
        const std::string c = text.substr(at, vb::characterLength(text, at));
        at += c.size();
        bool wrote = true;
        if (c == ".") {
            ++points;
            if (i == 1)
                field.setText(vb::Replace(field.Text(), ".", ""));
            else if (points > 1)
                // A later point goes alone, so what was typed after it stays.
                field.setText(withoutCharAt(field.Text(), i));
            else
                wrote = false;
        } else if (!isDigit(c)) {
            field.setText(vb::Replace(field.Text(), c, ""));
        } else {
            wrote = false;
        }
        if (wrote) at = vb::characterOffset(field.Text(), static_cast<size_t>(i));
    }
}

// Cells of one digit place are copies only between grids of one size. A smaller grid that
// cannot hold the amount stays empty, which the copies from a larger grid would undo, filling it
// with part of the amount; the amount form writes each grid by place itself.
bool sameSizedGrids(const std::map<std::string, int32_t>& sizes, const std::string& a, const std::string& b) {
    const auto x = sizes.find(NamePart(a, 3)), y = sizes.find(NamePart(b, 3));
    return x != sizes.end() && y != sizes.end() && x->second == y->second;
}

} // namespace

void QXRVoucher::SyncText(const std::string& tName) {
    QXRShare::SetDocInfo();
    if (!vb::Trim(core::activeCellText("E2")).empty()) return;
    const std::string_view display = namePartView(tName, 0);
    const std::string_view type = namePartView(tName, 1);
    const auto objects = core::sheetObjects();
    const std::map<std::string, int32_t> gridSizes = type == "X11" ? core::amountGridSizes(objects) : std::map<std::string, int32_t>{};
    for (const auto& o : objects) {
        if (!core::isInputField(*o) || namePartView(o->Name(), 0) != display || namePartView(o->Name(), 1) != type)
            continue;
        if (!gridSizes.empty() && !sameSizedGrids(gridSizes, tName, o->Name())) continue;
        // Read anew for every copy: a nested change procedure may have changed it meanwhile.
        const std::string text = core::namedTextBox(tName).Text();
        core::textBoxOf(*o).setText(text);
    }
}

void QXRVoucher::SumAmount(const std::string& name) {
    QXRShare::SetDocInfo();
    cleanAmount(core::namedTextBox(name));
    double sum = 0;
    const auto objects = core::sheetObjects();
    for (const auto& o : objects) {
        if (namePartView(o->Name(), 1) != "mxje") continue;
        const vb::Variant value = core::textBoxOf(*o).Value();
        if (!value.toString().empty()) sum += vb::CDbl(value);
    }
    const std::string total = vb::Format(vb::Variant(sum), "#0.00");
    for (const auto& o : objects)
        if (namePartView(o->Name(), 1) == "hjje") core::textBoxOf(*o).setValue(vb::Variant(total));
}
