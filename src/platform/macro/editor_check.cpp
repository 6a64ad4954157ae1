#include "platform/macro/editor_check.h"

#include "platform/macro/interpreter.h"
#include "platform/macro/syntax.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"

namespace macro {

std::optional<CompileError> editorRefusal(VBProject& project) {
    for (const auto& component : project.components()) {
        std::shared_ptr<const ParsedModule> parsed = project.interpreter().parsed(*component);
        const Refusal* first = nullptr;
        auto consider = [&](const std::optional<Refusal>& r) {
            if (r && r->kind == Refusal::Kind::RefusedByEditor && (!first || r->line < first->line)) first = &*r;
        };
        consider(parsed->refusal);
        for (const Procedure& p : parsed->procedures) consider(p.refusal);
        if (first) return CompileError(component->name(), first->line, first->text, first->reason);
    }
    return std::nullopt;
}

} // namespace macro
