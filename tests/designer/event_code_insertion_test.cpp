// The new fields' event code in the sheet's code module: written once per field, by the
// field name followed by "_", in one insertion at the end of the run; and the stop when the
// host refuses access to the macro project.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "designer/designer_fixture.h"
#include "designer/event_code.h"
#include "platform/host/range.h"
#include "support/vb_expect.h"

namespace {

using qxtest::DesignerFixture;
using qxtest::existingField;

// Runs one design session to its end and confirms the question. The mode is chosen before the
// panel callback sets its ticks and texts, and the add comes last, when everything the run reads
// is in place.
void generate(DesignerFixture& d, const std::function<void(frmModel&)>& panel, bool initialise = false) {
    d.design([&](frmModel& m) {
        DesignerFixture::expand(m);
        if (initialise) m.optionButton("OptNew").userClick();
        panel(m);
        d.add(m);
    });
}

// Gives the module text expected for these fields, in the order given. EventText puts a line break
// before each line, so the result starts with one, and an empty module that receives it shows an
// empty first line.
std::string join(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += designer::EventText(n);
    return text;
}

// The old procedure must be gone, not just followed by new text. One tick of Xnian makes three
// fields, year, month and day, and their code is expected in that order.
TEST(EventCodeInsertion, InitialiseModeLeavesExactlyTheNewProceduresAfterOneEmptyLine) {
    DesignerFixture d;
    d.code().setText("Private Sub old_Change()\r\nEnd Sub");
    generate(d, [](frmModel& m) { DesignerFixture::tick(m, "Xnian"); }, true);
    EXPECT_EQ(d.code().text(), join({"年_Xnian_1", "月_Xyue_1", "日_Xri_1"}));
    const auto& lines = d.code().lines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Private sub 年_Xnian_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)");
}

// Here the module holds code for a field that is not on the sheet. The field is still made as
// number 1, but only the second field's procedures are added, so a leftover procedure is reused
// and not defined twice.
TEST(EventCodeInsertion, AFieldWhoseCodeIsThereAlreadyGetsNoSecondCopy) {
    DesignerFixture d;
    const std::string kept = "Private Sub 小写金额_xxje_1_Change()\r\nEnd Sub";
    d.code().setText(kept);
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "xxje");
        DesignerFixture::tick(m, "zfmm");
    });
    EXPECT_NE(d.field("小写金额_xxje_1"), nullptr);
    // The inserted text begins with its own empty line.
    EXPECT_EQ(d.code().text(), kept + "\r\n" + join({"支付密码_zfmm_1"}));
}

// Searching for 年_Xnian_1 alone would also hit 年_Xnian_10; the closing "_" of the searched name
// keeps the two apart. The substr(2) drops the leading line break, so the module starts directly
// with a procedure line.
TEST(EventCodeInsertion, TheCodeOfCopyTenDoesNotCountForCopyOne) {
    DesignerFixture d;
    d.code().setText(designer::EventText("年_Xnian_10").substr(2));
    generate(d, [](frmModel& m) { DesignerFixture::tick(m, "Xnian"); });
    EXPECT_NE(d.code().text().find("Private sub 年_Xnian_1_DblClick"), std::string::npos);
}

// A field's procedures are found by their names' beginning, compared as the language compares
// names: neither the code of a longer list type that ends in the new one counts, nor does a
// copy whose name differs only in letter case count as missing.
TEST(EventCodeInsertion, AFieldsCodeIsFoundAtTheStartOfAProcedureNameOnly) {
    struct Case {
        const char* what;
        std::string inModule;
        std::string listType;
        std::string newField;
        bool getsCode;
    } cases[] = {
        {"a list type that ends an existing one", designer::EventText("款项来源_list_1"), "来源", "来源_list_1", true},
        {"the name inside a call of another procedure", "Private Sub other()\r\nCall ListShow (\"用途_list_1_\")\r\nEnd Sub",
         "用途", "用途_list_1", true},
        {"the same procedures in other letter case", designer::EventText("AB_list_1"), "ab", "ab_list_1", false},
    };
    for (const Case& c : cases) {
        DesignerFixture d;
        d.code().setText(c.inModule);
        generate(d, [&](frmModel& m) { DesignerFixture::type(m, "TextBox1", c.listType); });
        ASSERT_NE(d.field(c.newField), nullptr) << c.what;
        const std::string own = designer::EventText(c.newField);
        const std::string text = d.code().text();
        // Tests whether the module ends with the new field's own code. The comparison is exact to
        // the byte, so in the letter-case row the existing AB_list_1 code does not pass for
        // ab_list_1 code, and false means that nothing was appended.
        EXPECT_EQ(text.size() >= own.size() && text.compare(text.size() - own.size(), own.size(), own) == 0, c.getsCode)
            << c.what;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, "添加栏位成功！") << c.what;
    }
}

// Numbering continues from the highest number present, not from a count: the sheet holds a single
// cell of group 2, so the new grid is group 3. Its three cells are named 支付密码1_Z16_1_3 to
// 支付密码3_Z16_3_3, and each passes the 3 to FillZfmm. The list field follows 用途_list_1 and so passes
// 用途_list_2.
TEST(EventCodeInsertion, PasswordCellsCallTheFillWithTheirGroupAndListFieldsPassTheirName) {
    DesignerFixture d;
    existingField(d.sheet(), "支付密码1_Z16_1_2");
    existingField(d.sheet(), "用途_list_1");
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "Z16");
        m.textBox("Z16C").userSet("3");
        DesignerFixture::type(m, "TextBox1", "用途");
    });
    const std::string text = d.code().text();
    for (int p = 1; p <= 3; ++p)
        EXPECT_NE(text.find("Private Sub 支付密码" + std::to_string(p) + "_Z16_" + std::to_string(p) +
                            "_3_DblClick(ByVal Cancel As MSForms.ReturnBoolean)\r\nFillZfmm (3)\r\n"),
                  std::string::npos)
            << p;
    EXPECT_NE(text.find("Call ListShow (\"用途_list_2\")"), std::string::npos);
}

// Lines are compared instead of the text, so that the single empty line at the end is visible in
// the expected value.
TEST(EventCodeInsertion, ARunWhoseFieldsAllHaveCodeAddsOneEmptyLineAtMost) {
    DesignerFixture d;
    const std::vector<std::string> kept = {"Private Sub 小写金额_xxje_1_Change()", "End Sub",
                                           "Private Sub 支付密码_zfmm_1_GotFocus()", "End Sub"};
    d.code().setText(kept[0] + "\r\n" + kept[1] + "\r\n" + kept[2] + "\r\n" + kept[3]);
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "xxje");
        DesignerFixture::tick(m, "zfmm");
    });
    std::vector<std::string> after = kept;
    after.push_back("");
    EXPECT_EQ(d.code().lines(), after);
    EXPECT_EQ(d.f.user.lastMsgBox().prompt, "添加栏位成功！");
}

// Initialise mode is the critical half: had the access been tried only after the clearing, the
// existing field would be lost with no code written for new ones. The single message box shows
// that the confirmation was not reached either.
TEST(EventCodeInsertion, WithoutAccessToTheProjectTheRunStopsBeforeAnythingChanges) {
    for (bool initialise : {false, true}) {
        DesignerFixture d;
        existingField(d.sheet(), "年_Xnian_1");
        d.code().setText("Private Sub 年_Xnian_1_Change()\r\nEnd Sub");
        d.f.host.app->setTrustVBProjectAccess(false);
        d.design([&](frmModel& m) {
            DesignerFixture::expand(m);
            if (initialise) m.optionButton("OptNew").userClick();
            DesignerFixture::tick(m, "xxje");
            d.addWithoutConfirmation(m);
        });
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << initialise;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, "添加栏位出错，请按照“说明”中的提示启用访问信任");
        EXPECT_EQ(d.f.user.lastMsgBox().buttons, vb::mb::Critical);
        EXPECT_EQ(d.fieldNames(), std::vector<std::string>{"年_Xnian_1"});
        EXPECT_EQ(d.code().text(), "Private Sub 年_Xnian_1_Change()\r\nEnd Sub");
        EXPECT_NE(d.sheet().Range("A1")->Interior()->ColorIndex(), 37);
    }
}

// These tests call FindCodeLine directly, without opening the designer, so GetApp is called here.
// As a member, the fixture is complete before the constructor body runs.
struct FindCodeLineTest : ::testing::Test {
    DesignerFixture d;
    FindCodeLineTest() { QXRShare::GetApp(QXRShare::xlApp()); }
};

TEST_F(FindCodeLineTest, GivesTheFirstLineHoldingTheTextOrNone) {
    EXPECT_EQ(QXRShare::FindCodeLine("年_Xnian_1_"), 0);  // empty module
    d.code().setText(
        "Private Sub 年_Xnian_10_Change()\r\nEnd Sub\r\nPrivate Sub 小写金额_xxje_1_Change()\r\n"
        "Call SyncText (\"小写金额_xxje_1\") \r\nEnd Sub");
    EXPECT_EQ(QXRShare::FindCodeLine("年_Xnian_1_"), 0);
    EXPECT_EQ(QXRShare::FindCodeLine("年_Xnian_10_"), 1);
    // Found inside another field's name too: the display name 小写金额 ends with 金额.
    EXPECT_EQ(QXRShare::FindCodeLine("金额_xxje_1"), 3);
    EXPECT_EQ(QXRShare::FindCodeLine("End Sub"), 2);
    // This search is sensitive to letter case, while the designer's check for existing code is
    // not, so one cannot simply replace the other.
    EXPECT_EQ(QXRShare::FindCodeLine("end sub"), 0);
}

// The error leaves the function as it is, so a caller can tell refused access from the 0 of a text
// that is not found.
TEST_F(FindCodeLineTest, RefusedAccessIsTheHostsError) {
    d.f.host.app->setTrustVBProjectAccess(false);
    EXPECT_VB_ERROR(QXRShare::FindCodeLine("x"), 1004);
}

} // namespace
