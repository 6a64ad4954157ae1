// The capital amount of a bank voucher: the host writes the numerals, fixed text rules add the
// endings 元, 角, 分 and 整 that vouchers require.
#include "core/qxr_share.h"

#include <string_view>

#include "platform/host/worksheet_function.h"
#include "platform/vb/conversions.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/utf8.h"
#include "platform/vb/variant.h"

namespace QXRShare {

namespace {

// Lifts amounts that end in a half hundredth above the half, so that they round up rather than
// to the even hundredth.
constexpr double kHalfHundredthLift = 0.00000001;

/// The character `back` places from the end (1 the last) of `s`, which has `length` characters,
/// as Mid gives it; a text shorter than that gives its first character. Every amount written
/// asks this, so it is read in place, from the end.
std::string_view fromEnd(std::string_view s, int32_t length, int32_t back) {
    const size_t at = length >= back ? vb::characterOffsetFromEnd(s, static_cast<size_t>(back)) : 0;
    return at < s.size() ? s.substr(at, vb::characterLength(s, at)) : std::string_view();
}

struct Replacement {
    std::string_view find;
    std::string_view with;
};

// In this order: a zero 元 and 角 below one yuan vanish, a zero 角 between 元 and 分 reads as one 零.
constexpr Replacement kReplacements[] = {{"零元零角", ""}, {"零元", ""}, {"零角", "零"}, {"-", "负"}};

} // namespace

// The host's text function is reached without `xlApp`: the conversion works before `GetApp`
// has bound the host reference.
std::string MoneyToDx(const vb::Variant& M) {
    if (M.toString().empty()) return {};
    const double v = vb::Round(M.toDouble() + kHalfHundredthLift, 2);
    std::string s = vb::Replace(host::WorksheetFunctionText(vb::Variant(v), "[DBnum2]"), ".", "元");
    const int32_t length = vb::Len(s);
    if (fromEnd(s, length, 3) == "元")
        s = vb::Left(s, length - 1) + "角" + vb::Right(s, 1) + "分";
    else if (fromEnd(s, length, 2) == "元")
        s += "角整";
    else if (s == "零")
        s.clear();
    else
        s += "元整";
    for (const Replacement& r : kReplacements)
        if (s.find(r.find) != std::string::npos) s = vb::Replace(s, r.find, r.with);
    return s;
}

} // namespace QXRShare
