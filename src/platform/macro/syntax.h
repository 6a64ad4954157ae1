#pragma once
// The parsed form of a module: declarations, procedures and their statements, in the subset of
// the macro language the interpreter runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/vb/variant.h"

namespace macro {

/// The declared type of a variable or parameter; every class name is `Object`.
enum class VarKind { Variant, Integer, Long, Double, String, Boolean, Date, Object };

/// How deeply an expression may nest (each parenthesis, operator, member and argument list is
/// a level) and how deeply block statements may nest inside one another. Lines beyond them are
/// refused as the host's editor refuses them, long before running them could exhaust the stack.
inline constexpr int kMaxExpressionDepth = 128;
inline constexpr int kMaxBlockDepth = 128;

struct Expr {
    enum class Kind {
        Literal,  // value
        Nothing,
        Name,     // name
        Member,   // left.name
        Apply,    // left(args): a call, or the default member with arguments
        Paren,    // (left): a value, never a reference
        Not,      // Not left
        Negate,   // -left
        Binary,   // left op right
    };
    Kind kind = Kind::Literal;
    vb::Variant value;
    std::string name;
    std::string op;  // "=", "<>", "<", ">", "<=", ">=", "Is", "&", "+", "-", "*", "/", "And", "Or"
    std::unique_ptr<Expr> left, right;
    std::vector<std::unique_ptr<Expr>> args;
    int height = 1;  // levels of this expression, itself included
};
using ExprPtr = std::unique_ptr<Expr>;

struct VarDecl {
    std::string name;
    VarKind type = VarKind::Variant;
    bool isPublic = false;
};

struct Stmt {
    enum class Kind {
        Call,  // target args
        Let,   // target = value
        Set,   // Set target = value
        If,    // branches
        Exit,  // Exit Sub / Exit Function
        Dim,   // decls
    };
    struct Branch {
        ExprPtr condition;  // null for Else
        std::vector<Stmt> body;
    };
    Kind kind = Kind::Call;
    int line = 0;
    ExprPtr target;
    std::vector<ExprPtr> args;
    ExprPtr value;
    std::vector<Branch> branches;
    std::vector<VarDecl> decls;
};

struct Param {
    std::string name;
    bool byVal = false;
    bool optional = false;
    VarKind type = VarKind::Variant;
    vb::Variant defaultValue;
};

/// A line the interpreter will not run, kept until the code that holds it is entered.
struct Refusal {
    /// Whether the host's editor itself refuses the line (it nests too deeply), or only this
    /// interpreter does not run it.
    enum class Kind { NotRun, RefusedByEditor };
    int line = 0;
    std::string text;
    std::string reason;
    Kind kind = Kind::NotRun;
};

struct Procedure {
    std::string name;
    bool isPublic = true;
    bool isFunction = false;
    VarKind returnType = VarKind::Variant;
    std::vector<Param> params;
    std::vector<Stmt> body;
    int headLine = 0;
    std::optional<Refusal> refusal;
};

struct ParsedModule {
    std::string name;
    bool optionExplicit = false;
    std::vector<VarDecl> variables;
    std::vector<Procedure> procedures;
    /// A line of the declarations the interpreter will not run: refused for every procedure.
    std::optional<Refusal> refusal;

    /// Positions in `procedures` by name in lower case, the first of a name only; made once
    /// the procedures are all there, since every event looks its procedure up several times.
    std::unordered_map<std::string, size_t> procedureIndex;
    bool indexed = false;

    /// The procedure of that name (case ignored), or null.
    const Procedure* find(std::string_view name) const;
    /// Fills `procedureIndex` from `procedures`.
    void indexProcedures();
};

} // namespace macro
