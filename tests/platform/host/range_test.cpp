/*
 * Checks cell ranges on a sheet of 65536 rows: jumping to block edges, finding, sorting, inserting
 * and deleting, formatting, typing and selecting. Tests fill a new two-sheet host, run an
 * operation on a range and read back values, addresses or formats. Some state outlives a call:
 * Find keeps its settings for the next Find, and the selection belongs to the application. Refused
 * operations raise 1004, and a range whose sheet is deleted raises 424.
 */
#include <gtest/gtest.h>

#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "support/host_builder.h"
#include "support/vb_expect.h"

namespace {

using host::Direction;

// The tests work on the first sheet, s, which is also the active one; the selection test depends
// on that.
class Cells : public testing::Test {
protected:
    qxtest::TestHost h = qxtest::makeHost({"参数管理", "电汇凭证"});
    host::Worksheet& s = h.sheet("参数管理");

    void put(const std::string& address, const vb::Variant& v) { s.Range(address)->setValue(v); }
    std::string text(const std::string& address) { return s.Range(address)->Text(); }
    // Starts in the bottom row and jumps up to the nearest filled cell. The result is 1 both for
    // an empty column and for one filled only in row 1, so a caller has to look at the cell to
    // tell them apart.
    int lastRow(int column) { return s.Cells(65536, column)->End(Direction::Up)->Row(); }
};

TEST_F(Cells, LastUsedRowUpwardsFromTheBottom) {
    EXPECT_EQ(lastRow(1), 1);  // an empty column ends at row 1
    put("A3", vb::Variant("x"));
    put("A7", vb::Variant("y"));
    put("A20", vb::Variant(5));
    put("B30", vb::Variant("other column"));
    EXPECT_EQ(lastRow(1), 20);
    // Clearing the lowest cell makes the one above it the last: nothing may remember row 20.
    s.Range("A20")->ClearContents();
    EXPECT_EQ(lastRow(1), 7);
    // A filled bottom cell is jumped from, as the host's Ctrl+Up does: the walk ends at row 7.
    put("A65536", vb::Variant("bottom"));
    EXPECT_EQ(lastRow(1), 7);
    put("A65535", vb::Variant("above"));
    // With the cell above filled too, the start lies inside a block, so the jump stops at that
    // block's top, 65535, instead of crossing the gap to row 7.
    EXPECT_EQ(lastRow(1), 65535);
}

TEST_F(Cells, EndJumpsToTheEdgeOfTheBlock) {
    // Makes a block C2:C4 and a single cell C8. From inside the block a jump ends at its edge,
    // from the edge it crosses the gap to the next filled cell, and with nothing further on it
    // runs to the end of the sheet.
    for (const char* a : {"C2", "C3", "C4", "C8"}) put(a, vb::Variant("v"));
    EXPECT_EQ(s.Range("C2")->End(Direction::Down)->Row(), 4);
    EXPECT_EQ(s.Range("C4")->End(Direction::Down)->Row(), 8);
    EXPECT_EQ(s.Range("C8")->End(Direction::Down)->Row(), 65536);
    EXPECT_EQ(s.Range("C8")->End(Direction::Up)->Row(), 4);
    // A2 is empty, so the jump stops at the first filled cell to its right, C2.
    EXPECT_EQ(s.Range("A2")->End(Direction::ToRight)->Column(), 3);
}

TEST_F(Cells, FindMatchesPartOfTheTextIgnoringCase) {
    put("A3", vb::Variant("Alpha Bank"));
    put("B3", vb::Variant("BETA Trading Co"));
    put("C3", vb::Variant(8888.03));
    auto row = s.Range("A3:D3");
    host::FindOptions part{.LookAt = host::LookAt::Part, .MatchCase = host::MatchCase::Ignore};
    auto hit = row->Find(vb::Variant("trading"), part);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Address(), "$B$3");
    // Numbers are searched by their text: 888.0 is found inside 8888.03.
    EXPECT_EQ(row->Find(vb::Variant("888.0"), part)->Address(), "$C$3");
    // No match gives an empty pointer, not an error, so the result has to be tested before use.
    EXPECT_FALSE(row->Find(vb::Variant("gamma"), part));
    EXPECT_FALSE(row->Find(vb::Variant("trading"), {.LookAt = host::LookAt::Whole}));
    EXPECT_FALSE(row->Find(vb::Variant("trading"), {.LookAt = host::LookAt::Part, .MatchCase = host::MatchCase::Match}));
}

TEST_F(Cells, FindStartsAfterTheFirstCellAndWraps) {
    auto block = s.Range("A1:B2");
    put("A1", vb::Variant("k"));
    EXPECT_EQ(block->Find(vb::Variant("k"))->Address(), "$A$1");  // the start cell comes last
    put("A2", vb::Variant("k"));
    put("B1", vb::Variant("k"));
    // After A1 the search by rows goes B1, A2, B2, A1, and by columns A2, B1, B2, A1. All but B2
    // hold k, so the first hit tells the two orders apart.
    EXPECT_EQ(block->Find(vb::Variant("k"), {.SearchOrder = host::SearchOrder::ByRows})->Address(), "$B$1");
    EXPECT_EQ(block->Find(vb::Variant("k"), {.SearchOrder = host::SearchOrder::ByColumns})->Address(), "$A$2");
    // Starting after B1 by rows, the next cell is A2; B1 itself would come last.
    EXPECT_EQ(block->Find(vb::Variant("k"), {.After = s.Range("B1"), .SearchOrder = host::SearchOrder::ByRows})->Address(),
              "$A$2");
}

TEST_F(Cells, FindRemembersItsSettingsForTheNextFind) {
    put("A1", vb::Variant("abc"));
    auto column = s.Range("A:A");
    // Although it finds nothing, this search still sets whole-cell matching for the next one.
    EXPECT_FALSE(column->Find(vb::Variant("b"), {.LookAt = host::LookAt::Whole}));
    EXPECT_FALSE(column->Find(vb::Variant("b")));  // still whole-cell matching
    EXPECT_TRUE(column->Find(vb::Variant("b"), {.LookAt = host::LookAt::Part}));
}

TEST_F(Cells, SortByOneKeyColumnAscendingAsTheChainCommandDoes) {
    s.Range("AA:AB")->Clear();
    s.Range("AA1:AB3")->setValues({{"A", 200.0}, {"B", 50.0}, {"C", 120.0}});
    // With no header row 1 is sorted too. The keys 200, 50, 120 become 50, 120, 200, and the names
    // move with them to B, C, A.
    s.Range("AA:AB")->Sort(*s.Range("AB1"), host::SortOrder::Ascending, host::SortHeader::No);
    auto names = s.Range("AA1:AA3")->Values();
    EXPECT_EQ(names[0][0].toString() + names[1][0].toString() + names[2][0].toString(), "BCA");
    EXPECT_EQ(s.Range("AB1")->Value().toDouble(), 50);
    s.Range("AA:AB")->Clear();
    // Column 27 is AA.
    EXPECT_EQ(lastRow(27), 1);
    EXPECT_TRUE(s.Range("AA1")->Value().isEmpty());
}

TEST_F(Cells, SortDescendingWithHeaderKeepsEqualKeysInOrderAndBlanksLast) {
    // The keys below the header are 1, blank, 3, 1 and a text. The rows x and w share the key 1,
    // so x staying ahead of w shows that the sort is stable even when descending.
    s.Range("A1:B6")->setValues({{"名称", "值"}, {"x", 1.0}, {"y", vb::Variant()}, {"z", 3.0}, {"w", 1.0}, {"v", "text"}});
    s.Range("A1:B6")->Sort(*s.Range("B1"), host::SortOrder::Descending, host::SortHeader::Yes);
    std::string order;
    for (auto& row : s.Range("A1:A6")->Values()) order += row[0].toString() + " ";
    // Texts sort after numbers, so descending puts them first; the blank stays last.
    EXPECT_EQ(order, "名称 v z x w y ");
}

TEST_F(Cells, SortKeyOutsideTheBlockIsRefused) {
    put("A1", vb::Variant(1));
    // The key has to lie within the sorted block, and D1 is right of A1:B3.
    EXPECT_VB_ERROR(s.Range("A1:B3")->Sort(*s.Range("D1")), 1004);
}

TEST_F(Cells, InsertAndDeleteInAToCLeaveColumnFInPlace) {
    for (int r = 3; r <= 5; ++r) {
        s.Cells(r, 1)->setValue(vb::Variant("a" + std::to_string(r)));
        s.Cells(r, 3)->setValue(vb::Variant("c" + std::to_string(r)));
    }
    put("F3", vb::Variant("F3"));
    put("F4", vb::Variant("F4"));
    // Only the cells below A4:C4 move down: a4 goes to row 5 and c5 to row 6, while column F keeps
    // its rows.
    s.Range("A4:C4")->Insert(host::InsertShift::Down);
    EXPECT_TRUE(s.Range("A4")->Value().isEmpty());
    EXPECT_EQ(text("A5"), "a4");
    EXPECT_EQ(text("C6"), "c5");
    EXPECT_EQ(text("F4"), "F4");
    EXPECT_EQ(text("F3"), "F3");

    // Deleting pulls the same three columns up by one: the blank row goes from 4 to 3, a4 from 5
    // to 4, c5 from 6 to 5.
    s.Range("A3:C3")->Delete(host::DeleteShift::Up);
    EXPECT_TRUE(s.Range("A3")->Value().isEmpty());  // the inserted blank row moved up
    EXPECT_EQ(text("A4"), "a4");
    EXPECT_EQ(text("C5"), "c5");
    EXPECT_EQ(text("F3"), "F3");
    EXPECT_EQ(text("F4"), "F4");
}

TEST_F(Cells, InsertRefusesToPushDataOffTheSheet) {
    put("B65536", vb::Variant("last"));
    // The value in B65536 would need a row 65537, so the insert is refused instead of losing it.
    EXPECT_VB_ERROR(s.Range("B2")->Insert(host::InsertShift::Down), 1004);
    s.Range("A2")->Insert(host::InsertShift::Down);  // column B is not part of it
    EXPECT_EQ(text("B65536"), "last");
}

TEST_F(Cells, ColouringAllCellsIsOneSheetWideValue) {
    put("D4", vb::Variant("x"));
    s.Range("E5")->Interior()->setColorIndex(6);
    // Colouring the whole sheet must also override the colour that E5 was given on its own.
    s.Cells()->Interior()->setColorIndex(37);
    s.Cells()->Font()->setColorIndex(s.Cells()->Interior()->ColorIndex());
    for (const char* a : {"A1", "D4", "E5", "IV65536"}) {
        EXPECT_EQ(s.Range(a)->Interior()->ColorIndex(), 37) << a;
        EXPECT_EQ(s.Range(a)->Font()->ColorIndex(), 37) << a;
    }
    // Just D4 and E5 may need an entry of their own. Storing the colour cell by cell would take
    // 65536 * 256, over 16 million entries.
    EXPECT_LE(s.grid().cells().size(), 2u);
    s.Cells()->Interior()->setColorIndex(2);
    EXPECT_EQ(s.Range("E5")->Interior()->ColorIndex(), 2);
    EXPECT_VB_ERROR(s.Range("A1")->Interior()->setColorIndex(57), 1004);
}

TEST_F(Cells, ClearEmptiesValuesAndFormatsClearContentsOnlyValues) {
    put("B2", vb::Variant("v"));
    s.Range("B2")->Interior()->setColorIndex(6);
    s.Range("B2")->ClearContents();
    EXPECT_TRUE(s.Range("B2")->Value().isEmpty());
    EXPECT_EQ(s.Range("B2")->Interior()->ColorIndex(), 6);
    put("B2", vb::Variant("v"));
    // Clearing a whole column has to reach the formats of the cells in it as well as their values.
    s.Range("B:B")->Clear();
    EXPECT_TRUE(s.Range("B2")->Value().isEmpty());
    EXPECT_EQ(s.Range("B2")->Interior()->ColorIndex(), host::ColorIndexNone);
}

TEST_F(Cells, TextShowsNumbersAsTheHostFormatsThem) {
    // Every row goes through the same cell A1, so the format is set anew each time. General drops
    // the needless decimals of 8888.0, and an empty cell shows as empty text.
    struct {
        vb::Variant value;
        const char* format;
        const char* shown;
    } table[] = {{8888.03, "General", "8888.03"}, {8888.0, "General", "8888"}, {vb::Variant(12), "General", "12"},
                 {8888.0, "0.00", "8888.00"}, {1234567.5, "#,##0.00", "1,234,567.50"}, {true, "General", "TRUE"},
                 {"文本", "General", "文本"}, {vb::Variant(), "General", ""}};
    for (auto& row : table) {
        s.Range("A1")->setNumberFormat(row.format);
        put("A1", row.value);
        EXPECT_EQ(text("A1"), row.shown) << row.format;
    }
}

TEST_F(Cells, UserTypingBecomesNumbersWhereItReadsAsOne) {
    // Whole numbers become Double as well. A leading apostrophe keeps the entry a text, even when
    // the rest reads as a number.
    struct {
        const char* typed;
        vb::VarType type;
    } table[] = {{"8888.03", vb::VarType::Double}, {"12", vb::VarType::Double}, {"12a", vb::VarType::String},
                 {"'12", vb::VarType::String}, {"true", vb::VarType::Boolean}, {"电汇凭证", vb::VarType::String}};
    for (auto& row : table) {
        s.Range("C1")->userEnter(row.typed);
        EXPECT_EQ(s.Range("C1")->Value().type(), row.type) << row.typed;
    }
}

TEST_F(Cells, SelectNeedsTheActiveSheetAndBecomesTheSelection) {
    s.Cells()->Select();
    // Selection returns a more general object, hence the cast. All cells together are addressed as
    // the rows $1:$65536.
    EXPECT_EQ(std::dynamic_pointer_cast<host::Range>(h.app->Selection())->Address(), "$1:$65536");
    s.Range("A1")->Select();
    EXPECT_EQ(std::dynamic_pointer_cast<host::Range>(h.app->Selection())->Address(), "$A$1");
    EXPECT_VB_ERROR(h.sheet("电汇凭证").Range("A1")->Select(), 1004);
}

TEST_F(Cells, RangesOfADeletedSheetRefuseUse) {
    // Alerts are turned off so that deleting the sheet does not stop to ask.
    h.app->setDisplayAlerts(false);
    // This pointer outlives its sheet, so the range must notice that the sheet is gone and raise
    // an error instead of using it.
    auto r = h.sheet("电汇凭证").Range("A1");
    h.sheet("电汇凭证").Delete();
    EXPECT_VB_ERROR(r->setName("x"), 424);
}

} // namespace
