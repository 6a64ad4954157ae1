#include "platform/macro/event_router.h"

#include "platform/host/application.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/run.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/vb/error.h"

namespace macro {

EventRouter::EventRouter(host::Application& app) : app_(app) {
    app_.setControlEvents(this);
    app_.setMacroRunner([this](const std::string& name) {
        std::shared_ptr<host::Workbook> book = app_.ThisWorkbook() ? app_.ThisWorkbook() : app_.ActiveWorkbook();
        if (!book) vb::raise(vb::Err::HostError, cannotRunText(name));
        run(*book, name);
    });
}

EventRouter::~EventRouter() {
    if (app_.controlEvents() == this) {
        app_.setControlEvents(nullptr);
        app_.setMacroRunner(nullptr);
    }
}

void EventRouter::raise(host::Worksheet& sheet, const std::string& control, const std::string& event,
                        const std::vector<vb::Variant*>& args) {
    if (sheet.isDeleted()) return;
    host::Workbook& book = sheet.Parent();
    VBProject* project = projectOf(book);
    if (!project) return;
    std::shared_ptr<VBComponent> module = project->component(sheet.CodeName());
    const std::string procedure = control + "_" + event;
    if (!module || !module->isDocument() || !project->interpreter().hasProcedure(*module, procedure)) return;
    if (auto shared = std::static_pointer_cast<host::Workbook>(book.weak_from_this().lock()))
        app_.setThisWorkbook(shared);
    runProcedure(*project, *module, procedure, args);
}

void EventRouter::runOnAction(host::Worksheet& sheet, const std::string& macro) {
    if (sheet.isDeleted()) return;
    run(sheet.Parent(), macro);
}

void EventRouter::raiseWorkbookEvent(host::Workbook& book, const std::string& event,
                                     const std::vector<vb::Variant*>& args) {
    VBProject* project = projectOf(book);
    if (!project) return;
    const std::string procedure = "Workbook_" + event;
    VBComponent& module = project->thisWorkbook();
    if (!project->interpreter().hasProcedure(module, procedure)) return;
    if (auto shared = std::static_pointer_cast<host::Workbook>(book.weak_from_this().lock()))
        app_.setThisWorkbook(shared);
    runProcedure(*project, module, procedure, args);
}

} // namespace macro
