/*
 * Checks that reference text is read into areas and written back, and that ranges report the right
 * cells, places and sizes. The address tests need no host, while the geometry tests that use a
 * sheet build a fresh one. The sheet ends at column IV (256) and row 65536. For text that is no
 * reference, tryParseAddress gives an empty result and parseAddress raises error 1004.
 */
#include <gtest/gtest.h>

#include "platform/host/address.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "support/host_builder.h"
#include "support/vb_expect.h"

namespace {

struct AddressCase {
    const char* text;
    const char* absolute;
};

class AddressForms : public testing::TestWithParam<AddressCase> {};

TEST_P(AddressForms, ReadAndWrittenBackAbsolute) {
    auto areas = host::tryParseAddress(GetParam().text);
    // Stops the case here on failure, because the next line dereferences the result.
    ASSERT_TRUE(areas) << GetParam().text;
    EXPECT_EQ(host::formatAddress(*areas), GetParam().absolute);
}

// Corners given in reverse are put in order (E10:C3 becomes $C$3:$E$10), and whole columns or rows
// keep their short form instead of being written out to the sheet's edge.
INSTANTIATE_TEST_SUITE_P(Host, AddressForms,
                         testing::Values(AddressCase{"A1", "$A$1"}, AddressCase{"$C$3:$E$10", "$C$3:$E$10"},
                                         AddressCase{"c3:e10", "$C$3:$E$10"}, AddressCase{"E10:C3", "$C$3:$E$10"},
                                         AddressCase{"A1:B2,D4", "$A$1:$B$2,$D$4"},
                                         AddressCase{"AA:AB", "$AA:$AB"}, AddressCase{"$F:$F", "$F:$F"},
                                         AddressCase{"3:5", "$3:$5"}, AddressCase{"IV65536", "$IV$65536"},
                                         AddressCase{"B2:K30", "$B$2:$K$30"}));

TEST(Address, TextThatIsNoReferenceIsRefused) {
    // IW1 and A65537 lie one step past the last column and row. AB has neither a row nor a colon,
    // and A:1 mixes a column with a row.
    for (const char* bad : {"", " ", "A0", "IW1", "A65537", "A1:", "1A", "AB", "$", "A1,,B2", "A1B2", "A:1"}) {
        EXPECT_FALSE(host::tryParseAddress(bad)) << bad;
        EXPECT_VB_ERROR(host::parseAddress(bad), 1004);
    }
}

TEST(Address, RelativeFormLeavesOutTheDollars) {
    EXPECT_EQ(host::formatAddress(host::parseAddress("$C$3:$E$10,AA:AB"), host::AddressForm::Relative), "C3:E10,AA:AB");
}

TEST(Address, ColumnLettersBothWays) {
    // The first pair is spelled out to fix the element type for the others. Letters count in base
    // 26 without a zero: AA is 26 + 1 = 27, and IV is 9 * 26 + 22 = 256.
    for (auto [n, letters] : {std::pair{1, "A"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {52, "AZ"}, {256, "IV"}}) {
        EXPECT_EQ(host::columnLetters(n), letters);
        EXPECT_EQ(host::columnNumber(letters), n);
    }
    // Would be 257, one past the last column, and is answered with 0 rather than an error.
    EXPECT_EQ(host::columnNumber("IW"), 0);
}

TEST(RangeGeometry, FirstCellAndCountsOfRowsAndColumns) {
    auto h = qxtest::makeHost();
    auto r = h.active().Range("$C$3:$E$10");
    EXPECT_EQ(r->Row(), 3);
    EXPECT_EQ(r->Column(), 3);
    // Both ends count: rows 3 to 10 are 8 and columns C to E are 3, so the range has 24 cells.
    EXPECT_EQ(r->Rows()->Count(), 8);
    EXPECT_EQ(r->Columns()->Count(), 3);
    EXPECT_EQ(r->Count(), 24);
    auto cols = h.active().Range("AA:AB");
    EXPECT_EQ(cols->Row(), 1);
    EXPECT_EQ(cols->Column(), 27);
    EXPECT_EQ(cols->Rows()->Count(), 65536);
    EXPECT_EQ(cols->Columns()->Count(), 2);
    EXPECT_EQ(h.active().Range("A1:B2,D4")->AreasCount(), 2);
    EXPECT_EQ(h.active().Range("A1:B2,D4")->Address(), "$A$1:$B$2,$D$4");
}

TEST(RangeGeometry, ColumnWidthInCharactersToPointsByOneRule) {
    struct {
        double characters;
        double points;
    } table[] = {{8.43, 48}, {2.5, 16.5}, {1, 9}, {10, 56.25}, {0.5, 4.5}, {0, 0}};
    // From one character up the values fit 7 pixels a character plus 5, in whole pixels of 0.75
    // point: 10 characters are 75 pixels, or 56.25 points. Below one they fit 12 pixels a
    // character, so 0.5 gives 6 pixels, or 4.5 points.
    for (auto c : table) EXPECT_DOUBLE_EQ(host::columnWidthToPoints(c.characters), c.points) << c.characters;
}

TEST(RangeGeometry, PlacesAndSizesAreSumsOfColumnWidthsAndRowHeights) {
    auto h = qxtest::makeHost();
    host::Worksheet& s = h.active();
    auto area = s.Range("$C$3:$E$10");
    EXPECT_DOUBLE_EQ(area->Left(), 96);  // two standard columns of 48 points
    EXPECT_DOUBLE_EQ(area->Top(), 27);   // two rows of 13.5 points
    EXPECT_DOUBLE_EQ(area->Width(), 144);
    EXPECT_DOUBLE_EQ(area->Height(), 108);
    s.Rows(1)->setRowHeight(20);
    s.Columns(2)->setColumnWidth(10);
    // The range was taken before the sizes changed and still reports the new place: 20 + 13.5
    // points of rows above it.
    EXPECT_DOUBLE_EQ(area->Top(), 33.5);
    EXPECT_DOUBLE_EQ(area->Left(), 48 + 56.25);
    EXPECT_DOUBLE_EQ(s.Rows(2)->RowHeight(), 13.5);
}

TEST(RangeGeometry, NewVoucherSheetWidthOnAllCells) {
    auto h = qxtest::makeHost();
    host::Worksheet& s = h.active();
    s.Cells()->setColumnWidth(2.5);
    EXPECT_DOUBLE_EQ(s.Columns(1)->ColumnWidth(), 2.5);
    // Setting the width on all cells reaches the last column as well.
    EXPECT_DOUBLE_EQ(s.Columns(256)->Width(), 16.5);
    EXPECT_DOUBLE_EQ(s.Range("A1:C1")->Width(), 49.5);
}

} // namespace
