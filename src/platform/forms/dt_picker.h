#pragma once
// The date picker of Common Controls-2: a date value (today's when the picker is made), its
// display format, and the drop-down calendar whose closing raises CloseUp.

#include <optional>
#include <string>

#include "platform/forms/control.h"
#include "platform/vb/variant.h"

namespace forms {

/// `Format` values.
enum DatePickerFormat : int { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };

class DTPicker : public Control {
public:
    DTPicker(UserForm& form, const ControlDesign& design);

    vb::Date Value() const { return value_; }
    /// Change fires when the date differs; error 380 outside MinDate..MaxDate.
    void setValue(vb::Date v);
    int Format() const { return format_; }
    void setFormat(int v);
    const std::string& CustomFormat() const { return customFormat_; }
    void setCustomFormat(const std::string& v) { customFormat_ = v; }
    vb::Date MinDate() const { return minDate_; }
    void setMinDate(vb::Date v) { minDate_ = v; }
    vb::Date MaxDate() const { return maxDate_; }
    void setMaxDate(vb::Date v) { maxDate_ = v; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;

    /// Enters a date with the keys ("2026-12-26" or "2026/12/26"): Change only; the time of day
    /// the picker held stays.
    void userSet(const std::string& value) override;
    /// Opens the drop-down calendar (DropDown), picks `date` if given (Change), and closes it
    /// (CloseUp).
    void userDropDown(std::optional<vb::Date> date = std::nullopt);

private:
    vb::Date value_;
    int format_;
    std::string customFormat_;
    vb::Date minDate_;
    vb::Date maxDate_;
};

/// A date from its text "yyyy-mm-dd" or "yyyy/m/d"; nothing when it is not one.
std::optional<vb::Date> parseIsoDate(const std::string& text);

} // namespace forms
