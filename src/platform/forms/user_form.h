#pragma once
// The base of every form class. A form class derives from UserForm, hands the base its design
// table (FormDesign) and binds its handlers with a table; the base builds the controls, keeps
// the geometry, runs the lifecycle (Initialize, Activate, QueryClose, Terminate) and the modal
// loop, and delivers control events to the bound members.
//
//     class frmPassword : public forms::UserForm {
//     public:
//         frmPassword();                       // UserForm(frmPasswordDesign()), bindEvents(...)
//         void TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);
//     };
//
// Geometry is in points. A form has a fixed frame: a border of kFormBorderPoints on every side
// and a caption bar of kFormCaptionPoints, so Width = InsideWidth + 3 and
// Height = InsideHeight + 18.75; the design gives the client size.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/events.h"
#include "platform/forms/form_design.h"
#include "platform/vb/object.h"

namespace forms {

class CheckBox;
class ComboBox;
class CommandButton;
class Control;
class DTPicker;
class FormSet;
class Frame;
class Image;
class ImageList;
class Label;
class ListBox;
class ListView;
class OptionButton;
class TextBox;
class TreeView;

/// `Show`'s argument, numbered as the runtime numbers it.
enum class ShowMode { Modeless = 0, Modal = 1 };
/// QueryClose's CloseMode, numbered as the runtime numbers it.
enum class CloseMode : int16_t { User = 0, Code = 1 };

inline constexpr double kFormBorderPoints = 1.5;
inline constexpr double kFormCaptionPoints = 15.75;
inline constexpr double kTwipsPerPoint = 20;

class UserForm : public vb::Object {
public:
    explicit UserForm(const FormDesign& design);
    ~UserForm() override;

    std::string typeName() const override { return name_; }
    /// The form's class name ("frmModel").
    const std::string& Name() const { return name_; }

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& v) { caption_ = v; }

    // Geometry in points.
    double Left() const { return left_; }
    void setLeft(double v) { left_ = v; }
    double Top() const { return top_; }
    void setTop(double v) { top_ = v; }
    double Width() const { return insideWidth_ + 2 * kFormBorderPoints; }
    /// The client area follows; a width smaller than the frame leaves no client area.
    void setWidth(double v);
    double Height() const { return insideHeight_ + 2 * kFormBorderPoints + kFormCaptionPoints; }
    void setHeight(double v);
    double InsideWidth() const { return insideWidth_; }
    double InsideHeight() const { return insideHeight_; }
    // The same in twips, as the add-in sizes and places its forms.
    double leftTwips() const { return Left() * kTwipsPerPoint; }
    void setLeftTwips(double v) { setLeft(v / kTwipsPerPoint); }
    double topTwips() const { return Top() * kTwipsPerPoint; }
    void setTopTwips(double v) { setTop(v / kTwipsPerPoint); }
    double widthTwips() const { return Width() * kTwipsPerPoint; }
    void setWidthTwips(double v) { setWidth(v / kTwipsPerPoint); }
    double heightTwips() const { return Height() * kTwipsPerPoint; }
    void setHeightTwips(double v) { setHeight(v / kTwipsPerPoint); }
    double insideWidthTwips() const { return insideWidth_ * kTwipsPerPoint; }
    double insideHeightTwips() const { return insideHeight_ * kTwipsPerPoint; }
    /// 0 manual, 1 centred on the owner, 2 centred on the screen, 3 the system's default.
    int StartUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(int v);

    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t v) { backColor_ = v; }
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t v) { foreColor_ = v; }
    forms::Font& Font() { return font_; }
    const forms::Font& Font() const { return font_; }
    const std::shared_ptr<vb::Picture>& Picture() const { return picture_; }
    void setPicture(std::shared_ptr<vb::Picture> p) { picture_ = std::move(p); }
    int PictureAlignment() const { return pictureAlignment_; }
    void setPictureAlignment(int v) { pictureAlignment_ = v; }
    int PictureSizeMode() const { return pictureSizeMode_; }
    void setPictureSizeMode(int v) { pictureSizeMode_ = v; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }

    /// The window handle `SetWindowPos` takes (forms/windows_api.h).
    int32_t hWnd() const { return hWnd_; }
    /// Whether the window stays above all others (what SetWindowPos with HWND_TOPMOST sets).
    bool topmost() const { return topmost_; }
    void setTopmost(bool v) { topmost_ = v; }

    // --- controls ----------------------------------------------------------------------------
    /// Every control in design order (`Controls`).
    const std::vector<std::shared_ptr<Control>>& controls() const { return controls_; }
    /// `Controls(name)`: error -2147024809 "Could not find the specified object." when none.
    Control& Controls(std::string_view name) const;
    /// The control of that name, ignoring letter case; null when none.
    Control* findControl(std::string_view name) const;
    /// The control of that name as its kind; error 13 when it is of another kind.
    template <class C>
    C& control(std::string_view name) const;
    Label& label(std::string_view name) const;
    CommandButton& commandButton(std::string_view name) const;
    TextBox& textBox(std::string_view name) const;
    ListBox& listBox(std::string_view name) const;
    ComboBox& comboBox(std::string_view name) const;
    CheckBox& checkBox(std::string_view name) const;
    OptionButton& optionButton(std::string_view name) const;
    Frame& frame(std::string_view name) const;
    Image& image(std::string_view name) const;
    ListView& listView(std::string_view name) const;
    TreeView& treeView(std::string_view name) const;
    ImageList& imageList(std::string_view name) const;
    DTPicker& dtPicker(std::string_view name) const;
    Control* ActiveControl() const { return active_; }
    void setActiveControl(Control* c) { active_ = c; }

    // --- lifecycle ---------------------------------------------------------------------------
    /// Shows the form. Modal: Activate, then the person acts (vb::User::modalLoop) until the
    /// form is hidden or unloaded; modal forms shown from a handler nest inside it. Modeless:
    /// Activate and return. Activate runs when a hidden form becomes shown. Error 400 when the
    /// form is shown already and a modal Show is asked; 401 for a modeless Show while a modal
    /// form of the same set waits; 364 on an instance that was unloaded.
    void Show(ShowMode mode = ShowMode::Modal);
    /// Hides the form; a modal Show returns. The instance stays loaded with its state.
    void Hide();
    bool Visible() const { return visible_; }
    /// Whether a modal Show of this form is waiting.
    bool shownModally() const { return modalDepth_ > 0; }
    /// Grows with each modal Show, so the innermost waiting form has the highest.
    int64_t modalOrder() const { return modalOrder_; }
    /// False once the instance has been unloaded (code may still hold it).
    bool isLoaded() const { return loaded_; }
    /// `Unload Me`: QueryClose with close mode 1; unless cancelled, Terminate, and the set
    /// forgets this instance (the next reference makes a fresh one).
    void unloadMe();
    /// The set the form belongs to; null for a form made on its own.
    FormSet* formSet() const { return set_; }

    // --- what a person does on the form itself -----------------------------------------------
    /// The window's close button: QueryClose with close mode 0, then the unload unless cancelled.
    void userClose();
    void userClick();
    void userDblClick();
    void userMouseMove(int16_t button = 0, int16_t shift = 0, float x = 0, float y = 0);
    void userMouseDown(int16_t button = 1, int16_t shift = 0, float x = 0, float y = 0);
    int16_t userKeyDown(int16_t keyCode, int16_t shift = 0);
    int16_t userKeyPress(int16_t ascii);
    /// Empty while a person can act on the form (shown and enabled), else why not.
    std::string unreachableReason() const;

    // --- event delivery ----------------------------------------------------------------------
    /// Runs the handler bound to `control` ("UserForm" for the form) and `event`, if any. The
    /// form is kept alive until the handler returns, even when it unloads itself.
    void raiseEvent(std::string_view control, std::string_view event, const EventArgs& args);
    void raiseEvent(std::string_view control, std::string_view event);
    bool handles(std::string_view control, std::string_view event) const;
    /// A shared pointer that keeps this form alive; null for a form not owned by one.
    std::shared_ptr<UserForm> hold();

    // --- steps the form set drives -----------------------------------------------------------
    /// Joins the set and runs Initialize.
    void load(FormSet* set);
    /// QueryClose, then (unless cancelled) hide and Terminate. Returns whether the form unloaded.
    bool runUnload(CloseMode mode);

protected:
    /// Binds the rows of a handler table; a control or event the form does not have, or a row
    /// bound twice, is a wiring mistake (std::logic_error).
    template <class F>
    void bindEvents(std::initializer_list<On<F>> table) {
        for (const On<F>& row : table) bindHandler(row.control, row.event, row.handler);
    }

private:
    void bindHandler(const std::string& control, const std::string& event, EventHandler handler);
    void requireReachable(std::string_view action) const;
    /// Takes the window off the screen; a modal Show waiting on it returns.
    void hideWindow();

    std::string name_;
    std::string caption_;
    double left_, top_, insideWidth_, insideHeight_;
    int startUpPosition_;
    uint32_t backColor_, foreColor_;
    forms::Font font_;
    std::shared_ptr<vb::Picture> picture_;
    int pictureAlignment_, pictureSizeMode_;
    bool enabled_ = true;
    int32_t hWnd_;
    bool topmost_ = false;

    std::vector<std::shared_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    Control* active_ = nullptr;
    std::map<std::string, EventHandler> handlers_;

    FormSet* set_ = nullptr;
    bool visible_ = false;
    int modalDepth_ = 0;
    int64_t modalOrder_ = 0;
    bool loaded_ = true;
    bool unloading_ = false;
};

/// `Unload form`: as unloadMe.
void Unload(UserForm& form);

[[noreturn]] void typeMismatch();

template <class C>
C& UserForm::control(std::string_view name) const {
    C* c = dynamic_cast<C*>(&Controls(name));
    if (!c) typeMismatch();
    return *c;
}

} // namespace forms
