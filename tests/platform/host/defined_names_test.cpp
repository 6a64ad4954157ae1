/*
 * Checks which names a workbook accepts and what they refer to. Names come in by two ways, Add()
 * on the collection and setName() on a range, and both are read back through the workbook's
 * collection. Lookup ignores case, and a refused name leaves the collection as it was.
 */
#include <gtest/gtest.h>

#include "platform/host/defined_names.h"
#include "platform/host/range.h"
#include "support/host_builder.h"
#include "support/vb_expect.h"

namespace {

class DefinedNames : public testing::Test {
protected:
    qxtest::TestHost h = qxtest::makeHost({"参数管理", "电汇凭证"});
    host::NameCollection& names() { return h.book->Names(); }
};

TEST_F(DefinedNames, HostRefusesNamesByItsRules) {
    // Besides bad characters and leading digits, anything that reads as a cell, row or column
    // reference is refused. "iv65536" is such a cell, as IV is column 9 * 26 + 22 = 256, the last
    // one; IW1 lies beyond it and passes as a plain word below.
    for (const char* bad : {"1abc", "3", "a#b", "a%b", "a$b", "a@b", "a!b", "a&b", "a b", " ab", "付款\u3000人", "A1",
                            "iv65536", "R1C1", "r", "C", "R2", ""}) {
        EXPECT_FALSE(host::validDefinedName(bad)) << bad;
        EXPECT_VB_ERROR_TEXT(names().Add(bad, "=参数管理!$A$1"), 1004, "The name that you entered is not valid.");
    }
    EXPECT_EQ(names().Count(), 0);
}

TEST_F(DefinedNames, PlainWordsAreAccepted) {
    for (const char* good : {"付款人", "现金", "Name1", "_x", "a.b", "\\x", "AAAA1", "IW1", "RC1x"})
        EXPECT_TRUE(host::validDefinedName(good)) << good;
}

TEST_F(DefinedNames, NamingACellDefinesAWorkbookNameThatRefersToIt) {
    h.sheet("电汇凭证").Range("A1")->setName("现金");
    ASSERT_EQ(names().Count(), 1);
    EXPECT_EQ(names().Item(vb::Variant("现金"))->RefersTo(), "=电汇凭证!$A$1");
    // The same name again points it at the new cell instead of adding one.
    h.sheet("参数管理").Range("B2")->setName("现金");
    EXPECT_EQ(names().Count(), 1);
    EXPECT_EQ(names().Item(vb::Variant("现金"))->RefersTo(), "=参数管理!$B$2");
    EXPECT_VB_ERROR(h.sheet("参数管理").Range("A1")->setName("1号"), 1004);
}

TEST_F(DefinedNames, DeleteRemovesAndMissingNamesError) {
    names().Add("Rate", "=0.5");
    // Given without "=", the reference is read back with one in front.
    names().Add("other", "参数管理!$C$3");
    EXPECT_EQ(names().Item(vb::Variant("OTHER"))->RefersTo(), "=参数管理!$C$3");
    names().Item(vb::Variant("rate"))->Delete();
    EXPECT_EQ(names().Count(), 1);
    EXPECT_VB_ERROR(names().Item(vb::Variant("Rate")), 1004);
    EXPECT_VB_ERROR(names().Item(vb::Variant(5)), 1004);
}

} // namespace
