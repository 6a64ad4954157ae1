#include "user/session.h"

#include <functional>
#include <optional>
#include <string>

#include "core/library.h"
#include "core/qxrvch_server.h"
#include "platform/host/application.h"
#include "platform/host/control_events.h"
#include "platform/host/printer.h"
#include "platform/macro/event_router.h"
#include "platform/macro/workbook_macros.h"
#include "platform/print/pdf_printer.h"
#include "platform/store/settings.h"
#include "platform/vb/native_stack.h"
#include "platform/vb/user.h"
#include "user/script.h"
#include "user/script_error.h"

namespace user {

namespace {

print::Destination printDestination(const store::PrintDestination& d) {
    // A job for a queue waits in the print folder a fresh settings file would name.
    if (d.kind == store::PrintDestination::Kind::Queue)
        return print::Destination::queue(d.target, store::defaultPrintFolder());
    return print::Destination::folder(d.target);
}

} // namespace

/// Passes print jobs on and remembers the first that failed, with the script line that asked
/// for it: the add-in may show the error and go on, but the run did not do what it was told.
class Session::WatchedPrinter : public host::Printer {
public:
    explicit WatchedPrinter(std::unique_ptr<host::Printer> inner) : inner_(std::move(inner)) {}

    void print(host::Worksheet& sheet) override {
        try {
            inner_->print(sheet);
        } catch (const std::exception& e) {
            if (!failure) failure = Failure{currentLine ? currentLine() : 0, e.what()};
            throw;
        }
    }

    struct Failure {
        int line;
        std::string reason;
    };
    std::optional<Failure> failure;
    std::function<int()> currentLine;

private:
    std::unique_ptr<host::Printer> inner_;
};

store::Settings Session::loadSettings(const std::optional<std::filesystem::path>& path) {
    return store::loadOrCreateSettings(path ? *path : store::defaultSettingsPath());
}

Session::Session(store::Settings settings)
    : library_(std::make_unique<core::Library>(std::move(settings))),
      app_(host::Application::start()),
      stage_(*app_) {
    app_->setTrustVBProjectAccess(library_->settings().trustMacroProjectAccess);
    core::DllRegisterServer();
    installControlEvents(std::make_unique<macro::EventRouter>(*app_));
    installPrinter(std::make_unique<print::PdfPrinter>(printDestination(library_->settings().print)));
    stage_.addForms(library_->forms());
    stage_.hooks().opened = [](host::Workbook& book) { macro::runWorkbookOpen(book); };
}

Session::~Session() {
    events_.reset();
    app_->setControlEvents(nullptr);
    app_->setMacroRunner(nullptr);
    app_->setPrinter(nullptr);
    core::DllUnregisterServer();
    app_->Quit();
}

void Session::installControlEvents(std::unique_ptr<host::ControlEvents> events) {
    // The one going away may take itself off the application as it goes.
    events_.reset();
    app_->setControlEvents(events.get());
    events_ = std::move(events);
}

void Session::installPrinter(std::unique_ptr<host::Printer> printer) {
    if (!printer) {
        app_->setPrinter(nullptr);
        printer_.reset();
        return;
    }
    auto watched = std::make_unique<WatchedPrinter>(std::move(printer));
    app_->setPrinter(watched.get());
    printer_ = std::move(watched);
}

void Session::run(const Script& script, Transcript& transcript, Strictness strictness) {
    // Nested change events run deep; the script runs on a stack sized for the deepest the
    // runtime allows, whatever stack the caller has.
    WatchedPrinter* printer = printer_.get();
    if (printer) printer->failure.reset();
    vb::runWithStack(vb::kSessionStackBytes, [&] {
        ScriptedUser person(script, stage_, transcript, strictness);
        vb::UserScope atTheKeyboard(person);
        struct Watch {
            WatchedPrinter* printer;
            ~Watch() {
                if (printer) printer->currentLine = nullptr;
            }
        } watch{printer};
        if (printer) printer->currentLine = [&person] { return person.runningLine(); };
        person.run();
    });
    if (printer && printer->failure) throw WorkFailure(printer->failure->line, "printing failed: " + printer->failure->reason);
}

} // namespace user
