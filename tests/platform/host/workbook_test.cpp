#include <gtest/gtest.h>

#include "platform/host/sheet_collection.h"
#include "support/host_builder.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using qxtest::makeHost;

TEST(WorkbookSheets, BuilderGivesNamedSheetsInOrderFirstActive) {
    auto h = makeHost({"参数管理", "说明", "电汇凭证"});
    ASSERT_EQ(h.book->Sheets().Count(), 3);
    EXPECT_EQ(h.book->Sheets(vb::Variant(int32_t{3}))->Name(), "电汇凭证");
    EXPECT_EQ(h.app->ActiveSheet()->Name(), "参数管理");
    EXPECT_EQ(h.sheet("说明").Index(), 2);
    EXPECT_EQ(h.app->ThisWorkbook(), h.book);
}

} // namespace
