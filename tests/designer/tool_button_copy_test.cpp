// Copies of the parameter sheet's tool buttons on a voucher sheet.
#include "designer/tool_button_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/application.h"
#include "platform/host/shape.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"

namespace {

// Copies the tool buttons from the parameter sheet to a voucher sheet and checks their number and
// places, and that a missing master stops the whole copy. The fixture empties the shape clipboard,
// which is not part of it and could still hold shapes from an earlier test, and activates the
// voucher. Tests then draw masters, call copyToolButtons() and read the voucher's shapes in order.
struct ToolButtonFixture {
    qxtest::AddinFixture f{{"参数管理", "电汇凭证"}};

    ToolButtonFixture() {
        host::ShapeClipboard::clear();
        f.host.sheet("电汇凭证").Activate();
    }
    host::Worksheet& voucher() const { return f.host.sheet("电汇凭证"); }
    // The macro name comes from the length of the name in bytes, so names of equal length share
    // one.
    void addMaster(const std::string& name) const {
        auto b = f.host.sheet("参数管理").Shapes().AddShape(1, 700, 10, 60, 22);
        b->setName(name);
        b->setOnAction("Do" + std::to_string(name.size()));
    }
    std::vector<std::string> voucherShapes() const {
        std::vector<std::string> names;
        for (const auto& s : voucher().Shapes().items()) names.push_back(s->Name());
        return names;
    }
};

TEST(ToolButtonCopy, ComeOnceEachAtTheGivenLeftAndTheirTops) {
    ToolButtonFixture t;
    for (const auto& b : designer::kToolButtonPlaces) t.addMaster(b.name);
    designer::copyToolButtons(*t.f.host.app, t.voucher(), 100);
    // The second copy must leave four buttons, now at 200, not eight.
    designer::copyToolButtons(*t.f.host.app, t.voucher(), 200);
    EXPECT_EQ(t.voucherShapes(), (std::vector<std::string>{"目录", "栏位调整", "清空", "打印"}));
    for (const auto& b : designer::kToolButtonPlaces) {
        EXPECT_DOUBLE_EQ(t.voucher().Shapes().Item(std::string(b.name))->Left(), 200) << b.name;
        EXPECT_DOUBLE_EQ(t.voucher().Shapes().Item(std::string(b.name))->Top(), b.top) << b.name;
    }
    EXPECT_EQ(&t.f.host.active(), &t.voucher());
}

// With a master missing nothing is pasted: neither the cell that stayed selected nor shapes an
// earlier copy left on the clipboard; buttons the voucher has stay.
TEST(ToolButtonCopy, AMissingMasterPastesNothing) {
    ToolButtonFixture t;
    t.addMaster("目录");
    // This master exists and still must not arrive: the copy is all or nothing.
    t.addMaster("打印");
    auto stale = qxtest::addField(t.f.host.sheet("参数管理"), {.name = "日_Xri_1"});
    stale->shape().Copy();
    auto own = t.voucher().Shapes().AddShape(1, 0, 0, 10, 10);
    own->setName("目录");
    designer::copyToolButtons(*t.f.host.app, t.voucher(), 100);
    EXPECT_EQ(t.voucherShapes(), (std::vector<std::string>{"目录"}));
    // Compares the shape itself, so a new button under the same name would fail.
    EXPECT_EQ(t.voucher().Shapes().Item(std::string("目录")), own);
    EXPECT_TRUE(t.f.user.msgBoxes().empty());
}

} // namespace
