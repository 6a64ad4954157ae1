/*
 * Runs small pieces of macro source through the interpreter and checks what they did by the calls
 * that a recorder object received. Source goes into a module of a project, the interpreter enters
 * a procedure by name, and each member call on `Obj` lands in the recorder's list in order. Two
 * kinds of failure are told apart: source that is refused throws a CompileError when its procedure
 * is entered, before any line of it runs, while errors met during a run carry a run-time error
 * number. Sheet controls come from a bindings object that answers document modules only.
 */
#include "platform/macro/interpreter.h"

#include <gtest/gtest.h>

#include "platform/com/class_factory.h"
#include "platform/com/class_registry.h"
#include "platform/macro/bindings.h"
#include "platform/macro/code_module.h"
#include "platform/macro/compile_error.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/return_holders.h"
#include "support/vb_expect.h"
#include "recorder.h"
#include "template_fixtures.h"

namespace {

using qxtest::Recorder;

// The controls of Sheet1, as the host glue would give them to the sheet's module.
class SheetBindings : public macro::Bindings {
public:
    std::shared_ptr<vb::Object> moduleObject(macro::VBComponent& module, std::string_view name) override {
        // Standard modules get null for every name, so there a control's name is just an ordinary
        // identifier.
        if (!module.isDocument()) return nullptr;
        auto it = controls.find(std::string(name));
        return it == controls.end() ? nullptr : it->second;
    }
    // Filled by the test itself; names are matched exactly as stored.
    std::map<std::string, std::shared_ptr<vb::Object>> controls;
};

class InterpreterTest : public ::testing::Test {
protected:
    InterpreterTest() {
        project.setSheetCodeNames([] { return std::vector<std::string>{"Sheet1"}; });
        project.setBindings(bindings);
    }

    /// A new standard module holding `code`, with its `Obj` set to the recorder.
    macro::VBComponent& module(const std::string& code) {
        auto m = project.addStandardModule("Module" + std::to_string(++modules_), "Public Obj As Object\r\n" + code);
        *project.interpreter().moduleVariable(*m, "Obj") = vb::Variant(std::static_pointer_cast<vb::Object>(obj));
        // The reference outlives the local pointer because the project holds the module as well.
        return *m;
    }
    /// Runs `lines` as the body of a sub in a new module.
    void runBody(const std::string& lines) {
        macro::VBComponent& m = module("Sub T()\r\n" + lines + "\r\nEnd Sub");
        project.interpreter().call(m, "T");
    }
    macro::VBComponent& sheet() { return *project.component("Sheet1"); }
    // Arguments go in as pointers, so a procedure can write back into the caller's variants.
    vb::Variant call(macro::VBComponent& m, const std::string& proc, std::vector<vb::Variant*> args = {}) {
        return project.interpreter().call(m, proc, args);
    }

    macro::VBProject project;
    std::shared_ptr<SheetBindings> bindings = std::make_shared<SheetBindings>();
    std::shared_ptr<Recorder> obj = std::make_shared<Recorder>();
    int modules_ = 0;
};

TEST_F(InterpreterTest, AcceptedLinesRunAsWritten) {
    struct Case {
        const char* lines;
        std::vector<std::string> calls;
    };
    // Some results hang on a rule of the language: -2 + 3 * 2 is 4 because the product comes
    // first, 7 / 2 is 3.5 as the slash never truncates, and CInt(2.5) is 2 because halves round to
    // the even number. CStr(5) & Len of a two-character text gives "52", so Len counts characters,
    // not bytes. Member names are recorded as the source spells them, hence m() for obj.m.
    const Case cases[] = {
        {"Call Obj.M(\"a\")", {"M(\"a\")"}},
        {"Call Obj.M (\"a\") ", {"M(\"a\")"}},
        {"Obj.M \"a\", 1", {"M(\"a\", 1)"}},
        {"Obj.M (2)", {"M(2)"}},
        {"Obj.M", {"M()"}},
        {"obj.m", {"m()"}},
        {"Obj.P = 5", {"P = 5"}},
        {"Obj.P = \"a\" & \"b\" & 3", {"P = \"ab3\""}},
        {"Obj.M -2 + 3 * 2, 7 / 2", {"M(4, 3.5)"}},
        {"Obj.M \"a\" = \"a\", 1 <> 1, 2 >= 3, \"b\" < \"c\"", {"M(True, False, False, True)"}},
        {"Obj.M Not False, True And False, True Or False", {"M(True, False, True)"}},
        {"Obj.M \"say \"\"hi\"\"\", &H10", {"M(\"say \"hi\"\", 16)"}},
        {"Obj.M Obj Is Obj, Obj Is Nothing", {"M(True, False)"}},
        {"If 1 = 1 Then Obj.Yes", {"Yes()"}},
        {"If 1 = 2 Then Obj.Yes Else Obj.No", {"No()"}},
        {"If 1 = 1 Then Obj.A: Obj.B", {"A()", "B()"}},
        {"If 1 = 2 Then\r\nObj.A\r\nElseIf 2 = 2 Then\r\nObj.B\r\nElse\r\nObj.C\r\nEnd If", {"B()"}},
        {"If 1 = 1 Then\r\n  If 2 = 3 Then\r\n  Obj.A\r\n  End If\r\n  Obj.B\r\nEnd If", {"B()"}},
        {"Dim x As Integer\r\nx = 3: Obj.M x", {"M(3)"}},
        {"Dim s As String\r\ns = 12\r\nObj.M s", {"M(\"12\")"}},
        {"Dim o As Object\r\nSet o = Obj\r\no.M", {"M()"}},
        {"Obj.M 1, _\r\n  2", {"M(1, 2)"}},
        {"' a comment\r\nRem another\r\nObj.M ' trailing comment", {"M()"}},
        {"Obj.M\r\nExit Sub\r\nObj.N", {"M()"}},
        {"Let Obj.P = 1", {"P = 1"}},
        {"Obj.Items(2).Value = 1", {"Items(2)", "Value = 1"}},
        {"Obj.M CStr(5) & Len(\"凭证\"), CInt(2.5)", {"M(\"52\", 2)"}},
    };
    // Items gives back the recorder itself, so the assignment to .Value on its result is recorded
    // in the same list, right after Items(2).
    obj->onCall = [this](const std::string& m, const std::vector<vb::Variant*>&) {
        return m == "Items" ? vb::Variant(std::static_pointer_cast<vb::Object>(obj)) : vb::Variant();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        obj->calls.clear();
        // Turns an error into a failure of this case alone, so that the remaining cases still run.
        try {
            runBody(c.lines);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(obj->calls, c.calls);
    }
}

TEST_F(InterpreterTest, RefusedLinesAreReportedWhenTheProcedureIsEnteredNamingModuleLineAndText) {
    struct Case {
        const char* line;
        const char* reason;  // a part of the reason given
    };
    // The list mixes unsupported statements, broken expressions, blocks that do not match and
    // calls to procedures that exist nowhere. The last kind shows that names of called procedures
    // are resolved on entry too, not when their line is reached.
    const Case cases[] = {
        {"For i = 1 To 3", "For"},
        {"On Error Resume Next", "On"},
        {"With Obj", "With"},
        {"Select Case 1", "Select"},
        {"GoTo 10", "GoTo"},
        {"x = (1", "Expected: )"},
        {"x = 1 +", "Expected: expression"},
        {"Obj.M \"unclosed", "end of text"},
        {"Dim a(3) As Integer", "Arrays"},
        {"Obj.M a:=1", "Named arguments"},
        {"Obj.M 1,,2", "Omitted arguments"},
        {"x = 1 # 2", "Invalid character"},
        {"End If", "End If without block If"},
        {"Else", "Else without If"},
        {"NoSuchProcedure", "Sub or Function not defined"},
        {"Call NoSuchProcedure(1)", "Sub or Function not defined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        obj->calls.clear();
        macro::VBComponent& m = module("Sub T()\r\nObj.Before\r\n   " + std::string(c.line) + "\r\nEnd Sub\r\nSub U()\r\nObj.Other\r\nEnd Sub");
        try {
            call(m, "T");
            // Reached only when the call did not throw, so a line accepted by mistake fails the
            // test.
            ADD_FAILURE() << "not refused";
        } catch (const macro::CompileError& e) {
            EXPECT_EQ(e.module(), m.name());
            EXPECT_EQ(e.line(), 4);
            EXPECT_EQ(e.text(), "   " + std::string(c.line));
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
            std::string what = e.what();
            EXPECT_NE(what.find(m.name()), std::string::npos) << what;
            EXPECT_NE(what.find("line 4"), std::string::npos) << what;
            EXPECT_NE(what.find(c.line), std::string::npos) << what;
        }
        // Obj.Before stands above the bad line and would be in the list if the refusal waited
        // until that line was reached.
        EXPECT_TRUE(obj->calls.empty()) << "nothing of a refused procedure runs";
        call(m, "U");
        EXPECT_EQ(obj->calls, std::vector<std::string>{"Other()"}) << "the module's other procedures still run";
    }
}

TEST_F(InterpreterTest, UnclosedBlockIsRefusedAtTheEndOfItsProcedure) {
    macro::VBComponent& m = module("Sub T()\r\nIf 1 = 1 Then\r\nObj.M\r\nEnd Sub");
    try {
        call(m, "T");
        ADD_FAILURE() << "not refused";
    } catch (const macro::CompileError& e) {
        EXPECT_EQ(e.line(), 5);
        EXPECT_EQ(e.text(), "End Sub");
        EXPECT_EQ(e.reason(), "Block If without End If");
    }
}

TEST_F(InterpreterTest, RefusedDeclarationRefusesEveryProcedureOfItsModule) {
    // The Const line belongs to no procedure, so it cannot be pinned on one of them: T is refused
    // although its own lines are fine.
    macro::VBComponent& m = module("Const X = 1\r\nSub T()\r\nObj.M\r\nEnd Sub");
    try {
        call(m, "T");
        ADD_FAILURE() << "not refused";
    } catch (const macro::CompileError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.text(), "Const X = 1");
    }
    EXPECT_TRUE(obj->calls.empty());
}

// Variable a starts at 1 and the two plain calls of Inc raise it to 3. IncV works on a copy, and
// in Inc (a) the brackets make the argument an expression, so its increment is lost and Obj.M sees
// 3.
TEST_F(InterpreterTest, ArgumentsPassByReferenceUnlessByValOrAnExpression) {
    macro::VBComponent& m = module(R"(
Sub Inc(n As Integer)
    n = n + 1
End Sub
Sub IncV(ByVal n As Integer)
    n = n + 1
End Sub
Sub T()
    Dim a As Integer
    a = 1
    Inc a
    Call Inc(a)
    IncV a
    Inc (a)
    Obj.M a
End Sub)");
    call(m, "T");
    EXPECT_EQ(obj->calls, std::vector<std::string>{"M(3)"});

    vb::Variant outside(int16_t(10));
    call(m, "Inc", {&outside});
    EXPECT_EQ(outside.toInteger(), 11) << "a caller from outside passes by reference too";
}

// The first call doubles 4 to 8 in the caller's variable. The second gets a bracketed expression,
// so its 16 goes to a temporary and a stays 8.
TEST_F(InterpreterTest, ObjectsWriteByReferenceArgumentsBack) {
    obj->onCall = [](const std::string& m, const std::vector<vb::Variant*>& args) {
        if (m == "Twice") *args[0] = vb::Variant(int16_t(args[0]->toInteger() * 2));
        return vb::Variant();
    };
    runBody("Dim a As Integer\r\na = 4\r\nObj.Twice a\r\nObj.Twice (a)\r\nObj.M a");
    EXPECT_EQ(obj->calls.back(), "M(8)");
}

// Inside the function its name serves as the variable for the result. Twice(1) sets 2, passes the
// test and adds 1 to give 3; Twice(5) sets 10 and leaves at Exit Function with that value.
TEST_F(InterpreterTest, FunctionsReturnTheirValueAndProceduresNest) {
    macro::VBComponent& m = module(R"(
Function Twice(ByVal x As Integer) As Integer
    Twice = x * 2
    If x > 2 Then Exit Function
    Twice = Twice + 1
End Function
Sub T()
    Obj.M Twice(1), Twice(5)
End Sub)");
    call(m, "T");
    EXPECT_EQ(obj->calls, std::vector<std::string>{"M(3, 10)"});
    // The value also comes back to a caller outside the macro code, not just into an expression.
    vb::Variant five(int16_t(5));
    EXPECT_EQ(call(m, "Twice", {&five}).toInteger(), 10);
}

TEST_F(InterpreterTest, CallsResolveInTheModuleThenAmongPublicProceduresOfStandardModules) {
    module("Public Sub Shared()\r\nObj.M \"shared\"\r\nEnd Sub\r\nPrivate Sub Hidden()\r\nEnd Sub");
    sheet().code().setText(
        "Private Sub Own()\r\nObj2.M\r\nEnd Sub\r\n"
        "Sub A()\r\nShared\r\nEnd Sub\r\n"
        "Sub B()\r\nHidden\r\nEnd Sub");
    call(sheet(), "A");
    EXPECT_EQ(obj->calls, std::vector<std::string>{"M(\"shared\")"});
    try {
        call(sheet(), "B");
        ADD_FAILURE() << "a private procedure of another module was reached";
    } catch (const macro::CompileError& e) {
        EXPECT_EQ(e.reason(), "Sub or Function not defined");
        EXPECT_EQ(e.module(), "Sheet1");
        EXPECT_EQ(e.line(), 8);
    }
    // Procedure names are matched without regard to case.
    EXPECT_TRUE(project.interpreter().hasProcedure(sheet(), "own"));
    EXPECT_EQ(project.interpreter().publicProcedureModule("Shared")->name(), "Module1");
    // Gives null for a private procedure, just as if the name did not exist.
    EXPECT_EQ(project.interpreter().publicProcedureModule("Hidden"), nullptr);
    // With no source line to blame, a procedure missing at the entry from outside is run-time
    // error 35 and not a CompileError.
    EXPECT_VB_ERROR(call(sheet(), "Missing"), 35);
}

// Two calls of Bump bring Count to 2, and the sheet's code multiplies the same public variable to
// 20. Mine is private to its module, so the name in the sheet's code does not refer to it.
TEST_F(InterpreterTest, ModuleVariablesLiveBetweenCallsAndPublicOnesAreSharedByModules) {
    macro::VBComponent& m = module("Public Count As Integer\r\nPrivate Mine As Integer\r\nSub Bump()\r\nCount = Count + 1\r\nMine = 7\r\nEnd Sub");
    sheet().code().setText("Sub S()\r\nBump\r\nBump\r\nObj2 = Mine\r\nCount = Count * 10\r\nEnd Sub");
    call(sheet(), "S");
    EXPECT_EQ(project.interpreter().moduleVariable(m, "count")->toInteger(), 20);
    EXPECT_EQ(project.interpreter().moduleVariable(m, "Mine")->toInteger(), 7);

    // Editing the module keeps what its variables hold.
    m.code().InsertLines(1, "' edited");
    EXPECT_EQ(project.interpreter().moduleVariable(m, "Count")->toInteger(), 20);
}

TEST_F(InterpreterTest, OptionExplicitRefusesUndeclaredVariables) {
    macro::VBComponent& m = *project.addStandardModule("Strict", "Option Explicit\r\nSub T()\r\nx = 1\r\nEnd Sub");
    try {
        call(m, "T");
        ADD_FAILURE() << "not refused";
    } catch (const macro::CompileError& e) {
        EXPECT_EQ(e.reason(), "Variable not defined");
        EXPECT_EQ(e.line(), 3);
    }
    // The same kind of assignment without Option Explicit: an undeclared name becomes a variable
    // on first use and can be read on the next line.
    macro::VBComponent& loose = *project.addStandardModule("Loose", "Sub T()\r\nx = 1\r\ny = x + 1\r\nEnd Sub");
    EXPECT_NO_THROW(call(loose, "T"));
}

// ByVal copies the reference to the holder, not the holder, so a plain assignment writes into the
// caller's object. Comparing KeyCode with 13 reads the value through the same default member.
TEST_F(InterpreterTest, AssigningToAnObjectWithoutSetGoesToItsDefaultMember) {
    macro::VBComponent& m = module(R"(
Sub Press(ByVal KeyCode As MSForms.ReturnInteger, ByVal Cancel As MSForms.ReturnBoolean)
    If KeyCode = 13 Then KeyCode = 0
    Cancel = True
End Sub)");
    auto key = std::make_shared<vb::ReturnInteger>(13);
    auto cancel = std::make_shared<vb::ReturnBoolean>(false);
    vb::Variant k(std::static_pointer_cast<vb::Object>(key)), c(std::static_pointer_cast<vb::Object>(cancel));
    call(m, "Press", {&k, &c});
    EXPECT_EQ(key->Value(), 0);
    EXPECT_TRUE(cancel->Value());
}

TEST_F(InterpreterTest, RunTimeErrorsAreTheRuntimes) {
    struct Case {
        const char* lines;
        int number;
    };
    // The errors in order: unset object, overflow (40000 exceeds 32767), type mismatch, object
    // required, division by zero, object required again, class that cannot be created, and type
    // mismatch. These lines parse without complaint and fail only when they run; x.M, for example,
    // is accepted because x may hold an object by then.
    const Case cases[] = {
        {"Dim o As Object\r\no.M", 91},
        {"Dim i As Integer\r\ni = 40000", 6},
        {"Dim i As Integer\r\ni = \"x\"", 13},
        {"Dim o As Object\r\nSet o = 5", 424},
        {"Obj.M 1 / 0", 11},
        {"x = 5\r\nx.M", 424},
        {"Set o = CreateObject(\"No.Such.Class\")", 429},
        {"Obj.M \"a\" = 1", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_VB_ERROR(runBody(c.lines), c.number);
    }
}

// The procedure calls itself without end. The interpreter has to stop it with error 28 before the
// recursion exhausts the real stack, which would take the test process down.
TEST_F(InterpreterTest, RunawayRecursionEndsInOutOfStackSpace) {
    macro::VBComponent& m = module("Sub R()\r\nR\r\nEnd Sub");
    EXPECT_VB_ERROR(call(m, "R"), 28);
    EXPECT_VB_ERROR(call(m, "R"), 28);  // the depth was counted back after the first error
}

TEST_F(InterpreterTest, ArgumentCountsAreChecked) {
    macro::VBComponent& m = module("Sub Two(a, Optional b As Integer = 4)\r\nObj.M a, b\r\nEnd Sub");
    vb::Variant one(int16_t(1));
    // The missing second argument takes its declared default, so b is 4.
    call(m, "Two", {&one});
    EXPECT_EQ(obj->calls.back(), "M(1, 4)");
    // Too few and too many arguments are different errors: the first has no default to fall back
    // on, the second gives 450.
    EXPECT_VB_ERROR(call(m, "Two"), vb::Err::ArgumentNotOptional);
    EXPECT_VB_ERROR(call(m, "Two", {&one, &one, &one}), 450);
}

TEST_F(InterpreterTest, DocumentModuleNamesItsSheetsControls) {
    auto field = std::make_shared<Recorder>("TextBox");
    bindings->controls["付款人全称_fkrmc_1"] = field;
    // The name consists largely of letters outside ASCII, which have to be read as an ordinary
    // identifier. The second line assigns without Set, so the text goes to the control's default
    // member.
    sheet().code().setText("Sub S()\r\n付款人全称_fkrmc_1.SelStart = 0 \r\n付款人全称_fkrmc_1 = \"x\"\r\nEnd Sub");
    call(sheet(), "S");
    EXPECT_EQ(field->calls, (std::vector<std::string>{"SelStart = 0", "(default) = \"x\""}));
    // A standard module does not see the sheet's controls.
    macro::VBComponent& m = module("Sub T()\r\n付款人全称_fkrmc_1.SelStart = 0\r\nEnd Sub");
    // Here the name is merely an undeclared variable that holds no object, so using a member of it
    // gives "object required".
    EXPECT_VB_ERROR(call(m, "T"), 424);
}

// Parsed module texts are shared by the whole process: a module edited by the designer must run
// its new text, while another project holding the old text keeps running that.
TEST_F(InterpreterTest, EditedModulesRunTheirNewTextWhileOthersKeepTheirs) {
    // Both projects get exactly this text under the same module name, the case in which they would
    // share one parse result. It declares `Obj` itself because the helper is not used.
    const std::string code = "Public Obj As Object\r\nSub T()\r\nObj.M \"old\"\r\nEnd Sub";
    auto first = project.addStandardModule("Shared", code);
    macro::VBProject other;
    auto second = other.addStandardModule("Shared", code);
    *project.interpreter().moduleVariable(*first, "Obj") = vb::Variant(std::static_pointer_cast<vb::Object>(obj));
    *other.interpreter().moduleVariable(*second, "Obj") = vb::Variant(std::static_pointer_cast<vb::Object>(obj));
    // Runs both once before the edit, so the old text has been parsed and used by each project
    // when it changes.
    call(*first, "T");
    other.interpreter().call(*second, "T");

    first->code().DeleteLines(3);
    first->code().InsertLines(3, "Obj.M \"new\"");
    first->code().InsertLines(5, "Sub U()\r\nObj.M \"added\"\r\nEnd Sub");
    // `Obj` is not set again after the edits: the call reaches the recorder because the module's
    // variables keep their values.
    call(*first, "T");
    call(*first, "U");
    other.interpreter().call(*second, "T");
    EXPECT_FALSE(other.interpreter().hasProcedure(*second, "U"));
    // In order: T of each project before the edit, the edited T, the added U, and the other
    // project's T, which still says "old".
    EXPECT_EQ(obj->calls, (std::vector<std::string>{"M(\"old\")", "M(\"old\")", "M(\"new\")", "M(\"added\")", "M(\"old\")"}));
}

} // namespace
