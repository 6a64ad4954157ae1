/*
 * Folds only A to Z and leaves all other bytes alone, so sameName accepts two names exactly when
 * their nameKey results are equal.
 */
#include "platform/forms/names.h"

namespace forms {

namespace {
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::string nameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = fold(c);
    return key;
}

} // namespace forms
