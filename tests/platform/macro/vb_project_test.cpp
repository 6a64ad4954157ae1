/*
 * Checks how a macro project keeps its components in step with the workbook's sheets and who may
 * reach them. The tests hand the project callbacks, one listing the sheets' code names and one
 * that may refuse access, and then change what these return to see the project follow. Components
 * are reached through typed calls and by name through invoke(), and both ways must give the same
 * modules and errors.
 */
#include "platform/macro/vb_project.h"

#include <gtest/gtest.h>

#include "platform/macro/code_module.h"
#include "platform/macro/vb_components.h"
#include "support/vb_expect.h"

namespace {

using macro::VBProject;

// The callback captures `sheets` by reference, so assigning to the vector is all it takes to add
// or delete a sheet; the project is not told.
TEST(VBProjectTest, EverySheetHasItsDocumentModuleByCodeName) {
    VBProject p;
    std::vector<std::string> sheets = {"Sheet1", "Sheet2"};
    p.setSheetCodeNames([&] { return sheets; });
    p.addStandardModule("Module1", "Public Sub X()\r\nEnd Sub");

    // Four are ThisWorkbook, the two sheets and Module1. Looking up "sheet2" in lower case shows
    // that names match without regard to case.
    auto& all = p.VBComponents();
    ASSERT_EQ(all.Count(), 4);
    EXPECT_EQ(all.Item(1)->Name(), "ThisWorkbook");
    EXPECT_EQ(all.Item("sheet2")->Type(), macro::vbext_ct_Document);
    EXPECT_EQ(all.Item("Module1")->Type(), macro::vbext_ct_StdModule);

    // A sheet added later gets its module on the next look-up, a deleted one loses it.
    all.Item("Sheet2")->CodeModule().InsertLines(1, "' old code");
    // Sheet2 must be missing during a look-up before it returns below, otherwise the project could
    // not tell a new sheet from the old one.
    sheets = {"Sheet1", "Sheet3"};
    EXPECT_EQ(all.Item("Sheet3")->CodeModule().CountOfLines(), 0);
    EXPECT_VB_ERROR(all.Item("Sheet2"), vb::Err::SubscriptOutOfRange);
    sheets.push_back("Sheet2");
    EXPECT_EQ(all.Item("Sheet2")->CodeModule().CountOfLines(), 0) << "a new sheet does not inherit old code";
    EXPECT_EQ(all.Item(all.Count())->Name(), "Module1") << "standard modules stay after the documents";
}

TEST(VBProjectTest, AddingStandardModules) {
    VBProject p;
    auto m1 = p.VBComponents().Add(macro::vbext_ct_StdModule);
    auto m2 = p.VBComponents().Add(macro::vbext_ct_StdModule);
    EXPECT_EQ(m1->Name(), "Module1");
    EXPECT_EQ(m2->Name(), "Module2");
    EXPECT_VB_ERROR(p.VBComponents().Add(macro::vbext_ct_ClassModule), vb::Err::InvalidCall);
    // Clashes with "Module1" although the case differs. The count below shows that neither refused
    // call left a module behind.
    EXPECT_VB_ERROR(p.addStandardModule("module1"), vb::Err::InvalidCall);
    EXPECT_EQ(p.standardModules().size(), 2u);
}

TEST(VBProjectTest, RefusedTrustFailsEveryAccessFromCode) {
    VBProject p;
    bool trusted = true;
    p.setAccessCheck([&] {
        if (!trusted) vb::raise(vb::Err::HostError, "Programmatic access to Visual Basic Project is not trusted");
    });
    p.setSheetCodeNames([] { return std::vector<std::string>{"Sheet1"}; });
    // Sheet and code module are fetched while access is still granted, so the checks below also
    // cover objects that code already holds.
    auto sheet = p.VBComponents().Item("Sheet1");
    macro::CodeModule& code = sheet->CodeModule();
    code.InsertLines(1, "Sub A()");

    trusted = false;
    EXPECT_VB_ERROR(p.VBComponents(), vb::Err::HostError);
    EXPECT_VB_ERROR(sheet->CodeModule(), vb::Err::HostError);
    EXPECT_VB_ERROR(sheet->Name(), vb::Err::HostError);
    EXPECT_VB_ERROR(code.CountOfLines(), vb::Err::HostError);
    EXPECT_VB_ERROR(code.Lines(1, 1), vb::Err::HostError);
    EXPECT_VB_ERROR(code.InsertLines(1, "x"), vb::Err::HostError);
    EXPECT_VB_ERROR(code.DeleteLines(1, 1), vb::Err::HostError);
    EXPECT_VB_ERROR(code.ProcStartLine("A", 0), vb::Err::HostError);
    EXPECT_VB_ERROR(code.ProcCountLines("A", 0), vb::Err::HostError);
    EXPECT_VB_ERROR(p.invoke("VBComponents", vb::CallKind::Get, {}), vb::Err::HostError);
    // The platform's own reading is not code's access.
    EXPECT_EQ(code.lines().size(), 1u);
    EXPECT_EQ(p.component("Sheet1"), sheet);
}

TEST(VBProjectTest, ComponentsAreReachedLateBound) {
    VBProject p;
    p.addStandardModule("Module1", "a\r\nb");
    vb::Variant name("Module1");
    vb::Variant comps = p.invoke("VBComponents", vb::CallKind::Get, {});
    // An empty member name asks for the default member, here the look-up by name.
    vb::Variant comp = comps.toObject()->invoke("", vb::CallKind::Get, {&name});
    vb::Variant code = comp.toObject()->invoke("CodeModule", vb::CallKind::Get, {});
    EXPECT_EQ(code.toObject()->invoke("CountOfLines", vb::CallKind::Get, {}).toLong(), 2);
    vb::Variant bad("Nope");
    EXPECT_VB_ERROR(comps.toObject()->invoke("Item", vb::CallKind::Get, {&bad}), vb::Err::SubscriptOutOfRange);
}

} // namespace
