/*
 * Converts single document values: colours, named enumeration values and numbers within a range.
 * The readers check the JSON kind first and the value second, and report both through the node, so
 * that a fault carries its path. The writers turn host values back into text.
 */
#include "platform/store/member_table.h"

#include <cmath>
#include <cstdio>

#include "platform/vb/message_text.h"

namespace store {

namespace {

// A top byte of 80 marks a system colour, and the lower three bytes are then its index, from 0 to
// 0x18.
constexpr uint32_t systemColourFlag = 0x80000000u;
constexpr uint32_t lastSystemColour = 0x18;

std::string numberText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

} // namespace

uint32_t readColour(const JsonNode& node) {
    const char* wanted = "a colour as hexadecimal digits, such as \"00C0FFFF\" or \"80000005\"";
    if (!node.value().is_string()) node.expected(wanted);
    std::string s = node.value().get<std::string>();
    // This must come before the conversion: one to eight hexadecimal digits fit 32 bits, and
    // std::stoul would otherwise throw on an empty text or accept a sign or a `0x` prefix.
    if (s.empty() || s.size() > 8 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        node.fail(std::string("expected ") + wanted + ", found " + vb::quoted(s));
    uint32_t v = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
    // "80000005" passes as a system colour with index 5; "80000019" is past the last index and
    // "01000000" has neither top byte, so both are refused. Short texts count as RGB: "FF" is
    // 000000FF.
    bool rgb = (v & 0xFF000000u) == 0;
    bool system = (v & 0xFF000000u) == systemColourFlag && (v & 0x00FFFFFFu) <= lastSystemColour;
    if (!rgb && !system) node.fail("expected an RGB colour (00BBGGRR) or a system colour (80000000 to 80000018), found " + vb::quoted(s));
    return v;
}

std::string colourText(uint32_t colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", colour);
    return buffer;
}

// The texts a fault names are written only for a fault: documents hold thousands of these values.
std::string enumList(const EnumNames& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name is joined with "or", the earlier ones with commas: `"a", "b" or "c"`.
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += std::string("\"") + names[i].second + "\"";
    }
    return list;
}

int readEnum(const JsonNode& node, const EnumNames& names) {
    if (!node.value().is_string()) node.expected(enumList(names));
    const std::string& s = node.value().get_ref<const std::string&>();
    for (const auto& [value, name] : names) {
        if (s == name) return value;
    }
    node.fail("expected " + enumList(names) + ", found " + vb::quoted(s));
}

// A value the table lacks is written as its decimal digits, so an unnamed 7 gives "7".
std::string enumName(int value, const EnumNames& names) {
    for (const auto& [v, name] : names) {
        if (v == value) return name;
    }
    return std::to_string(value);
}

double readNumber(const JsonNode& node, double min, double max) {
    auto range = [&] { return "a number from " + numberText(min) + " to " + numberText(max); };
    if (!node.value().is_number()) node.expected(range());
    double v = node.value().get<double>();
    // Both limits are allowed values. The finite check is needed because NaN compares false with
    // either limit and would slip through.
    if (!std::isfinite(v) || v < min || v > max) node.fail("expected " + range() + ", found " + node.value().dump());
    return v;
}

} // namespace store
