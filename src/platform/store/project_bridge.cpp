#include "platform/store/project_bridge.h"

#include "platform/host/application.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/vb/error.h"

namespace store {

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

ModuleKind kindOf(const macro::VBComponent& c) {
    if (!c.isDocument()) return ModuleKind::Standard;
    return host::sameName(c.name(), macro::kThisWorkbook) ? ModuleKind::Workbook : ModuleKind::Document;
}

// A module without lines keeps none: the project would otherwise turn "" into one empty line.
void setLines(macro::VBComponent& c, const std::vector<std::string>& lines) {
    if (!lines.empty()) c.code().setText(joinLines(lines));
}

} // namespace

std::vector<ModuleDocument> captureModules(host::Workbook& book) {
    std::vector<ModuleDocument> out;
    auto project = std::dynamic_pointer_cast<macro::VBProject>(book.project());
    if (!project) return out;
    for (const auto& c : project->components()) out.push_back({c->name(), kindOf(*c), c->code().lines()});
    return out;
}

void attachModules(host::Workbook& book, const std::vector<ModuleDocument>& modules) {
    // The macro layer's own attachment: the trust check, the document modules by code name and
    // the bindings through which code reaches the host's objects (`name.SelStart = 0`).
    auto project = macro::attachProject(book);
    for (const ModuleDocument& m : modules) {
        switch (m.kind) {
        case ModuleKind::Workbook: setLines(project->thisWorkbook(), m.lines); break;
        case ModuleKind::Document: setLines(*project->documentModule(m.name), m.lines); break;
        case ModuleKind::Standard: project->addStandardModule(m.name, joinLines(m.lines)); break;
        }
    }
}

} // namespace store
