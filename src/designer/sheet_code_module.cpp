/*
 * Finds a sheet's code module through the workbook's macro project. Both public functions go
 * through projectOf, so a workbook without a project raises an error in one and counts as
 * unreachable in the other.
 */
#include "designer/sheet_code_module.h"

#include "platform/host/workbook.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_components.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"

namespace designer {

namespace {

macro::VBProject& projectOf(host::Workbook& book) {
    auto project = std::dynamic_pointer_cast<macro::VBProject>(book.VBProject());
    if (!project) vb::raise(vb::Err::ObjectNotSet);
    return *project;
}

} // namespace

macro::CodeModule& sheetCodeModule(host::Workbook& book, const std::string& codeName) {
    return projectOf(book).VBComponents().Item(codeName)->CodeModule();
}

bool macroProjectReachable(host::Workbook& book) {
    vb::ResumeNext onError;
    // The count is not used; asking for it makes a refusal of access show as an error.
    onError([&] { projectOf(book).VBComponents().Count(); });
    return onError.Number() == 0;
}

} // namespace designer
