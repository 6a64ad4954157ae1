/*
 * Resolves the names in a script line to live objects of the host and the forms, and carries out
 * the sheet and workbook actions on them. Look-ups begin at whatever is active at the time of the
 * call and keep no result, so a line works on the state the line before it left. A name that is
 * absent, hidden or out of reach raises a LineFault before the action begins. Opening a workbook
 * and building a template both end in the `opened` hook, once the new book is in place.
 */
#include "user/stage.h"

#include <memory>

#include "platform/forms/control.h"
#include "platform/forms/form_set.h"
#include "platform/forms/user_form.h"
#include "platform/host/address.h"
#include "platform/host/application.h"
#include "platform/host/command_bar_controls.h"
#include "platform/host/command_bars.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/window_actions.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/store/workbook_file.h"
#include "platform/vb/error.h"
#include "platform/vb/message_text.h"
#include "user/script_error.h"

namespace user {

namespace {

// Names come from the script: a pasted page of one is shown by its beginning and its length.
std::string quoted(const std::string& name) { return vb::quoted(name); }

/// Searches the popups too: the add-in puts its commands into a submenu of the cell menu.
std::shared_ptr<host::CommandBarControl> findCommand(host::CommandBarControls& controls, const std::string& caption) {
    // A popup with the wanted caption does not count and falls through to the search below.
    // Visibility is not asked here, so a hidden button can come back and the caller has to check
    // it.
    if (auto c = controls.find(caption); c && c->Type() == host::ControlType::Button) return c;
    for (const auto& c : controls.all()) {
        // A hidden popup is skipped with everything inside it, since a person could not open it.
        // The search goes depth first and the first hit in menu order wins.
        if (c->Type() != host::ControlType::Popup || !c->Visible()) continue;
        if (auto inner = findCommand(c->Controls(), caption)) return inner;
    }
    return nullptr;
}

} // namespace

// Returns a reference although the handle is local, so it relies on the host keeping the sheet;
// use it at once and do not store it.
host::Worksheet& Stage::activeSheet() const {
    auto sheet = app_.ActiveSheet();
    if (!sheet) throw LineFault("no workbook is open");
    return *sheet;
}

host::Workbook& Stage::activeWorkbook() const {
    auto book = app_.ActiveWorkbook();
    if (!book) throw LineFault("no workbook is open");
    return *book;
}

host::Worksheet& Stage::visibleSheet(const std::string& name) const {
    host::Workbook& book = activeWorkbook();
    auto sheet = book.Sheets().find(name);
    if (!sheet) throw LineFault("the workbook " + quoted(book.Name()) + " has no sheet " + quoted(name));
    // Refuses each state other than Visible, so there is no need to tell kinds of hiding apart.
    if (sheet->Visible() != host::SheetVisibility::Visible)
        throw LineFault("the sheet " + quoted(name) + " is hidden");
    return *sheet;
}

void Stage::activateSheet(const std::string& name) const { host::userActivateSheet(visibleSheet(name)); }

void Stage::typeIntoCell(const std::string& address, const std::string& text) const {
    host::Worksheet& sheet = activeSheet();
    // Tested before Range gets the address, so a mistyped one is reported in the script's own
    // terms.
    if (!host::tryParseAddress(address)) throw LineFault(quoted(address) + " is no cell address (such as D2)");
    auto cell = sheet.Range(address);
    // Both conditions are needed: a cell's Locked flag has no effect until its sheet is protected.
    if (sheet.ProtectContents() && cell->Locked())
        throw LineFault("the cell " + quoted(address) + " of " + quoted(sheet.Name()) + " is locked");
    cell->setValue(vb::Variant(text));
}

void Stage::insertSheet() const { host::userInsertSheet(activeWorkbook()); }

void Stage::renameSheet(const std::string& name, const std::string& newName) const {
    host::Worksheet& sheet = visibleSheet(name);
    // Only the host's refusal is reworded; the look-up stays outside the block, so its own
    // LineFault keeps its message.
    try {
        host::userRenameSheet(sheet, newName);
    } catch (const vb::VbError& e) {
        // The tab keeps its name; the host says why.
        throw LineFault("the host does not take " + quoted(newName) + " as the sheet's name: " + e.description());
    }
}

void Stage::closeWorkbook() const { host::userCloseWorkbook(activeWorkbook()); }

host::Field& Stage::field(const std::string& name) const {
    host::Worksheet& sheet = activeSheet();
    auto object = sheet.OLEObjects().find(name);
    // An object that holds no field gives null too and is reported like a missing name. Past the
    // next check `object` is known to be non-null.
    std::shared_ptr<host::Field> field = object ? object->field() : nullptr;
    if (!field) throw LineFault("the sheet " + quoted(sheet.Name()) + " has no field " + quoted(name));
    if (!object->Visible()) throw LineFault("the field " + quoted(name) + " is hidden");
    return *field;
}

host::Shape& Stage::shape(const std::string& name) const {
    host::Worksheet& sheet = activeSheet();
    auto shape = sheet.Shapes().find(name);
    if (!shape) throw LineFault("the sheet " + quoted(sheet.Name()) + " has no shape " + quoted(name));
    if (!shape->Visible()) throw LineFault("the shape " + quoted(name) + " is hidden");
    return *shape;
}

host::CommandBarControl& Stage::menuCommand(const std::string& caption) const {
    auto command = findCommand(app_.CommandBars("cell")->Controls(), caption);
    // A hidden command is reported as missing, because a person would not see it; a disabled one
    // gets its own message.
    if (!command || !command->Visible()) throw LineFault("the cell menu has no command " + quoted(caption));
    if (!command->Enabled()) throw LineFault("the command " + quoted(caption) + " of the cell menu is disabled");
    return *command;
}

forms::UserForm& Stage::openForm(const std::string& name) const {
    forms::UserForm* form = nullptr;
    forms::UserForm* modal = nullptr;
    // The loop does not stop once the form is found, because each set must still be asked for its
    // modal form. The highest modalOrder is the innermost: with modal forms of order 1 in one set
    // and 2 in another, the second wins and a line for the first is refused.
    for (forms::FormSet* set : formSets_) {
        if (!form) form = set->find(name);
        forms::UserForm* m = set->modalForm();
        if (m && (!modal || m->modalOrder() > modal->modalOrder())) modal = m;
    }
    // A form that is loaded but not shown counts as not open.
    if (!form || !form->Visible()) throw LineFault("the form " + name + " is not open");
    if (modal && modal != form)
        throw LineFault("the modal form " + modal->Name() + " is waiting, so " + form->Name() + " cannot be reached");
    return *form;
}

forms::Control& Stage::control(const forms::UserForm& form, const std::string& name) const {
    // Checks only that the control exists, not whether it is visible or enabled.
    forms::Control* control = form.findControl(name);
    if (!control) throw LineFault("the form " + form.Name() + " has no control " + name);
    return *control;
}

void Stage::openWorkbook(const std::string& path) const {
    auto book = store::openWorkbook(app_, path);
    // Must come before the hook, which expects the book to be ThisWorkbook already.
    app_.setThisWorkbook(book);
    if (hooks_.opened) hooks_.opened(*book);
}

void Stage::saveWorkbook(const std::string& path) const {
    auto book = app_.ActiveWorkbook();
    if (!book) throw LineFault("no workbook is open to save");
    store::saveWorkbook(*book, path);
}

void Stage::newTemplate() const {
    if (!hooks_.newTemplate) throw LineFault("this program has no starter template yet");
    hooks_.newTemplate(app_);
    // A fresh starter workbook greets the person as the template file does when opened.
    auto book = app_.ActiveWorkbook();
    // The building hook returns nothing, so the new book is picked up as the active one; if none
    // is active, the opened hook is not run.
    if (book && hooks_.opened) hooks_.opened(*book);
}

} // namespace user
