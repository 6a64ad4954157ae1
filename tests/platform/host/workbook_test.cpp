#include <gtest/gtest.h>

#include "platform/host/document_properties.h"
#include "platform/host/range.h"
#include "platform/host/sheet_collection.h"
#include "support/host_builder.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using qxtest::makeHost;

const char* const kDuplicate =
    "Cannot rename a sheet to the same name as another sheet, a referenced object library or a "
    "workbook referenced by Visual Basic.";

TEST(WorkbookSheets, BuilderGivesNamedSheetsInOrderFirstActive) {
    auto h = makeHost({"参数管理", "说明", "电汇凭证"});
    ASSERT_EQ(h.book->Sheets().Count(), 3);
    EXPECT_EQ(h.book->Sheets(vb::Variant(3))->Name(), "电汇凭证");
    EXPECT_EQ(h.app->ActiveSheet()->Name(), "参数管理");
    EXPECT_EQ(h.sheet("说明").Index(), 2);
    EXPECT_EQ(h.app->ThisWorkbook(), h.book);
}

TEST(WorkbookSheets, NamesBreakingTheHostsRulesAreRefused) {
    auto h = makeHost({"Sheet1", "Sheet2"});
    host::Worksheet& s = h.sheet("Sheet1");
    std::string chinese31;
    for (int i = 0; i < 31; ++i) chinese31 += "凭";
    for (std::string bad : {std::string(), std::string(32, 'x'), chinese31 + "证", std::string("a:b"), std::string("a\\b"),
                            std::string("a/b"), std::string("a?b"), std::string("a*b"), std::string("a[b"),
                            std::string("a]b"), std::string("'ab"), std::string("ab'")}) {
        try {
            s.setName(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 1004);
            EXPECT_NE(e.description().find("invalid name for a sheet"), std::string::npos) << bad;
        }
    }
    EXPECT_EQ(s.Name(), "Sheet1");
    s.setName(chinese31);  // 31 characters, whatever their bytes
    EXPECT_EQ(s.Name(), chinese31);
}

TEST(WorkbookSheets, DuplicatesIgnoringCaseAreRefusedOwnNameIsKept) {
    auto h = makeHost({"Sheet1", "电汇凭证"});
    EXPECT_VB_ERROR_TEXT(h.sheet("Sheet1").setName("电汇凭证"), 1004, kDuplicate);
    EXPECT_VB_ERROR_TEXT(h.sheet("电汇凭证").setName("SHEET1"), 1004, kDuplicate);
    h.sheet("Sheet1").setName("sheet1");
    EXPECT_EQ(h.book->Sheets(vb::Variant(1))->Name(), "sheet1");
    EXPECT_EQ(h.book->Sheets(vb::Variant("SHEET1"))->Index(), 1);
}

TEST(WorkbookSheets, MissingSheetsAreSubscriptOutOfRange) {
    auto h = makeHost({"A"});
    EXPECT_VB_ERROR(h.book->Sheets(vb::Variant("B")), 9);
    EXPECT_VB_ERROR(h.book->Sheets(vb::Variant(0)), 9);
    EXPECT_VB_ERROR(h.book->Sheets(vb::Variant(2)), 9);
}

TEST(WorkbookSheets, AddNamesAndPlacesAsTheHostDoes) {
    auto h = makeHost({"Sheet1", "Sheet2", "Sheet3"});
    auto& sheets = h.book->Worksheets();
    auto last = sheets.Item(vb::Variant(sheets.Count()));
    auto added = sheets.Add({.After = last.get()});
    EXPECT_EQ(added->Name(), "Sheet4");
    EXPECT_EQ(added->CodeName(), "Sheet4");
    EXPECT_EQ(added->Index(), 4);
    EXPECT_EQ(h.app->ActiveSheet(), added);
    auto front = sheets.Add({.Before = sheets.Item(vb::Variant(1)).get()});
    EXPECT_EQ(front->Name(), "Sheet5");
    EXPECT_EQ(front->Index(), 1);
    auto beforeActive = sheets.Add();  // before the active sheet, which is Sheet5
    EXPECT_EQ(beforeActive->Index(), 1);
    EXPECT_EQ(sheets.Count(), 6);
}

TEST(WorkbookSheets, CodeNamesStayUnique) {
    auto h = makeHost({"甲", "乙"});
    EXPECT_VB_ERROR(h.sheet("甲").setCodeName("sheet2"), 1004);
    EXPECT_VB_ERROR(h.sheet("甲").setCodeName("ThisWorkbook"), 1004);
    h.sheet("甲").setCodeName("Voucher1");
    EXPECT_EQ(h.sheet("甲").CodeName(), "Voucher1");
}

TEST(WorkbookSheets, DeleteRefusesTheLastVisibleSheet) {
    auto h = makeHost({"A", "B"});
    h.sheet("B").setVisible(host::SheetVisibility::Hidden);
    EXPECT_VB_ERROR_TEXT(h.sheet("A").Delete(), 1004, "A workbook must contain at least one visible worksheet.");
    EXPECT_VB_ERROR(h.sheet("A").setVisible(host::SheetVisibility::Hidden), 1004);
}

TEST(WorkbookSheets, DeleteAsksWithAlertsOnAndNotWithAlertsOff) {
    auto h = makeHost({"A", "B", "C"});
    qxtest::TestUser user;
    vb::UserScope scope(user);
    h.sheet("B").Range("A1")->setValue(vb::Variant("data"));
    user.answerMsgBox(vb::MsgResult::Cancel);
    EXPECT_FALSE(h.sheet("B").Delete());
    EXPECT_EQ(h.book->Sheets().Count(), 3);
    ASSERT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_NE(user.lastMsgBox().prompt.find("permanently delete"), std::string::npos);

    h.app->setDisplayAlerts(false);
    auto b = h.book->Sheets(vb::Variant("B"));
    h.sheet("B").Activate();
    EXPECT_TRUE(b->Delete());
    EXPECT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_EQ(h.book->Sheets().Count(), 2);
    EXPECT_TRUE(b->isDeleted());
    EXPECT_EQ(h.app->ActiveSheet()->Name(), "C");  // the host moves on to the next sheet
    EXPECT_VB_ERROR(h.book->Sheets(vb::Variant("B")), 9);
}

TEST(WorkbookSheets, MoveBeforeAndAfter) {
    auto h = makeHost({"A", "B", "C"});
    h.sheet("A").Move(nullptr, &h.sheet("C"));
    EXPECT_EQ(h.sheet("A").Index(), 3);
    h.sheet("A").Move(&h.sheet("B"));
    EXPECT_EQ(h.sheet("A").Index(), 1);
    EXPECT_EQ(h.sheet("C").Index(), 3);
}

TEST(WorkbookFile, PathEmptyUntilSaved) {
    auto h = makeHost();
    EXPECT_EQ(h.book->Path(), "");
    EXPECT_EQ(h.book->FullName(), "Book1");
    h.book->setFile("/tmp/vouchers", "模板.json");
    EXPECT_EQ(h.book->Path(), "/tmp/vouchers");
    EXPECT_EQ(h.book->FullName(), "/tmp/vouchers/模板.json");
}

TEST(DocumentProperties, BuiltinPropertiesReadAndWrite) {
    auto h = makeHost();
    struct {
        const char* name;
        vb::Variant value;
    } table[] = {{"Author", "作者"}, {"Company", "澜坤银行"}, {"Manager", "PC-01"}, {"Title", "澜坤银行填单软件"},
                 {"Comments", ""}, {"Subject", "s"}, {"Keywords", "k"}, {"Category", "c"}};
    for (auto& row : table) h.book->BuiltinDocumentProperties(row.name)->setValue(row.value);
    for (auto& row : table)
        EXPECT_TRUE(h.book->BuiltinDocumentProperties(row.name)->Value().sameAs(row.value)) << row.name;
    EXPECT_EQ(h.book->BuiltinDocumentProperties("company")->Value().toString(), "澜坤银行");
    EXPECT_VB_ERROR(h.book->BuiltinDocumentProperties("Nonesuch"), 5);
}

TEST(MacroProject, AccessNeedsTheTrustSwitch) {
    auto h = makeHost();
    auto project = std::make_shared<host::Workbook>(*h.app, "stand-in project");
    h.book->setProject(project);
    EXPECT_FALSE(h.app->TrustVBProjectAccess());
    EXPECT_VB_ERROR_TEXT(h.book->VBProject(), 1004, "Programmatic access to Visual Basic Project is not trusted");
    EXPECT_EQ(h.book->project(), project);
    h.app->setTrustVBProjectAccess(true);
    EXPECT_EQ(h.book->VBProject(), project);
}

} // namespace
