// `qxrvch check FILE`: loads a workbook document into a host of its own, as `open` would, and
// says "ok" with what the document holds, or names the first fault and its place.

#include <cstdio>

#include "cli/commands.h"
#include "platform/host/application.h"
#include "platform/host/workbook.h"
#include "platform/macro/editor_check.h"
#include "platform/macro/vb_project.h"
#include "platform/store/host_bridge.h"
#include "platform/store/store_error.h"
#include "platform/store/workbook_document.h"
#include "platform/store/workbook_file.h"

namespace cli {

int runCheck(const Args& args) {
    if (args.size() != 1) return usageError("check", args.empty() ? "a workbook document is needed" : "one file at a time");
    if (args[0].starts_with("-")) return usageError("check", "unknown option '" + args[0] + "'");
    try {
        // Loading into a host checks what the host itself insists on, beyond the format.
        host::Application app;
        auto book = store::openWorkbook(app, args[0]);
        // Code the host's editor would not take would stop the workbook's macros at their first run.
        if (auto project = std::dynamic_pointer_cast<macro::VBProject>(book->project()))
            if (std::optional<macro::CompileError> refused = macro::editorRefusal(*project)) {
                std::fprintf(stderr, "qxrvch check: %s: compile error: %s\n", args[0].c_str(), refused->what());
                return 1;
            }
        store::DocumentSummary summary = store::summarize(store::captureWorkbook(*book));
        std::printf("ok: %s: %s\n", args[0].c_str(), store::describe(summary).c_str());
        return 0;
    } catch (const store::StoreError& e) {
        std::fprintf(stderr, "qxrvch check: %s\n", e.what());
        return 1;
    }
}

} // namespace cli
