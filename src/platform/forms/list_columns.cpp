#include "platform/forms/list_columns.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/forms/list_control.h"

namespace forms {

namespace {

/// The narrowest a column the list works out gets, when there are several.
constexpr double kMinComputedColumn = 72;

struct Unit {
    std::string_view name;
    double points;
};
constexpr Unit kUnits[] = {{"pt", 1}, {"cm", 72 / 2.54}, {"in", 72}};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

/// One entry: a width in points, empty for "work it out", none when it is no width.
std::optional<std::optional<double>> entryOf(std::string_view entry) {
    entry = trimmed(entry);
    if (entry.empty()) return std::optional<double>{};
    double factor = 1;
    for (const Unit& u : kUnits)
        if (entry.size() > u.name.size() && entry.substr(entry.size() - u.name.size()) == u.name) {
            factor = u.points;
            entry = trimmed(entry.substr(0, entry.size() - u.name.size()));
            break;
        }
    double value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    if (error != std::errc() || end != entry.data() + entry.size() || !std::isfinite(value)) return std::nullopt;
    if (value == -1) return std::optional<double>{};
    if (value < 0) return std::nullopt;
    return std::optional<double>{value * factor};
}

} // namespace

std::optional<std::vector<std::optional<double>>> parseColumnWidths(std::string_view text) {
    std::vector<std::optional<double>> widths;
    if (trimmed(text).empty()) return widths;
    for (size_t from = 0;;) {
        const size_t at = text.find(';', from);
        const size_t length = at == std::string_view::npos ? std::string_view::npos : at - from;
        const auto entry = entryOf(text.substr(from, length));
        if (!entry) return std::nullopt;
        widths.push_back(*entry);
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return widths;
}

std::vector<double> columnPoints(const ListControl& list, double width) {
    const size_t count = static_cast<size_t>(std::max(1, list.ColumnCount()));
    auto given = parseColumnWidths(list.ColumnWidths()).value_or(std::vector<std::optional<double>>{});
    given.resize(count);
    double taken = 0;
    size_t open = 0;
    for (const auto& w : given) w ? taken += *w : ++open;
    double share = open ? std::max(0.0, width - taken) / static_cast<double>(open) : 0;
    if (count > 1) share = std::max(share, kMinComputedColumn);
    std::vector<double> out;
    for (const auto& w : given) out.push_back(w.value_or(share));
    return out;
}

} // namespace forms
