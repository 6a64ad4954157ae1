// The designer's main road, as an administrator walks it: the cell menu's "界面设计" runs
// AddTxb, the password opens the designer, ticks and counts ask for fields, "新增" makes them
// with their event code, and the new fields then work when typed into.

#include <gtest/gtest.h>

#include "core/frm_password.h"
#include "designer/event_code.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "support/vb_expect.h"
#include "designer/designer_fixture.h"

namespace {

using qxtest::DesignerFixture;

TEST(DesignerRoad, PasswordDesignerGenerateAndTheNewFieldsRunTheirCode) {
    DesignerFixture d;
    host::Worksheet& table = d.f.host.sheet("参数管理");
    table.Range("A1")->setValue(vb::Variant("常用信息"));
    table.Range("A2")->setValue(vb::Variant("凭证"));
    d.f.user.onModal("frmPassword", [] {
        forms::TextBox& box = core::form<frmPassword>().textBox("TextBox1");
        box.userType("Secret7");
        box.userKeyDown(13);
    });
    d.f.user.onModal("frmModel", [&d] {
        frmModel& m = d.designer();
        EXPECT_EQ(m.Caption(), "【电汇凭证】界面设计");
        DesignerFixture::expand(m);
        DesignerFixture::tick(m, "Xnian");
        DesignerFixture::pick(m, "ComboBox1", "2");
        DesignerFixture::tick(m, "fkrzh");
        DesignerFixture::type(m, "TextBox1", "用途");
        d.add(m);
        m.userClose();
    });
    ASSERT_EQ(macro::run(*d.f.host.book, "AddTxb"), macro::RunOutcome::Completed);

    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"年_Xnian_1", "月_Xyue_1", "日_Xri_1", "年_Xnian_2", "月_Xyue_2",
                                                        "日_Xri_2", "付款人账号_fkrzh_1", "用途_list_1"}));
    EXPECT_EQ(d.f.user.msgBoxPrompts(),
              (std::vector<std::string>{"在当前工作表已有栏位基础上增加下列勾选的栏位！", "添加栏位成功！"}));
    // Look, place and sample of one of them.
    auto year = d.field("年_Xnian_2");
    EXPECT_EQ(year->Left(), 20);
    EXPECT_EQ(year->Top(), 60);
    EXPECT_EQ(year->Width(), 32);
    EXPECT_EQ(year->Height(), 15);
    EXPECT_EQ(year->field()->Text(), "2012");
    EXPECT_EQ(year->field()->MaxLength(), 4);
    EXPECT_EQ(year->field()->Font().Size(), 11);
    EXPECT_EQ(year->field()->BorderStyle(), host::fmBorderStyleSingle);
    EXPECT_EQ(year->field()->BackStyle(), host::fmBackStyleTransparent);
    EXPECT_FALSE(year->field()->SelectionMargin());
    EXPECT_TRUE(d.field("付款人账号_fkrzh_1")->field()->MultiLine());
    // The module holds every new field's code, after one empty line, in the order made.
    std::string expected;
    for (const std::string& name : d.fieldNames()) expected += designer::EventText(name);
    EXPECT_EQ(d.code().text(), expected);
    // The list type is registered, and the cells are hidden.
    EXPECT_EQ(table.Range("A3")->Value().toString(), "电汇凭证");
    EXPECT_EQ(table.Range("B3")->Value().toString(), "用途");
    EXPECT_EQ(table.Range("C3")->Value().toString(), "请填写");
    EXPECT_EQ(d.sheet().Range("D7")->Interior()->ColorIndex(), 37);

    // Typing into a new date runs its change procedure: the text reaches the other copy.
    d.field("年_Xnian_1")->field()->setText("");
    d.field("年_Xnian_1")->field()->userType("2026");
    EXPECT_EQ(d.field("年_Xnian_2")->field()->Text(), "2026");
    // Focus entry runs its procedure too: the field lights up.
    d.field("付款人账号_fkrzh_1")->field()->userFocus();
    EXPECT_EQ(d.field("付款人账号_fkrzh_1")->field()->BackColor(), 0xC0FFFFu);
}

} // namespace
