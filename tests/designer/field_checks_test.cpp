// The generator's front: special sheets, the checks group by group, the quiet end when nothing
// was asked for, the confirmation, and what initialise mode clears.

#include <gtest/gtest.h>

#include "designer/designer_fixture.h"
#include "designer/event_code.h"
#include "platform/host/defined_names.h"
#include "platform/host/range.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"

namespace {

using qxtest::DesignerFixture;
using qxtest::existingField;

using Panel = std::function<void(frmModel&)>;

// One refused run. The names in onSheet are placed before the run and are also the exact list
// expected after it.
struct RefusalCase {
    const char* what;
    std::vector<std::string> onSheet;
    Panel panel;
    std::string message;
};

// Builds a panel that ticks first and then picks from lists; picking "" leaves a count empty. The
// lambda captures copies because the panel is stored in a table and runs long after the arguments
// are gone.
Panel ticks(std::vector<std::string> boxes, std::vector<std::pair<std::string, std::string>> picks = {}) {
    return [boxes, picks](frmModel& m) {
        for (const auto& b : boxes) DesignerFixture::tick(m, b);
        for (const auto& [list, item] : picks) DesignerFixture::pick(m, list, item);
    };
}

// Types the texts in the order given, then runs the further panel if there is one. The default is
// an empty std::function, which would throw when called, hence the test before the call.
Panel texts(std::vector<std::pair<std::string, std::string>> boxes, Panel more = {}) {
    return [boxes, more](frmModel& m) {
        for (const auto& [box, text] : boxes) DesignerFixture::type(m, box, text);
        if (more) more(m);
    };
}

// Both ends are included: from 1 to 4 gives four names, which leaves room for two more copies
// under the limit of six.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

// The common ending of the refusals for a bad name; each message puts the refused text in front of
// it, between 【 and 】.
const std::string kNameRule = "\r\n注：第一个字不能为数字，且不能含有如#,%,$,@,!,&等字符。";

// The limit is on the highest number in use plus the new copies. In the list row the sheet holds
// only two fields, but the highest number is 4, so three new ones would reach 7 and are refused,
// although a plain count would give 5. Types of one family share their numbers: five fkrmc fields
// and two new fkhh also make 7. Where several groups fail, the order of the checks decides which
// is reported, not the order of the ticks.
TEST(FieldChecks, EachGroupRefusesAMissingCountOrTooManyCopiesBeforeAnythingChanges) {
    const RefusalCase cases[] = {
        {"digit dates over six", numbered("年_Xnian_", 1, 4), ticks({"Xnian"}, {{"ComboBox1", "3"}}),
         "小写年月日栏位总数超过6个，请重新选择数量！"},
        {"digit dates without a count", {}, ticks({"Xnian"}, {{"ComboBox1", ""}}), "请选择小写年月日栏位的数量！"},
        {"capital dates count any of their three codes", numbered("日_Dri_", 1, 6), ticks({"Dnian"}),
         "大写年月日栏位总数超过6个，请重新选择数量！"},
        {"payer numbering spans the four payer types", numbered("付款人全称_fkrmc_", 1, 5),
         ticks({"fkhh"}, {{"ComboBox3", "2"}}), "付款方账户信息栏位总数超过6个，请重新选择数量！"},
        {"payee without a count", {}, ticks({"skrmc"}, {{"ComboBox4", ""}}), "请选择收款方信息栏位的数量！"},
        {"gridded amount without a highest place", {},
         [](frmModel& m) {
             // A tick alone leaves a highest place chosen, as the row with six groups shows by
             // getting as far as the limit. The list therefore has to be emptied after the tick.
             DesignerFixture::tick(m, "X11");
             m.comboBox("X11C").setText("");
         },
         "请选择带网格小写金额栏位的最大位数和该类型栏位的数量！"},
        {"gridded amount without a count", {}, ticks({"X11"}, {{"ComboBox5", ""}}),
         "请选择带网格小写金额栏位的最大位数和该类型栏位的数量！"},
        {"gridded amount groups over six", numbered("分_X11_11_", 1, 6), ticks({"X11"}),
         "带网格小写金额栏位总数超过6个，请重新选择数量！"},
        {"detail amounts without a count", {}, ticks({"mxje"}, {{"ComboBox7", ""}}), "请选择明细金额栏位的数量！"},
        {"total amounts over six", numbered("合计金额_hjje_", 1, 6), ticks({"hjje"}, {{"ComboBox7", ""}}),
         "合计金额栏位总数超过6个，请重新选择数量！"},
        {"gridded password without cells", {},
         [](frmModel& m) {
             // An empty cell count is reported as a missing choice; a count that is filled in but
             // unusable gets a message of its own, tested further down.
             DesignerFixture::tick(m, "Z16");
             m.textBox("Z16C").userSet("");
         },
         "请选择带网格支付密码栏位的最大位数和该类型栏位的数量！"},
        {"whole passwords over six", numbered("支付密码_zfmm_", 2, 6), ticks({"zfmm"}, {{"ComboBox11", "2"}}),
         "支付密码栏位总数超过6个，请重新选择数量！"},
        {"an option text beginning with a digit", {}, texts({{"单选_dx_2", "1号"}}), "【1号】栏位名称非法！" + kNameRule},
        {"an option text with a sign", {}, texts({{"单选_dx_1", "加急!"}}), "【加急!】栏位名称非法！" + kNameRule},
        {"an option text holding the name separator", {}, texts({{"单选_dx_1", "加_急"}}),
         "【加_急】栏位名称非法！" + kNameRule},
        {"options without a count", {}, texts({{"单选_dx_1", "加急"}}, ticks({}, {{"ComboBox12", ""}})),
         "请选择单选项栏位的数量！"},
        {"the same option text twice", {}, texts({{"单选_dx_1", "加急"}, {"单选_dx_3", "加急"}}), "名称不允许重复！"},
        {"option texts differing only in letter case, as host names compare", {},
         texts({{"单选_dx_1", "Ab"}, {"单选_dx_2", "ab"}}), "名称不允许重复！"},
        {"an option text holding a dot, where a procedure name ends", {}, texts({{"单选_dx_1", "加.急"}}),
         "【加.急】栏位名称非法！" + kNameRule},
        {"a list type holding a backslash", {}, texts({{"TextBox2", "用途\\备注"}}),
         "【用途\\备注】栏位名称非法！" + kNameRule},
        {"radio groups over six", numbered("加急_dx_1_", 1, 6), texts({{"单选_dx_4", "普通"}}),
         "单选类型栏位总数超过6组，请重新选择数量！"},
        {"list fields over six, whatever their types", {"用途_list_1", "款项来源_list_4"},
         texts({{"TextBox1", "用途"}, {"TextBox2", "备注"}, {"TextBox5", "摘要"}}),
         "常用信息栏位总数超过6个，请重新选择数量！"},
        {"a list type with a blank", {}, texts({{"TextBox3", "用 途"}}), "【用 途】栏位名称非法！" + kNameRule},
        {"the first failing group is the one reported", numbered("年_Xnian_", 1, 6),
         ticks({"fkrmc", "Xnian"}, {{"ComboBox3", ""}}), "小写年月日栏位总数超过6个，请重新选择数量！"},
    };
    for (const RefusalCase& c : cases) {
        DesignerFixture d;
        // The fields are placed 20 points apart, at 10, 30, 50 and so on, so the existing ones do
        // not lie on top of each other.
        for (size_t i = 0; i < c.onSheet.size(); ++i) existingField(d.sheet(), c.onSheet[i], 10 + 20.0 * i);
        // A procedure that belongs to no field, so that any write to the module or clearing of it
        // shows up below.
        d.code().setText("Private Sub keep()\r\nEnd Sub");
        d.design([&](frmModel& m) {
            DesignerFixture::expand(m);
            c.panel(m);
            d.addWithoutConfirmation(m);
        });
        // One box means that the run ended at the first failing check: no second complaint and no
        // confirmation followed.
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << c.what;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, c.message) << c.what;
        EXPECT_EQ(d.f.user.lastMsgBox().title, "提示") << c.what;
        EXPECT_EQ(d.f.user.lastMsgBox().buttons, vb::mb::OKOnly) << c.what;
        EXPECT_EQ(d.fieldNames(), c.onSheet) << c.what;
        EXPECT_EQ(d.code().text(), "Private Sub keep()\r\nEnd Sub") << c.what;
        // A finished run paints the cells with colour 37, so any other colour shows that the sheet
        // was not touched.
        EXPECT_NE(d.sheet().Range("A1")->Interior()->ColorIndex(), 37) << c.what;
        EXPECT_EQ(d.f.host.book->Names().Count(), 0) << c.what << ": the name test leaves no name behind";
    }
}

// Accepted runs reach the confirmation, here answered No: nothing changes.
TEST(FieldChecks, LimitsCountWhatIsOnTheSheetOnlyInAppendMode) {
    // Four fields and two new ones make exactly six, which is still accepted. With initialise mode
    // chosen, six new copies pass although four are on the sheet, because those would be cleared
    // first.
    struct Case {
        const char* what;
        std::vector<std::string> onSheet;
        Panel panel;
        bool initialise;
    } cases[] = {
        {"four dates and two more make six", numbered("年_Xnian_", 1, 4), ticks({"Xnian"}, {{"ComboBox1", "2"}}), false},
        {"initialise mode clears first", numbered("年_Xnian_", 1, 4), ticks({"Xnian"}, {{"ComboBox1", "6"}}), true},
        {"a password grid of six cells", {},
         [](frmModel& m) {
             DesignerFixture::tick(m, "Z16");
             m.textBox("Z16C").userSet("6");
         },
         false},
    };
    for (const Case& c : cases) {
        DesignerFixture d;
        for (const auto& name : c.onSheet) existingField(d.sheet(), name);
        d.design([&](frmModel& m) {
            DesignerFixture::expand(m);
            if (c.initialise) m.optionButton("OptNew").userClick();
            c.panel(m);
            // Being asked at all proves that the checks were passed. The No then ends the run, so
            // the fields on the sheet must be the same as before, in initialise mode too.
            d.add(m, vb::MsgResult::No);
        });
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << c.what;
        // The buttons tell the confirmation from a refusal, which has only OK.
        EXPECT_EQ(d.f.user.lastMsgBox().buttons, vb::mb::YesNo + vb::mb::Question) << c.what;
        EXPECT_EQ(d.fieldNames(), c.onSheet) << c.what;
    }
}

// Positions are 16-bit points: the rows a run would make are worked out before anything
// changes, and a run whose lowest row would lie past 32767 points is refused.
TEST(FieldChecks, ARunThatWouldGoPastTheSheetsLastPositionIsRefusedBeforeAnythingChanges) {
    const std::string noRoom = "当前凭证下方已没有位置放置新栏位，请先删除或上移已有栏位，或减少新增栏位的数量！";
    // Each new row lies 30 points below the one before. From 32737 a row lands on 32767 and fits;
    // from 32738 it would land on 32768 and is refused. Two digit dates from 32707 end on 32767,
    // so the capital date fits only because it takes no row of its own. Three radio copies from
    // 32700 would reach 32790, whereas two list fields from 32737 fit because they share one row.
    struct Case {
        const char* what;
        double lowest;
        Panel panel;
        bool initialise;
        bool refused;
    } cases[] = {
        {"the last row that fits", 32737, ticks({"Xnian"}), false, false},
        {"one point further", 32738, ticks({"Xnian"}), false, true},
        {"later sections go below the earlier ones", 32600, ticks({"Xnian", "fkrmc"}, {{"ComboBox3", "6"}}), false, true},
        {"capital dates share the digit dates' rows", 32707, ticks({"Xnian", "Dnian"}, {{"ComboBox1", "2"}}), false, false},
        {"each radio copy takes a row", 32700, texts({{"单选_dx_1", "加急"}}, ticks({}, {{"ComboBox12", "3"}})), false, true},
        {"list fields take one row", 32737, texts({{"TextBox1", "用途"}, {"TextBox2", "备注"}}), false, false},
        {"initialise mode starts again at the top", 32740, ticks({"Xnian"}), true, false},
    };
    for (const Case& c : cases) {
        DesignerFixture d;
        existingField(d.sheet(), "年_Xnian_1", c.lowest);
        d.design([&](frmModel& m) {
            DesignerFixture::expand(m);
            if (c.initialise) m.optionButton("OptNew").userClick();
            c.panel(m);
            // The answer has to be queued before the click that raises the question. A refused run
            // asks nothing, so no answer is queued for it.
            if (!c.refused) d.f.user.answerMsgBox(vb::MsgResult::No);
            d.addWithoutConfirmation(m);
        });
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << c.what;
        // Both outcomes show one box, so the prompt and buttons decide which it was. The checks
        // after this branch hold for both, since an accepted run is answered No.
        if (c.refused) {
            EXPECT_EQ(d.f.user.lastMsgBox().prompt, noRoom) << c.what;
            EXPECT_EQ(d.f.user.lastMsgBox().buttons, vb::mb::OKOnly) << c.what;
        } else {
            EXPECT_EQ(d.f.user.lastMsgBox().buttons, vb::mb::YesNo + vb::mb::Question) << c.what;
        }
        EXPECT_EQ(d.fieldNames(), std::vector<std::string>{"年_Xnian_1"}) << c.what;
        EXPECT_NE(d.sheet().Range("A1")->Interior()->ColorIndex(), 37) << c.what;
    }
}

// The texts cover no number at all, values on both sides of the range, a fraction, and " 6", which
// is refused for its leading blank although 6 itself is accepted.
TEST(FieldChecks, APasswordGridNeedsAWholeNumberOfCellsFromOneToSixteen) {
    for (const char* cells : {"abc", "0", "-3", "17", "1.5", " 6"}) {
        DesignerFixture d;
        d.design([&](frmModel& m) {
            DesignerFixture::expand(m);
            DesignerFixture::tick(m, "Z16");
            m.textBox("Z16C").userSet(cells);
            d.addWithoutConfirmation(m);
        });
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << cells;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, "支付密码网格的最大位数须为1到16的整数，请重新输入！") << cells;
        EXPECT_TRUE(d.fieldNames().empty()) << cells;
    }
}

// This refusal has its own title and the critical icon, unlike the field checks, which use 提示 and
// a plain OK box.
TEST(FieldChecks, SpecialSheetsAreRefusedBeforeAnythingElse) {
    for (const char* special : {"参数管理", "单位基本信息", "说明"}) {
        DesignerFixture d;
        d.f.host.book->Sheets().addRestored("说明", "Sheet8");
        // The designer works on the active sheet, so the special sheet must be active before the
        // form opens.
        d.f.host.sheet(special).Activate();
        d.design([&](frmModel& m) {
            DesignerFixture::expand(m);
            DesignerFixture::tick(m, "Xnian");
            DesignerFixture::pick(m, "ComboBox1", "");  // a check would complain, but is not reached
            d.addWithoutConfirmation(m);
        });
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << special;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, "该工作表不允许添加输入栏位，请重新选择凭证！");
        EXPECT_EQ(d.f.user.lastMsgBox().title, "添加输入栏位");
        EXPECT_EQ(d.f.user.lastMsgBox().buttons, vb::mb::Critical);
    }
}

// Counts and a highest place only say how many or how large; without a tick or a text there is
// nothing to make. The run then ends without a message, not even the confirmation.
TEST(FieldChecks, NothingAskedForEndsQuietlyWhateverTheListsHold) {
    DesignerFixture d;
    d.design([&](frmModel& m) {
        DesignerFixture::expand(m);
        DesignerFixture::pick(m, "ComboBox1", "3");
        DesignerFixture::pick(m, "ComboBox12", "2");
        DesignerFixture::pick(m, "X11C", "万");
        d.addWithoutConfirmation(m);
    });
    EXPECT_TRUE(d.f.user.msgBoxes().empty());
    EXPECT_TRUE(d.fieldNames().empty());
    // A module without lines and one whose text is empty both count as untouched.
    EXPECT_TRUE(d.code().lines().empty() || d.code().text().empty());
}

// Only the first box is looked at, because the message about success follows it. The kept code is
// followed by a line break and then by EventText, which begins with another, so one empty line
// separates old from new.
TEST(FieldChecks, AppendModeAsksItsOwnQuestionAndKeepsWhatIsThere) {
    DesignerFixture d;
    existingField(d.sheet(), "年_Xnian_1");
    d.code().setText("Private Sub 年_Xnian_1_Change()\r\nEnd Sub");
    d.design([&](frmModel& m) {
        DesignerFixture::expand(m);
        DesignerFixture::tick(m, "xxje");
        d.add(m);
    });
    EXPECT_EQ(d.f.user.msgBoxes().front().prompt, "在当前工作表已有栏位基础上增加下列勾选的栏位！");
    EXPECT_EQ(d.f.user.msgBoxes().front().title, "追加输入栏位");
    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"年_Xnian_1", "小写金额_xxje_1"}));
    EXPECT_EQ(d.code().text(), "Private Sub 年_Xnian_1_Change()\r\nEnd Sub\r\n" + designer::EventText("小写金额_xxje_1"));
}

// The clearing belongs after the answer: choosing initialise mode and pressing the add button must
// not yet remove a field or a line of code.
TEST(FieldChecks, InitialiseModeAnsweredNoChangesNothing) {
    DesignerFixture d;
    existingField(d.sheet(), "年_Xnian_1");
    d.code().setText("Private Sub 年_Xnian_1_Change()\r\nEnd Sub");
    d.design([&](frmModel& m) {
        DesignerFixture::expand(m);
        m.optionButton("OptNew").userClick();
        DesignerFixture::tick(m, "xxje");
        d.add(m, vb::MsgResult::No);
    });
    EXPECT_EQ(d.f.user.lastMsgBox().prompt, "清空当前工作表所有栏位后增加下列勾选的栏位！");
    EXPECT_EQ(d.f.user.lastMsgBox().title, "清空所有输入栏位并新增");
    EXPECT_EQ(d.fieldNames(), std::vector<std::string>{"年_Xnian_1"});
    EXPECT_EQ(d.code().text(), "Private Sub 年_Xnian_1_Change()\r\nEnd Sub");
}

// The hidden field has to go as well, while the command button stays, since only input fields are
// cleared. Numbering then restarts: the new amount is 小写金额_xxje_1, not number 3 after the old
// number 2.
TEST(FieldChecks, InitialiseModeClearsEveryInputFieldAndTheCodeThenStartsNumberingAgain) {
    DesignerFixture d;
    existingField(d.sheet(), "年_Xnian_3");
    existingField(d.sheet(), "小写金额_xxje_2")->setVisible(false);
    auto button = d.sheet().OLEObjects().Add("Forms.CommandButton.1", 300, 10, 40, 20);
    d.code().setText("Private Sub 年_Xnian_3_Change()\r\nEnd Sub");
    d.design([&](frmModel& m) {
        DesignerFixture::expand(m);
        m.optionButton("OptNew").userClick();
        DesignerFixture::tick(m, "xxje");
        d.add(m);
    });
    // The button comes first in the list because it stayed on the sheet while the new field was
    // added after it.
    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{button->Name(), "小写金额_xxje_1"}));
    EXPECT_EQ(d.code().text(), designer::EventText("小写金额_xxje_1"));
    EXPECT_EQ(d.sheet().Range("B2")->Interior()->ColorIndex(), 37);
    // Font and fill get the same colour, which is what makes the contents of the cells disappear
    // from view.
    EXPECT_EQ(d.sheet().Range("B2")->Font()->ColorIndex(), 37);
    // The first row lies below the row base of an emptied sheet.
    EXPECT_EQ(d.field("小写金额_xxje_1")->Top(), 30);
}

} // namespace
