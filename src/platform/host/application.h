#pragma once
// The spreadsheet host's application object: workbooks, the active sheet and window, the
// screen and alert switches, the command bars, the host's own dialogs and the hooks the later
// layers install (control events, printing, running macros).

#include <functional>
#include <memory>
#include <string>

#include "platform/host/xl_constants.h"
#include "platform/vb/object.h"

namespace com {
class RunningRegistration;
}

namespace host {

class CommandBar;
class CommandBars;
class ControlEvents;
class Dialog;
class Printer;
class Window;
class Workbook;
class WorkbookCollection;
class Worksheet;
class WorksheetFunction;

/// The find settings the host remembers from one `Find` to the next.
struct FindSettings {
    host::LookAt LookAt = host::LookAt::Part;
    host::SearchOrder SearchOrder = host::SearchOrder::ByRows;
    host::MatchCase MatchCase = host::MatchCase::Ignore;
};

class Application : public vb::Object {
public:
    /// Starts a host and registers it in the running-object table as "Excel.Application",
    /// until it quits or is destroyed.
    static std::shared_ptr<Application> start();
    /// A host that is not registered (for tests that need no running instance).
    Application();
    ~Application() override;
    std::string typeName() const override { return "Application"; }

    std::string Name() const { return "Microsoft Excel"; }
    std::string Version() const { return "11.0"; }
    /// The main window's title; setting "" brings back the host's own name.
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const std::string& UserName() const { return userName_; }
    void setUserName(const std::string& name) { userName_ = name; }

    WorkbookCollection& Workbooks() { return *workbooks_; }
    std::shared_ptr<Workbook> Workbooks(const vb::Variant& index);
    /// Null when no workbook is open.
    std::shared_ptr<Workbook> ActiveWorkbook() const { return activeWorkbook_.lock(); }
    void setActiveWorkbook(const std::shared_ptr<Workbook>& book) { activeWorkbook_ = book; }
    /// The workbook whose macros are running; the macro layer sets it.
    std::shared_ptr<Workbook> ThisWorkbook() const { return thisWorkbook_.lock(); }
    void setThisWorkbook(const std::shared_ptr<Workbook>& book) { thisWorkbook_ = book; }
    /// Active sheet, window and selection of the active workbook; null without one.
    std::shared_ptr<Worksheet> ActiveSheet() const;
    std::shared_ptr<Window> ActiveWindow() const;
    std::shared_ptr<vb::Object> Selection() const;
    int SheetsInNewWorkbook() const { return sheetsInNewWorkbook_; }
    void setSheetsInNewWorkbook(int n);

    bool ScreenUpdating() const { return screenUpdating_; }
    void setScreenUpdating(bool b) { screenUpdating_ = b; }
    /// With alerts off the host asks nothing and takes its default answer.
    bool DisplayAlerts() const { return displayAlerts_; }
    void setDisplayAlerts(bool b) { displayAlerts_ = b; }
    bool DisplayStatusBar() const { return displayStatusBar_; }
    void setDisplayStatusBar(bool b) { displayStatusBar_ = b; }
    /// The status-bar text, or False while the host shows its own.
    vb::Variant StatusBar() const { return statusBar_; }
    void setStatusBar(const vb::Variant& text);
    bool EnableEvents() const { return enableEvents_; }
    void setEnableEvents(bool b) { enableEvents_ = b; }
    bool Interactive() const { return interactive_; }
    void setInteractive(bool b) { interactive_ = b; }

    /// The main window's place and size in points.
    double Left() const { return left_; }
    void setLeft(double v) { left_ = v; }
    double Top() const { return top_; }
    void setTop(double v) { top_ = v; }
    double Width() const { return width_; }
    void setWidth(double v) { width_ = v; }
    double Height() const { return height_; }
    void setHeight(double v) { height_ = v; }
    host::WindowState WindowState() const { return windowState_; }
    void setWindowState(host::WindowState s) { windowState_ = s; }

    host::CommandBars& CommandBars() { return *commandBars_; }
    /// A bar by name ("cell"); error 5 when the host has none of that name.
    std::shared_ptr<CommandBar> CommandBars(const std::string& name);

    /// The host's input box: the text entered, or False on Cancel.
    vb::Variant InputBox(const std::string& prompt, const std::string& title = "Input",
                         const std::string& defaultText = "");
    /// The file-open dialog: the chosen path, or False on Cancel.
    vb::Variant GetOpenFilename(const std::string& fileFilter = "", int filterIndex = 1,
                                const std::string& title = "", const std::string& buttonText = "",
                                bool multiSelect = false);
    /// A built-in dialog by the host's number (8: print).
    std::shared_ptr<Dialog> Dialogs(int number);

    /// The sheet functions (`WorksheetFunction.Text`).
    host::WorksheetFunction& WorksheetFunction() { return *worksheetFunction_; }

    /// Runs a macro by name through the installed runner; 1004 when it cannot be run.
    void Run(const std::string& macro);
    void setMacroRunner(std::function<void(const std::string&)> runner) { macroRunner_ = std::move(runner); }

    /// Ends the host: it leaves the running-object table.
    void Quit();
    bool hasQuit() const { return quit_; }

    /// The "trust access to the VBA project object model" switch, off by default.
    bool TrustVBProjectAccess() const { return trustVBProjectAccess_; }
    void setTrustVBProjectAccess(bool b) { trustVBProjectAccess_ = b; }

    /// The sink control events go to, or null when nobody listens.
    ControlEvents* controlEvents() const { return controlEvents_; }
    void setControlEvents(ControlEvents* sink) { controlEvents_ = sink; }
    /// Where printed sheets go; null: jobs are only noted to the user.
    Printer* printer() const { return printer_; }
    void setPrinter(Printer* p) { printer_ = p; }
    /// Prints a sheet through the printer, or notes the job when no printer is installed.
    void printSheet(Worksheet& sheet);

    /// What the last `Find` used, for the next one's unset arguments.
    FindSettings& findSettings() { return findSettings_; }

private:
    std::string caption_ = "Microsoft Excel";
    std::string userName_;
    std::shared_ptr<WorkbookCollection> workbooks_;
    std::shared_ptr<host::CommandBars> commandBars_;
    std::shared_ptr<host::WorksheetFunction> worksheetFunction_;
    std::weak_ptr<Workbook> activeWorkbook_;
    std::weak_ptr<Workbook> thisWorkbook_;
    int sheetsInNewWorkbook_ = 3;
    bool screenUpdating_ = true;
    bool displayAlerts_ = true;
    bool displayStatusBar_ = true;
    vb::Variant statusBar_ = vb::Variant(false);
    bool enableEvents_ = true;
    bool interactive_ = true;
    double left_ = 0;
    double top_ = 0;
    double width_ = 768;
    double height_ = 576;
    host::WindowState windowState_ = host::WindowState::Maximized;
    std::function<void(const std::string&)> macroRunner_;
    bool quit_ = false;
    bool trustVBProjectAccess_ = false;
    ControlEvents* controlEvents_ = nullptr;
    Printer* printer_ = nullptr;
    FindSettings findSettings_;
    std::unique_ptr<com::RunningRegistration> registration_;
};

} // namespace host
