#include "platform/store/project_bridge.h"

#include "platform/host/application.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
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
    auto project = std::make_shared<macro::VBProject>();
    host::Application& app = book.Application();
    project->setAccessCheck([&app] {
        if (!app.TrustVBProjectAccess())
            vb::raise(vb::Err::HostError, "Programmatic access to Visual Basic Project is not trusted");
    });
    project->setSheetCodeNames([&book] {
        std::vector<std::string> names;
        for (const auto& sheet : book.Sheets()) names.push_back(sheet->CodeName());
        return names;
    });
    for (const ModuleDocument& m : modules) {
        switch (m.kind) {
        case ModuleKind::Workbook: setLines(project->thisWorkbook(), m.lines); break;
        case ModuleKind::Document: setLines(*project->documentModule(m.name), m.lines); break;
        case ModuleKind::Standard: project->addStandardModule(m.name, joinLines(m.lines)); break;
        }
    }
    book.setProject(project);
}

} // namespace store
