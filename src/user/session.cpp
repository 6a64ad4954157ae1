#include "user/session.h"

#include "core/library.h"
#include "core/qxrvch_server.h"
#include "platform/host/application.h"
#include "platform/host/control_events.h"
#include "platform/host/printer.h"
#include "platform/store/settings.h"
#include "platform/vb/user.h"
#include "user/script.h"

namespace user {

store::Settings Session::loadSettings(const std::optional<std::filesystem::path>& path) {
    return store::loadOrCreateSettings(path ? *path : store::defaultSettingsPath());
}

Session::Session(store::Settings settings)
    : library_(std::make_unique<core::Library>(std::move(settings))),
      app_(host::Application::start()),
      stage_(*app_) {
    app_->setTrustVBProjectAccess(library_->settings().trustMacroProjectAccess);
    core::DllRegisterServer();
    // The macro layer's routing of control events to the sheets' code modules and its runner
    // of macros by name come in through installControlEvents and Application::setMacroRunner;
    // the print layer's PDF printer for library_->settings().print through installPrinter;
    // the add-in's loaded forms through stage().addForms. Until those layers offer them, events
    // are dropped, `macro` lines fail with the host's 1004, and print jobs are only noted.
}

Session::~Session() {
    app_->setControlEvents(nullptr);
    app_->setPrinter(nullptr);
    core::DllUnregisterServer();
    app_->Quit();
}

void Session::installControlEvents(std::unique_ptr<host::ControlEvents> events) {
    app_->setControlEvents(events.get());
    events_ = std::move(events);
}

void Session::installPrinter(std::unique_ptr<host::Printer> printer) {
    app_->setPrinter(printer.get());
    printer_ = std::move(printer);
}

void Session::run(const Script& script, Transcript& transcript, Strictness strictness) {
    ScriptedUser person(script, stage_, transcript, strictness);
    vb::UserScope atTheKeyboard(person);
    person.run();
}

} // namespace user
