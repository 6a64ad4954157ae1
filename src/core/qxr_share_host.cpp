// The host reference and the document information every method stamps first.
#include "core/qxr_share.h"

#include "core/library.h"
#include "platform/com/running_objects.h"
#include "platform/host/application.h"
#include "platform/host/document_properties.h"
#include "platform/host/workbook.h"
#include "platform/vb/environment.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/resume_next.h"

namespace QXRShare {

namespace {

// What an empty host reference does when it is used: the runtime's error 91.
host::Application& use(const std::shared_ptr<host::Application>& app) {
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    return *app;
}

host::Workbook& thisWorkbook(host::Application& app) {
    auto book = app.ThisWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return *book;
}

} // namespace

// Hands out the reference held by the loaded Library itself, so a GetApp on it rebinds the host
// for every later caller; throws std::logic_error while no Library is loaded.
std::shared_ptr<host::Application>& xlApp() { return core::Library::current().xlApp(); }

void GetApp(std::shared_ptr<host::Application>& app) {
    vb::ResumeNext onError;
    onError([&] {
        auto running = std::dynamic_pointer_cast<host::Application>(com::getObject("Excel.Application"));
        // An object of another type casts to null; raising here leads to the message below and
        // skips the assignment, so an earlier binding survives.
        if (!running) vb::raise(vb::Err::TypeMismatch);
        app = running;
    });
    if (onError.Number() != 0) vb::MsgBox("GetApp Error!", vb::mb::OKOnly, "警告");
}

void SetDocInfo() {
    auto& app = xlApp();
    GetApp(app);
    const store::Settings& settings = core::Library::current().settings();
    vb::ResumeNext onError;
    // The empty check in use() must run inside the guarded call, so that error 91 is absorbed here
    // instead of reaching the caller.
    onError([&] { use(app).setCaption(settings.caption); });
    const std::pair<const char*, std::string> properties[] = {
        {"Author", settings.author},
        {"Company", "澜坤银行"},
        {"Manager", vb::Environ("Computername")},
        {"Title", "澜坤银行填单软件"},
        {"Comments", ""},
    };
    // Each property gets its own guarded call, so a failure on "Author" still lets "Company" and
    // the rest be written.
    for (const auto& property : properties)
        onError([&] { thisWorkbook(use(app)).BuiltinDocumentProperties(property.first)->setValue(property.second); });
}

} // namespace QXRShare
