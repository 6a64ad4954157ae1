// Nesting the macro language allows: expressions and blocks as deep as the host's editor
// takes run; deeper ones are refused as compile errors naming module and line before anything
// runs; calls nest until the frame limit or the machine stack left ends them in error 28.

#include <gtest/gtest.h>

#include "platform/macro/compile_error.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/parser.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/native_stack.h"
#include "support/vb_expect.h"

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

/// `depth` parentheses around 1.
std::string parens(int depth) { return repeat("(", depth) + "1" + repeat(")", depth); }
/// A sum of `terms` ones.
std::string sum(int terms) { return "1" + repeat(" + 1", terms - 1); }
/// `depth` block Ifs around `x = 1`.
std::string blockIfs(int depth) { return repeat("If True Then\r\n", depth) + "x = 1\r\n" + repeat("End If\r\n", depth); }

class NestingTest : public ::testing::Test {
protected:
    /// Runs `T` of a new module whose body is `body`, returning `x`.
    vb::Variant run(const std::string& body) {
        macro::VBComponent& m = module("Public x\r\nSub T()\r\n" + body + "\r\nEnd Sub");
        project.interpreter().call(m, "T");
        return *project.interpreter().moduleVariable(m, "x");
    }
    macro::VBComponent& module(const std::string& code) {
        return *project.addStandardModule("Module" + std::to_string(++modules_), code);
    }

    macro::VBProject project;
    int modules_ = 0;
};

TEST_F(NestingTest, ExpressionsAndBlocksUpToTheLimitsRun) {
    EXPECT_EQ(run("x = " + parens(macro::kMaxExpressionDepth - 2)).toInteger(), 1);
    EXPECT_EQ(run("x = " + sum(macro::kMaxExpressionDepth / 2)).toInteger(), macro::kMaxExpressionDepth / 2);
    EXPECT_EQ(run("x = " + repeat("-", macro::kMaxExpressionDepth - 2) + "1").toInteger(), 1);
    EXPECT_EQ(run(blockIfs(macro::kMaxBlockDepth)).toInteger(), 1);
}

TEST_F(NestingTest, DeeperNestingIsACompileErrorNamingModuleAndLineWithTheLineCut) {
    struct Case {
        const char* what;
        std::string line;
        int lineNumber;  // in the module: its head is line 2
        const char* reason;
    };
    const Case cases[] = {
        {"2,000 nested parentheses", "x = " + parens(2000), 3, "Expression too complex"},
        {"a sum of 20,000 terms", "x = " + sum(20000), 3, "Expression too complex"},
        {"20,000 minus signs", "x = " + repeat("-", 20000) + "1", 3, "Expression too complex"},
        {"20,000 Nots", "x = " + repeat("Not ", 20000) + "True", 3, "Expression too complex"},
        {"a call's arguments nested", "x = " + repeat("Len(", 5000) + "1" + repeat(")", 5000), 3, "Expression too complex"},
        {"20,000 block Ifs", blockIfs(20000), 3 + macro::kMaxBlockDepth, "Too many nested blocks"},
        {"20,000 one-line Ifs", repeat("If True Then ", 20000) + "x = 1", 3, "Too many nested blocks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        macro::VBComponent& m = module("Public x\r\nSub T()\r\n" + c.line + "\r\nEnd Sub\r\nSub U()\r\nx = 2\r\nEnd Sub");
        try {
            project.interpreter().call(m, "T");
            ADD_FAILURE() << "not refused";
        } catch (const macro::CompileError& e) {
            EXPECT_EQ(e.module(), m.name());
            EXPECT_EQ(e.line(), c.lineNumber);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
            EXPECT_LT(std::string(e.what()).size(), 400u) << "the message quotes a readable part of the line";
        }
        EXPECT_TRUE(project.interpreter().moduleVariable(m, "x")->isEmpty()) << "nothing of it ran";
        project.interpreter().call(m, "U");
        EXPECT_EQ(project.interpreter().moduleVariable(m, "x")->toInteger(), 2) << "the module's other procedures run";
        const macro::Procedure* refused = project.interpreter().parsed(m)->find("T");
        ASSERT_TRUE(refused && refused->refusal);
        EXPECT_EQ(refused->refusal->kind, macro::Refusal::Kind::RefusedByEditor);
    }
}

TEST_F(NestingTest, LinesTheInterpreterOnlyDoesNotRunAreNotTheEditorsRefusals) {
    macro::VBComponent& m = module("Sub T()\r\nFor i = 1 To 3\r\nEnd Sub");
    const macro::Procedure* p = project.interpreter().parsed(m)->find("T");
    ASSERT_TRUE(p && p->refusal);
    EXPECT_EQ(p->refusal->kind, macro::Refusal::Kind::NotRun);
}

// A chain of calls as deep as the add-in's nested change events make for a long paste.
TEST_F(NestingTest, CallsNestThousandsDeepOnTheSessionsStack) {
    macro::VBComponent& m = module("Public x\r\nSub R(ByVal n As Long)\r\nIf n > 0 Then R n - 1 Else x = 7\r\nEnd Sub");
    vb::Variant depth(int32_t{4500});
    vb::runWithStack(vb::kSessionStackBytes, [&] { project.interpreter().call(m, "R", {&depth}); });
    EXPECT_EQ(project.interpreter().moduleVariable(m, "x")->toInteger(), 7);
    // Beyond: the frame limit, or on a sanitizer's larger frames the stack left, ends it. (Such a
    // build checks no memory after an exception thrown more than 64 MB deep: keep it shallower.)
    vb::Variant tooDeep(int32_t{50000});
    vb::runWithStack(std::size_t{48} << 20, [&] { EXPECT_VB_ERROR(project.interpreter().call(m, "R", {&tooDeep}), 28); });
}

// On a thread with little stack the limit is the stack that is left, not the frame count.
TEST_F(NestingTest, ASmallStackEndsInOutOfStackSpaceNotACrash) {
    macro::VBComponent& m = module("Sub R(ByVal n As Long)\r\nR n + 1\r\nEnd Sub");
    vb::Variant start(int32_t{0});
    for (std::size_t stack : {std::size_t{2} << 20, std::size_t{3} << 20}) {
        vb::runWithStack(stack, [&] { EXPECT_VB_ERROR(project.interpreter().call(m, "R", {&start}), 28); });
    }
}

TEST(NativeStack, WorkRunsOnAStackOfTheAskedSizeAndItsErrorsComeBack) {
    std::size_t left = 0;
    vb::runWithStack(std::size_t{64} << 20, [&] { left = vb::stackLeft(); });
    EXPECT_GT(left, std::size_t{60} << 20);
    EXPECT_LT(left, std::size_t{64} << 20);
    EXPECT_THROW(vb::runWithStack(std::size_t{1} << 20, [] { throw std::runtime_error("x"); }), std::runtime_error);
}

} // namespace
