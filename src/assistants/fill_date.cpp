// Dates on a voucher: one date written into every date field of the sheet, in digits and in
// the capitals that vouchers ask for.
#include "core/qxr_share.h"

#include <optional>

#include "core/voucher_field_access.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/worksheet_function_object.h"
#include "platform/vb/conversions.h"
#include "platform/vb/date_time.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace QXRShare {

namespace {

constexpr const char* kCapitalDate = "[DBNum2]YYYY年MM月DD日";

/// The characters of `s` after the first `from` and before the first `to` that follows it.
std::string between(const std::string& s, const std::string& from, const std::string& to) {
    const int32_t start = vb::InStr(s, from) + 1;
    const int32_t end = vb::InStr(start, s, to);
    return end > start ? vb::Mid(s, start, end - start) : std::string();
}

// A capital month or day on a voucher is guarded against a numeral added in front of it: the
// months 1, 2 and 10 and the days 1 to 9, 10, 20 and 30 carry a leading 零, the others none.
// The host's two-place form already has it for 1 to 9.
std::string capitalMonth(const std::string& text, int32_t month) {
    if (month == 1 || month == 2) return text;
    if (month == 10) return vb::Replace(text, "壹拾", "零壹拾");
    return vb::Replace(text, "零", "");
}

std::string capitalDay(const std::string& text, int32_t day) {
    return day % 10 == 0 ? "零" + text : text;
}

/// The text the field of `type` gets for the date `d`; nothing for a type that is no date field.
std::optional<std::string> dateFieldText(const std::string& type, const std::string& d) {
    const vb::Variant date(d);
    if (type == "Xnian") return std::to_string(vb::Year(date));
    if (type == "Xyue") return std::to_string(vb::Month(date));
    if (type == "Xri") return std::to_string(vb::Day(date));
    if (type != "Dnian" && type != "Dyue" && type != "Dri") return std::nullopt;
    // The host's text function hands back a text that is no date unchanged; reading the date
    // first stops at the first capital field too, before anything but a date is written.
    const vb::Date checked = vb::CDate(date);
    const std::string cap = xlApp()->WorksheetFunction().Text(date, kCapitalDate);
    if (type == "Dnian") return vb::Left(cap, 4);
    if (type == "Dyue") return capitalMonth(between(cap, "年", "月"), vb::Month(vb::Variant(checked)));
    return capitalDay(between(cap, "月", "日"), vb::Day(vb::Variant(checked)));
}

} // namespace

void FillDate(const std::string& sDate) {
    const std::string d = sDate;
    GetApp(xlApp());
    for (const auto& o : core::sheetObjects()) {
        const std::optional<std::string> text = dateFieldText(NamePart(o->Name(), 1), d);
        if (text) core::textBoxOf(*o).setValue(vb::Variant(*text));
    }
}

} // namespace QXRShare
