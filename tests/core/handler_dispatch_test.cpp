// The field handlers at their places in the class interface: workbooks compiled against the
// library call them by dispatch id.

#include <gtest/gtest.h>

#include <memory>

#include "core/qxr_voucher.h"
#include "platform/com/dispatch.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/vb/return_holders.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_builder.h"

namespace {

TEST(HandlerDispatch, EveryHandlerAnswersAtItsSlot) {
    struct Slot {
        const char* name;
        int32_t slot;
    } slots[] = {
        {"CheckZfmm", 13}, {"ManualFormat", 14}, {"SumAmount", 15}, {"SyncText", 16}, {"Radio", 17},
        {"FillZfmm", 18},  {"InTxb", 32},        {"OutTxb", 33},    {"ChkTxb", 34},
    };
    qxtest::AddinFixture f;
    QXRVoucher qxr;
    for (const Slot& s : slots) EXPECT_EQ(com::dispIdOf(qxr, s.name), 0x60030000 + s.slot) << s.name;
}

TEST(HandlerDispatch, ManualFormatTakesTheKeyCodeHolderOrAPlainNumber) {
    qxtest::AddinFixture f;
    auto o = qxtest::addField(f.host.active(), {.name = "付款人全称_fkrmc_1"});
    o->field()->Font().setSize(10);
    QXRVoucher qxr;
    const int32_t id = 0x60030000 + 14;
    vb::Variant name("付款人全称_fkrmc_1"), ctrl(int16_t{2});
    vb::Variant holder(std::static_pointer_cast<vb::Object>(std::make_shared<vb::ReturnInteger>(39)));
    com::invokeById(qxr, id, vb::CallKind::Method, {&name, &holder, &ctrl});
    EXPECT_DOUBLE_EQ(o->field()->Font().Size(), 11);
    vb::Variant number(int16_t{37});
    com::invokeById(qxr, id, vb::CallKind::Method, {&name, &number, &ctrl});
    EXPECT_DOUBLE_EQ(o->field()->Font().Size(), 10);
    vb::Variant other(std::static_pointer_cast<vb::Object>(std::make_shared<vb::ReturnBoolean>(true)));
    EXPECT_VB_ERROR(com::invokeById(qxr, id, vb::CallKind::Method, {&name, &other, &ctrl}), vb::Err::TypeMismatch);
    EXPECT_VB_ERROR(com::invokeById(qxr, id, vb::CallKind::Method, {&name, &holder}), vb::Err::ArgumentNotOptional);
}

} // namespace
