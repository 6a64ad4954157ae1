#include <gtest/gtest.h>

#include "core/library.h"
#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "core/qxrvch_server.h"
#include "platform/com/class_registry.h"
#include "platform/host/document_properties.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"

namespace {

using qxtest::AddinFixture;
using qxtest::HostRegistration;

std::string property(host::Workbook& book, const std::string& name) {
    return book.BuiltinDocumentProperties(name)->Value().toString();
}

TEST(GetApp, WithNoHostRunningWarnsAndKeepsTheReference) {
    AddinFixture f({"电汇凭证"}, HostRegistration::Private);
    std::shared_ptr<host::Application> app;
    QXRShare::GetApp(app);
    EXPECT_EQ(app, nullptr);
    ASSERT_EQ(f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(f.user.lastMsgBox().prompt, "GetApp Error!");
    EXPECT_EQ(f.user.lastMsgBox().title, "警告");
    EXPECT_EQ(f.user.lastMsgBox().buttons, vb::mb::OKOnly);
}

TEST(GetApp, BindsTheRunningHost) {
    AddinFixture f;
    std::shared_ptr<host::Application> app;
    QXRShare::GetApp(app);
    EXPECT_EQ(app, f.host.app);
    QXRShare::GetApp(app);  // taken again: simply the same host
    EXPECT_EQ(app, f.host.app);
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST(GetApp, WithTwoHostsTakesWhicheverTheTableGivesFirst) {
    AddinFixture f;
    auto second = host::Application::start();
    std::shared_ptr<host::Application> app;
    QXRShare::GetApp(app);
    EXPECT_EQ(app, f.host.app);
    f.host.app->Quit();
    QXRShare::GetApp(app);
    EXPECT_EQ(app, second);
}

TEST(SetDocInfo, StampsCaptionAndPropertiesOfTheRunningWorkbook) {
    AddinFixture f;
    ::setenv("COMPUTERNAME", "ACCOUNTS-PC", 1);
    f.host.book->BuiltinDocumentProperties("Comments")->setValue(vb::Variant("user's note"));
    QXRShare::SetDocInfo();
    EXPECT_EQ(f.host.app->Caption(), "测试填单");
    EXPECT_EQ(property(*f.host.book, "Author"), "测试作者");
    EXPECT_EQ(property(*f.host.book, "Company"), "澜坤银行");
    EXPECT_EQ(property(*f.host.book, "Manager"), "ACCOUNTS-PC");
    EXPECT_EQ(property(*f.host.book, "Title"), "澜坤银行填单软件");
    EXPECT_EQ(property(*f.host.book, "Comments"), "");
    EXPECT_EQ(QXRShare::xlApp(), f.host.app);
}

TEST(SetDocInfo, NeverReportsAFailingStep) {
    AddinFixture f;
    f.host.app->setThisWorkbook(nullptr);  // no workbook runs macros: every property is skipped
    EXPECT_NO_THROW(QXRShare::SetDocInfo());
    EXPECT_EQ(f.host.app->Caption(), "测试填单");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST(SetDocInfo, WithoutAHostOnlyWarnsOnce) {
    AddinFixture f({"电汇凭证"}, HostRegistration::Private);
    EXPECT_NO_THROW(QXRShare::SetDocInfo());
    EXPECT_EQ(f.user.msgBoxPrompts(), std::vector<std::string>{"GetApp Error!"});
}

TEST(VoucherClass, IsCreatedThroughTheRegistryAndReachedByName) {
    AddinFixture f;
    auto object = com::createObject("QXRVCH.QXRVoucher");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->typeName(), "QXRVoucher");
    object->invoke("CopyRight", vb::CallKind::Method, {});
    EXPECT_EQ(f.host.app->Caption(), "测试填单");

    vb::Variant fk("fk");
    object->invoke("sAcctType", vb::CallKind::Let, {&fk});
    EXPECT_EQ(object->invoke("sacctType", vb::CallKind::Get, {}).toString(), "fk");
    EXPECT_EQ(std::dynamic_pointer_cast<QXRVoucher>(object)->sAcctType, "fk");
}

TEST(VoucherClass, DispatchIdsFollowTheInterfaceSlots) {
    AddinFixture f;
    QXRVoucher v;
    EXPECT_EQ(v.GetIDsOfNames("sAcctType"), 0x40030000);
    EXPECT_EQ(v.GetIDsOfNames("sListName"), 0x40030001);
    EXPECT_EQ(v.GetIDsOfNames("CopyRight"), 0x60030000 + 29);
    v.Invoke(0x60030000 + 29, vb::CallKind::Method, {});
    EXPECT_EQ(f.host.app->Caption(), "测试填单");
}

// Workbooks compiled against the library call by dispatch id: every member must answer at the
// id the interface gives it, written out here as the interface lists it rather than read from
// the class's own table: the two properties at 0x40030000 and 0x40030001, and the methods at
// 0x60030000 plus their slot.
TEST(VoucherClass, EverySlotOfTheInterfaceIsReachable) {
    const char* const methods[] = {
        "DiryForm_Load", "WelcForm_Load", "WelcForm_UnLoad", "AcctForm_Load", "AcctForm_UnLoad", "BankForm_Load",
        "BankForm_UnLoad", "ListForm_Load", "CaldForm_Load", "MoneyForm_Load", "凭证影像_Click", "AjstForm_Load",
        "TxbClear", "CheckZfmm", "ManualFormat", "SumAmount", "SyncText", "Radio", "FillZfmm", "PrintBT",
        "SyncShtName", "LockSheet", "MouseRKey", "LockS", "UnlockS", "SyncSht", "AddTxb", "ShowPic", "HidePic",
        "CopyRight", "NewSheet", "Display", "InTxb", "OutTxb", "ChkTxb", "PageSet",
    };
    static_assert(std::size(methods) == 36);
    AddinFixture f;
    QXRVoucher v;
    EXPECT_EQ(v.GetIDsOfNames("sAcctType"), 0x40030000);
    EXPECT_EQ(v.GetIDsOfNames("sListName"), 0x40030001);
    for (size_t slot = 0; slot < std::size(methods); ++slot)
        EXPECT_EQ(v.GetIDsOfNames(methods[slot]), 0x60030000 + static_cast<int32_t>(slot)) << methods[slot];
    // Names are found as the language finds them, ignoring case.
    EXPECT_EQ(v.GetIDsOfNames("pageset"), 0x60030000 + 35);
    EXPECT_EQ(QXRVoucher::dispatchTable().rows().size(), std::size(methods) + 2) << "no member beyond the interface";
}

TEST(VoucherClass, UnregisteredLibraryCannotCreateIt) {
    AddinFixture f;
    core::DllUnregisterServer();
    EXPECT_VB_ERROR(com::createObject("QXRVCH.QXRVoucher"), 429);
    core::DllRegisterServer();
}

// The registry learns the class, its type library and its dual interface from the library
// itself, and forgets all three when the library unregisters.
TEST(VoucherClass, RegistrationRecordsTheTypeLibraryAndTheInterface) {
    AddinFixture f;
    const com::ClassRegistry& registry = com::ClassRegistry::instance();
    const auto lib = registry.typeLibOf("{efe91061-ce04-4f87-9bfe-5b1e306bc964}");
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->name, "QXR Voucher Print Library");
    const auto iface = registry.interfaceOf("{EE72C4AC-0E24-4692-96C3-8EF2B862205C}");
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->name, "_QXRVoucher");
    EXPECT_EQ(iface->typeLib, "{EFE91061-CE04-4F87-9BFE-5B1E306BC964}");
    EXPECT_EQ(registry.clsidOf("QXRVCH.QXRVoucher"), "{2271E6C9-6B52-44E3-8BA3-1916B18303FB}");
    bool classNamesItsLibrary = false;
    for (const auto& e : registry.entries())
        classNamesItsLibrary |= e.progId == "QXRVCH.QXRVoucher" && e.typeLib == lib->libid;
    EXPECT_TRUE(classNamesItsLibrary);

    EXPECT_EQ(core::DllUnregisterServer(), core::S_OK);
    EXPECT_FALSE(registry.typeLibOf(core::kLibraryId));
    EXPECT_FALSE(registry.interfaceOf(core::kVoucherInterfaceId));
    EXPECT_FALSE(registry.clsidOf(core::kVoucherProgId));
    EXPECT_EQ(core::DllRegisterServer(), core::S_OK);
    EXPECT_EQ(core::DllRegisterServer(), core::S_OK) << "registering twice is harmless";
    EXPECT_TRUE(registry.typeLibOf(core::kLibraryId));
    EXPECT_TRUE(registry.interfaceOf(core::kVoucherInterfaceId));
}

TEST(VoucherClass, LibraryUnloadsOnlyWhenNoObjectLives) {
    AddinFixture f;
    EXPECT_EQ(core::DllCanUnloadNow(), core::S_OK);
    {
        auto object = com::createObject("QXRVCH.QXRVoucher");
        EXPECT_EQ(core::DllCanUnloadNow(), core::S_FALSE);
    }
    EXPECT_EQ(core::DllCanUnloadNow(), core::S_OK);
    std::shared_ptr<com::ClassFactory> factory;
    EXPECT_EQ(core::DllGetClassObject("{00000000-0000-0000-0000-000000000000}", factory),
              core::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
}

} // namespace
