#include "platform/macro/interpreter.h"

#include <cctype>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/macro/bindings.h"
#include "platform/macro/builtins.h"
#include "platform/macro/code_module.h"
#include "platform/macro/compile_error.h"
#include "platform/macro/operators.h"
#include "platform/macro/parsed_modules.h"
#include "platform/macro/parser.h"
#include "platform/macro/procedure_scan.h"
#include "platform/macro/syntax.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/error.h"
#include "platform/vb/native_stack.h"
#include "platform/vb/object.h"

namespace macro {

namespace {

// Deep enough for the nested change events the add-in relies on (a pasted text of 2,000
// characters that its change procedure takes apart one character at a time nests two calls a
// character), shallow enough that a handler that keeps changing its own field ends soon in the
// runtime's error.
constexpr int kMaxDepth = 10000;

struct NameLess {
    bool operator()(const std::string& a, const std::string& b) const {
        size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) {
            int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};

struct Slot {
    vb::Variant value;
    VarKind type = VarKind::Variant;
};

/// A variable as code reaches it: where its value lives and what type it was declared with.
struct Ref {
    vb::Variant* value = nullptr;
    VarKind type = VarKind::Variant;
};

struct ModuleVariable {
    Slot slot;
    bool isPublic = false;
};

struct ModuleState {
    std::weak_ptr<VBComponent> component;
    uint64_t revision = UINT64_MAX;
    std::shared_ptr<const ParsedModule> parsed;
    std::map<std::string, ModuleVariable, NameLess> variables;
};

/// An argument on its way into a call: a reference to the caller's variable, or a temporary
/// that holds the value of an expression.
struct Arg {
    Ref ref;
    bool temporary = false;
};

struct Frame {
    std::shared_ptr<VBComponent> component;
    ModuleState* module = nullptr;
    std::shared_ptr<const ParsedModule> parsed;  // keeps `proc` alive while the code is edited
    const Procedure* proc = nullptr;
    std::deque<Slot> owned;
    std::map<std::string, Ref, NameLess> locals;
    Slot result;
    int line = 0;  // the statement running, for errors that name it
};

enum class Flow { Next, Exit };

} // namespace

struct Interpreter::State {
    explicit State(VBProject& p) : project(p) {}

    VBProject& project;
    std::map<const VBComponent*, ModuleState> modules;
    int depth = 0;

    // --- modules ------------------------------------------------------------------------

    ModuleState& module(const std::shared_ptr<VBComponent>& component) {
        ModuleState& m = modules[component.get()];
        if (m.component.lock() != component) m = ModuleState{component, UINT64_MAX, nullptr, {}};
        if (m.revision != component->code().revision()) {
            m.parsed = parsedModule(component->name(), component->code().lines());
            m.revision = component->code().revision();
            for (const VarDecl& d : m.parsed->variables) {
                auto [it, added] = m.variables.try_emplace(d.name);
                it->second.isPublic = d.isPublic;
                if (added || it->second.slot.type != d.type) it->second.slot = Slot{initialValue(d.type), d.type};
            }
        }
        return m;
    }

    std::shared_ptr<VBComponent> shared(VBComponent& component) {
        for (const auto& c : project.components())
            if (c.get() == &component) return c;
        // A component that is not (or no longer) in the project still runs on its own.
        return std::shared_ptr<VBComponent>(std::shared_ptr<VBComponent>(), &component);
    }

    /// (module, procedure) of the public procedure `name` in the standard modules.
    std::pair<std::shared_ptr<VBComponent>, const Procedure*> publicProcedure(std::string_view name) {
        for (const auto& c : project.standardModules()) {
            ModuleState& m = module(c);
            const Procedure* p = m.parsed->find(name);
            if (p && p->isPublic) return {c, p};
        }
        return {nullptr, nullptr};
    }

    // --- errors -------------------------------------------------------------------------

    [[noreturn]] void refuse(const Frame& f, int line, const std::string& reason) {
        const auto& lines = f.component->code().lines();
        std::string text = line >= 1 && line <= static_cast<int>(lines.size()) ? lines[line - 1] : std::string();
        throw CompileError(f.component->name(), line, text, reason);
    }

    // --- names --------------------------------------------------------------------------

    std::optional<Ref> variable(Frame& f, const std::string& name) {
        if (auto it = f.locals.find(name); it != f.locals.end()) return it->second;
        if (f.proc->isFunction && sameName(f.proc->name, name)) return Ref{&f.result.value, f.result.type};
        if (auto it = f.module->variables.find(name); it != f.module->variables.end())
            return Ref{&it->second.slot.value, it->second.slot.type};
        for (const auto& c : project.standardModules()) {
            if (c == f.component) continue;
            ModuleState& m = module(c);
            auto it = m.variables.find(name);
            if (it != m.variables.end() && it->second.isPublic) return Ref{&it->second.slot.value, it->second.slot.type};
        }
        return std::nullopt;
    }

    std::shared_ptr<vb::Object> moduleObject(Frame& f, const std::string& name) {
        return project.bindings().moduleObject(*f.component, name);
    }

    Ref implicitVariable(Frame& f, const std::string& name) {
        if (f.parsed->optionExplicit) refuse(f, f.line, "Variable not defined");
        f.owned.push_back(Slot{});
        Ref r{&f.owned.back().value, VarKind::Variant};
        f.locals[name] = r;
        return r;
    }

    /// Whether a call of `name` from this frame finds something to call.
    bool callable(Frame& f, const std::string& name) {
        return variable(f, name) || f.parsed->find(name) || moduleObject(f, name) || publicProcedure(name).second ||
               findBuiltin(name) || project.bindings().globalObject(name);
    }

    // --- values -------------------------------------------------------------------------

    vb::Variant invokeMember(const std::shared_ptr<vb::Object>& object, std::string_view member, vb::CallKind kind,
                             const std::vector<vb::Variant*>& args) {
        return project.bindings().invokeMember(*object, member, kind, args);
    }

    /// The value an object stands for where a plain value is needed: its default member.
    vb::Variant plain(vb::Variant v) {
        for (int guard = 0; v.isObject() && guard < 8; ++guard) v = invokeMember(v.toObject(), "", vb::CallKind::Get, {});
        if (v.isObject()) vb::raise(vb::Err::TypeMismatch);
        return v;
    }

    std::shared_ptr<vb::Object> object(Frame& f, const Expr& e) {
        vb::Variant v = eval(f, e);
        if (!v.isObject()) vb::raise(vb::Err::ObjectRequired);
        return v.toObject();
    }

    std::vector<Arg> args(Frame& f, const std::vector<ExprPtr>& exprs, std::deque<vb::Variant>& temps) {
        std::vector<Arg> out;
        for (const ExprPtr& e : exprs) {
            if (e->kind == Expr::Kind::Name)
                if (std::optional<Ref> r = variable(f, e->name)) {
                    out.push_back({*r, false});
                    continue;
                }
            temps.push_back(eval(f, *e));
            out.push_back({Ref{&temps.back(), VarKind::Variant}, true});
        }
        return out;
    }

    static std::vector<vb::Variant*> pointers(const std::vector<Arg>& args) {
        std::vector<vb::Variant*> out;
        for (const Arg& a : args) out.push_back(a.ref.value);
        return out;
    }

    vb::Variant eval(Frame& f, const Expr& e) {
        switch (e.kind) {
        case Expr::Kind::Literal: return e.value;
        case Expr::Kind::Nothing: return nothing();
        case Expr::Kind::Name: return callName(f, e.name, {}, vb::CallKind::Get, false);
        case Expr::Kind::Member: return invokeMember(object(f, *e.left), e.name, vb::CallKind::Get, {});
        case Expr::Kind::Apply: return apply(f, *e.left, e.args, vb::CallKind::Get);
        case Expr::Kind::Paren: return eval(f, *e.left);
        case Expr::Kind::Not: return logicalNot(plain(eval(f, *e.left)));
        case Expr::Kind::Negate: return negate(plain(eval(f, *e.left)));
        case Expr::Kind::Binary: {
            vb::Variant a = eval(f, *e.left);
            vb::Variant b = eval(f, *e.right);
            if (e.op == "Is") {
                if (!a.isObject() || !b.isObject()) vb::raise(vb::Err::ObjectRequired);
                return vb::Variant(a.sameAs(b));
            }
            return binaryOperator(e.op, plain(a), plain(b));
        }
        }
        return {};
    }

    /// `target(args)` read or called: a procedure or function, a member, or a default member.
    vb::Variant apply(Frame& f, const Expr& target, const std::vector<ExprPtr>& argExprs, vb::CallKind kind) {
        if (target.kind == Expr::Kind::Name) return callName(f, target.name, argExprs, kind, true);
        std::deque<vb::Variant> temps;
        if (target.kind == Expr::Kind::Member) {
            std::shared_ptr<vb::Object> o = object(f, *target.left);
            return invokeMember(o, target.name, kind, pointers(args(f, argExprs, temps)));
        }
        std::shared_ptr<vb::Object> o = object(f, target);
        return invokeMember(o, "", kind, pointers(args(f, argExprs, temps)));
    }

    /// A name read, or called with arguments, from this frame, in the order names resolve.
    vb::Variant callName(Frame& f, const std::string& name, const std::vector<ExprPtr>& argExprs, vb::CallKind kind,
                         bool withArgs) {
        std::deque<vb::Variant> temps;
        auto onObject = [&](const vb::Variant& v) {
            if (!withArgs) return v;
            if (!v.isObject()) vb::raise(vb::Err::TypeMismatch);  // no arrays in this language
            return invokeMember(v.toObject(), "", kind, pointers(args(f, argExprs, temps)));
        };
        if (std::optional<Ref> r = variable(f, name)) return onObject(*r->value);
        if (const Procedure* p = f.parsed->find(name))
            return callProcedure(f.component, *f.module, f.parsed, *p, args(f, argExprs, temps));
        if (auto o = moduleObject(f, name)) return onObject(vb::Variant(o));
        if (auto [c, p] = publicProcedure(name); p) {
            ModuleState& m = module(c);
            return callProcedure(c, m, m.parsed, *p, args(f, argExprs, temps));
        }
        if (const Builtin* b = findBuiltin(name)) {
            if (argExprs.size() < b->minArgs || argExprs.size() > b->maxArgs)
                refuse(f, f.line, "Wrong number of arguments");
            std::vector<vb::Variant> values;
            for (const ExprPtr& e : argExprs) values.push_back(eval(f, *e));
            // CreateObject and GetObject take texts; the others plain values.
            for (vb::Variant& v : values) v = plain(v);
            return b->call(values);
        }
        if (auto o = project.bindings().globalObject(name)) return onObject(vb::Variant(o));
        if (!withArgs && kind == vb::CallKind::Get) return *implicitVariable(f, name).value;
        refuse(f, f.line, "Sub or Function not defined");
    }

    // --- assignment ---------------------------------------------------------------------

    void let(Ref r, const vb::Variant& value) {
        if (r.type == VarKind::Object) {
            // An object variable assigned without Set: its default member takes the value.
            vb::Variant v = plain(value);
            invokeMember(r.value->toObject(), "", vb::CallKind::Let, {&v});
            return;
        }
        *r.value = coerce(plain(value), r.type);
    }

    void assign(Frame& f, const Stmt& s) {
        const Expr& t = *s.target;
        bool isSet = s.kind == Stmt::Kind::Set;
        vb::Variant value = eval(f, *s.value);
        if (isSet && !value.isObject()) vb::raise(vb::Err::ObjectRequired);
        vb::CallKind kind = isSet ? vb::CallKind::Set : vb::CallKind::Let;
        if (t.kind == Expr::Kind::Name) {
            std::optional<Ref> r = variable(f, t.name);
            if (!r) {
                if (auto o = moduleObject(f, t.name); o && !isSet) {
                    vb::Variant v = plain(value);
                    invokeMember(o, "", vb::CallKind::Let, {&v});
                    return;
                }
                r = implicitVariable(f, t.name);
            }
            if (!isSet) return let(*r, value);
            if (r->type != VarKind::Object && r->type != VarKind::Variant) vb::raise(vb::Err::TypeMismatch);
            *r->value = value;
            return;
        }
        if (!isSet) value = plain(value);
        std::deque<vb::Variant> temps;
        if (t.kind == Expr::Kind::Member) {
            invokeMember(object(f, *t.left), t.name, kind, {&value});
            return;
        }
        // target(args) = value: a member or default member with arguments.
        const Expr& inner = *t.left;
        std::shared_ptr<vb::Object> o;
        std::string member;
        if (inner.kind == Expr::Kind::Member) {
            o = object(f, *inner.left);
            member = inner.name;
        } else {
            o = object(f, inner);
        }
        std::vector<vb::Variant*> ptrs = pointers(args(f, t.args, temps));
        ptrs.push_back(&value);
        invokeMember(o, member, kind, ptrs);
    }

    // --- statements ---------------------------------------------------------------------

    Flow run(Frame& f, const std::vector<Stmt>& body) {
        for (const Stmt& s : body) {
            f.line = s.line;
            switch (s.kind) {
            case Stmt::Kind::Call:
                if (s.target->kind == Expr::Kind::Name) {
                    callName(f, s.target->name, s.args, vb::CallKind::Method, true);
                } else {
                    std::deque<vb::Variant> temps;
                    std::shared_ptr<vb::Object> o = object(f, *s.target->left);
                    invokeMember(o, s.target->name, vb::CallKind::Method, pointers(args(f, s.args, temps)));
                }
                break;
            case Stmt::Kind::Let:
            case Stmt::Kind::Set: assign(f, s); break;
            case Stmt::Kind::If:
                for (const Stmt::Branch& b : s.branches) {
                    if (b.condition) {
                        f.line = s.line;
                        vb::Variant c = plain(eval(f, *b.condition));
                        if (c.isNull() || !c.toBool()) continue;
                    }
                    if (run(f, b.body) == Flow::Exit) return Flow::Exit;
                    break;
                }
                break;
            case Stmt::Kind::Exit: return Flow::Exit;
            case Stmt::Kind::Dim: break;  // made when the procedure was entered
            }
        }
        return Flow::Next;
    }

    // Every name a statement calls must be found before the procedure runs, as the host
    // compiles a procedure before it runs it.
    void checkCalls(Frame& f, const std::vector<Stmt>& body) {
        for (const Stmt& s : body) {
            f.line = s.line;
            if (s.kind == Stmt::Kind::Call && s.target->kind == Expr::Kind::Name && !callable(f, s.target->name))
                refuse(f, s.line, "Sub or Function not defined");
            for (const Stmt::Branch& b : s.branches) checkCalls(f, b.body);
        }
    }

    void declareLocals(Frame& f, const std::vector<Stmt>& body) {
        for (const Stmt& s : body) {
            for (const VarDecl& d : s.decls)
                if (!f.locals.count(d.name)) {
                    f.owned.push_back(Slot{initialValue(d.type), d.type});
                    f.locals[d.name] = Ref{&f.owned.back().value, d.type};
                }
            for (const Stmt::Branch& b : s.branches) declareLocals(f, b.body);
        }
    }

    vb::Variant callProcedure(const std::shared_ptr<VBComponent>& component, ModuleState& m,
                              std::shared_ptr<const ParsedModule> parsed, const Procedure& proc, std::vector<Arg> args) {
        Frame f;
        f.component = component;
        f.module = &m;
        f.parsed = std::move(parsed);
        f.proc = &proc;
        f.line = proc.headLine;
        if (f.parsed->refusal) throw CompileError(component->name(), f.parsed->refusal->line, f.parsed->refusal->text, f.parsed->refusal->reason);
        if (proc.refusal) throw CompileError(component->name(), proc.refusal->line, proc.refusal->text, proc.refusal->reason);
        if (args.size() > proc.params.size())
            throw vb::VbError(450, "Wrong number of arguments or invalid property assignment");
        for (size_t i = 0; i < proc.params.size(); ++i) {
            const Param& p = proc.params[i];
            if (i >= args.size()) {
                if (!p.optional) vb::raise(vb::Err::ArgumentNotOptional);
                vb::Variant v = p.defaultValue.isEmpty() ? initialValue(p.type) : coerce(p.defaultValue, p.type);
                f.owned.push_back(Slot{v, p.type});
                f.locals[p.name] = Ref{&f.owned.back().value, p.type};
                continue;
            }
            Arg& a = args[i];
            if (p.byVal || a.temporary) {
                const vb::Variant& given = *a.ref.value;
                vb::Variant v = p.type == VarKind::Object || p.type == VarKind::Variant ? given : coerce(plain(given), p.type);
                if (p.type == VarKind::Object && !v.isObject()) vb::raise(vb::Err::TypeMismatch);
                if (a.temporary && !p.byVal) {
                    // A by-reference parameter given an expression works on the temporary.
                    *a.ref.value = v;
                    f.locals[p.name] = Ref{a.ref.value, p.type};
                } else {
                    f.owned.push_back(Slot{v, p.type});
                    f.locals[p.name] = Ref{&f.owned.back().value, p.type};
                }
            } else {
                f.locals[p.name] = Ref{a.ref.value, p.type == VarKind::Variant ? a.ref.type : p.type};
            }
        }
        f.result = Slot{initialValue(proc.returnType), proc.returnType};
        declareLocals(f, proc.body);
        checkCalls(f, proc.body);
        if (depth >= kMaxDepth) vb::raise(vb::Err::OutOfStackSpace);
        vb::checkStackLeft();
        ++depth;
        struct Unwind {
            int& d;
            ~Unwind() { --d; }
        } unwind{depth};
        run(f, proc.body);
        return f.result.value;
    }
};

Interpreter::Interpreter(VBProject& project) : state_(std::make_unique<State>(project)) {}

Interpreter::~Interpreter() = default;

std::shared_ptr<const ParsedModule> Interpreter::parsed(VBComponent& component) {
    return state_->module(state_->shared(component)).parsed;
}

bool Interpreter::hasProcedure(VBComponent& component, std::string_view name) {
    return parsed(component)->find(name) != nullptr;
}

std::shared_ptr<VBComponent> Interpreter::publicProcedureModule(std::string_view name) {
    return state_->publicProcedure(name).first;
}

vb::Variant Interpreter::call(VBComponent& component, std::string_view name, const std::vector<vb::Variant*>& args) {
    std::shared_ptr<VBComponent> c = state_->shared(component);
    ModuleState& m = state_->module(c);
    std::shared_ptr<const ParsedModule> parsed = m.parsed;
    const Procedure* p = parsed->find(name);
    if (!p) throw vb::VbError(35, "Sub or Function not defined");
    std::vector<Arg> given;
    for (vb::Variant* v : args) given.push_back({Ref{v, VarKind::Variant}, false});
    return state_->callProcedure(c, m, parsed, *p, std::move(given));
}

vb::Variant* Interpreter::moduleVariable(VBComponent& component, std::string_view name) {
    ModuleState& m = state_->module(state_->shared(component));
    auto it = m.variables.find(std::string(name));
    return it == m.variables.end() ? nullptr : &it->second.slot.value;
}

} // namespace macro
