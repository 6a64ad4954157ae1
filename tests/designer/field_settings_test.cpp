// The standard look of a new field, the numbering of list fields, and the name test.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "designer/designer_fixture.h"
#include "platform/host/defined_names.h"
#include "platform/host/shape.h"
#include "platform/host/workbook.h"

namespace {

using qxtest::DesignerFixture;
using qxtest::existingField;

// Checks the look given to a field, the numbering of list fields and the test for usable names by
// calling the designer and QXRShare directly, without the panel. The constructor passes the
// running application to GetApp once the fixture member has been built, so each SettingsTest body
// starts connected. The last test stands apart from this fixture because it needs the connection
// to fail.
struct SettingsTest : ::testing::Test {
    DesignerFixture d;
    SettingsTest() { QXRShare::GetApp(QXRShare::xlApp()); }
};

// A length limit without a rule of its own stays as it was: the amount cell keeps 1 and the
// capital month keeps 0, while the digit month goes from 0 to 2.
TEST_F(SettingsTest, EveryNewFieldGetsTheVoucherLookAndItsTypesLinesAndLength) {
    struct Case {
        const char* name;
        int32_t maxLengthBefore;
        bool multiLine;
        int32_t maxLength;
    } cases[] = {
        {"付款人账号_fkrzh_1", 0, true, 0},  {"收款行行号_skhh_1", 0, true, 0}, {"用途_list_1", 0, true, 0},
        {"年_Xnian_1", 0, false, 4},         {"年_Dnian_1", 0, false, 4},        {"月_Xyue_1", 0, false, 2},
        {"日_Xri_1", 0, false, 2},           {"月_Dyue_1", 0, false, 0},         {"亿_X11_1_1", 1, false, 1},
        {"支付密码_zfmm_1", 0, false, 0},
    };
    for (const Case& c : cases) {
        auto o = existingField(d.sheet(), c.name);
        host::Field& box = *o->field();
        box.setMaxLength(c.maxLengthBefore);
        // Starts from the opposite of the expected value, so a setting that is never written fails
        // for single-line and multi-line fields alike.
        box.setMultiLine(!c.multiLine);
        o->shape().setLockAspectRatio(true);
        d.designer().TxtBoxSet(c.name);
        EXPECT_EQ(box.MultiLine(), c.multiLine) << c.name;
        EXPECT_EQ(box.MaxLength(), c.maxLength) << c.name;
        EXPECT_EQ(box.Font().Size(), 11) << c.name;
        EXPECT_FALSE(box.SelectionMargin()) << c.name;
        EXPECT_EQ(box.BorderStyle(), host::fmBorderStyleSingle) << c.name;
        EXPECT_EQ(box.BackStyle(), host::fmBackStyleTransparent) << c.name;
        EXPECT_EQ(o->Placement(), static_cast<int>(host::Placement::FreeFloating)) << c.name;
        EXPECT_EQ(o->shape().FillTransparency(), 1) << c.name;
        EXPECT_FALSE(o->shape().LockAspectRatio()) << c.name;
    }
    d.designer().TxtBoxSet("没有_Xnian_9");  // no such field: nothing happens
}

// The result is the highest number compared as a number, so 12 beats 3. Another list type, another
// kind of field and an ending that is no number are left out; 0 means there is none yet.
TEST_F(SettingsTest, ListFieldNumbersCountOneListTypeOnly) {
    EXPECT_EQ(QXRShare::TxbMaxNo("用途", "list"), 0);
    for (int i : {3, 12, 1}) existingField(d.sheet(), "用途_list_" + std::to_string(i));
    existingField(d.sheet(), "款项来源_list_20");
    existingField(d.sheet(), "用途_dx_30_1");
    existingField(d.sheet(), "用途_list_x");
    EXPECT_EQ(QXRShare::TxbMaxNo("用途", "list"), 12);
    EXPECT_EQ(QXRShare::TxbMaxNo("款项来源", "list"), 20);
    EXPECT_EQ(QXRShare::TxbMaxNo("摘要", "list"), 0);
}

TEST_F(SettingsTest, TheNameTestAppliesTheHostsRulesAndLeavesTheNamesAsTheyWere) {
    host::NameCollection& names = d.f.host.book->Names();
    // One accepted text is already a defined name. It must neither be refused nor lose its
    // reference.
    names.Add("用途", "=参数管理!$B$3");
    struct Case {
        const char* text;
        bool bad;
    } cases[] = {{"1号", true}, {"加急!", true}, {"款 项", true}, {"A1", true}, {"", true},
                 {"加急", false}, {"用途", false}, {"Urgent", false}};
    for (const Case& c : cases) EXPECT_EQ(QXRShare::IsBadName(c.text), c.bad) << c.text;
    // A trial name left behind by an accepted text such as 加急 would raise this count.
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(names.Item(vb::Variant(int32_t{1}))->Name(), "用途");
    EXPECT_EQ(names.Item(vb::Variant(int32_t{1}))->RefersTo(), "=参数管理!$B$3");
}

// Being refused here does not mean the text is bad: the test above accepts 加急 with a host running.
TEST(NameTest, WithoutARunningHostEveryTextIsRefused) {
    qxtest::AddinFixture f({"电汇凭证"}, qxtest::HostRegistration::Private);
    EXPECT_TRUE(QXRShare::IsBadName("加急"));
    EXPECT_EQ(f.user.lastMsgBox().prompt, "GetApp Error!");
}

} // namespace
