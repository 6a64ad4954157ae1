#pragma once
// Event handlers of a form class are its own members, named as the form names them
// (`CmdAdd_Click`, `TextBox1_KeyDown`, `UserForm_QueryClose`); a small table binds each to its
// control and event:
//
//     bindEvents<frmPassword>({
//         {"TextBox1", "KeyDown", &frmPassword::TextBox1_KeyDown},
//         {"UserForm", "QueryClose", &frmPassword::UserForm_QueryClose},
//     });
//
// A handler takes the event's arguments in the forms library's order, or none at all.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vb {
class ReturnInteger;
class ReturnBoolean;
} // namespace vb

namespace forms {

class ListItem;
class Node;
class ColumnHeader;
class UserForm;

/// What an event passes to its handler; each event fills the members it has.
struct EventArgs {
    /// KeyDown and KeyUp: the key code; KeyPress: the character code. A handler may change it.
    vb::ReturnInteger* keyCode = nullptr;
    int16_t shift = 0;
    int16_t button = 0;
    float x = 0;
    float y = 0;
    /// DblClick, Exit, BeforeUpdate: the cancel holder.
    vb::ReturnBoolean* cancel = nullptr;
    /// QueryClose: the Cancel argument; not 0 keeps the form loaded.
    int16_t* queryCancel = nullptr;
    int16_t closeMode = 0;
    Node* node = nullptr;
    ListItem* item = nullptr;
    ColumnHeader* column = nullptr;

    // Accessors for handlers; a handler whose signature asks for an argument the event does not
    // pass is a wiring mistake and throws std::logic_error.
    vb::ReturnInteger& needKeyCode() const;
    vb::ReturnBoolean& needCancel() const;
    int16_t& needQueryCancel() const;
    Node& needNode() const;
    ListItem& needItem() const;
    ColumnHeader& needColumn() const;
};

/// A bound handler, erased to one shape.
using EventHandler = std::function<void(UserForm&, const EventArgs&)>;

/// One row of a form's handler table: control name ("UserForm" for the form), event, member.
template <class F>
struct On {
    std::string control;
    std::string event;
    EventHandler handler;

    On(std::string_view c, std::string_view e, void (F::*h)())
        : control(c), event(e), handler([h](UserForm& f, const EventArgs&) { (cast(f).*h)(); }) {}
    /// A handler that is no member: a behaviour many controls share, bound from a table.
    On(std::string_view c, std::string_view e, EventHandler h) : control(c), event(e), handler(std::move(h)) {}
    /// KeyDown, KeyUp: (KeyCode, Shift).
    On(std::string_view c, std::string_view e, void (F::*h)(vb::ReturnInteger&, int16_t))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) {
              (cast(f).*h)(a.needKeyCode(), a.shift);
          }) {}
    /// KeyPress: (KeyAscii).
    On(std::string_view c, std::string_view e, void (F::*h)(vb::ReturnInteger&))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) { (cast(f).*h)(a.needKeyCode()); }) {}
    /// DblClick, Exit, BeforeUpdate: (Cancel).
    On(std::string_view c, std::string_view e, void (F::*h)(vb::ReturnBoolean&))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) { (cast(f).*h)(a.needCancel()); }) {}
    /// MouseMove, MouseDown, MouseUp: (Button, Shift, X, Y).
    On(std::string_view c, std::string_view e, void (F::*h)(int16_t, int16_t, float, float))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) {
              (cast(f).*h)(a.button, a.shift, a.x, a.y);
          }) {}
    /// QueryClose: (Cancel, CloseMode).
    On(std::string_view c, std::string_view e, void (F::*h)(int16_t&, int16_t))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) {
              (cast(f).*h)(a.needQueryCancel(), a.closeMode);
          }) {}
    /// NodeClick, Expand, Collapse: (Node).
    On(std::string_view c, std::string_view e, void (F::*h)(Node&))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) { (cast(f).*h)(a.needNode()); }) {}
    /// ItemClick: (Item).
    On(std::string_view c, std::string_view e, void (F::*h)(ListItem&))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) { (cast(f).*h)(a.needItem()); }) {}
    /// ColumnClick: (ColumnHeader).
    On(std::string_view c, std::string_view e, void (F::*h)(ColumnHeader&))
        : control(c), event(e), handler([h](UserForm& f, const EventArgs& a) { (cast(f).*h)(a.needColumn()); }) {}

private:
    static F& cast(UserForm& f) { return static_cast<F&>(f); }
};

} // namespace forms
