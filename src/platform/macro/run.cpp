#include "platform/macro/run.h"

#include "platform/macro/compile_error.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/error.h"
#include "platform/vb/user.h"

namespace macro {

namespace {

/// Macro code entered from outside and still running, innermost last.
int entered = 0;

/// Unwinds the code between an inner macro whose error was shown and the outermost macro.
/// Not a std::exception, so that no handler of the code in between takes it for its own.
struct MacroEnded {};

void showError(const std::string& prompt) { vb::currentUser().msgBox({prompt, vb::mb::OKOnly, kErrorBoxTitle}); }

} // namespace

std::string runTimeErrorPrompt(const vb::VbError& error) {
    return "Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.description();
}

std::string compileErrorPrompt(const CompileError& error) { return std::string("Compile error:\n\n") + error.what(); }

bool macroRunning() { return entered > 0; }

RunOutcome runAsMacro(const std::function<void()>& body) {
    ++entered;
    struct Leave {
        ~Leave() { --entered; }
    } leave;
    const bool nested = entered > 1;
    try {
        body();
        return RunOutcome::Completed;
    } catch (const MacroEnded&) {
        if (nested) throw;
        return RunOutcome::Failed;
    } catch (const vb::VbError& e) {
        showError(runTimeErrorPrompt(e));
    } catch (const CompileError& e) {
        showError(compileErrorPrompt(e));
    }
    if (nested) throw MacroEnded{};
    return RunOutcome::Failed;
}

RunOutcome runProcedure(VBProject& project, VBComponent& component, const std::string& name,
                        const std::vector<vb::Variant*>& args) {
    return runAsMacro([&] { project.interpreter().call(component, name, args); });
}

} // namespace macro
