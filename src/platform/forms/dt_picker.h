#pragma once
// The date picker of Common Controls-2: a date value (today's when the picker is made), its
// display format, and the drop-down calendar whose closing raises CloseUp.

#include <optional>
#include <string>
#include <string_view>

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
    /// the picker held stays. Refused while the calendar is open, which then has the keys.
    void userSet(const std::string& value) override;
    int16_t userKeyDown(int16_t keyCode, int16_t shift = 0) override;
    /// Opens the drop-down calendar (DropDown); it stays open until a day is picked or it is
    /// closed.
    void userOpenDropDown() override;
    /// Clicks a day of the open calendar ("2026-12-26"): the value changes (Change) and the
    /// calendar closes (CloseUp), as a click on a day closes it.
    void userPick(const std::string& day) override;
    /// Closes the open calendar without a pick (CloseUp).
    void userCloseDropDown() override;
    /// The whole gesture at once: opens the calendar, picks `date` if given, closes it.
    void userDropDown(std::optional<vb::Date> date = std::nullopt);
    /// Whether the drop-down calendar is open.
    bool droppedDown() const { return droppedDown_; }

private:
    vb::Date dateOf(const std::string& text, std::string_view action) const;
    void closeCalendar();

    bool droppedDown_ = false;
    vb::Date value_;
    int format_;
    std::string customFormat_;
    vb::Date minDate_;
    vb::Date maxDate_;
};

/// A date from its text "yyyy-mm-dd" or "yyyy/m/d"; nothing when it is not one.
std::optional<vb::Date> parseIsoDate(const std::string& text);

} // namespace forms
