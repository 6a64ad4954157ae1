/*
 * Turns a script's words for keys and shift states into numbers. Both parsers try the word as a
 * whole number first and check its range, and only then compare it with the name tables. A word
 * that fits neither way gives an empty optional; nothing is thrown, so the caller decides how to
 * report it.
 */
#include "user/key_codes.h"

#include <charconv>
#include <string>

namespace user {

namespace {

struct NamedKey {
    std::string_view name;
    int16_t code;
};

// The keys the add-in's handlers look at, by the names a person knows them by.
constexpr NamedKey kKeys[] = {
    {"Backspace", 8}, {"Tab", 9},      {"Enter", 13},     {"Esc", 27},     {"Escape", 27},
    {"Space", 32},    {"PageUp", 33},  {"PageDown", 34},  {"End", 35},     {"Home", 36},
    {"Left", 37},     {"Up", 38},      {"Right", 39},     {"Down", 40},    {"Delete", 46},
    {"F1", 112},      {"F2", 113},     {"F3", 114},       {"F4", 115},     {"F5", 116},
    {"F6", 117},      {"F7", 118},     {"F8", 119},       {"F9", 120},     {"F10", 121},
    {"F11", 122},     {"F12", 123},
};

// Each code is a bit of its own, so states combine by OR; all three together make 7, the largest
// number parseShiftState accepts.
constexpr NamedKey kShifts[] = {{"Shift", 1}, {"Ctrl", 2}, {"Alt", 4}};

// Folds only the letters A to Z, whatever the locale; all other bytes have to match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The number must fill the word: "13" gives 13, while "13x", "+13", an empty word and a number too
// large for int give nothing. "-1" does parse, and the callers' range checks turn it away.
std::optional<int> wholeNumber(std::string_view word) {
    int n = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return n;
}

} // namespace

std::optional<int16_t> parseKeyCode(std::string_view word) {
    if (auto n = wholeNumber(word)) {
        // A number out of range ends the search here and is not tried as a name.
        if (*n < 0 || *n > 255) return std::nullopt;
        return static_cast<int16_t>(*n);
    }
    for (const NamedKey& k : kKeys)
        if (sameIgnoringCase(k.name, word)) return k.code;
    if (word.size() == 1 && ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= '0' && word[0] <= '9')))
        return static_cast<int16_t>(word[0]);
    return std::nullopt;
}

std::optional<int16_t> parseShiftState(std::string_view word) {
    if (auto n = wholeNumber(word)) {
        if (*n < 0 || *n > 7) return std::nullopt;
        return static_cast<int16_t>(*n);
    }
    int16_t state = 0;
    // Takes one name per round: "Ctrl+Shift" sets 2, then 1, and gives 3. A repeated name changes
    // nothing, and an empty part, as in "+Shift", is unknown.
    while (!word.empty()) {
        size_t plus = word.find('+');
        std::string_view part = word.substr(0, plus);
        bool known = false;
        for (const NamedKey& s : kShifts) {
            if (sameIgnoringCase(s.name, part)) {
                state = static_cast<int16_t>(state | s.code);
                known = true;
            }
        }
        if (!known) return std::nullopt;
        if (plus == std::string_view::npos) break;
        word.remove_prefix(plus + 1);
        // Without this, "Shift+" would end the loop normally and pass as "Shift".
        if (word.empty()) return std::nullopt;
    }
    // The state is still 0 only if the word was empty, since "0" was answered as a number above.
    return state == 0 ? std::nullopt : std::optional<int16_t>(state);
}

} // namespace user
