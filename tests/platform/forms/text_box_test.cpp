#include "platform/forms/text_box.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "platform/vb/native_stack.h"
#include "platform/vb/user.h"
#include "platform/vb/variant.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using Log = std::vector<std::string>;

class TextBoxTest : public ::testing::Test {
protected:
    TextBoxTest() : scope(user) {
        forms.setOwner(state);
        form().Show(forms::ShowMode::Modeless);
        state.log.clear();
    }
    sample::frmSample& form() { return forms.get<sample::frmSample>(); }
    forms::TextBox& box() { return form().textBox("TextBox1"); }
    Log changes() const {
        Log only;
        for (const auto& l : state.log)
            if (l.rfind("Change ", 0) == 0) only.push_back(l);
        return only;
    }

    qxtest::TestUser user;
    vb::UserScope scope;
    sample::State state;
    forms::FormSet forms;
};

TEST_F(TextBoxTest, AHandlerThatRewritesTheTextGetsANestedChangeBeforeItsOwnRunEnds) {
    // Like the amount form's cut: while the text is too long its last character goes.
    state.onTextChange = [&](const std::string& text) {
        if (text.size() > 3) box().setText(text.substr(0, text.size() - 1));
        state.log.push_back("after " + text);
    };
    box().setText("12345");
    EXPECT_EQ(state.log, (Log{"Change 12345", "Change 1234", "Change 123", "after 123", "after 1234", "after 12345"}));
    EXPECT_EQ(box().Text(), "123");
}

// A handler that never stops changing its own box ends in the runtime's error, not a crash, on
// whatever stack it runs.
TEST_F(TextBoxTest, AChangeChainThatNeverEndsIsOutOfStackSpace) {
    int runs = 0;
    state.onTextChange = [&](const std::string&) {
        ++runs;
        box().setText(std::to_string(runs));
    };
    vb::runWithStack(std::size_t{4} << 20, [&] { EXPECT_VB_ERROR(box().setText("start"), 28); });
    EXPECT_GT(runs, 100);
}

TEST_F(TextBoxTest, SettingTheTextItAlreadyHasRaisesNoChange) {
    box().setText("abc");
    box().setText("abc");
    box().setValue(vb::Variant("abc"));
    EXPECT_EQ(changes(), Log{"Change abc"});
}

TEST_F(TextBoxTest, TypingRaisesKeyDownAndOneChangePerCharacter) {
    box().userType("a1.");
    EXPECT_EQ(state.log, (Log{"KeyDown 65 0", "Change a", "KeyDown 49 0", "Change a1", "KeyDown 190 0", "Change a1."}));
}

TEST_F(TextBoxTest, TypedCharactersGoInAtTheCaretAndReplaceTheSelection) {
    box().setText("abcd");
    box().setSelStart(1);
    box().setSelLength(2);
    box().userType("X");
    EXPECT_EQ(box().Text(), "aXd");
    EXPECT_EQ(box().SelStart(), 2);
}

TEST_F(TextBoxTest, MaxLengthLimitsTypingAndPastingButNotCode) {
    box().userType("1234567");
    EXPECT_EQ(box().Text(), "12345");
    EXPECT_EQ(changes().size(), 5u);
    EXPECT_EQ(std::count_if(state.log.begin(), state.log.end(), [](const auto& l) { return l.rfind("KeyDown", 0) == 0; }),
              7);

    box().setText("甲");
    box().userPaste("乙丙丁戊己庚");
    EXPECT_EQ(box().Text(), "甲乙丙丁戊");

    box().setText("longer than five");
    EXPECT_EQ(box().Text(), "longer than five");
}

TEST_F(TextBoxTest, PastingIsOneChange) {
    box().userPaste("abc");
    EXPECT_EQ(changes(), Log{"Change abc"});
}

TEST_F(TextBoxTest, AKeyDownHandlerThatZeroesTheCodeSwallowsTheKey) {
    state.swallowKey = 65;  // "a"
    box().userType("bab");
    EXPECT_EQ(box().Text(), "bb");
    box().setText("xy");
    state.swallowKey = 8;
    EXPECT_EQ(box().userKeyDown(8), 0);
    EXPECT_EQ(box().Text(), "xy");
    state.swallowKey = 0;
    EXPECT_EQ(box().userKeyDown(8), 8);
    EXPECT_EQ(box().Text(), "x");
}

TEST_F(TextBoxTest, BackspaceAndDeleteEditAtTheCaret) {
    box().setText("abc");
    box().setSelStart(1);
    box().userKeyDown(46);
    EXPECT_EQ(box().Text(), "ac");
    box().userKeyDown(8);
    EXPECT_EQ(box().Text(), "c");
}

// The measure boxes of the layout forms show "0.00": Tab selects it so typing replaces it, and
// the caret keys select within it; every resulting text raises its Change once.
TEST_F(TextBoxTest, TabSelectsAllAndTheCaretKeysSelectSoAShownValueCanBeTypedOver) {
    box().setText("0.00");
    state.log.clear();
    box().userTabInto();
    EXPECT_EQ(box().SelText(), "0.00");
    EXPECT_TRUE(box().hasFocus());
    box().userType("1.5");
    EXPECT_EQ(changes(), (Log{"Change 1", "Change 1.", "Change 1.5"}));
    box().userKeyDown(36, 1);    // Shift+Home from the end
    EXPECT_EQ(box().SelText(), "1.5");
    box().userKeyDown(39);       // Right collapses to the end
    box().userKeyDown(37, 1);
    EXPECT_EQ(box().SelText(), "5");
    box().userType("2");
    EXPECT_EQ(box().Text(), "1.2");
    box().userKeyDown('A', 2);   // Ctrl+A, then Delete
    box().userKeyDown(46);
    EXPECT_EQ(box().Text(), "");
}

// Tab goes through the controls by TabIndex, a frame's at the frame's place, round the end and
// past what cannot be reached; back into the box with Shift+Tab its text is selected. A KeyDown
// handler that zeroes the key keeps the focus where it is.
TEST_F(TextBoxTest, TabMovesTheFocusInTheTabOrderAndSelectsTheTextOfTheBoxEntered) {
    box().setText("0.00");
    box().userClickAt(4);
    box().userKeyDown(9);
    forms::Control& ok = form().control<forms::Control>("CmdOk");
    EXPECT_TRUE(ok.hasFocus());
    ok.userKeyDown(9, 1);
    EXPECT_TRUE(box().hasFocus());
    EXPECT_EQ(box().SelText(), "0.00");
    std::vector<std::string> visited;
    for (int i = 0; i < 8; ++i) {
        form().ActiveControl()->userKeyDown(9);
        visited.push_back(form().ActiveControl()->Name());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"CmdOk", "Check1", "OptA", "OptB", "OptC", "OptD", "OptE", "TextBox1"}));
    state.swallowKey = 9;
    box().userKeyDown(9);
    EXPECT_TRUE(box().hasFocus());
}

TEST_F(TextBoxTest, AClickPutsTheCaretWhereItWasAndGivesTheFocus) {
    box().setText("abcd");
    box().setSelLength(0);
    box().userClickAt(1);
    EXPECT_TRUE(box().hasFocus());
    EXPECT_EQ(box().SelStart(), 1);
    box().userType("x");
    EXPECT_EQ(box().Text(), "axbcd");
    box().userClickAt(50);
    EXPECT_EQ(box().SelStart(), 5);
    // Other kinds have no text to click into.
    EXPECT_THROW(form().control<forms::Control>("CmdOk").userClickAt(0), forms::UserActionRefused);
}

TEST_F(TextBoxTest, ALockedBoxRefusesTypingButStillRaisesKeyDown) {
    box().setLocked(true);
    EXPECT_THROW(box().userType("a"), forms::UserActionRefused);
    box().userKeyDown(13);
    EXPECT_EQ(state.log, Log{"KeyDown 13 0"});
}

TEST_F(TextBoxTest, PasswordCharacterMasksWhatIsShownNotTheText) {
    box().setPasswordChar("*");
    box().setText("秘密ab");
    EXPECT_EQ(box().displayText(), "****");
    EXPECT_EQ(box().Text(), "秘密ab");
    EXPECT_VB_ERROR(box().setPasswordChar("**"), 380);
}

TEST_F(TextBoxTest, SelectionOutsideTheTextIsRefused) {
    box().setText("abc");
    EXPECT_VB_ERROR(box().setSelStart(4), 380);
    EXPECT_VB_ERROR(box().setSelLength(-1), 380);
    box().setSelStart(2);
    box().setSelLength(10);
    EXPECT_EQ(box().SelLength(), 1);
    EXPECT_EQ(box().SelText(), "c");
}

TEST_F(TextBoxTest, SettingTheWholeTextAsAPersonIsOneChange) {
    box().setText("old");
    state.log.clear();
    box().userSet("new");
    EXPECT_EQ(state.log, Log{"Change new"});
}

} // namespace
