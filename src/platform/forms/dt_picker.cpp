#include "platform/forms/dt_picker.h"

#include <cmath>
#include <cstdio>

#include "platform/forms/errors.h"
#include "platform/forms/user_form.h"
#include "platform/vb/date_time.h"
#include "platform/vb/message_text.h"

namespace forms {

DTPicker::DTPicker(UserForm& form, const ControlDesign& d)
    : Control(form, d),
      value_(vb::Today()),
      format_(d.format),
      customFormat_(d.customFormat),
      minDate_(vb::DateSerial(1601, 1, 1)),
      maxDate_(vb::DateSerial(9999, 12, 31)) {
    if (format_ < dtpLongDate || format_ > dtpCustom) invalidPropertyValue();
}

void DTPicker::setValue(vb::Date v) {
    if (v.serial < minDate_.serial || v.serial >= maxDate_.serial + 1) invalidPropertyValue();
    if (v == value_) return;
    auto keep = hold();
    value_ = v;
    raise("Change");
}

void DTPicker::setFormat(int v) {
    if (v < dtpLongDate || v > dtpCustom) invalidPropertyValue();
    format_ = v;
}

int32_t DTPicker::Year() const { return vb::Year(vb::Variant(value_)); }
int32_t DTPicker::Month() const { return vb::Month(vb::Variant(value_)); }
int32_t DTPicker::Day() const { return vb::Day(vb::Variant(value_)); }

std::optional<vb::Date> parseIsoDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char s1 = 0, s2 = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c%d%n", &y, &s1, &m, &s2, &d, &used) != 5) return std::nullopt;
    if (static_cast<size_t>(used) != text.size() || s1 != s2 || (s1 != '-' && s1 != '/')) return std::nullopt;
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    vb::Date date = vb::DateSerial(y, m, d);
    // DateSerial rolls 31 April over into May; a person cannot enter that date.
    if (vb::Day(vb::Variant(date)) != d) return std::nullopt;
    return date;
}

namespace {
vb::Date withTimeOf(vb::Date day, vb::Date time) {
    double fraction = time.serial - std::floor(time.serial);
    return vb::Date{day.serial + fraction};
}
} // namespace

vb::Date DTPicker::dateOf(const std::string& text, std::string_view action) const {
    std::optional<vb::Date> date = parseIsoDate(text);
    if (!date) refuse(std::string(action) + " " + vb::quoted(text) + " of", "it is not a date written yyyy-mm-dd");
    return withTimeOf(*date, value_);
}

void DTPicker::userSet(const std::string& value) {
    auto keep = hold();
    requireReachable("set the date of");
    if (droppedDown_) refuse("set the date of", "its calendar is open: pick a day or close it");
    const vb::Date date = dateOf(value, "set the date");
    form().setActiveControl(this);
    setValue(date);
}

int16_t DTPicker::userKeyDown(int16_t keyCode, int16_t shift) {
    if (droppedDown_) refuse("press a key in", "its calendar is open: pick a day or close it");
    return Control::userKeyDown(keyCode, shift);
}

void DTPicker::userOpenDropDown() {
    auto keep = hold();
    requireReachable("open the calendar of");
    if (droppedDown_) refuse("open the calendar of", "it is open already");
    form().setActiveControl(this);
    droppedDown_ = true;
    raise("DropDown");
}

void DTPicker::userPick(const std::string& day) {
    auto keep = hold();
    requireReachable("pick a day in");
    if (!droppedDown_) refuse("pick a day in", "its calendar is not open (open it with dropdown)");
    const vb::Date date = dateOf(day, "pick the day");
    setValue(date);
    closeCalendar();
}

void DTPicker::userCloseDropDown() {
    auto keep = hold();
    requireReachable("close the calendar of");
    if (!droppedDown_) refuse("close the calendar of", "it is not open");
    closeCalendar();
}

// The calendar is closed before CloseUp runs: its handler may unload the form.
void DTPicker::closeCalendar() {
    droppedDown_ = false;
    raise("CloseUp");
}

void DTPicker::userDropDown(std::optional<vb::Date> date) {
    auto keep = hold();
    userOpenDropDown();
    if (date) {
        requireReachable("pick a day in");
        setValue(withTimeOf(*date, value_));
    }
    closeCalendar();
}

} // namespace forms
