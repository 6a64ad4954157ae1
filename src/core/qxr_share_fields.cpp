// Field names and field counting on the active sheet.
#include "core/qxr_share.h"

#include <algorithm>
#include <functional>

#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/string_functions.h"

namespace QXRShare {

namespace {

constexpr const char* kTextBox = "Forms.TextBox.1";

std::vector<std::shared_ptr<host::OLEObject>> embeddedObjects() {
    auto& app = xlApp();
    GetApp(app);
    return activeSheet().OLEObjects().items();
}

bool isInputField(const host::OLEObject& o) { return o.ProgId() == kTextBox; }

// Counts past the 16-bit range raise the runtime's overflow, as the host's Integer would.
int16_t asInteger(int32_t n) {
    if (n > 32767) vb::raise(vb::Err::Overflow);
    return static_cast<int16_t>(n);
}

double extent(double start, const std::function<double(const host::OLEObject&)>& value,
              const std::function<bool(double, double)>& replaces) {
    double result = start;
    for (const auto& o : embeddedObjects())
        if (isInputField(*o) && o->Visible() && replaces(value(*o), result)) result = value(*o);
    return result;
}

} // namespace

host::Worksheet& activeSheet() {
    const auto& app = xlApp();
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    auto sheet = app->ActiveSheet();
    if (!sheet) vb::raise(vb::Err::ObjectNotSet);
    return *sheet;
}

std::string NamePart(const std::string& sName, int16_t i) { return std::string(namePartView(sName, i)); }

// Walks to the part rather than splitting the whole name: this runs for every field of the
// sheet on every change.
std::string_view namePartView(std::string_view sName, int16_t i) {
    if (i < 0) vb::raise(vb::Err::SubscriptOutOfRange);
    size_t start = 0;
    for (int16_t part = 0; part < i; ++part) {
        const size_t bar = sName.find('_', start);
        if (bar == std::string_view::npos) return {};
        start = bar + 1;
    }
    return sName.substr(start, sName.find('_', start) - start);
}

int16_t TypeMaxNo(const std::string& sType, int16_t iPart) {
    int32_t result = 0;
    for (const auto& o : embeddedObjects()) {
        if (NamePart(o->Name(), 1) != sType) continue;
        if (iPart == -1) {
            result = asInteger(result + 1);
            continue;
        }
        std::string part = NamePart(o->Name(), iPart);
        if (!part.empty()) result = std::max<int32_t>(result, vb::CInt(vb::Variant(part)));
    }
    return static_cast<int16_t>(result);
}

int16_t Z16Count(int16_t grp) {
    int32_t count = 0;
    for (const auto& o : embeddedObjects())
        if (NamePart(o->Name(), 1) == "Z16" && vb::Val(NamePart(o->Name(), 3)) == grp) count = asInteger(count + 1);
    return static_cast<int16_t>(count);
}

int16_t TxbCount() {
    int32_t count = 0;
    for (const auto& o : embeddedObjects())
        if (isInputField(*o)) count = asInteger(count + 1);
    return static_cast<int16_t>(count);
}

double TxbMaxTop() {
    return extent(0, [](const host::OLEObject& o) { return o.Top(); }, std::greater<double>());
}

double TxbMinTop() {
    return extent(2000, [](const host::OLEObject& o) { return o.Top(); }, std::less<double>());
}

double TxbMinLeft() {
    return extent(2000, [](const host::OLEObject& o) { return o.Left(); }, std::less<double>());
}

double TxbMaxBottom() {
    return extent(0, [](const host::OLEObject& o) { return o.Top() + o.Height(); }, std::greater<double>());
}

double TxbMaxRight() {
    return extent(0, [](const host::OLEObject& o) { return o.Left() + o.Width(); }, std::greater<double>());
}

void FitFont(const std::string& sName) {
    auto& app = xlApp();
    GetApp(app);
    // The field is the one the host finds by that name, ignoring case as it does; a name it
    // does not know raises the host's error for a missing item.
    std::shared_ptr<host::OLEObject> target = activeSheet().OLEObjects().Item(sName);
    if (!target->Visible()) return;
    target->Activate();
    auto field = target->field();
    if (!field) vb::raise(vb::Err::NotSupported);
    host::ControlFont& font = field->Font();
    // The text box wraps again at every size, so its line count is read anew at each test.
    auto tooTall = [&] { return font.Size() * field->LineCount() > target->Height() - 4; };
    while (font.Size() < 12) {
        font.setSize(font.Size() + 0.5);
        if (tooTall()) {
            font.setSize(font.Size() - 0.5);
            break;
        }
    }
    if (font.Size() > 12) font.setSize(12);
    while (font.Size() > 8 && tooTall()) font.setSize(font.Size() - 0.5);
    if (font.Size() < 8) font.setSize(8);
}

} // namespace QXRShare
