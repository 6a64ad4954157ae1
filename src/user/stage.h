#pragma once
// What a script acts on: the host with its workbooks, sheets, fields, shapes and cell menu, and
// the loaded forms of the add-in. Each look-up names what is missing (LineFault) in the words a
// person would use, so a script error says plainly what did not fit.

#include <functional>
#include <string>
#include <vector>

namespace host {
class Application;
class CommandBarControl;
class Field;
class Shape;
class Workbook;
class Worksheet;
} // namespace host

namespace forms {
class Control;
class FormSet;
class UserForm;
} // namespace forms

namespace user {

/// What the workbook lines need beyond the host and the store; the layers that provide them
/// fill them in, and a line that needs a hook left empty says so.
struct WorkbookHooks {
    /// Runs once a workbook is open, active and ThisWorkbook: its `Workbook_Open`.
    std::function<void(host::Workbook&)> opened;
    /// Builds the starter voucher-template workbook in the host, active and ThisWorkbook.
    std::function<void(host::Application&)> newTemplate;
};

class Stage {
public:
    explicit Stage(host::Application& app) : app_(app) {}

    host::Application& application() const { return app_; }
    /// Lets `in FORM` lines reach the forms of `set`; sets are asked in the order added.
    void addForms(forms::FormSet& set) { formSets_.push_back(&set); }
    /// The form sets within reach, in the order added.
    const std::vector<forms::FormSet*>& formSets() const { return formSets_; }
    /// The hooks of the workbook lines, to fill in.
    WorkbookHooks& hooks() { return hooks_; }

    /// The active sheet of the active workbook.
    host::Worksheet& activeSheet() const;
    /// Activates the sheet of that name (case ignored) in the active workbook, as a click on
    /// its tab does: the workbook's SheetActivate event follows.
    void activateSheet(const std::string& name) const;
    /// Types `text` into the cell at `address` of the active sheet (kept as text); a locked
    /// cell of a protected sheet refuses it.
    void typeIntoCell(const std::string& address, const std::string& text) const;
    /// Inserts a worksheet through the host's window, after the active sheet (NewSheet follows).
    void insertSheet() const;
    /// Renames the sheet of that name on its tab (SheetRename follows a real change).
    void renameSheet(const std::string& name, const std::string& newName) const;
    /// Closes the active workbook through the host's window, after its BeforeClose event;
    /// what was not saved is gone.
    void closeWorkbook() const;
    /// The field of that name on the active sheet.
    host::Field& field(const std::string& name) const;
    /// The shape of that name on the active sheet.
    host::Shape& shape(const std::string& name) const;
    /// The button of that caption in the cell menu or one of its submenus, visible and enabled.
    host::CommandBarControl& menuCommand(const std::string& caption) const;
    /// The loaded, shown form of that class name that a person can reach now: while a modal
    /// form waits, only the innermost one.
    forms::UserForm& openForm(const std::string& name) const;
    /// The control of that name on `form`.
    forms::Control& control(const forms::UserForm& form, const std::string& name) const;

    /// Opens a workbook document, makes it active and ThisWorkbook, then runs the opened hook.
    void openWorkbook(const std::string& path) const;
    /// Saves the active workbook to `path` (atomically, through the store).
    void saveWorkbook(const std::string& path) const;
    /// Builds the starter template through its hook, then runs the opened hook on it.
    void newTemplate() const;

private:
    host::Workbook& activeWorkbook() const;
    host::Worksheet& visibleSheet(const std::string& name) const;

    host::Application& app_;
    std::vector<forms::FormSet*> formSets_;
    WorkbookHooks hooks_;
};

} // namespace user
