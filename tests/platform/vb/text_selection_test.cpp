/*
 * Checks how caret keys move a text selection. A case sets a selection, feeds it key presses
 * together with the text length, and compares start, length and caret. Shift keeps the anchor, the
 * end that stays put, while the caret moves; start is then the lower of the two.
 */
#include "platform/vb/text_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Press {
    int16_t key;
    int16_t shift;
};

// The values are separate bits and can be added for keys held together, as in kAlt + kShift.
constexpr int16_t kShift = 1, kCtrl = 2, kAlt = 4;
constexpr int16_t kEnd = 35, kHome = 36, kLeft = 37, kRight = 39, kA = 65;

struct Case {
    const char* what;
    int32_t start, length;   // the selection before the keys, in a text of 6 characters
    std::vector<Press> keys;
    int32_t selStart, selLength, caret;
};

class CaretKeys : public testing::TestWithParam<Case> {};

TEST_P(CaretKeys, MoveTheCaretAndShiftExtendsFromTheAnchor) {
    const Case& c = GetParam();
    vb::TextSelection s;
    s.select(c.start, c.length);
    // The result says that the key was handled, not that the caret moved: left at position 0 still
    // gives true.
    for (const Press& p : c.keys) EXPECT_TRUE(s.applyKey(p.key, p.shift, 6)) << c.what;
    EXPECT_EQ(s.start(), c.selStart) << c.what;
    EXPECT_EQ(s.length(), c.selLength) << c.what;
    EXPECT_EQ(s.caret(), c.caret) << c.what;
}

// With the anchor at 3, two shift+left put the caret at 1 and select 1 to 3; one shift+right then
// leaves the caret at 2 and a length of 1. A selection set by code has its anchor at the start:
// from 1 with length 2, shift+end gives length 5.
INSTANTIATE_TEST_SUITE_P(
    Table, CaretKeys,
    testing::Values(
        Case{"left stops at the start", 1, 0, {{kLeft, 0}, {kLeft, 0}}, 0, 0, 0},
        Case{"right stops at the end", 5, 0, {{kRight, 0}, {kRight, 0}}, 6, 0, 6},
        Case{"left collapses a selection to its start", 1, 3, {{kLeft, 0}}, 1, 0, 1},
        Case{"right collapses a selection to its end", 1, 3, {{kRight, 0}}, 4, 0, 4},
        Case{"shift+left grows leftwards, caret at the start", 3, 0, {{kLeft, kShift}, {kLeft, kShift}}, 1, 2, 1},
        Case{"shift+right after shift+left shrinks again", 3, 0, {{kLeft, kShift}, {kLeft, kShift}, {kRight, kShift}}, 2, 1, 2},
        Case{"shift+right past the anchor turns the selection round", 3, 0, {{kLeft, kShift}, {kRight, kShift}, {kRight, kShift}}, 3, 1, 4},
        Case{"shift+home selects back to the start", 4, 0, {{kHome, kShift}}, 0, 4, 0},
        Case{"shift+end selects on to the end", 2, 0, {{kEnd, kShift}}, 2, 4, 6},
        Case{"shift+end from a code-set selection keeps its start", 1, 2, {{kEnd, kShift}}, 1, 5, 6},
        Case{"home and end collapse", 2, 2, {{kEnd, 0}, {kHome, 0}}, 0, 0, 0},
        Case{"ctrl+a selects the whole text", 3, 0, {{kA, kCtrl}}, 0, 6, 6},
        Case{"ctrl+left moves as left does", 3, 0, {{kLeft, kCtrl}}, 2, 0, 2},
        Case{"alt+shift+right still extends", 3, 0, {{kRight, kAlt + kShift}}, 3, 1, 4}));

// Ctrl+A is taken when Ctrl is the sole modifier; adding Shift makes it another key. A key that is
// refused must leave the selection as it was.
TEST(TextSelection, OtherKeysAndAWithoutCtrlAloneAreNoCaretKeys) {
    vb::TextSelection s;
    s.select(2, 1);
    for (Press p : {Press{kA, 0}, Press{kA, kCtrl + kShift}, Press{13, 0}, Press{38, 0}, Press{8, 0}})
        EXPECT_FALSE(s.applyKey(p.key, p.shift, 6)) << p.key << " " << p.shift;
    EXPECT_EQ(s.start(), 2);
    EXPECT_EQ(s.length(), 1);
}

} // namespace
