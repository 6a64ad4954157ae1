#include "platform/forms/dt_picker.h"

#include <cmath>
#include <cstdio>

#include "platform/forms/errors.h"
#include "platform/forms/user_form.h"
#include "platform/vb/date_time.h"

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

void DTPicker::userSet(const std::string& value) {
    auto keep = hold();
    requireReachable("set the date of");
    std::optional<vb::Date> date = parseIsoDate(value);
    if (!date) refuse("set the date \"" + value + "\" of", "it is not a date written yyyy-mm-dd");
    form().setActiveControl(this);
    setValue(withTimeOf(*date, value_));
}

void DTPicker::userDropDown(std::optional<vb::Date> date) {
    auto keep = hold();
    requireReachable("open the calendar of");
    form().setActiveControl(this);
    raise("DropDown");
    if (date) setValue(withTimeOf(*date, value_));
    raise("CloseUp");
}

} // namespace forms
