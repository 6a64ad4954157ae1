#pragma once
// Runs the procedures of one macro project and keeps its module variables. Calls from a module
// resolve in that module, then among the public procedures of the standard modules; names
// beyond the code (controls, host objects) come from the project's bindings.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/vb/variant.h"

namespace macro {

class VBComponent;
class VBProject;
struct ParsedModule;

class Interpreter {
public:
    explicit Interpreter(VBProject& project);
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    /// The parse of the component's code, made again after the code changed. The module's
    /// variables keep their values across edits; newly declared ones start out empty.
    std::shared_ptr<const ParsedModule> parsed(VBComponent& component);
    /// Whether the component has a procedure of that name (case ignored).
    bool hasProcedure(VBComponent& component, std::string_view name);
    /// The standard module whose public procedure is `name`, or null.
    std::shared_ptr<VBComponent> publicProcedureModule(std::string_view name);

    /// Runs the procedure `name` of `component`; `args` are passed by reference. Returns a
    /// function's result (Empty for a sub). Run-time errors come out as vb::VbError, lines the
    /// interpreter will not run as CompileError; error 35 when there is no such procedure.
    vb::Variant call(VBComponent& component, std::string_view name, const std::vector<vb::Variant*>& args = {});

    /// A variable declared at module level, for the platform and tests; null when none.
    vb::Variant* moduleVariable(VBComponent& component, std::string_view name);

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace macro
