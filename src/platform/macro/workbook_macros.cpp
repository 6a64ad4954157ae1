/*
 * Connects a workbook to its macro project and runs macros by name. attachProject() hands the
 * project callbacks for the trust switch and the sheets' code names, then stores it in the
 * workbook, where projectOf() finds it again. run() splits the name into component and procedure,
 * checks that the procedure can start without arguments, makes the workbook current and passes
 * control to runProcedure().
 */
#include "platform/macro/workbook_macros.h"

#include <algorithm>

#include "platform/host/application.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/host_bindings.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/syntax.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/error.h"
#include "platform/vb/user.h"

namespace macro {

namespace {

/// A procedure that can run as a macro: it needs no arguments.
bool runnable(VBProject& project, VBComponent& component, const std::string& name) {
    // Holding the parsed module keeps `p` valid, since it points into that module's procedures.
    std::shared_ptr<const ParsedModule> parsed = project.interpreter().parsed(component);
    const Procedure* p = parsed->find(name);
    return p && std::all_of(p->params.begin(), p->params.end(), [](const Param& prm) { return prm.optional; });
}

// Reduces `name` to the bare procedure name while finding its component: "Book1!Module1.Start"
// becomes "Module1.Start", then component Module1 and "Start". A plain "Start" is left to the
// interpreter's search for a public procedure. `name` may be changed even when the result is null.
std::shared_ptr<VBComponent> findMacro(VBProject& project, std::string& name) {
    if (size_t bang = name.rfind('!'); bang != std::string::npos) name = name.substr(bang + 1);
    std::shared_ptr<VBComponent> component;
    if (size_t dot = name.find('.'); dot != std::string::npos) {
        component = project.component(name.substr(0, dot));
        name = name.substr(dot + 1);
    } else {
        component = project.interpreter().publicProcedureModule(name);
    }
    return component && runnable(project, *component, name) ? component : nullptr;
}

std::shared_ptr<host::Workbook> shared(host::Workbook& workbook) {
    // Gives null when no shared_ptr owns the workbook; run() then leaves `ThisWorkbook` as it was.
    return std::static_pointer_cast<host::Workbook>(workbook.weak_from_this().lock());
}

} // namespace

std::string cannotRunText(const std::string& name) {
    return "Cannot run the macro '" + name +
           "'. The macro may not be available in this workbook or all macros may be disabled.";
}

std::shared_ptr<VBProject> attachProject(host::Workbook& workbook) {
    auto project = std::make_shared<VBProject>();
    host::Application& app = workbook.Application();
    // The switch is read at every check, not once here, so turning it on or off takes effect on a
    // project already attached.
    project->setAccessCheck([&app] {
        if (!app.TrustVBProjectAccess())
            vb::raise(vb::Err::HostError, "Programmatic access to Visual Basic Project is not trusted");
    });
    project->setSheetCodeNames([&workbook] {
        std::vector<std::string> names;
        for (const auto& s : workbook.Sheets().all()) names.push_back(s->CodeName());
        return names;
    }, [&workbook] { return workbook.Sheets().codeNamesVersion(); });
    project->setBindings(std::make_shared<HostBindings>(workbook));
    workbook.setProject(project);
    return project;
}

// Null covers both a workbook without a project and one whose project object is of another type.
VBProject* projectOf(const host::Workbook& workbook) { return dynamic_cast<VBProject*>(workbook.project().get()); }

RunOutcome run(host::Workbook& workbook, const std::string& name) {
    VBProject* project = projectOf(workbook);
    // findMacro() shortens its argument, so it works on a copy and the error text can show the
    // name as the caller gave it.
    std::string procedure = name;
    std::shared_ptr<VBComponent> component = project ? findMacro(*project, procedure) : nullptr;
    if (!component) {
        // Raised here, the error reaches the macro that is running, which may handle it; a box
        // would leave that macro unaware.
        if (macroRunning()) vb::raise(vb::Err::HostError, cannotRunText(name));
        vb::currentUser().msgBox({cannotRunText(name), vb::mb::OKOnly + vb::mb::Exclamation, "Microsoft Excel"});
        return RunOutcome::Failed;
    }
    // Set before the procedure starts, so its code already sees this workbook as `ThisWorkbook`.
    if (auto book = shared(workbook)) workbook.Application().setThisWorkbook(book);
    return runProcedure(*project, *component, procedure);
}

RunOutcome runWorkbookOpen(host::Workbook& workbook) {
    VBProject* project = projectOf(workbook);
    // Tested beforehand because run() would show the "Cannot run" box for a workbook that simply
    // has no such procedure.
    if (!project || !project->interpreter().hasProcedure(project->thisWorkbook(), "Workbook_Open"))
        return RunOutcome::Completed;
    return run(workbook, std::string(kThisWorkbook) + ".Workbook_Open");
}

} // namespace macro
