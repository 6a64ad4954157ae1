#pragma once
// Entering macro code from outside it: an event, a button, the host running a macro by name.
// An error that no procedure handles ends all macro code that is running, as the host does: it
// is shown once through the user as the host's error box, and when this macro was entered from
// inside another one (a change event raised because a handler wrote a field), the outer macro
// ends too; the code between them (the add-in's) is unwound, not asked.
//
// The boxes, OK only, titled "Microsoft Visual Basic":
//   run-time error:  "Run-time error '91':\n\nObject variable or With block variable not set"
//   refused line:    "Compile error:\n\nModule Sheet1, line 4: <reason>: <the line>"

#include <functional>
#include <string>
#include <vector>

#include "platform/vb/variant.h"

namespace vb {
class VbError;
}

namespace macro {

class CompileError;
class VBComponent;
class VBProject;

/// The title of the host's error boxes.
inline constexpr const char* kErrorBoxTitle = "Microsoft Visual Basic";

/// How macro code entered from outside ended.
enum class RunOutcome { Completed, Failed };

/// Runs `body` as macro code entered from outside (see above for what an error does).
RunOutcome runAsMacro(const std::function<void()>& body);
/// Runs the procedure `name` of `component` of `project` as macro code entered from outside.
RunOutcome runProcedure(VBProject& project, VBComponent& component, const std::string& name,
                        const std::vector<vb::Variant*>& args = {});
/// Whether macro code is running now (entered from outside and not yet ended).
bool macroRunning();

/// The prompt of the run-time error box for `error`.
std::string runTimeErrorPrompt(const vb::VbError& error);
/// The prompt of the compile error box for `error`.
std::string compileErrorPrompt(const CompileError& error);

} // namespace macro
