#include "platform/macro/parser.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/macro/lexer.h"
#include "platform/macro/procedure_scan.h"

namespace macro {

namespace {

/// Why a line is refused; caught per line and kept as a Refusal.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A line nested more deeply than the host's editor takes.
class NestingError : public SyntaxError {
public:
    using SyntaxError::SyntaxError;
};

Refusal::Kind kindOf(const std::exception& e) {
    return dynamic_cast<const NestingError*>(&e) ? Refusal::Kind::RefusedByEditor : Refusal::Kind::NotRun;
}

const std::string kTooComplex = "Expression too complex (it nests more than " + std::to_string(kMaxExpressionDepth) + " levels)";

/// Counts one level of descent into an expression for as long as it lives; parsing deeper than
/// an expression may nest stops here, before the descent itself could exhaust the stack.
class Descent {
public:
    explicit Descent(int& depth) : depth_(depth) {
        if (++depth_ > kMaxExpressionDepth) {
            --depth_;
            throw NestingError(kTooComplex);
        }
    }
    ~Descent() { --depth_; }
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;

private:
    int& depth_;
};

/// `e` with its height worked out from its parts; refused when that is more than an expression
/// may have (a long chain of operators is as deep as it is long).
ExprPtr sized(ExprPtr e) {
    int below = 0;
    if (e->left) below = std::max(below, e->left->height);
    if (e->right) below = std::max(below, e->right->height);
    for (const ExprPtr& a : e->args) below = std::max(below, a->height);
    e->height = below + 1;
    if (e->height > kMaxExpressionDepth) throw NestingError(kTooComplex);
    return e;
}

// Statements of the language that the interpreter does not run; naming them gives a clearer
// refusal than "Syntax error".
constexpr const char* kUnsupported[] = {
    "On", "For", "Next", "Do", "Loop", "While", "Wend", "With", "Select", "Case", "GoTo", "GoSub",
    "Resume", "ReDim", "Erase", "Const", "Declare", "Type", "Enum", "Open", "Close", "Print", "Static", "Event", "RaiseEvent", "Implements", "Stop", "End", "Return",
    "Property", "Public", "Private", "Global", "Friend", "Option", "DefInt", "DefStr", "Unload", "Load",
};

// Names that cannot stand where an identifier is expected.
constexpr const char* kReserved[] = {
    "And", "As", "ByRef", "ByVal", "Call", "Dim", "Else", "ElseIf", "End", "Exit", "False", "Function",
    "If", "Is", "Me", "New", "Not", "Nothing", "Or", "Set", "Sub", "Then", "True", "Let",
};

bool isWord(const Token& t, std::string_view word) { return t.kind == Token::Kind::Ident && sameName(t.text, word); }
bool isOp(const Token& t, std::string_view op) { return t.kind == Token::Kind::Op && t.text == op; }

VarKind typeNamed(const std::string& name) {
    struct Row {
        const char* name;
        VarKind kind;
    };
    static const Row rows[] = {
        {"Variant", VarKind::Variant}, {"Integer", VarKind::Integer}, {"Long", VarKind::Long},
        {"Byte", VarKind::Integer},    {"Double", VarKind::Double},   {"Single", VarKind::Double},
        {"Currency", VarKind::Double}, {"String", VarKind::String},   {"Boolean", VarKind::Boolean},
        {"Date", VarKind::Date},
    };
    for (const Row& r : rows)
        if (sameName(name, r.name)) return r.kind;
    return VarKind::Object;  // Object, and every class name
}

class LineParser {
public:
    explicit LineParser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    const Token& peek(size_t ahead = 0) const { return t_[std::min(pos_ + ahead, t_.size() - 1)]; }
    bool atEnd() const { return peek().kind == Token::Kind::End; }
    bool atStatementEnd() const { return atEnd() || isOp(peek(), ":") || isWord(peek(), "Else"); }
    Token take() {
        Token t = peek();
        if (!atEnd()) ++pos_;
        return t;
    }
    bool acceptWord(std::string_view w) {
        if (!isWord(peek(), w)) return false;
        ++pos_;
        return true;
    }
    bool acceptOp(std::string_view op) {
        if (!isOp(peek(), op)) return false;
        ++pos_;
        return true;
    }
    void expectWord(std::string_view w) {
        if (!acceptWord(w)) throw SyntaxError("Expected: " + std::string(w));
    }
    void expectOp(std::string_view op) {
        if (!acceptOp(op)) throw SyntaxError("Expected: " + std::string(op));
    }
    void expectEnd() {
        if (!atEnd()) throw SyntaxError("Expected: end of statement");
    }
    std::string identifier() {
        const Token& t = peek();
        if (t.kind != Token::Kind::Ident) throw SyntaxError("Expected: identifier");
        for (const char* r : kReserved)
            if (sameName(t.text, r)) throw SyntaxError("Expected: identifier");
        return take().text;
    }
    /// `As Type` when present; Variant otherwise.
    VarKind asType() {
        if (!acceptWord("As")) return VarKind::Variant;
        if (isWord(peek(), "New")) throw SyntaxError("As New is not supported");
        std::string name = identifier();
        while (acceptOp(".")) name += "." + identifier();
        return typeNamed(name);
    }

    // --- expressions, loosest binding first --------------------------------------------
    ExprPtr expression() {
        Descent d(depth_);
        return binaryLevel(0);
    }

    /// A chain of names, members and argument lists. In a statement without `Call`, a "(" after
    /// a blank starts the arguments instead (`FillZfmm (3)` passes the value 3).
    ExprPtr chain(bool statementStart) {
        ExprPtr e = primary();
        for (;;) {
            if (isOp(peek(), ".")) {
                take();
                auto m = std::make_unique<Expr>();
                m->kind = Expr::Kind::Member;
                m->name = memberName();
                m->left = std::move(e);
                e = sized(std::move(m));
            } else if (isOp(peek(), "(") && !(statementStart && peek().spaceBefore) &&
                       (e->kind == Expr::Kind::Name || e->kind == Expr::Kind::Member || e->kind == Expr::Kind::Apply)) {
                take();
                auto a = std::make_unique<Expr>();
                a->kind = Expr::Kind::Apply;
                a->left = std::move(e);
                a->args = argumentList(")");
                expectOp(")");
                e = sized(std::move(a));
            } else {
                return e;
            }
        }
    }

    /// Comma-separated arguments up to (not including) `closer`, or to the statement's end.
    std::vector<ExprPtr> argumentList(std::string_view closer) {
        std::vector<ExprPtr> args;
        auto done = [&] { return closer.empty() ? atStatementEnd() : isOp(peek(), closer); };
        if (done()) return args;
        for (;;) {
            if (isOp(peek(), ",")) throw SyntaxError("Omitted arguments are not supported");
            if (peek(1).kind == Token::Kind::Op && peek(1).text == ":=")
                throw SyntaxError("Named arguments are not supported");
            args.push_back(expression());
            if (!acceptOp(",")) break;
        }
        if (!done()) throw SyntaxError(closer.empty() ? "Expected: end of statement" : "Expected: " + std::string(closer));
        return args;
    }

private:
    // Members may be named like keywords (`.Value`, `.Text`, `.End`): any identifier goes.
    std::string memberName() {
        if (peek().kind != Token::Kind::Ident) throw SyntaxError("Expected: identifier");
        return take().text;
    }

    ExprPtr binaryLevel(int level) {
        // Levels, loosest first: Or, And, Not (unary), comparisons, &, + -, * /.
        static const std::vector<std::vector<std::string_view>> ops = {
            {"Or"}, {"And"}, {}, {"=", "<>", "<", ">", "<=", ">=", "Is"}, {"&"}, {"+", "-"}, {"*", "/"}};
        if (level == static_cast<int>(ops.size())) return unary();
        if (level == 2) {
            if (acceptWord("Not")) {
                Descent d(depth_);
                auto n = std::make_unique<Expr>();
                n->kind = Expr::Kind::Not;
                n->left = binaryLevel(2);
                return sized(std::move(n));
            }
            return binaryLevel(3);
        }
        ExprPtr left = binaryLevel(level + 1);
        for (;;) {
            std::string_view found;
            for (std::string_view op : ops[level]) {
                bool word = std::isalpha(static_cast<unsigned char>(op[0]));
                if (word ? isWord(peek(), op) : isOp(peek(), op)) found = op;
            }
            if (found.empty()) return left;
            take();
            auto b = std::make_unique<Expr>();
            b->kind = Expr::Kind::Binary;
            b->op = std::string(found);
            b->left = std::move(left);
            b->right = binaryLevel(level + 1);
            left = sized(std::move(b));
        }
    }

    ExprPtr unary() {
        if (acceptOp("-")) {
            Descent d(depth_);
            auto n = std::make_unique<Expr>();
            n->kind = Expr::Kind::Negate;
            n->left = unary();
            return sized(std::move(n));
        }
        if (acceptOp("+")) {
            Descent d(depth_);
            return unary();
        }
        return chain(false);
    }

    ExprPtr primary() {
        auto e = std::make_unique<Expr>();
        const Token& t = peek();
        if (t.kind == Token::Kind::Number || t.kind == Token::Kind::String) {
            e->kind = Expr::Kind::Literal;
            e->value = take().value;
        } else if (isWord(t, "True") || isWord(t, "False")) {
            e->kind = Expr::Kind::Literal;
            e->value = vb::Variant(isWord(take(), "True"));
        } else if (isWord(t, "Nothing")) {
            take();
            e->kind = Expr::Kind::Nothing;
        } else if (isOp(t, "(")) {
            take();
            e->kind = Expr::Kind::Paren;
            e->left = expression();
            expectOp(")");
            e = sized(std::move(e));
        } else if (isWord(t, "Me")) {
            e->kind = Expr::Kind::Name;
            e->name = take().text;
        } else if (t.kind == Token::Kind::Ident) {
            e->kind = Expr::Kind::Name;
            e->name = identifier();
        } else {
            throw SyntaxError(t.kind == Token::Kind::End ? "Expected: expression" : "Syntax error");
        }
        return e;
    }

    std::vector<Token> t_;
    size_t pos_ = 0;
    int depth_ = 0;  // levels of expression being parsed
};

/// A call's target and arguments from a chain: `X(a, b)` becomes target X with (a, b).
void splitCall(Stmt& s, ExprPtr chain) {
    if (chain->kind == Expr::Kind::Apply && chain->left->kind != Expr::Kind::Apply) {
        s.target = std::move(chain->left);
        s.args = std::move(chain->args);
    } else {
        s.target = std::move(chain);
    }
    if (s.target->kind != Expr::Kind::Name && s.target->kind != Expr::Kind::Member)
        throw SyntaxError("Expected: procedure or method");
}

bool assignable(const Expr& e) {
    return e.kind == Expr::Kind::Name || e.kind == Expr::Kind::Member || e.kind == Expr::Kind::Apply;
}

std::vector<VarDecl> declarations(LineParser& p, bool isPublic) {
    std::vector<VarDecl> decls;
    do {
        VarDecl d;
        d.name = p.identifier();
        if (p.acceptOp("(")) throw SyntaxError("Arrays are not supported");
        d.type = p.asType();
        d.isPublic = isPublic;
        decls.push_back(d);
    } while (p.acceptOp(","));
    p.expectEnd();
    return decls;
}

class ModuleParser {
public:
    ModuleParser(const std::string& name, const std::vector<std::string>& lines) : lines_(lines) { module_.name = name; }

    ParsedModule run() {
        joinContinuations();
        for (size_t i = 0; i < logical_.size(); ++i) {
            const Logical& l = logical_[i];
            if (isBlankOrComment(l.text)) continue;
            ProcedureSpan head = procedureHead(l.text);
            if (!head.name.empty()) {
                i = procedure(i, head);
                continue;
            }
            try {
                declaration(l.text);
            } catch (const std::exception& e) {
                if (!module_.refusal) module_.refusal = Refusal{l.line, l.text, e.what(), kindOf(e)};
            }
        }
        module_.indexProcedures();
        return std::move(module_);
    }

private:
    struct Logical {
        int line;          // first physical line, from 1
        std::string text;  // continuation lines joined
    };

    // A line ending in " _" goes on in the next one.
    void joinContinuations() {
        for (size_t i = 0; i < lines_.size(); ++i) {
            Logical l{static_cast<int>(i) + 1, lines_[i]};
            auto continues = [](const std::string& s) {
                size_t end = s.find_last_not_of(" \t");
                return end != std::string::npos && end >= 1 && s[end] == '_' && (s[end - 1] == ' ' || s[end - 1] == '\t');
            };
            while (continues(l.text) && i + 1 < lines_.size()) {
                l.text.erase(l.text.find_last_not_of(" \t"));
                l.text += " " + lines_[++i];
            }
            logical_.push_back(std::move(l));
        }
    }

    void declaration(const std::string& text) {
        LineParser p(tokenize(text));
        if (p.acceptWord("Option")) {
            if (p.acceptWord("Explicit")) {
                module_.optionExplicit = true;
            } else if (p.acceptWord("Compare")) {
                if (!p.acceptWord("Binary")) throw SyntaxError("Only Option Compare Binary is supported");
            } else {
                throw SyntaxError("Unsupported option");
            }
            p.expectEnd();
            return;
        }
        if (p.acceptWord("Attribute")) return;  // kept by exported modules; means nothing here
        bool isPublic = p.acceptWord("Public") || p.acceptWord("Global");
        if (!isPublic && !p.acceptWord("Private")) p.expectWord("Dim");
        else p.acceptWord("Dim");
        for (VarDecl& d : declarations(p, isPublic)) module_.variables.push_back(d);
    }

    // Parses the procedure whose head is logical line `i`; returns the index of its last line.
    size_t procedure(size_t i, const ProcedureSpan& span) {
        Procedure proc;
        proc.name = span.name;
        proc.headLine = logical_[i].line;
        // The procedure runs to its End line; a head before any End closes it just above.
        size_t last = logical_.size() - 1;
        bool closed = false;
        for (size_t j = i + 1; j < logical_.size(); ++j) {
            if (isProcedureEnd(logical_[j].text)) {
                last = j;
                closed = true;
                break;
            }
            if (!procedureHead(logical_[j].text).name.empty()) {
                last = j - 1;
                break;
            }
        }
        try {
            head(proc, logical_[i].text, span);
            if (!closed)
                throw SyntaxError(proc.isFunction ? "Expected: End Function" : "Expected: End Sub");
            body(proc, i + 1, last);
        } catch (const std::exception& e) {
            if (!proc.refusal) {
                size_t at = std::min(failed_ ? failedAt_ : i, logical_.size() - 1);
                proc.refusal = Refusal{logical_[at].line, logical_[at].text, e.what(), kindOf(e)};
            }
        }
        failed_ = false;
        module_.procedures.push_back(std::move(proc));
        return last;
    }

    void head(Procedure& proc, const std::string& text, const ProcedureSpan& span) {
        if (span.kind != vbext_pk_Proc) throw SyntaxError("Property procedures are not supported");
        LineParser p(tokenize(text));
        if (p.acceptWord("Private")) proc.isPublic = false;
        else p.acceptWord("Public");
        if (p.acceptWord("Static")) throw SyntaxError("Static procedures are not supported");
        proc.isFunction = p.acceptWord("Function");
        if (!proc.isFunction) p.expectWord("Sub");
        proc.name = p.identifier();
        if (p.acceptOp("(")) {
            if (!p.acceptOp(")")) {
                do proc.params.push_back(param(p));
                while (p.acceptOp(","));
                p.expectOp(")");
            }
        }
        if (proc.isFunction) proc.returnType = p.asType();
        p.expectEnd();
    }

    static Param param(LineParser& p) {
        Param prm;
        prm.optional = p.acceptWord("Optional");
        if (p.acceptWord("ByVal")) prm.byVal = true;
        else p.acceptWord("ByRef");
        if (isWord(p.peek(), "ParamArray")) throw SyntaxError("ParamArray is not supported");
        prm.name = p.identifier();
        if (p.acceptOp("(")) throw SyntaxError("Arrays are not supported");
        prm.type = p.asType();
        if (p.acceptOp("=")) {
            if (!prm.optional) throw SyntaxError("Expected: )");
            const Token& t = p.peek();
            if (t.kind != Token::Kind::Number && t.kind != Token::Kind::String && !isWord(t, "True") && !isWord(t, "False"))
                throw SyntaxError("Expected: constant");
            Token v = p.take();
            prm.defaultValue = v.kind == Token::Kind::Ident ? vb::Variant(isWord(v, "True")) : v.value;
        }
        return prm;
    }

    // The statements of logical lines [from, end): block Ifs nest through a stack.
    void body(Procedure& proc, size_t from, size_t end) {
        std::vector<Stmt> open;  // block Ifs not yet closed, innermost last
        auto target = [&]() -> std::vector<Stmt>& { return open.empty() ? proc.body : open.back().branches.back().body; };
        for (size_t i = from; i < end; ++i) {
            const Logical& l = logical_[i];
            if (isBlankOrComment(l.text)) continue;
            failed_ = true;
            failedAt_ = i;
            LineParser p(tokenize(l.text));
            if (isWord(p.peek(), "If") && blockIf(p)) {
                Stmt s;
                s.kind = Stmt::Kind::If;
                s.line = l.line;
                p.take();
                s.branches.push_back({condition(p), {}});
                p.expectEnd();
                blockDepth_ = static_cast<int>(open.size());
                enterBlock();
                open.push_back(std::move(s));
            } else if (p.acceptWord("ElseIf")) {
                if (open.empty() || !open.back().branches.back().condition) throw SyntaxError("ElseIf without block If");
                ExprPtr c = condition(p);
                p.expectEnd();
                open.back().branches.push_back({std::move(c), {}});
            } else if (isWord(p.peek(), "Else") && !isWord(p.peek(1), "If")) {
                p.take();
                if (open.empty() || !open.back().branches.back().condition) throw SyntaxError("Else without If");
                p.expectEnd();
                open.back().branches.push_back({nullptr, {}});
            } else if ((isWord(p.peek(), "End") && isWord(p.peek(1), "If")) || isWord(p.peek(), "EndIf")) {
                if (!p.acceptWord("EndIf")) {
                    p.take();
                    p.take();
                }
                p.expectEnd();
                if (open.empty()) throw SyntaxError("End If without block If");
                Stmt done = std::move(open.back());
                open.pop_back();
                target().push_back(std::move(done));
            } else {
                blockDepth_ = static_cast<int>(open.size());
                statements(p, l.line, target());
                p.expectEnd();
            }
            failed_ = false;
        }
        if (!open.empty()) {
            failed_ = true;
            failedAt_ = end;
            throw SyntaxError("Block If without End If");
        }
    }

    // `If c Then` with nothing after Then opens a block; anything after it is a one-line If.
    static bool blockIf(const LineParser& p) {
        for (size_t k = 1;; ++k) {
            const Token& t = p.peek(k);
            if (t.kind == Token::Kind::End) return false;
            if (isWord(t, "Then")) return p.peek(k + 1).kind == Token::Kind::End;
        }
    }

    static ExprPtr condition(LineParser& p) {
        ExprPtr c = p.expression();
        p.expectWord("Then");
        return c;
    }

    // One or more statements separated by ":".
    void statements(LineParser& p, int line, std::vector<Stmt>& into) {
        do {
            if (p.atEnd()) break;
            into.push_back(statement(p, line));
        } while (p.acceptOp(":"));
    }

    Stmt statement(LineParser& p, int line) {
        Stmt s;
        s.line = line;
        const Token& first = p.peek();
        if (first.kind != Token::Kind::Ident) throw SyntaxError("Syntax error");
        if (p.acceptWord("Call")) {
            s.kind = Stmt::Kind::Call;
            splitCall(s, p.chain(false));
            return s;
        }
        if (p.acceptWord("Set")) {
            s.kind = Stmt::Kind::Set;
            s.target = p.chain(false);
            if (!assignable(*s.target)) throw SyntaxError("Syntax error");
            p.expectOp("=");
            s.value = p.expression();
            return s;
        }
        if (p.acceptWord("If")) return singleLineIf(p, line);
        if (p.acceptWord("Exit")) {
            if (!p.acceptWord("Sub") && !p.acceptWord("Function")) throw SyntaxError("Expected: Sub or Function");
            s.kind = Stmt::Kind::Exit;
            return s;
        }
        if (p.acceptWord("Dim")) {
            s.kind = Stmt::Kind::Dim;
            s.decls = declarations(p, false);
            return s;
        }
        if (isWord(first, "Rem")) throw SyntaxError("Syntax error");
        for (const char* word : kUnsupported)
            if (isWord(first, word)) throw SyntaxError("Statement not supported: " + std::string(word));
        p.acceptWord("Let");
        ExprPtr chain = p.chain(true);
        if (p.acceptOp("=")) {
            if (!assignable(*chain)) throw SyntaxError("Syntax error");
            s.kind = Stmt::Kind::Let;
            s.target = std::move(chain);
            s.value = p.expression();
            return s;
        }
        s.kind = Stmt::Kind::Call;
        if (p.atStatementEnd()) {
            splitCall(s, std::move(chain));
        } else {
            if (chain->kind == Expr::Kind::Apply) throw SyntaxError("Expected: end of statement");
            splitCall(s, std::move(chain));
            s.args = p.argumentList("");
        }
        return s;
    }

    // One block deeper than `blockDepth_`, refused past the deepest the editor takes.
    void enterBlock() {
        if (blockDepth_ >= kMaxBlockDepth)
            throw NestingError("Too many nested blocks (at most " + std::to_string(kMaxBlockDepth) + ")");
        ++blockDepth_;
    }

    Stmt singleLineIf(LineParser& p, int line) {
        enterBlock();
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{blockDepth_};
        Stmt s;
        s.kind = Stmt::Kind::If;
        s.line = line;
        s.branches.push_back({condition(p), {}});
        if (p.atEnd()) throw SyntaxError("Block If inside a one-line If");
        statements(p, line, s.branches.back().body);
        if (p.acceptWord("Else")) {
            s.branches.push_back({nullptr, {}});
            statements(p, line, s.branches.back().body);
        }
        return s;
    }

    const std::vector<std::string>& lines_;
    std::vector<Logical> logical_;
    ParsedModule module_;
    int blockDepth_ = 0;    // blocks around the statement being parsed
    bool failed_ = false;   // the error came from a body line
    size_t failedAt_ = 0;   // which one
};

} // namespace

namespace {

// Names compare as `sameName` compares them: letters of the basic Latin alphabet ignore case.
std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

} // namespace

const Procedure* ParsedModule::find(std::string_view name) const {
    if (!indexed) {
        // Built by hand rather than by the parser: no index to trust.
        for (const Procedure& p : procedures)
            if (sameName(p.name, name)) return &p;
        return nullptr;
    }
    auto it = procedureIndex.find(foldedName(name));
    return it == procedureIndex.end() ? nullptr : &procedures[it->second];
}

void ParsedModule::indexProcedures() {
    procedureIndex.clear();
    for (size_t i = 0; i < procedures.size(); ++i) procedureIndex.try_emplace(foldedName(procedures[i].name), i);
    indexed = true;
}

ParsedModule parseModule(const std::string& name, const std::vector<std::string>& lines) {
    return ModuleParser(name, lines).run();
}

} // namespace macro
