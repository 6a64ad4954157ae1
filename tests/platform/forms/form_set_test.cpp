/*
 * Tests the set that owns a program's forms: making a default instance on first reference, showing
 * it modal or modeless, and unloading it. The sample forms write their events to a shared State
 * log, and State also holds callbacks that stand for the code inside handlers. A modal Show does
 * not return until the form hides or unloads, so each test first queues with the test user what
 * the person does meanwhile. Much of the file is about lifetime, since a form can be unloaded
 * while its own handler is running.
 */
#include "platform/forms/form_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/forms/user_action_refused.h"
#include "platform/forms/user_form.h"
#include "platform/vb/user.h"
#include "platform/forms/sample_forms.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using sample::frmInner;
using sample::frmSample;
using Log = std::vector<std::string>;

// Members are destroyed in reverse order, so the forms go first, while the state that their
// handlers log to still exists.
class FormSetTest : public ::testing::Test {
protected:
    FormSetTest() : scope(user) { forms.setOwner(state); }

    qxtest::TestUser user;
    vb::UserScope scope;
    sample::State state;
    forms::FormSet forms;
};

TEST_F(FormSetTest, FirstReferenceMakesTheDefaultInstanceAndRunsInitializeOnce) {
    EXPECT_FALSE(forms.isLoaded<frmSample>());
    frmSample& a = forms.get<frmSample>();
    frmSample& b = forms.get<frmSample>();
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(forms.isLoaded<frmSample>());
    EXPECT_EQ(state.log, Log{"Initialize"});
    // Set by the form's Initialize handler, so it has run by the time the first reference returns.
    EXPECT_EQ(a.label("ATX_hold").Caption(), "initialised");
}

TEST_F(FormSetTest, AfterUnloadTheNextReferenceIsAFreshInstanceWithItsDesignValues) {
    frmSample& first = forms.get<frmSample>();
    first.setCaption("changed");
    first.label("ATX_hold").setCaption("fk");
    first.checkBox("Check1").setValue(true);
    first.setHeightTwips(3000);
    // Keeps the first instance alive after the unload, so that its isLoaded can still be asked and
    // the new reference is surely another object.
    auto held = first.shared_from_this();  // code that still holds the unloaded instance

    forms.unload<frmSample>();
    EXPECT_FALSE(forms.isLoaded<frmSample>());
    EXPECT_FALSE(first.isLoaded());

    state.log.clear();
    frmSample& again = forms.get<frmSample>();
    EXPECT_EQ(state.log, Log{"Initialize"});
    EXPECT_EQ(again.Caption(), "示例");
    EXPECT_EQ(again.label("ATX_hold").Caption(), "initialised");
    EXPECT_FALSE(again.checkBox("Check1").Value());
    EXPECT_DOUBLE_EQ(again.InsideHeight(), 150);
}

TEST_F(FormSetTest, UnloadingAFormThatIsNotLoadedMakesItAndUnloadsItAtOnce) {
    // Naming an unloaded form counts as a reference, so it is first created, which runs
    // Initialize, and then closed. QueryClose gets 1 when code unloads and 0 when the person
    // closes.
    forms.unload<frmSample>();
    EXPECT_EQ(state.log, (Log{"Initialize", "QueryClose 1", "Terminate"}));
    EXPECT_FALSE(forms.isLoaded<frmSample>());
}

TEST_F(FormSetTest, ModalShowReturnsOnlyWhenTheFormHides) {
    frmSample& form = forms.get<frmSample>();
    // Hiding is what ends the modal Show; the form stays loaded afterwards, as the checks below
    // confirm.
    state.onOk = [&] { form.Hide(); };
    user.onModal("frmSample", [&] { form.commandButton("CmdOk").userClick(); });
    form.Show();
    state.log.push_back("Show returned");
    EXPECT_EQ(state.log, (Log{"Initialize", "Activate", "CmdOk_Click begins", "CmdOk_Click ends", "Show returned"}));
    EXPECT_TRUE(forms.isLoaded<frmSample>());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(user.modalForms(), std::vector<std::string>{"frmSample"});
}

TEST_F(FormSetTest, AModalFormShownFromAHandlerRunsInsideItAndTheOuterResumesAfter) {
    frmSample& outer = forms.get<frmSample>();
    // The handler of the outer form opens a second modal form, so CmdOk_Click cannot end until the
    // inner one is gone.
    state.onOk = [&] { forms.get<frmInner>().Show(); };
    state.onInnerClick = [&] { forms.unload<frmInner>(); };
    // Answers are used in order: the outer form's click, then the inner form's click inside that
    // handler, and then the outer form's close once control is back with it.
    user.onModal("frmSample", [&] { outer.commandButton("CmdOk").userClick(); })
        .onModal("frmInner", [&] { forms.get<frmInner>().commandButton("CmdGo").userClick(); })
        .onModal("frmSample", [&] { outer.userClose(); });
    outer.Show();
    EXPECT_EQ(state.log, (Log{"Initialize", "Activate", "CmdOk_Click begins", "Inner Activate", "CmdGo_Click begins",
                              "Inner Terminate", "CmdGo_Click ends", "CmdOk_Click ends", "QueryClose 0", "Terminate"}));
    // Two entries for three answers: the outer form was shown once, though it asked the person
    // twice.
    EXPECT_EQ(user.modalForms(), (std::vector<std::string>{"frmSample", "frmInner"}));
    EXPECT_EQ(user.pendingAnswers(), 0u);
    EXPECT_TRUE(forms.loaded().empty());
}

TEST_F(FormSetTest, CancelInQueryCloseKeepsTheFormLoadedWhenThePersonCloses) {
    frmSample& form = forms.get<frmSample>();
    // Applies to the person's close alone: the first answer is cancelled, while unloadMe in the
    // second passes with QueryClose 1.
    state.cancelUserClose = true;
    user.onModal([&] { form.userClose(); })
        .onModal([&] {
            EXPECT_TRUE(form.Visible());
            EXPECT_TRUE(forms.isLoaded<frmSample>());
            form.unloadMe();
        });
    form.Show();
    EXPECT_EQ(state.log, (Log{"Initialize", "Activate", "QueryClose 0", "QueryClose 1", "Terminate"}));
    EXPECT_FALSE(forms.isLoaded<frmSample>());
}

TEST_F(FormSetTest, AFormUnloadedFromItsOwnHandlerLivesUntilTheHandlerReturns) {
    frmSample& form = forms.get<frmSample>();
    // A weak pointer watches the instance without keeping it alive. After Show returns the form is
    // destroyed, so the reference must not be used from then on.
    std::weak_ptr<forms::UserForm> watch = form.hold();
    state.onOk = [&] {
        forms.Unload(form);
        EXPECT_FALSE(forms.isLoaded<frmSample>());
        // Unloaded but not yet destroyed: the running handler still needs its form and controls.
        EXPECT_FALSE(watch.expired());
        // The handler goes on with its own controls, as the runtime lets it.
        form.textBox("TextBox1").setText("still here");
    };
    user.onModal([&] { form.commandButton("CmdOk").userClick(); });
    form.Show();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(state.log.back(), "CmdOk_Click ends");
    EXPECT_NE(std::find(state.log.begin(), state.log.end(), "Change still here"), state.log.end());
}

TEST_F(FormSetTest, TypingOnAFormThatUnloadsItselfMidwayStops) {
    frmSample& form = forms.get<frmSample>();
    std::weak_ptr<forms::UserForm> watch = form.hold();
    state.onTextChange = [&](const std::string& text) {
        // Typing raises a change for each character, first "a", then "ab", where the form goes
        // away. The rest is dropped, so "abc" is never reported.
        if (text == "ab") forms.Unload(form);
    };
    form.Show(forms::ShowMode::Modeless);
    form.textBox("TextBox1").userType("abcd");
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(std::count(state.log.begin(), state.log.end(), "Change abc"), 0);
}

TEST_F(FormSetTest, ShowAndCloseAreNotedForTheTranscript) {
    frmSample& form = forms.get<frmSample>();
    user.onModal([&] { form.userClose(); });
    form.Show();
    EXPECT_EQ(user.notes(), (std::vector<std::string>{"form frmSample shown (modal)", "form frmSample unloaded"}));
}

TEST_F(FormSetTest, LoadedFormsAreFoundByClassNameIgnoringCase) {
    frmSample& form = forms.get<frmSample>();
    // The lookup finds loaded forms and does not create one, so frmInner gives null until it is
    // referenced.
    EXPECT_EQ(forms.find("FRMSAMPLE"), &form);
    EXPECT_EQ(forms.find("frmInner"), nullptr);
    forms.get<frmInner>();
    EXPECT_EQ(forms.loaded().size(), 2u);
    forms.unload<frmSample>();
    EXPECT_EQ(forms.find("frmSample"), nullptr);
}

TEST_F(FormSetTest, ModelessShowReturnsAtOnceAndActivatesOnlyWhenItWasHidden) {
    frmSample& form = forms.get<frmSample>();
    form.Show(forms::ShowMode::Modeless);
    // Already visible, so this second Show raises no Activate; after Hide the next one does.
    form.Show(forms::ShowMode::Modeless);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(state.log, (Log{"Initialize", "Activate"}));
    form.Hide();
    form.Show(forms::ShowMode::Modeless);
    EXPECT_EQ(state.log, (Log{"Initialize", "Activate", "Activate"}));
    EXPECT_TRUE(user.modalForms().empty());
}

TEST_F(FormSetTest, ShowRefusesWhatTheLibraryRefuses) {
    frmSample& form = forms.get<frmSample>();
    form.Show(forms::ShowMode::Modeless);
    // Error 400: a form that is already visible cannot be shown modally.
    EXPECT_VB_ERROR(form.Show(forms::ShowMode::Modal), 400);

    frmInner& inner = forms.get<frmInner>();
    user.onModal([&] {
        EXPECT_EQ(forms.modalForm(), &inner);
        // Hidden first, so that the refusal comes from the open modal form, error 401, and not
        // from the form being visible.
        form.Hide();
        EXPECT_VB_ERROR(form.Show(forms::ShowMode::Modeless), 401);
        // Ends the modal Show below; without it the inner form would stay open with no answer
        // left.
        inner.Hide();
    });
    inner.Show();

    // Without this the unload would destroy the form and the last call would use a dead reference.
    // An unloaded instance answers Show with error 364.
    auto held = form.shared_from_this();  // code that still holds the unloaded instance
    forms.unload<frmSample>();
    EXPECT_VB_ERROR(form.Show(), 364);
}

TEST_F(FormSetTest, TheOwnerIsReachableFromEveryForm) {
    // Compares addresses: the form and the set must refer to the fixture's own State, not a copy.
    EXPECT_EQ(&forms.get<frmSample>().state(), &state);
    EXPECT_EQ(&forms.owner<sample::State>(), &state);
}

} // namespace
