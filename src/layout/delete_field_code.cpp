/*
 * Looks up a sheet component's code module and deletes a field's event procedures from it, with a
 * separate attempt for each suffix so that one missing procedure does not keep the others in
 * place.
 */
#include "layout/delete_field_code.h"

#include <memory>

#include "platform/host/workbook.h"
#include "platform/macro/code_module.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_components.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"

namespace layout {

namespace {

// In this order; the generator never writes a Click procedure, so that one goes only when
// someone added it by hand.
constexpr const char* kEventSuffixes[] = {"_DblClick", "_KeyDown", "_Change", "_Click", "_LostFocus", "_GotFocus"};

constexpr int kOrdinaryProcedure = 0;

// Raises when there is no macro project to cast to; the caller passes over that and sees its
// module pointer still null.
macro::CodeModule& codeModuleOf(host::Workbook& book, const std::string& codeName) {
    auto project = std::dynamic_pointer_cast<macro::VBProject>(book.VBProject());
    if (!project) vb::raise(vb::Err::ObjectNotSet);
    return project->VBComponents().Item(codeName)->CodeModule();
}

} // namespace

void removeFieldProcedures(host::Workbook& book, const std::string& codeName, const std::string& fullName) {
    vb::ResumeNext onError;
    macro::CodeModule* code = nullptr;
    onError([&] { code = &codeModuleOf(book, codeName); });
    if (!code) return;
    for (const char* suffix : kEventSuffixes) {
        const std::string procedure = fullName + suffix;
        onError([&] {
            // Both lookups finish before DeleteLines starts, so a missing procedure removes
            // nothing. The start line is asked for anew each time because earlier deletions shift
            // the lines below them.
            code->DeleteLines(code->ProcStartLine(procedure, kOrdinaryProcedure),
                              code->ProcCountLines(procedure, kOrdinaryProcedure));
        });
    }
}

} // namespace layout
