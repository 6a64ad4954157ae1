#pragma once
// The base of every control on a form: name, place and size in points, the common looks, and
// the way events reach the form's handlers. Code may change any property; what a person does
// goes through the user* members, which refuse a control the person cannot reach.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_design.h"
#include "platform/vb/object.h"

namespace forms {

struct EventArgs;
struct ScrollPosition;
class Frame;
class UserForm;

class Control : public vb::Object {
public:
    Control(UserForm& form, const ControlDesign& design);
    ~Control() override;

    std::string typeName() const override;
    ControlKind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    /// The form the control is on.
    UserForm& form() const { return *form_; }
    /// The frame the control sits in; null when it sits on the form itself.
    Frame* container() const { return container_; }
    void setContainer(Frame* frame) { container_ = frame; }

    double Left() const { return left_; }
    void setLeft(double v) { left_ = v; }
    double Top() const { return top_; }
    void setTop(double v) { top_ = v; }
    double Width() const { return width_; }
    /// Error 380 for a negative width.
    void setWidth(double v);
    double Height() const { return height_; }
    /// Error 380 for a negative height.
    void setHeight(double v);
    /// Left and top on the form's client area, through the frames the control sits in.
    double clientLeft() const;
    double clientTop() const;

    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    const std::string& Tag() const { return tag_; }
    void setTag(const std::string& v) { tag_ = v; }
    /// The tooltip.
    const std::string& ControlTipText() const { return tipText_; }
    void setControlTipText(const std::string& v) { tipText_ = v; }
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool v) { tabStop_ = v; }

    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t v) { backColor_ = v; }
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t v) { foreColor_ = v; }
    /// 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int v);
    /// 0 none, 1 single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    /// 0 flat, 1 raised, 2 sunken, 3 etched, 6 bump.
    int SpecialEffect() const { return specialEffect_; }
    void setSpecialEffect(int v);
    forms::Font& Font() { return font_; }
    const forms::Font& Font() const { return font_; }

    /// Gives the control the focus (the form's `ActiveControl`); error 2110 when it is hidden or
    /// disabled, as the library refuses then.
    void SetFocus();
    bool hasFocus() const;

    // --- what a person does ----------------------------------------------------------------
    // Each refuses (UserActionRefused) a control the person cannot reach (see reachable()), and
    // a kind that takes no such action.
    virtual void userClick();
    /// A click at the character `caretAt` of a text box's text; refused by the kinds without one.
    virtual void userClickAt(int32_t caretAt);
    /// The person moves the focus to the control with Tab.
    virtual void userTabInto();
    virtual void userDblClick();
    void userMouseMove(int16_t button = 0, int16_t shift = 0, float x = 0, float y = 0);
    void userMouseDown(int16_t button = 1, int16_t shift = 0, float x = 0, float y = 0);
    void userMouseUp(int16_t button = 1, int16_t shift = 0, float x = 0, float y = 0);
    /// A key goes down: KeyDown with the key code in a vb::ReturnInteger and the shift state;
    /// a Tab the handlers leave moves the focus on in the tab order. Returns the key code after
    /// the handlers (0 when one swallowed the key).
    virtual int16_t userKeyDown(int16_t keyCode, int16_t shift = 0);
    /// A character key: KeyPress with the character code; returns it after the handlers.
    virtual int16_t userKeyPress(int16_t ascii);
    virtual void userType(const std::string& text);
    virtual void userPaste(const std::string& text);
    virtual void userCheck(bool ticked);
    /// Picks the item of a combo box whose text is `itemText`, or a day of a date picker's open
    /// calendar.
    virtual void userPick(const std::string& itemText);
    /// Opens the control's drop-down (a date picker's calendar), which stays open.
    virtual void userOpenDropDown();
    /// Closes the open drop-down without picking anything.
    virtual void userCloseDropDown();
    /// Selects rows (list box), items (list view) or a node (tree view) by their texts.
    virtual void userSelect(const std::vector<std::string>& rows);
    /// Selects rows by index (0-based for list boxes, 1-based `Index` for the views).
    virtual void userSelectIndex(const std::vector<int>& rows);
    /// Enters a value as text: a date picker's date ("2026-12-26"), a text box's whole text.
    virtual void userSet(const std::string& value);
    /// Scrolls a list, list view or tree view by `rows` (down when positive) and `points` (to the
    /// right when positive), as its scroll bars or the mouse wheel do; refused in a direction
    /// in which it shows no scroll bar.
    virtual void userScroll(int rows, double points);

    /// Whether a person can act on the control now: its form is shown and enabled, it and every
    /// frame around it are visible and enabled, and some of it lies inside the form's client
    /// area (controls parked beyond the edge, like value holders and picture holders, cannot be
    /// reached). Empty when reachable, else why not.
    std::string unreachableReason() const;

    /// Delivers `event` to the form's handler for this control, if it has one.
    void raise(std::string_view event, const EventArgs& args) const;
    void raise(std::string_view event) const;

protected:
    /// Refuses the action unless the person can reach the control.
    void requireReachable(std::string_view action) const;
    [[noreturn]] void refuse(std::string_view action, std::string_view why) const;
    /// What userScroll does for the kinds that scroll: moves `at` as the person asked, within
    /// the bars' reach.
    void scrollAsPerson(ScrollPosition& at, int rows, double points) const;
    /// Keeps the form (and so this control) alive while an action runs handlers that may
    /// unload it; null for a form not owned by a shared pointer.
    std::shared_ptr<UserForm> hold() const;

private:
    UserForm* form_;
    Frame* container_ = nullptr;
    ControlKind kind_;
    std::string name_;
    double left_, top_, width_, height_;
    bool visible_, enabled_;
    std::string tag_;
    std::string tipText_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    uint32_t backColor_, foreColor_;
    int backStyle_, borderStyle_, specialEffect_;
    forms::Font font_;
};

} // namespace forms
