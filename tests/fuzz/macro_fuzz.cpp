// Macro text from outside, as a standard module of a workbook in a host: each procedure in it is
// run as a macro, as a button or the host's Run would start it. Whatever the text, a line the
// interpreter will not run is refused as a compile error and a failing statement ends in the
// host's run-time error box; nothing else may come out.

#include <memory>
#include <string>

#include "fuzz_support.h"
#include "platform/host/application.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/syntax.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/vb/user.h"

namespace {

/// A person who takes the first button of every box and cancels every other dialog.
class FirstButtonUser : public vb::User {
public:
    vb::MsgResult msgBox(const vb::MsgBoxRequest& request) override {
        return vb::offeredResults(request.buttons).front();
    }
    std::optional<std::string> inputBox(const vb::InputBoxRequest&) override { return std::nullopt; }
    bool printDialog(const std::string&) override { return false; }
    std::optional<std::string> fileOpenDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
    void modalLoop(const std::string& formName, const std::function<bool()>&) override {
        qxfuzz::fault("macro code of a plain workbook shows no modal form", formName);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(qxfuzz::asText(data, size));
    FirstButtonUser person;
    vb::UserScope atTheKeyboard(person);
    host::Application app;
    std::shared_ptr<host::Workbook> book = app.Workbooks().Add();
    std::shared_ptr<macro::VBProject> project = macro::attachProject(*book);
    std::shared_ptr<macro::VBComponent> module = project->addStandardModule("Module1", text);
    std::shared_ptr<const macro::ParsedModule> parsed = project->interpreter().parsed(*module);
    for (const macro::Procedure& procedure : parsed->procedures)
        macro::run(*book, "Module1." + procedure.name);
    return 0;
}
