// Picture buttons: the looks swapped in from their holders by the mouse, on the pick lists and
// the common-information list as the user meets them, and the hover marks and touching
// neighbours as the field adjustment form will use them.

#include <gtest/gtest.h>

#include <stdexcept>

#include "assistants/account_form.h"
#include "assistants/bank_form.h"
#include "assistants/picture_button_faces.h"
#include "assistants/picture_buttons.h"
#include "assistants/tree_form.h"
#include "core/form_openers.h"
#include "core/qxr_voucher.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/vb/picture.h"
#include "support/addin_fixture.h"

namespace {

using assistants::Look;
using qxtest::AddinFixture;

// Follows which picture a button label shows as the mouse moves over it, presses it and leaves.
// Swapping a look makes the label share the Picture object of an Image control, its holder, so
// comparing the two pointers tells which look is on. The pick lists and the common-information
// list are driven by mouse events inside modal callbacks, while the adjustment form's buttons are
// driven by direct calls to showLook and resetMarkedButtons on a form laid out here. Those calls
// find a button by form name and control name, and a Tag of "1" marks a button that was hovered.
const std::shared_ptr<vb::Picture>& shown(forms::UserForm& form, const char* button) {
    return form.label(button).Picture();
}
const std::shared_ptr<vb::Picture>& holder(forms::UserForm& form, const char* image) {
    return form.image(image).Picture();
}

/// Every holder of the form lies where the user cannot reach it.
void expectHoldersOutOfReach(forms::UserForm& form) {
    // Walks the shared button table rather than the form's controls, so a button added to the
    // table for this form is covered without a change here.
    for (const auto& f : assistants::pictureButtonTable()) {
        if (f.form != form.Name()) continue;
        for (const auto& b : f.buttons)
            for (std::string_view h : {b.normal, b.hover, b.pressed}) {
                // An empty name means the button has no such look, hence no holder to check.
                if (h.empty()) continue;
                EXPECT_NE(form.image(h).unreachableReason(), "") << form.Name() << " " << h;
            }
    }
}

// `open` runs the voucher method that shows the form, and `instance` fetches that form. The latter
// is a function so that the lookup happens inside the modal callback, when the form is up.
struct PickListCase {
    const char* form;
    std::function<void(QXRVoucher&)> open;
    std::function<forms::UserForm&()> instance;
};

TEST(PictureButtons, TheExitButtonOfBothPickLists) {
    const PickListCase cases[] = {
        {"frmAccount", [](QXRVoucher& q) { q.AcctForm_Load(); }, []() -> forms::UserForm& { return core::form<frmAccount>(); }},
        {"frmBank", [](QXRVoucher& q) { q.BankForm_Load(); }, []() -> forms::UserForm& { return core::form<frmBank>(); }},
    };
    for (const auto& c : cases) {
        AddinFixture f({"参数管理", "单位基本信息", "电汇凭证"});
        QXRVoucher voucher;
        voucher.sAcctType = "fk";
        f.user.onModal(c.form, [&] {
            forms::UserForm& form = c.instance();
            auto& exit = form.label("Label2");
            EXPECT_EQ(exit.Caption(), "退出");
            ASSERT_NE(shown(form, "Label2"), nullptr) << "a face of its own until the first swap";
            // Compares pointers, not pixels: the starting face is a separate object even though
            // its width equals that of the hover picture.
            for (const char* h : {"Image3", "Image4", "Image5"}) EXPECT_NE(shown(form, "Label2"), holder(form, h));
            EXPECT_EQ(shown(form, "Label2")->pixelWidth(), 78);
            exit.userMouseMove();
            EXPECT_EQ(shown(form, "Label2"), holder(form, "Image5")) << "the holder's own picture";
            exit.userMouseDown();
            EXPECT_EQ(shown(form, "Label2"), holder(form, "Image4"));
            exit.userMouseMove();
            EXPECT_EQ(shown(form, "Label2"), holder(form, "Image5")) << "moving with the button held: hover";
            // The mouse can leave the button onto the background image or onto the form itself.
            // Both must reset it, so both paths are tried.
            form.image("Image_bk").userMouseMove();
            EXPECT_EQ(shown(form, "Label2"), holder(form, "Image3"));
            // Back to hover first, otherwise the reset by the form would have nothing to undo.
            exit.userMouseMove();
            form.userMouseMove();
            EXPECT_EQ(shown(form, "Label2"), holder(form, "Image3"));
            EXPECT_EQ(holder(form, "Image3")->pixelWidth(), 80);
            EXPECT_EQ(holder(form, "Image5")->pixelWidth(), 78);
            expectHoldersOutOfReach(form);
            exit.userClick();
        });
        // Runs the callback registered above; the checks on the button happen during this call.
        c.open(voucher);
        EXPECT_EQ(f.user.modalForms(), std::vector<std::string>{c.form});
    }
}

TEST(PictureButtons, TheTwoCommandsOfTheCommonInformationListTouch) {
    AddinFixture f({"参数管理", "电汇凭证"});
    QXRVoucher voucher;
    voucher.sListName = "用途_list_1";
    f.user.onModal("frmTreeView", [&] {
        auto& form = core::form<frmTreeView>();
        // Checked before any mouse event, so the default picture can only come from opening the
        // form.
        EXPECT_EQ(shown(form, "CmdAdd"), holder(form, "Image_default")) << "activation resets";
        EXPECT_EQ(shown(form, "CmdDel"), holder(form, "Image_default"));
        form.image("Image1").userClick();
        auto& add = form.label("CmdAdd");
        auto& del = form.label("CmdDel");
        add.userMouseMove();
        EXPECT_EQ(shown(form, "CmdAdd"), holder(form, "Image_over"));
        del.userMouseDown();
        EXPECT_EQ(shown(form, "CmdDel"), holder(form, "Image_down"));
        // The two labels touch, so the mouse can pass from one to the other without crossing the
        // form, and the form's own reset would not run.
        EXPECT_EQ(shown(form, "CmdAdd"), holder(form, "Image_default")) << "pressing one resets the other";
        // Puts CmdDel in its hover look, so that pressing CmdAdd has to reset a hovered neighbour
        // as well.
        del.userMouseMove();
        add.userMouseDown();
        EXPECT_EQ(shown(form, "CmdAdd"), holder(form, "Image_down"));
        EXPECT_EQ(shown(form, "CmdDel"), holder(form, "Image_default"));
        add.userMouseMove();
        form.userMouseMove();
        EXPECT_EQ(shown(form, "CmdAdd"), holder(form, "Image_default"));
        EXPECT_EQ(shown(form, "CmdDel"), holder(form, "Image_default"));
        EXPECT_EQ(holder(form, "Image_over")->pixelWidth(), 85);
        EXPECT_EQ(holder(form, "Image_over")->pixelHeight(), 43);
        expectHoldersOutOfReach(form);
        form.userClose();
    });
    voucher.ListForm_Load();
}

// A form laid out as the field adjustment form will be, with a few of its buttons.
class AdjustLikeForm : public forms::UserForm {
public:
    AdjustLikeForm() : UserForm(design()) {}
    // The name frmAdjust must match the button table, or showLook would not find these labels.
    // Holders are included for the looks under test, but none for a pressed arrow frame, since the
    // table gives it no such look.
    static const forms::FormDesign& design() {
        using forms::ControlKind;
        // At top 500 on a form 300 high, a holder lies below the visible area while its picture
        // stays available to the labels.
        auto holderRow = [](const char* name, std::shared_ptr<vb::Picture> p) {
            return forms::ControlDesign{.kind = ControlKind::Image, .name = name, .left = 0, .top = 500, .width = 40,
                                        .height = 30, .picture = std::move(p)};
        };
        auto button = [](const char* name) {
            return forms::ControlDesign{.kind = ControlKind::Label, .name = name, .width = 40, .height = 30};
        };
        // Static and placed before the design, which takes its pictures from these faces when it
        // is first built.
        static const assistants::ButtonFaces ud = assistants::upDownFaces();
        static const assistants::ButtonFaces arr = assistants::arrowFrameFaces();
        static const forms::FormDesign d{
            .name = "frmAdjust",
            .insideWidth = 300,
            .insideHeight = 300,
            .controls = {button("CommandUp"), button("CommandDown"), button("CommandMore"), button("Label_up"),
                         button("Label_left"), button("Label_right"), button("Label_down"),
                         {.kind = ControlKind::Label, .name = "Label9", .tag = "1"},
                         holderRow("ImageUD_N", ud.normal), holderRow("ImageUD_O", ud.hover),
                         holderRow("ImageUD_D", ud.pressed), holderRow("ImageArr_N", arr.normal),
                         holderRow("ImageArr_O", arr.hover)},
        };
        return d;
    }
};

TEST(PictureButtons, HoverMarksAndTheirResetOnTheAdjustmentForm) {
    AdjustLikeForm form;
    assistants::showLook(form, "CommandUp", Look::Hover);
    EXPECT_EQ(shown(form, "CommandUp"), holder(form, "ImageUD_O"));
    // Hovering does two things: it swaps the picture and sets the mark that resetMarkedButtons
    // looks for.
    EXPECT_EQ(form.label("CommandUp").Tag(), "1");
    assistants::showLook(form, "CommandDown", Look::Hover);
    EXPECT_EQ(shown(form, "CommandUp"), holder(form, "ImageUD_N")) << "straight across onto its neighbour";
    // Picture and mark can disagree: CommandUp already looks normal but still counts as marked
    // until the next reset of marks.
    EXPECT_EQ(form.label("CommandUp").Tag(), "1") << "a neighbour's reset keeps the mark";
    EXPECT_EQ(shown(form, "CommandDown"), holder(form, "ImageUD_O"));

    // Goes by the marks: both hovered buttons get their normal picture and a Tag of "0".
    // CommandMore was never marked, so it keeps its empty Tag and has no picture.
    assistants::resetMarkedButtons(form);
    EXPECT_EQ(shown(form, "CommandDown"), holder(form, "ImageUD_N"));
    EXPECT_EQ(form.label("CommandUp").Tag(), "0");
    EXPECT_EQ(form.label("CommandDown").Tag(), "0");
    EXPECT_EQ(form.label("CommandMore").Tag(), "") << "never hovered";
    EXPECT_EQ(shown(form, "CommandMore"), nullptr) << "left alone";
    // Carries a "1" from the design but is not in the button table, so a Tag alone does not make a
    // label a button.
    EXPECT_EQ(form.label("Label9").Tag(), "1") << "no picture button: not touched";

    // A pressed look swaps the picture without setting a mark, so a later reset of marks would
    // pass this button by.
    assistants::showLook(form, "CommandMore", Look::Pressed);
    EXPECT_EQ(shown(form, "CommandMore"), holder(form, "ImageUD_D"));
    EXPECT_EQ(form.label("CommandMore").Tag(), "") << "pressing is no hover";
}

TEST(PictureButtons, TheArrowFramesHaveNoPressedLookAndResetEachOther) {
    AdjustLikeForm form;
    assistants::showLook(form, "Label_up", Look::Hover);
    assistants::showLook(form, "Label_left", Look::Hover);
    EXPECT_EQ(shown(form, "Label_up"), holder(form, "ImageArr_N"));
    EXPECT_EQ(shown(form, "Label_left"), holder(form, "ImageArr_O"));
    // Never hovered, yet it now has the normal picture: hovering one arrow frame resets its
    // neighbours whether or not they are marked.
    EXPECT_EQ(shown(form, "Label_right"), holder(form, "ImageArr_N"));
    // The missing look leaves the hover picture in place instead of clearing it or throwing.
    assistants::showLook(form, "Label_left", Look::Pressed);
    EXPECT_EQ(shown(form, "Label_left"), holder(form, "ImageArr_O")) << "no pressed holder: unchanged";
    // Asking for the normal look restores the picture but keeps the mark, unlike
    // resetMarkedButtons, which does both.
    assistants::showLook(form, "Label_left", Look::Normal);
    EXPECT_EQ(shown(form, "Label_left"), holder(form, "ImageArr_N"));
    EXPECT_EQ(form.label("Label_left").Tag(), "1") << "only the reset of marks clears a mark";
}

TEST(PictureButtons, TheTableKnowsEveryFormsButtons) {
    // Lookups need just the two names, so buttons of forms that are not loaded can be checked too.
    EXPECT_EQ(assistants::findPictureButton("frmDeltextbox", "CommandButton1")->pressed, "Image_down");
    EXPECT_EQ(assistants::findPictureButton("frmAdjust", "CmdSyS")->pressed, "") << "no pressed look";
    EXPECT_EQ(assistants::findPictureButton("frmAdjust", "CmdWidth")->pressed, "ImageExp_D");
    EXPECT_EQ(assistants::findPictureButton("frmAdjust", "CommandButton9")->normal, "ImageMinus_N");
    // A control that is no picture button yields a null pointer here, whereas showLook throws
    // std::logic_error for one, as Label9 shows below.
    EXPECT_EQ(assistants::findPictureButton("frmBank", "TextBox1"), nullptr);
    AdjustLikeForm form;
    EXPECT_THROW(assistants::showLook(form, "Label9", Look::Hover), std::logic_error);
}

} // namespace
