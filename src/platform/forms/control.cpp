/*
 * Carries what the control kinds share: properties filled from the design row, the test whether a
 * person can reach the control, and the default user actions. An action first takes hold(), then
 * calls requireReachable(), and only then raises events through the form, which looks up the
 * handler by the control's name. The hold has to come first, since a handler may unload the form
 * and the control with it. Actions that only some kinds take are refused here, and those kinds
 * override them.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/control_kind.h"
#include "platform/forms/errors.h"
#include "platform/forms/events.h"
#include "platform/forms/frame.h"
#include "platform/forms/scrolling.h"
#include "platform/forms/tab_order.h"
#include "platform/forms/user_action_refused.h"
#include "platform/forms/user_form.h"
#include "platform/vb/error.h"
#include "platform/vb/return_holders.h"

namespace forms {

namespace {

// Setters call this before they store, so a refused value leaves the property as it was.
void requireOneOf(int v, std::initializer_list<int> allowed) {
    for (int a : allowed)
        if (a == v) return;
    invalidPropertyValue();
}

} // namespace

// Looks the design leaves unset come from the kind's defaults, and an unset font from the form, so
// the form's font must be in place before its controls are made.
Control::Control(UserForm& form, const ControlDesign& d)
    : form_(&form),
      kind_(d.kind),
      name_(d.name),
      left_(d.left),
      top_(d.top),
      width_(d.width),
      height_(d.height),
      visible_(d.visible),
      enabled_(d.enabled),
      tag_(d.tag),
      tipText_(d.controlTipText),
      backColor_(d.backColor.value_or(kindDefaults(d.kind).backColor)),
      foreColor_(d.foreColor.value_or(kindDefaults(d.kind).foreColor)),
      backStyle_(d.backStyle.value_or(kindDefaults(d.kind).backStyle)),
      borderStyle_(d.borderStyle.value_or(kindDefaults(d.kind).borderStyle)),
      specialEffect_(d.specialEffect.value_or(kindDefaults(d.kind).specialEffect)),
      font_(d.font.value_or(form.Font())) {}

Control::~Control() = default;

std::string Control::typeName() const { return std::string(kindDefaults(kind_).typeName); }

void Control::setWidth(double v) {
    if (v < 0) invalidPropertyValue();
    width_ = v;
}

void Control::setHeight(double v) {
    if (v < 0) invalidPropertyValue();
    height_ = v;
}

// Recurses outward through the frames: a control at 10 in a frame at 20 whose inside starts at 2
// lies at 10 + 20 + 2 = 32.
double Control::clientLeft() const {
    return left_ + (container_ ? container_->clientLeft() + container_->insideLeft() : 0);
}
double Control::clientTop() const { return top_ + (container_ ? container_->clientTop() + container_->insideTop() : 0); }

void Control::setBackStyle(int v) {
    requireOneOf(v, {0, 1});
    backStyle_ = v;
}

void Control::setBorderStyle(int v) {
    requireOneOf(v, {0, 1});
    borderStyle_ = v;
}

void Control::setSpecialEffect(int v) {
    // The values have a gap at 4 and 5, so a plain range check would let wrong ones through.
    requireOneOf(v, {0, 1, 2, 3, 6});
    specialEffect_ = v;
}

void Control::SetFocus() {
    // The walk starts at the control and goes out through its frames, so a hidden or disabled
    // frame blocks the focus too. Whether the form itself is shown is not asked here, unlike in
    // unreachableReason().
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || !c->enabled_)
            throw vb::VbError(2110, "Can't move focus to the control because it is invisible, not enabled, or "
                                    "of a type that does not accept the focus.");
    form_->setActiveControl(this);
}

bool Control::hasFocus() const { return form_->ActiveControl() == this; }

// Gives the first obstacle found: the form, then the control and its frames from the inside out,
// then clipping. Since an empty string means reachable, every obstacle needs a text.
std::string Control::unreachableReason() const {
    if (!form_->Visible()) return "the form " + form_->Name() + " is not shown";
    if (!form_->Enabled()) return "the form " + form_->Name() + " is disabled";
    for (const Control* c = this; c; c = c->container_) {
        const std::string who = c == this ? "it" : "its frame " + c->name_;
        if (!c->visible_) return who + " is hidden";
        if (!c->enabled_) return who + " is disabled";
    }
    // Frames clip what they hold, and the form's edges clip everything.
    double l = clientLeft(), t = clientTop(), r = l + width_, b = t + height_;
    // Cuts the control's rectangle down to each frame's inside in turn. A control from 90 to 120
    // in a frame whose inside runs from 0 to 100 keeps 90 to 100 and can still be reached.
    for (const Frame* f = container_; f; f = f->container()) {
        const double fl = f->clientLeft() + f->insideLeft(), ft = f->clientTop() + f->insideTop();
        l = std::max(l, fl);
        t = std::max(t, ft);
        r = std::min(r, fl + f->InsideWidth());
        b = std::min(b, ft + f->InsideHeight());
    }
    l = std::max(l, 0.0);
    t = std::max(t, 0.0);
    r = std::min(r, form_->InsideWidth());
    b = std::min(b, form_->InsideHeight());
    // Touching an edge is not enough: with the inside ending at 100, a control starting at 100 is
    // left with no width. A control of zero width or height is therefore never reachable.
    if (r <= l || b <= t) return "it lies outside the visible part of the form";
    return {};
}

void Control::requireReachable(std::string_view action) const {
    std::string why = unreachableReason();
    if (!why.empty()) refuse(action, why);
}

// The action is worded to follow "cannot" and the reason to follow a colon, as in "Form.Button:
// cannot click: it is hidden". It always throws, so callers need no return after it.
void Control::refuse(std::string_view action, std::string_view why) const {
    throw UserActionRefused(form_->Name() + "." + name_ + ": cannot " + std::string(action) + ": " +
                            std::string(why));
}

std::shared_ptr<UserForm> Control::hold() const { return form_->hold(); }

void Control::raise(std::string_view event, const EventArgs& args) const {
    form_->raiseEvent(name_, event, args);
}

void Control::raise(std::string_view event) const { raise(event, EventArgs{}); }

void Control::userClick() {
    auto keep = hold();
    requireReachable("click");
    raise("Click");
}

void Control::userClickAt(int32_t) { refuse("click at a character of", "a " + typeName() + " has no text to click into"); }

void Control::userTabInto() {
    auto keep = hold();
    requireReachable("move the focus to");
    form_->setActiveControl(this);
}

void Control::userDblClick() {
    auto keep = hold();
    requireReachable("double-click");
    vb::ReturnBoolean cancel(false);
    EventArgs a;
    a.cancel = &cancel;
    raise("DblClick", a);
}

// The three mouse members raise just their own event; a press followed by a release does not add a
// Click.
void Control::userMouseMove(int16_t button, int16_t shift, float x, float y) {
    auto keep = hold();
    requireReachable("move the pointer over");
    raise("MouseMove", EventArgs{.shift = shift, .button = button, .x = x, .y = y});
}

void Control::userMouseDown(int16_t button, int16_t shift, float x, float y) {
    auto keep = hold();
    requireReachable("press a mouse button on");
    raise("MouseDown", EventArgs{.shift = shift, .button = button, .x = x, .y = y});
}

void Control::userMouseUp(int16_t button, int16_t shift, float x, float y) {
    auto keep = hold();
    requireReachable("release a mouse button on");
    raise("MouseUp", EventArgs{.shift = shift, .button = button, .x = x, .y = y});
}

int16_t Control::userKeyDown(int16_t keyCode, int16_t shift) {
    auto keep = hold();
    requireReachable("press a key in");
    // Handlers get a pointer to this holder and may change the code, so what counts afterwards is
    // code.Value(), not keyCode. The holder lives only for this call.
    vb::ReturnInteger code(keyCode);
    raise("KeyDown", EventArgs{.keyCode = &code, .shift = shift});
    // A Tab the handlers let through takes the focus on to the next control (back with Shift),
    // unless a handler closed the form or moved the person away meanwhile.
    constexpr int16_t kTab = 9, kShiftMask = 1;
    // A handler that sets 0 stops the Tab, and one that turns another key into 9 starts one. Only
    // the lowest shift bit decides the direction, so a shift state of 3 goes back as 1 does. With
    // no next control the focus stays.
    if (code.Value() == kTab && unreachableReason().empty())
        if (Control* next = nextInTabOrder(*this, (shift & kShiftMask) != 0)) next->userTabInto();
    return code.Value();
}

// Only raises the event and reports the code the handlers left; no text is changed here.
int16_t Control::userKeyPress(int16_t ascii) {
    auto keep = hold();
    requireReachable("press a key in");
    vb::ReturnInteger code(ascii);
    raise("KeyPress", EventArgs{.keyCode = &code});
    return code.Value();
}

// These defaults refuse by kind without asking whether the control can be reached, so a hidden
// control gets the same answer. A kind that takes the action overrides it and must call
// requireReachable() itself.
void Control::userType(const std::string&) { refuse("type into", "a " + typeName() + " takes no typing"); }
void Control::userPaste(const std::string&) { refuse("paste into", "a " + typeName() + " takes no text"); }
void Control::userCheck(bool) { refuse("tick", "a " + typeName() + " has no tick"); }
void Control::userPick(const std::string&) { refuse("pick from", "a " + typeName() + " has no drop-down list"); }
void Control::userOpenDropDown() { refuse("open the drop-down of", "a " + typeName() + " has none"); }
void Control::userCloseDropDown() { refuse("close the drop-down of", "a " + typeName() + " has none"); }
void Control::userSelect(const std::vector<std::string>&) {
    refuse("select in", "a " + typeName() + " has no rows");
}
void Control::userSelectIndex(const std::vector<int>&) { refuse("select in", "a " + typeName() + " has no rows"); }
void Control::userSet(const std::string&) { refuse("set", "a " + typeName() + " takes no value"); }
void Control::userScroll(int, double) { refuse("scroll", "a " + typeName() + " does not scroll"); }

void Control::scrollAsPerson(ScrollPosition& at, int rows, double points) const {
    requireReachable("scroll");
    const ScrollMetrics m = scrollMetrics(*this);
    // Both directions are checked before the position is touched, so a refused scroll moves
    // nothing. A zero amount needs no bar in its direction.
    if (rows != 0 && !m.vertical) refuse("scroll", "it shows no vertical scroll bar");
    if (points != 0 && !m.horizontal) refuse("scroll", "it shows no horizontal scroll bar");
    at = scrolledBy(m, at, rows, points);
}

} // namespace forms
