/*
 * Exercises the process-wide class registry from registration to object creation. A registration
 * ties a ProgID and a CLSID to a function giving a class factory, and createObject goes through
 * that factory to make a Widget. The same usage count is shared by the factory's locks and the
 * Widgets' tokens, and it decides whether the library could be unloaded. The registry outlives a
 * single test, so the fixture takes its class out again afterwards. The last test covers the
 * registry's separate entries for type libraries and interfaces.
 */
#include "platform/com/class_registry.h"

#include <gtest/gtest.h>

#include "platform/com/class_factory.h"
#include "platform/com/module_usage.h"
#include "support/vb_expect.h"

namespace {

// TearDown removes by this CLSID, so a fixture test that registers under another one would leave
// its entry behind for later tests.
constexpr const char* kProgId = "Test.Widget";
constexpr const char* kClsid = "{11111111-2222-3333-4444-555555555555}";

// Counts as a live object for as long as it exists: the token is made from the library's usage
// count in the constructor and goes with the instance.
class Widget : public vb::Object {
public:
    explicit Widget(com::ModuleUsage& usage) : token_(usage) {}
    std::string typeName() const override { return "Widget"; }

private:
    com::ModuleUsage::ObjectToken token_;
};

// A little library: one class, its factory, and its usage count, as an add-in library has them.
struct Library {
    com::ModuleUsage usage;
    // Declared after usage because the factory keeps its address: usage is made first and
    // destroyed last. The lambda also captures this, so a Library must stay where it was built and
    // not be copied or moved.
    std::shared_ptr<com::ClassFactory> factory = std::make_shared<com::ClassFactory>(
        [this] { return std::make_shared<Widget>(usage); }, &usage);

    com::ClassRegistration registration() {
        // The lambda refers back to this Library, so the registration must be removed before the
        // Library is destroyed. TearDown does that, as it runs before the fixture's members go.
        return {kProgId, kClsid, "Test widget", [this] { return factory; }};
    }
};

class ClassRegistryTest : public ::testing::Test {
protected:
    // Harmless in tests that already removed the class, since removing an absent CLSID just
    // returns false.
    void TearDown() override { com::ClassRegistry::instance().remove(kClsid); }
    Library library;
};

TEST_F(ClassRegistryTest, CreateObjectOfARegisteredClassGoesThroughItsFactory) {
    com::ClassRegistry::instance().add(library.registration());
    auto object = com::createObject("test.widget");  // identifiers ignore case
    ASSERT_TRUE(object);
    EXPECT_EQ(object->typeName(), "Widget");
    EXPECT_EQ(library.usage.objects(), 1u);
    EXPECT_NE(com::createObject(kProgId), object) << "each creation is a new instance";
}

TEST_F(ClassRegistryTest, UnregisteredClassIsError429) {
    EXPECT_VB_ERROR(com::createObject(kProgId), vb::Err::CannotCreateObject);
    com::ClassRegistry::instance().add(library.registration());
    // The first removal finds the entry and the second does not, which shows that the result tells
    // whether something was removed.
    EXPECT_TRUE(com::ClassRegistry::instance().remove(kClsid));
    EXPECT_FALSE(com::ClassRegistry::instance().remove(kClsid));
    EXPECT_VB_ERROR(com::createObject(kProgId), vb::Err::CannotCreateObject);
    EXPECT_VB_ERROR(com::ClassRegistry::instance().classObject(kClsid), vb::Err::CannotCreateObject);
}

TEST_F(ClassRegistryTest, LibraryThatGivesNoFactoryCannotCreate) {
    // The class is registered, but its function gives a null factory. The caller gets the same
    // error as for an unknown class.
    com::ClassRegistry::instance().add({kProgId, kClsid, "", [] { return nullptr; }});
    EXPECT_VB_ERROR(com::createObject(kProgId), vb::Err::CannotCreateObject);
}

TEST_F(ClassRegistryTest, RegisteringAgainReplacesTheEntry) {
    auto& registry = com::ClassRegistry::instance();
    // Compared with the starting size, not with 0, because the registry is shared and may hold
    // other classes. Two adds of one class must raise the count by 1.
    size_t before = registry.entries().size();
    registry.add(library.registration());
    registry.add(library.registration());
    EXPECT_EQ(registry.entries().size(), before + 1);
    EXPECT_EQ(registry.clsidOf("TEST.WIDGET"), kClsid);
    EXPECT_EQ(registry.progIdOf("{11111111-2222-3333-4444-555555555555}"), kProgId);
    EXPECT_EQ(registry.clsidOf("Test.Gadget"), std::nullopt);
}

TEST_F(ClassRegistryTest, CanUnloadOnlyWithoutLiveObjectsAndLocks) {
    com::ClassRegistry::instance().add(library.registration());
    EXPECT_TRUE(library.usage.canUnloadNow());
    {
        // The inner block ends the object's life, which brings the object count back to 0 before
        // the next check.
        auto object = com::createObject(kProgId);
        EXPECT_FALSE(library.usage.canUnloadNow());
    }
    EXPECT_TRUE(library.usage.canUnloadNow());

    auto factory = com::ClassRegistry::instance().classObject(kClsid);
    factory->LockServer(com::ServerLock::Lock);
    EXPECT_FALSE(library.usage.canUnloadNow());
    factory->LockServer(com::ServerLock::Unlock);
    factory->LockServer(com::ServerLock::Unlock);  // one too many: stays at 0
    EXPECT_EQ(library.usage.locks(), 0u);
    EXPECT_TRUE(library.usage.canUnloadNow());
}

TEST_F(ClassRegistryTest, ScopedRegistrationEndsWithItsScope) {
    {
        com::ScopedClassRegistration scoped(library.registration());
        EXPECT_TRUE(com::ClassRegistry::instance().isRegistered(kProgId));
    }
    EXPECT_FALSE(com::ClassRegistry::instance().isRegistered(kProgId));
}

TEST(TypeLibRegistry, TypeLibrariesAndInterfacesAreFoundByIdIgnoringCaseUntilRemoved) {
    com::ClassRegistry& registry = com::ClassRegistry::instance();
    const std::string libid = "{AAAAAAAA-0000-0000-0000-00000000000A}";
    const std::string iid = "{BBBBBBBB-0000-0000-0000-00000000000B}";
    registry.addTypeLib({libid, "Old name"});
    registry.addTypeLib({"{aaaaaaaa-0000-0000-0000-00000000000a}", "Test Library"});  // replaces
    registry.addInterface({iid, "_Widget", libid});
    ASSERT_TRUE(registry.typeLibOf(libid));
    EXPECT_EQ(registry.typeLibOf(libid)->name, "Test Library");
    ASSERT_TRUE(registry.interfaceOf("{bbbbbbbb-0000-0000-0000-00000000000b}"));
    EXPECT_EQ(registry.interfaceOf(iid)->typeLib, libid);

    EXPECT_TRUE(registry.removeInterface(iid));
    EXPECT_FALSE(registry.removeInterface(iid));
    EXPECT_TRUE(registry.removeTypeLib(libid));
    EXPECT_FALSE(registry.typeLibOf(libid));
    EXPECT_FALSE(registry.interfaceOf(iid));
}

} // namespace
