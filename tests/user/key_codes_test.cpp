#include "user/key_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCodes, NumbersNamesAndLetters) {
    struct Case {
        const char* word;
        std::optional<int16_t> code;
    } cases[] = {{"13", 13}, {"enter", 13}, {"Esc", 27}, {"F5", 116}, {"Delete", 46}, {"A", 65},
                 {"7", 7},   {"256", std::nullopt}, {"-1", std::nullopt}, {"Enterr", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(user::parseKeyCode(c.word), c.code) << c.word;
}

TEST(KeyCodes, ShiftStates) {
    struct Case {
        const char* word;
        std::optional<int16_t> state;
    } cases[] = {{"0", 0}, {"1", 1}, {"Shift", 1}, {"ctrl+shift", 3}, {"Shift+Ctrl+Alt", 7},
                 {"8", std::nullopt}, {"Shift+", std::nullopt}, {"Meta", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(user::parseShiftState(c.word), c.state) << c.word;
}

} // namespace
