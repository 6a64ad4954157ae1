#include "platform/host/field.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "platform/host/member_limits.h"
#include "platform/host/protection.h"
#include "platform/vb/native_stack.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/string_functions.h"
#include "support/vb_expect.h"

namespace host {
namespace {

using testing_support::DrawingTest;
using Events = std::vector<std::string>;

class FieldTest : public DrawingTest {};

TEST_F(FieldTest, ChangeFiresOnEveryRealChangeOnly) {
    auto f = addField("a");
    f->setText("x");
    f->setText("x");
    f->setText("y");
    f->setValue(vb::Variant("y"));
    f->setText("");
    EXPECT_EQ(log_.events, (Events{"a.Change", "a.Change", "a.Change"}));
}

TEST_F(FieldTest, ChangeNestsWhenAHandlerWritesAgain) {
    auto a = addField("a");
    auto b = addField("b");
    Events trace;
    log_.handler = [&](const std::string& control, const std::string& event, const auto&) {
        if (event != "Change")
            return;
        auto f = ole().Item(control)->field();
        const std::string seen = f->Text();
        trace.push_back(control + "(" + seen + ")");
        if (control == "a" && seen == "abc")
            f->setText("ABC");          // a handler correcting its own field
        if (control == "a")
            b->setText(f->Text());      // and copying into another field
        trace.push_back("end " + control + "(" + seen + ")");
    };
    a->setText("abc");
    EXPECT_EQ(trace, (Events{"a(abc)", "a(ABC)", "b(ABC)", "end b(ABC)", "end a(ABC)",
                             // back in the outer handler: b already holds ABC, no change
                             "end a(abc)"}));
    EXPECT_EQ(a->Text(), "ABC");
    EXPECT_EQ(b->Text(), "ABC");
}

TEST_F(FieldTest, NumbersSetAsValueShowAsTheHostFormatsThem) {
    auto f = addField();
    const struct {
        vb::Variant value;
        const char* text;
    } cases[] = {{8888.03, "8888.03"}, {8888.0, "8888"}, {int16_t{5}, "5"}, {int32_t{868686}, "868686"},
                 {"￥868686.00", "￥868686.00"}, {0.1 + 0.2, "0.3"}, {vb::Variant(), ""}};
    for (const auto& c : cases) {
        f->setValue(c.value);
        EXPECT_EQ(f->Text(), c.text);
        EXPECT_EQ(f->Value().toString(), c.text);
        EXPECT_EQ(f->Value().type(), vb::VarType::String);
    }
}

TEST_F(FieldTest, TypingRaisesKeyDownThenChangePerCharacter) {
    auto f = addField("年_Xnian_1");
    f->userFocus();
    log_.events.clear();
    std::vector<std::pair<int, int>> keys;
    log_.handler = [&](const std::string&, const std::string& event, const std::vector<vb::Variant*>& args) {
        if (event != "KeyDown")
            return;
        auto key = std::dynamic_pointer_cast<vb::ReturnInteger>(args.at(0)->toObject());
        ASSERT_TRUE(key);
        EXPECT_EQ(args.at(1)->type(), vb::VarType::Integer);
        keys.emplace_back(key->Value(), args.at(1)->toInteger());
    };
    f->userType("2A付");
    EXPECT_EQ(f->Text(), "2A付");
    EXPECT_EQ(log_.events, (Events{"年_Xnian_1.KeyDown", "年_Xnian_1.Change", "年_Xnian_1.KeyDown",
                                   "年_Xnian_1.Change", "年_Xnian_1.KeyDown", "年_Xnian_1.Change"}));
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{50, 0}, {65, 1}, {229, 0}}));
}

TEST_F(FieldTest, TypingGoesInAtTheCaretReplacingTheSelection) {
    auto f = addField();
    f->setText("20121");
    f->setSelStart(2);
    f->setSelLength(2);
    EXPECT_EQ(f->SelText(), "12");
    f->userType("9");
    EXPECT_EQ(f->Text(), "2091");
    EXPECT_EQ(f->SelStart(), 3);
    f->userKeyDown(8);   // Backspace
    EXPECT_EQ(f->Text(), "201");
    f->userKeyDown(36);  // Home
    f->userKeyDown(46);  // Delete
    EXPECT_EQ(f->Text(), "01");
}

// The field keeps its length in characters as it is typed into; it must stay what the text
// counts, also where deleting brings bytes that are no valid UTF-8 together into one character.
TEST_F(FieldTest, TextLengthFollowsEveryEdit) {
    auto f = addField();
    auto expectLength = [&] { EXPECT_EQ(f->TextLength(), vb::Len(f->Text())) << testing::PrintToString(f->Text()); };
    f->userType("中文ab");
    expectLength();
    f->setSelStart(1);
    f->setSelLength(2);
    f->userType("\xF0\x9F\x98\x80");   // one character for two
    EXPECT_EQ(f->Text(), "中\xF0\x9F\x98\x80" "b");
    expectLength();
    f->userPaste("x\xE4");   // a cut sequence is a character of its own
    expectLength();

    f->setText("\xE4x\xB8\xAD");   // four characters: the two bytes around x belong to no sequence
    EXPECT_EQ(f->TextLength(), 4);
    f->setSelStart(1);
    f->setSelLength(1);
    f->userKeyDown(46);   // Delete: the bytes join into 中
    EXPECT_EQ(f->Text(), "中");
    EXPECT_EQ(f->TextLength(), 1);
    f->userKeyDown(8);    // Backspace
    EXPECT_EQ(f->Text(), "");
    expectLength();
}

TEST_F(FieldTest, MaxLengthLimitsTypingAndPastingOnly) {
    auto f = addField("年_Xnian_1");
    f->setMaxLength(4);
    f->userType("20121");
    EXPECT_EQ(f->Text(), "2012");
    int keyDowns = 0, changes = 0;
    for (const auto& e : log_.events) {
        keyDowns += e.ends_with(".KeyDown");
        changes += e.ends_with(".Change");
    }
    EXPECT_EQ(keyDowns, 5);   // the refused key still went down
    EXPECT_EQ(changes, 4);
    // A full field still takes a character over a selection.
    f->setSelStart(3);
    f->setSelLength(1);
    f->userType("3");
    EXPECT_EQ(f->Text(), "2013");
    // Pasting is cut to what fits.
    f->setText("");
    f->userPaste("202612");
    EXPECT_EQ(f->Text(), "2026");
    // Code is not limited.
    f->setText("贰零壹贰年");
    EXPECT_EQ(f->Text(), "贰零壹贰年");
}

// A field holds a bounded text however it comes in, so that every field the host has can be
// saved and opened again: a paste is cut there, typing stops there, and code that sets a
// longer text gets error 380 and changes nothing.
TEST_F(FieldTest, NoWayInGivesAFieldMoreThanItHolds) {
    const auto most = static_cast<size_t>(limits::kFieldText.max);
    auto f = addField("用途_list_1");
    f->userPaste(std::string(most + 10, 'a'));
    EXPECT_EQ(f->TextLength(), static_cast<int32_t>(most));
    f->userType("b");
    EXPECT_EQ(f->TextLength(), static_cast<int32_t>(most));
    EXPECT_EQ(f->Text().back(), 'a');
    f->setText("kept");
    EXPECT_VB_ERROR(f->setText(std::string(most + 1, 'c')), 380);
    EXPECT_EQ(f->Text(), "kept");
    // A limit of its own below the field's still counts; one above it does not lift it.
    f->setMaxLength(static_cast<int32_t>(most) + 5);
    f->setText("");
    f->userPaste(std::string(most + 10, 'd'));
    EXPECT_EQ(f->TextLength(), static_cast<int32_t>(most));
}

TEST_F(FieldTest, PasteIsOneChange) {
    auto f = addField("a");
    f->userFocus();
    log_.events.clear();
    f->userPaste("付款人全称");
    EXPECT_EQ(log_.events, Events{"a.Change"});
    EXPECT_EQ(f->Text(), "付款人全称");
}

// A handler that never stops changing its own field ends in the runtime's error, not a crash.
TEST_F(FieldTest, AChangeChainThatNeverEndsIsOutOfStackSpace) {
    auto f = addField("a");
    int runs = 0;
    log_.handler = [&](const std::string&, const std::string& event, const auto&) {
        if (event == "Change") f->setText(std::to_string(++runs));
    };
    vb::runWithStack(std::size_t{4} << 20, [&] { EXPECT_VB_ERROR(f->setText("start"), 28); });
    EXPECT_GT(runs, 100);
}

// A clerk corrects a typo inside the text: the caret keys move, Shift+arrow selects, and what is
// typed replaces the selection with one Change per resulting text, as typing always fired.
TEST_F(FieldTest, CaretKeysMoveAndSelectSoATypoInsideTheTextCanBeCorrected) {
    auto f = addField("a");
    f->userType("北京莫某公司");
    f->userKeyDown(36);          // Home
    f->userKeyDown(39);          // Right, twice
    f->userKeyDown(39);
    f->userKeyDown(39, 1);       // Shift+Right
    EXPECT_EQ(f->SelText(), "莫");
    log_.events.clear();
    f->userType("某");
    EXPECT_EQ(f->Text(), "北京某某公司");
    EXPECT_EQ(log_.events, (Events{"a.KeyDown", "a.Change"}));
    f->userKeyDown(35);          // End
    f->userKeyDown(37, 1);       // Shift+Left twice: the caret is at the selection's start
    f->userKeyDown(37, 1);
    EXPECT_EQ(f->SelText(), "公司");
    EXPECT_EQ(f->caret(), f->SelStart());
    log_.events.clear();
    f->userKeyDown(8);           // Backspace takes the selection in one change
    EXPECT_EQ(f->Text(), "北京某某");
    EXPECT_EQ(log_.events, (Events{"a.KeyDown", "a.Change"}));
    f->userKeyDown('A', 2);      // Ctrl+A
    EXPECT_EQ(f->SelText(), "北京某某");
    f->userKeyDown(46);          // Delete
    EXPECT_EQ(f->Text(), "");
}

// The nudges of the layout handle Ctrl/Alt/Shift+arrow in KeyDown and leave the key code: the
// key then moves the caret too, and a handler that zeroes the code keeps the caret where it is.
TEST_F(FieldTest, CaretKeysComeAfterTheKeyDownHandlersAndASwallowedKeyMovesNothing) {
    auto f = addField("a");
    f->setText("abc");
    int nudges = 0;
    log_.handler = [&](const std::string&, const std::string& event, const std::vector<vb::Variant*>& args) {
        if (event != "KeyDown") return;
        auto key = std::dynamic_pointer_cast<vb::ReturnInteger>(args[0]->toObject());
        if (args[1]->toInteger() == 1) ++nudges;
        if (key->Value() == 36) key->setValue(0);   // Home swallowed
    };
    f->userKeyDown(37, 1);
    EXPECT_EQ(nudges, 1);
    EXPECT_EQ(f->SelText(), "c");
    f->userKeyDown(36);
    EXPECT_EQ(f->SelText(), "c");
    EXPECT_EQ(f->Text(), "abc");
}

// Entering a field with Tab selects its text, so typing replaces it; a click puts the caret
// where the person clicked (past the end: at the end), without selecting.
TEST_F(FieldTest, TabSelectsTheWholeTextAndAClickPutsTheCaretWhereItWas) {
    auto other = addField("b");
    auto f = addField("a");
    f->setText("0.00");
    other->userFocus();
    f->userTabInto();
    EXPECT_EQ(f->SelText(), "0.00");
    log_.events.clear();
    f->userType("12");
    EXPECT_EQ(f->Text(), "12");
    EXPECT_EQ(log_.events, (Events{"a.KeyDown", "a.Change", "a.KeyDown", "a.Change"}));
    f->userTabInto();            // it has the focus already: nothing changes
    EXPECT_EQ(f->SelLength(), 0);

    f->userClick(1);
    EXPECT_EQ(f->SelStart(), 1);
    EXPECT_EQ(f->SelLength(), 0);
    f->userType("x");
    EXPECT_EQ(f->Text(), "1x2");
    f->userClick(99);
    EXPECT_EQ(f->SelStart(), 3);
    f->userClick();              // no place given: the caret stays
    EXPECT_EQ(f->SelStart(), 3);
}

TEST_F(FieldTest, KeyDownHandlerCanSwallowTheKey) {
    auto f = addField("a");
    log_.handler = [&](const std::string&, const std::string& event, const std::vector<vb::Variant*>& args) {
        if (event == "KeyDown")
            if (auto key = std::dynamic_pointer_cast<vb::ReturnInteger>(args[0]->toObject()); key->Value() == 'X')
                key->setValue(0);
    };
    f->userType("axb");
    EXPECT_EQ(f->Text(), "ab");
}

TEST_F(FieldTest, LockedOrDisabledFieldsRefuseTyping) {
    auto f = addField("a");
    f->setText("1");
    f->setLocked(true);
    log_.events.clear();
    f->userType("2");
    f->userPaste("3");
    EXPECT_EQ(f->Text(), "1");
    EXPECT_EQ(log_.events, (Events{"a.GotFocus", "a.KeyDown"}));   // keys still go down
    f->setLocked(false);
    f->setEnabled(false);
    log_.events.clear();
    f->userType("2");
    EXPECT_FALSE(f->userDblClick());
    EXPECT_EQ(f->Text(), "1");
    EXPECT_TRUE(log_.events.empty());
}

TEST_F(FieldTest, TypingWorksOnAProtectedSheet) {
    auto f = addField("a");
    ProtectOptions lock;
    lock.Password = "pw";
    sheet_->Protect(lock);
    f->userType("12");
    EXPECT_EQ(f->Text(), "12");
}

TEST_F(FieldTest, DoubleClickHandsACancelHolder) {
    auto f = addField("日_Xri_1");
    log_.handler = [&](const std::string&, const std::string& event, const std::vector<vb::Variant*>& args) {
        if (event == "DblClick")
            std::dynamic_pointer_cast<vb::ReturnBoolean>(args.at(0)->toObject())->setValue(true);
    };
    EXPECT_TRUE(f->userDblClick());
    EXPECT_EQ(log_.events, (Events{"日_Xri_1.GotFocus", "日_Xri_1.DblClick"}));
}

TEST_F(FieldTest, FocusMovesWithLostFocusFirst) {
    auto a = addField("a");
    auto b = addField("b");
    a->userFocus();
    a->userFocus();           // already focused: nothing
    b->userType("1");         // typing into b takes the focus there first
    ole().Item("a")->Activate();
    a->userLeave();
    EXPECT_EQ(log_.events, (Events{"a.GotFocus", "a.LostFocus", "b.GotFocus", "b.KeyDown", "b.Change",
                                   "b.LostFocus", "a.GotFocus", "a.LostFocus"}));
    EXPECT_FALSE(a->hasFocus());
    EXPECT_FALSE(b->hasFocus());
}

TEST_F(FieldTest, FocusIsKeptPerSheet) {
    auto a = addField("a");
    auto other = other_->OLEObjects().Add("Forms.TextBox.1", 0, 0, 50, 15)->field();
    a->userFocus();
    other->userFocus();
    EXPECT_TRUE(a->hasFocus());
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(log_.events, (Events{"a.GotFocus", "TextBox1.GotFocus"}));
}

TEST_F(FieldTest, HandlerDeletingItsFieldEndsTyping) {
    auto f = addField("a");
    log_.handler = [&](const std::string& control, const std::string& event, const auto&) {
        if (event == "Change")
            ole().Item(control)->Delete();
    };
    f->userType("12");
    EXPECT_EQ(f->Text(), "12");   // the object lives on, off the sheet, and tells no one
    EXPECT_EQ(ole().Count(), 0);
    EXPECT_EQ(log_.events, (Events{"a.GotFocus", "a.KeyDown", "a.Change"}));
}

TEST_F(FieldTest, LineCountFollowsWidthFontAndMultiLine) {
    auto f = addField("付款人全称_fkrmc_1", 0, 0, 60, 20);
    f->setSelectionMargin(false);
    f->setText("付款人账号付款人");
    EXPECT_EQ(f->LineCount(), 1);   // single-line whatever the text
    f->setMultiLine(true);
    for (double size = 8; size <= 12; size += 0.5) {
        f->Font().setSize(size);
        EXPECT_EQ(f->LineCount(), 2) << size;
    }
    f->Font().setSize(8);
    ole().Item("付款人全称_fkrmc_1")->setWidth(100);
    EXPECT_EQ(f->LineCount(), 1);
    f->setSelectionMargin(true);    // the margin takes room: 64 + 2*2 + 6 > 70
    ole().Item("付款人全称_fkrmc_1")->setWidth(70);
    EXPECT_EQ(f->LineCount(), 2);
    f->setText("");
    EXPECT_EQ(f->LineCount(), 1);
    f->setWordWrap(false);
    f->setText("付款人账号付款人付款人账号付款人\r\n2");
    EXPECT_EQ(f->LineCount(), 2);
    EXPECT_EQ(f->lines().back(), "2");
}

// Fitting a font grows it while size × LineCount stays within the height less 4.
double fitFont(Field& f, double height) {
    double size = f.Font().Size();
    while (size < 12) {
        f.Font().setSize(size + 0.5);
        if (f.Font().Size() * f.LineCount() > height - 4) {
            f.Font().setSize(size);
            break;
        }
        size += 0.5;
    }
    while (f.Font().Size() > 8 && f.Font().Size() * f.LineCount() > height - 4)
        f.Font().setSize(f.Font().Size() - 0.5);
    return f.Font().Size();
}

TEST_F(FieldTest, FontFittingEndsAtTheBoundsTheModelAllows) {
    auto oneLine = addField("年_Xnian_1", 0, 0, 32, 20);
    oneLine->setSelectionMargin(false);
    oneLine->setText("2012");
    oneLine->Font().setSize(11);
    EXPECT_EQ(fitFont(*oneLine, 20), 12);

    auto twoLines = addField("付款人全称_fkrmc_1", 0, 0, 60, 20);
    twoLines->setSelectionMargin(false);
    twoLines->setMultiLine(true);
    twoLines->setText("付款人账号付款人");
    twoLines->Font().setSize(11);
    EXPECT_EQ(fitFont(*twoLines, 20), 8);
}

TEST_F(FieldTest, LookPropertiesKeepTheirValues) {
    auto f = addField();
    EXPECT_EQ(f->BackColor(), 0x80000005u);   // a new box is opaque in the window colour
    EXPECT_EQ(f->BackStyle(), fmBackStyleOpaque);
    f->setBackColor(0xC0FFFF);
    EXPECT_EQ(f->BackColor(), 0xC0FFFFu);
    f->setBackColor(kColorActiveCaption);
    EXPECT_EQ(f->BackColor(), 0x80000002u);
    f->setBackStyle(fmBackStyleTransparent);
    EXPECT_EQ(f->BackStyle(), 0);
    // A frame makes the box flat; a sunken look takes the frame away again.
    f->setBorderStyle(fmBorderStyleSingle);
    EXPECT_EQ(f->SpecialEffect(), fmSpecialEffectFlat);
    f->setSpecialEffect(fmSpecialEffectSunken);
    EXPECT_EQ(f->BorderStyle(), fmBorderStyleNone);
    f->Font().setSize(11);
    EXPECT_EQ(f->Font().Size(), 11);
    EXPECT_EQ(f->state().font.size, 11);
}

TEST_F(FieldTest, InvalidPropertyValuesAreRefused) {
    auto f = addField();
    f->setText("abc");
    EXPECT_VB_ERROR(f->setBorderStyle(2), 380);
    EXPECT_VB_ERROR(f->setBackStyle(3), 380);
    EXPECT_VB_ERROR(f->setMaxLength(-1), 380);
    EXPECT_VB_ERROR(f->setSelStart(4), 380);
    EXPECT_VB_ERROR(f->setSelStart(-1), 380);
    EXPECT_VB_ERROR(f->setPasswordChar("**"), 380);
    EXPECT_VB_ERROR(f->Font().setSize(0), 380);
    f->setSelStart(0);
    f->setSelLength(99);
    EXPECT_EQ(f->SelLength(), 3);
}

TEST_F(FieldTest, StateRestoresWithoutEvents) {
    auto f = addField("a");
    f->setText("付款");
    f->setMultiLine(true);
    f->setMaxLength(20);
    f->setBorderStyle(fmBorderStyleSingle);
    const FieldState s = f->state();
    auto g = addField("b");
    log_.events.clear();
    g->setState(s);
    EXPECT_EQ(g->state(), s);
    EXPECT_TRUE(log_.events.empty());
}

} // namespace
} // namespace host
