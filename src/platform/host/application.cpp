/*
 * Implements the parts of the application object that reach beyond its own fields. Requests for
 * the active sheet, window and selection start from the weakly held active workbook and give null
 * when it is gone. Dialogs go through the current user object, while macros and printing go
 * through hooks that may be unset, each with its own fallback.
 */
#include "platform/host/application.h"

#include "platform/com/running_objects.h"
#include "platform/host/command_bars.h"
#include "platform/host/dialogs.h"
#include "platform/host/printer.h"
#include "platform/host/window.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/host/worksheet_function_object.h"
#include "platform/vb/error.h"
#include "platform/vb/message_text.h"
#include "platform/vb/user.h"

namespace host {

std::shared_ptr<Application> Application::start() {
    // Registration needs an existing shared_ptr, so it happens here and not in the constructor.
    auto app = std::make_shared<Application>();
    app->registration_ = std::make_unique<com::RunningRegistration>("Excel.Application", app);
    return app;
}

// The collections get a reference to an object still under construction: members declared after
// them are not initialised yet and shared_from_this does not work, so their constructors must not
// rely on either.
Application::Application()
    : workbooks_(std::make_shared<WorkbookCollection>(*this)),
      commandBars_(std::make_shared<host::CommandBars>(*this)),
      worksheetFunction_(std::make_shared<host::WorksheetFunction>()) {}

// Defined here because the header only forward-declares RunningRegistration, and unique_ptr needs
// the complete type to destroy it.
Application::~Application() = default;

void Application::setCaption(const std::string& caption) { caption_ = caption.empty() ? Name() : caption; }

std::shared_ptr<Workbook> Application::Workbooks(const vb::Variant& index) { return workbooks_->Item(index); }

std::shared_ptr<Worksheet> Application::ActiveSheet() const {
    auto book = ActiveWorkbook();
    return book ? book->ActiveSheet() : nullptr;
}

std::shared_ptr<Window> Application::ActiveWindow() const {
    auto book = ActiveWorkbook();
    if (!book) return nullptr;
    // The pointer shares ownership with the workbook's window. The cast is unchecked and relies on
    // window() being a Window.
    return std::static_pointer_cast<Window>(book->window().shared_from_this());
}

std::shared_ptr<vb::Object> Application::Selection() const {
    auto sheet = ActiveSheet();
    return sheet ? sheet->selection() : nullptr;
}

void Application::setSheetsInNewWorkbook(int n) {
    // Both limits are allowed; a refused number leaves the old setting in place.
    if (n < 1 || n > 255)
        vb::raise(vb::Err::HostError, "Unable to set the SheetsInNewWorkbook property of the Application class");
    sheetsInNewWorkbook_ = n;
}

void Application::setStatusBar(const vb::Variant& text) {
    // False (or an empty text) hands the status bar back to the host.
    if (text.type() == vb::VarType::Boolean || text.toString().empty())
        statusBar_ = vb::Variant(false);
    else
        statusBar_ = vb::Variant(text.toString());
}

std::shared_ptr<CommandBar> Application::CommandBars(const std::string& name) {
    return commandBars_->Item(vb::Variant(name));
}

vb::Variant Application::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    vb::InputBoxRequest request{prompt, title, defaultText, true};
    auto answer = vb::currentUser().inputBox(request);
    // Cancel is a Boolean, whereas an answer that is present but empty stays text, so callers can
    // tell them apart by type.
    if (!answer) return vb::Variant(false);
    return vb::Variant(*answer);
}

// Only the filter and the title reach the dialog; the unnamed parameters have no effect.
vb::Variant Application::GetOpenFilename(const std::string& fileFilter, int, const std::string& title,
                                         const std::string&, bool) {
    vb::FileDialogRequest request{fileFilter, title.empty() ? "Open" : title};
    auto answer = vb::currentUser().fileOpenDialog(request);
    if (!answer) return vb::Variant(false);
    return vb::Variant(*answer);
}

std::shared_ptr<Dialog> Application::Dialogs(int number) { return std::make_shared<Dialog>(*this, number); }

void Application::Run(const std::string& macro) {
    // Calling an empty std::function would throw std::bad_function_call; this check turns that
    // into a host error.
    if (!macroRunner_)
        vb::raise(vb::Err::HostError, "The macro '" + vb::clipped(macro) + "' cannot be found.");
    macroRunner_(macro);
}

// Dropping the registration takes the host out of the running-object table at once, even while
// others still hold the object. A second call changes nothing.
void Application::Quit() {
    quit_ = true;
    registration_.reset();
}

void Application::printSheet(Worksheet& sheet) {
    // The printer is not owned, so whoever installs it must keep it alive until it is replaced or
    // set to null.
    if (printer_) {
        printer_->print(sheet);
        return;
    }
    vb::currentUser().note("printed sheet " + sheet.Name() + " (no printer installed)");
}

} // namespace host
