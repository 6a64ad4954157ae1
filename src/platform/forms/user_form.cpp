/*
 * Builds a form's controls from its design and runs its life from Initialize to Terminate.
 * Showing, hiding and unloading share the visible and loaded flags, and a modal Show waits until
 * one of them turns false. Actions of a person first check that the form can be reached, then go
 * through the same event delivery as the lifecycle. Handlers are found in one map by control and
 * event name, and since they may unload the form, the routines that raise events keep it alive
 * while they run.
 */
#include "platform/forms/user_form.h"

#include <stdexcept>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/control_kind.h"
#include "platform/forms/dt_picker.h"
#include "platform/forms/errors.h"
#include "platform/forms/form_set.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/names.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/user_action_refused.h"
#include "platform/forms/windows_api.h"
#include "platform/vb/error.h"
#include "platform/vb/native_stack.h"
#include "platform/vb/picture.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/user.h"

namespace forms {

namespace {

// Stands in for a control name in handler keys, so the form's own events share the map with those
// of its controls.
constexpr std::string_view kFormName = "UserForm";

// Shared by all forms, so the order numbers of modal forms can be compared with each other.
int64_t modalCounter = 0;

/// Puts a line on the record; with nobody at the keyboard there is no record to keep.
void note(const std::string& line) {
    try {
        vb::currentUser().note(line);
    } catch (const vb::VbError&) {
    }
}

std::string handlerKey(std::string_view control, std::string_view event) {
    // Binding and lookup both build their key here, so names that differ only in letter case reach
    // the same handler.
    return nameKey(control) + "_" + nameKey(event);
}

/// Resets a flag when the scope ends, however it ends.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    // Sets false rather than the earlier value, so guards on the same flag must not nest;
    // runUnload checks the flag before making one.
    ~FlagGuard() { flag_ = false; }
    // A copy would reset the flag when the first of the two went out of scope.
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

} // namespace

void typeMismatch() { vb::raise(vb::Err::TypeMismatch, "Type mismatch"); }

// Colours missing from the design fall back to the button face and button text colours. The window
// handle is taken here and given back in the destructor.
UserForm::UserForm(const FormDesign& d)
    : name_(d.name),
      caption_(d.caption),
      left_(d.left),
      top_(d.top),
      insideWidth_(d.insideWidth),
      insideHeight_(d.insideHeight),
      startUpPosition_(d.startUpPosition),
      backColor_(d.backColor.value_or(kColorButtonFace)),
      foreColor_(d.foreColor.value_or(kColorButtonText)),
      font_(d.font),
      picture_(d.picture),
      pictureAlignment_(d.pictureAlignment),
      pictureSizeMode_(d.pictureSizeMode),
      hWnd_(registerWindow(*this)) {
    int order = 0;
    for (const ControlDesign& cd : d.controls) {
        // The lookup ignores letter case, so names that differ only in case count as duplicates
        // too.
        if (findControl(cd.name)) throw std::logic_error("form " + name_ + " designs two controls named " + cd.name);
        auto control = makeControl(*this, cd);
        // The counter advances for every control, even one with its own tab index: for none, 5,
        // none the result is 0, 5, 2.
        control->setTabIndex(cd.tabIndex.value_or(order++));
        // The map holds plain pointers; the controls list owns the controls and keeps design
        // order.
        byName_[nameKey(cd.name)] = control.get();
        controls_.push_back(std::move(control));
    }
    // A second pass, because a control may be listed before the frame that contains it. Both lists
    // have the same order, so index i means the same control in each.
    for (size_t i = 0; i < d.controls.size(); ++i) {
        const std::string& in = d.controls[i].container;
        if (in.empty()) continue;
        auto* frame = dynamic_cast<Frame*>(findControl(in));
        // An unknown name and a control that is not a frame both give null here and end in the
        // same error.
        if (!frame) throw std::logic_error("form " + name_ + ": the container " + in + " of " + d.controls[i].name +
                                           " is not a frame of the form");
        controls_[i]->setContainer(frame);
    }
}

UserForm::~UserForm() { releaseWindow(hWnd_); }

// Takes the outer width and stores the client width: 103 becomes 100. A value below the frame's 3
// points stores 0, so Width then reads 3 and not the value passed.
void UserForm::setWidth(double v) { insideWidth_ = std::max(0.0, v - 2 * kFormBorderPoints); }

// The frame takes 18.75 points here, two borders and the caption bar, so 118.75 stores 100.
void UserForm::setHeight(double v) { insideHeight_ = std::max(0.0, v - 2 * kFormBorderPoints - kFormCaptionPoints); }

void UserForm::setStartUpPosition(int v) {
    if (v < 0 || v > 3) invalidPropertyValue();
    startUpPosition_ = v;
}

// --- controls --------------------------------------------------------------------------------

Control* UserForm::findControl(std::string_view name) const {
    auto it = byName_.find(nameKey(name));
    return it == byName_.end() ? nullptr : it->second;
}

Control& UserForm::Controls(std::string_view name) const {
    Control* c = findControl(name);
    // Callers that can cope with a missing control use findControl, which returns null instead of
    // raising.
    if (!c) throw vb::VbError(-2147024809, "Could not find the specified object.");
    return *c;
}

// These typed lookups fail in two ways: an unknown name raises the error of Controls, a control of
// another kind raises a type mismatch.
Label& UserForm::label(std::string_view name) const { return control<Label>(name); }
CommandButton& UserForm::commandButton(std::string_view name) const { return control<CommandButton>(name); }
TextBox& UserForm::textBox(std::string_view name) const { return control<TextBox>(name); }
ListBox& UserForm::listBox(std::string_view name) const { return control<ListBox>(name); }
ComboBox& UserForm::comboBox(std::string_view name) const { return control<ComboBox>(name); }
CheckBox& UserForm::checkBox(std::string_view name) const { return control<CheckBox>(name); }
OptionButton& UserForm::optionButton(std::string_view name) const { return control<OptionButton>(name); }
Frame& UserForm::frame(std::string_view name) const { return control<Frame>(name); }
Image& UserForm::image(std::string_view name) const { return control<Image>(name); }
ListView& UserForm::listView(std::string_view name) const { return control<ListView>(name); }
TreeView& UserForm::treeView(std::string_view name) const { return control<TreeView>(name); }
ImageList& UserForm::imageList(std::string_view name) const { return control<ImageList>(name); }
DTPicker& UserForm::dtPicker(std::string_view name) const { return control<DTPicker>(name); }

// --- lifecycle -------------------------------------------------------------------------------

void UserForm::load(FormSet* set) {
    set_ = set;
    // The set is stored first, so an Initialize handler can already reach it through formSet. A
    // form loaded without a set gets no Initialize.
    if (set) raiseEvent(kFormName, "Initialize");
}

void UserForm::Show(ShowMode mode) {
    // Handlers run inside this call and may drop the last other reference to the form, while the
    // code below still reads its members.
    auto keep = hold();
    if (!loaded_) throw vb::VbError(364, "Object was unloaded");
    if (mode == ShowMode::Modal && visible_) throw vb::VbError(400, "Form already displayed; can't show modally");
    // Only a modeless form that is not yet visible is refused; a repeated modeless Show on a
    // visible form does nothing and raises no second Activate.
    if (mode == ShowMode::Modeless && !visible_ && set_ && set_->modalForm())
        throw vb::VbError(401, "Can't show non-modal form when modal form is displayed");
    if (!visible_) {
        // Set before Activate, so the handler finds the form visible and may hide it again.
        visible_ = true;
        note("form " + name_ + " shown" + (mode == ShowMode::Modal ? " (modal)" : " (modeless)"));
        raiseEvent(kFormName, "Activate");
    }
    if (mode == ShowMode::Modeless) return;
    // Activate may have hidden or unloaded the form already; then there is nothing to wait for.
    ++modalDepth_;
    modalOrder_ = ++modalCounter;
    // A counter and not a flag, because a handler can hide the form and show it modally again
    // before the outer Show has returned. The destructor lowers it on every way out, exceptions
    // included.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{modalDepth_};
    if (visible_ && loaded_)
        vb::currentUser().modalLoop(name_, [this] { return visible_ && loaded_; });
}

// Writes no line on the record, so that Hide can note "hidden" and an unload "unloaded".
void UserForm::hideWindow() {
    if (!visible_) return;
    visible_ = false;
    if (active_) active_ = nullptr;
}

void UserForm::Hide() {
    if (!loaded_) throw vb::VbError(364, "Object was unloaded");
    // Hiding a hidden form is not an error and leaves no second line on the record.
    if (!visible_) return;
    hideWindow();
    note("form " + name_ + " hidden");
}

bool UserForm::runUnload(CloseMode mode) {
    // A QueryClose or Terminate handler that asks for an unload again lands here and gets false,
    // instead of starting the sequence anew.
    if (unloading_ || !loaded_) return false;
    FlagGuard guard(unloading_);
    int16_t cancel = 0;
    EventArgs args;
    // The handler writes its answer through this pointer into the local variable, which is only
    // valid during the call.
    args.queryCancel = &cancel;
    args.closeMode = static_cast<int16_t>(mode);
    raiseEvent(kFormName, "QueryClose", args);
    // Any value but 0 keeps the form: it stays loaded and, if it was shown, visible, and the guard
    // allows a later attempt.
    if (cancel != 0) return false;
    hideWindow();
    note("form " + name_ + " unloaded");
    raiseEvent(kFormName, "Terminate");
    // Cleared only after Terminate, so that handler still finds the form loaded, though already
    // hidden.
    loaded_ = false;
    return true;
}

void UserForm::unloadMe() {
    auto keep = hold();
    // A form in a set unloads through the set, so the set can forget the instance; a form on its
    // own runs the steps directly.
    if (set_) set_->Unload(*this, CloseMode::Code);
    else runUnload(CloseMode::Code);
}

void Unload(UserForm& form) { form.unloadMe(); }

// --- the person --------------------------------------------------------------------------------

std::string UserForm::unreachableReason() const {
    // The order picks the most basic reason: an unloaded form is also hidden, but is reported as
    // unloaded.
    if (!loaded_) return "the form " + name_ + " is unloaded";
    if (!visible_) return "the form " + name_ + " is not shown";
    if (!enabled_) return "the form " + name_ + " is disabled";
    return {};
}

void UserForm::requireReachable(std::string_view action) const {
    std::string why = unreachableReason();
    // Reads, for a hidden form frmA, "frmA: cannot click: the form frmA is not shown".
    if (!why.empty()) throw UserActionRefused(name_ + ": cannot " + std::string(action) + ": " + why);
}

void UserForm::userClose() {
    auto keep = hold();
    // A hidden or disabled form cannot be closed by a person, while unloadMe makes no such check.
    requireReachable("close");
    if (set_) set_->Unload(*this, CloseMode::User);
    else runUnload(CloseMode::User);
}

void UserForm::userClick() {
    auto keep = hold();
    requireReachable("click");
    raiseEvent(kFormName, "Click");
}

void UserForm::userDblClick() {
    auto keep = hold();
    requireReachable("double-click");
    vb::ReturnBoolean cancel(false);
    EventArgs a;
    a.cancel = &cancel;
    raiseEvent(kFormName, "DblClick", a);
}

void UserForm::userMouseMove(int16_t button, int16_t shift, float x, float y) {
    auto keep = hold();
    requireReachable("move the pointer over");
    raiseEvent(kFormName, "MouseMove", EventArgs{.shift = shift, .button = button, .x = x, .y = y});
}

void UserForm::userMouseDown(int16_t button, int16_t shift, float x, float y) {
    auto keep = hold();
    requireReachable("press a mouse button on");
    raiseEvent(kFormName, "MouseDown", EventArgs{.shift = shift, .button = button, .x = x, .y = y});
}

int16_t UserForm::userKeyDown(int16_t keyCode, int16_t shift) {
    auto keep = hold();
    requireReachable("press a key on");
    // The handler gets a holder it can write to, so the result is the key code as the handler left
    // it, or the one passed in when no handler is bound.
    vb::ReturnInteger code(keyCode);
    raiseEvent(kFormName, "KeyDown", EventArgs{.keyCode = &code, .shift = shift});
    return code.Value();
}

int16_t UserForm::userKeyPress(int16_t ascii) {
    auto keep = hold();
    requireReachable("press a key on");
    vb::ReturnInteger code(ascii);
    raiseEvent(kFormName, "KeyPress", EventArgs{.keyCode = &code});
    return code.Value();
}

// --- events ----------------------------------------------------------------------------------

void UserForm::bindHandler(const std::string& control, const std::string& event, EventHandler handler) {
    const bool onForm = sameName(control, kFormName);
    Control* c = onForm ? nullptr : findControl(control);
    if (!onForm && !c) throw std::logic_error("form " + name_ + " binds " + control + "_" + event + ": no such control");
    // Events are checked against what the form or that kind of control offers, so a misspelt event
    // fails at binding instead of never firing.
    if (!hasEvent(onForm ? formEvents() : kindEvents(c->kind()), event))
        throw std::logic_error("form " + name_ + " binds " + control + "_" + event + ": a " +
                               (onForm ? std::string("form") : c->typeName()) + " has no such event");
    // An existing entry is not replaced by emplace, which reports it so that the second binding
    // can be refused.
    auto [it, fresh] = handlers_.emplace(handlerKey(control, event), std::move(handler));
    if (!fresh) throw std::logic_error("form " + name_ + " binds " + control + "_" + event + " twice");
}

bool UserForm::handles(std::string_view control, std::string_view event) const {
    return handlers_.count(handlerKey(control, event)) != 0;
}

std::shared_ptr<UserForm> UserForm::hold() {
    // Locking the weak pointer gives null for a form that no shared pointer owns, where
    // shared_from_this would throw.
    return std::static_pointer_cast<UserForm>(weak_from_this().lock());
}

void UserForm::raiseEvent(std::string_view control, std::string_view event, const EventArgs& args) {
    auto it = handlers_.find(handlerKey(control, event));
    // An event without a handler ends here, before the stack check and the extra reference.
    if (it == handlers_.end()) return;
    // A handler that changes its own control again nests here; a chain too deep ends in error 28.
    vb::checkStackLeft();
    // The handler may unload this very form; the instance lives until the handler returns.
    auto keep = hold();
    // The call runs on a copy, so it does not depend on the map entry staying in place. An
    // exception from the handler goes on to whoever raised the event.
    EventHandler handler = it->second;
    handler(*this, args);
}

void UserForm::raiseEvent(std::string_view control, std::string_view event) { raiseEvent(control, event, EventArgs{}); }

} // namespace forms
