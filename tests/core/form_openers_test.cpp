#include <gtest/gtest.h>

#include "core/form_openers.h"
#include "core/frm_welcome.h"
#include "core/qxr_voucher.h"
#include "platform/forms/form_set.h"
#include "platform/host/field.h"
#include "platform/vb/picture.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"

namespace {

using qxtest::AddinFixture;

// A modal form with a value-holder label, recording what it found there when shown.
class frmHolder : public forms::UserForm {
public:
    static const forms::FormDesign& design() {
        static const forms::FormDesign d{
            .name = "frmHolder",
            .insideWidth = 100,
            .insideHeight = 50,
            .controls = {{.kind = forms::ControlKind::Label, .name = "ATX_strAcct", .left = 120, .width = 30,
                          .height = 12, .caption = "null", .foreColor = 0x8000000F}}};
        return d;
    }
    frmHolder() : UserForm(design()) {
        bindEvents<frmHolder>({{"UserForm", "Activate", &frmHolder::UserForm_Activate}});
    }
    void UserForm_Activate() { seen.push_back(label("ATX_strAcct").Caption()); }
    static inline std::vector<std::string> seen;
};

TEST(FormOpeners, ValueHolderGetsThePropertyWhichIsEmptiedAfterTheFormCloses) {
    AddinFixture f;
    frmHolder::seen.clear();
    QXRVoucher v;
    v.sAcctType = "fk";
    f.user.onModal("frmHolder", [] { core::form<frmHolder>().Hide(); });
    core::showWithValue<frmHolder>("ATX_strAcct", v.sAcctType);
    EXPECT_EQ(v.sAcctType, "");
    // Opened again without setting the property: the form is handed an empty text.
    f.user.onModal("frmHolder", [] { core::form<frmHolder>().unloadMe(); });
    core::showWithValue<frmHolder>("ATX_strAcct", v.sAcctType);
    EXPECT_EQ(frmHolder::seen, (std::vector<std::string>{"fk", ""}));
}

TEST(StartScreen, ShowsModelessAndGoes) {
    AddinFixture f;
    QXRVoucher v;
    v.WelcForm_Load();
    auto& forms = f.library.forms();
    ASSERT_TRUE(forms.isLoaded<frmWelcome>());
    EXPECT_TRUE(forms.get<frmWelcome>().Visible());
    EXPECT_TRUE(f.user.modalForms().empty());
    EXPECT_EQ(f.host.app->Caption(), "测试填单");
    v.WelcForm_UnLoad();
    EXPECT_FALSE(forms.isLoaded<frmWelcome>());
    v.WelcForm_UnLoad();  // not loaded: made and unloaded at once
    EXPECT_FALSE(forms.isLoaded<frmWelcome>());
}

TEST(StartScreen, DesignValues) {
    AddinFixture f;
    auto& w = core::form<frmWelcome>();
    EXPECT_EQ(w.Caption(), "澜坤银行对公客户填单软件");
    EXPECT_DOUBLE_EQ(w.insideWidthTwips(), 7905);
    EXPECT_DOUBLE_EQ(w.insideHeightTwips(), 5280);
    EXPECT_EQ(w.BackColor(), 0x8000000Eu);
    ASSERT_NE(w.Picture(), nullptr);
    EXPECT_EQ(w.Picture()->pixelWidth(), 531);
    EXPECT_EQ(w.Picture()->pixelHeight(), 352);
    EXPECT_TRUE(w.controls().empty());
}

TEST(FieldFrames, ToggleWalksTheFieldsInStackingOrder) {
    struct Case {
        std::vector<int> before, after;
    } cases[] = {
        {{1, 0, 1}, {0, 1, 1}},
        {{0, 0, 0}, {1, 1, 1}},
        {{1, 1, 1}, {0, 0, 0}},
        {{1, 1, 0, 1}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        AddinFixture f;
        auto& sheet = f.host.active();
        for (size_t i = 0; i < c.before.size(); ++i) {
            auto o = qxtest::addField(sheet, {.name = "付款人全称_fkrmc_" + std::to_string(i + 1), .visible = i != 1});
            o->field()->setBorderStyle(c.before[i]);
        }
        QXRVoucher().凭证影像_Click();
        std::vector<int> after;
        for (size_t i = 0; i < c.before.size(); ++i)
            after.push_back(qxtest::field(sheet, "付款人全称_fkrmc_" + std::to_string(i + 1)).BorderStyle());
        EXPECT_EQ(after, c.after);
    }
}

} // namespace
