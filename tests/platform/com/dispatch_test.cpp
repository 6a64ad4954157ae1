/*
 * Checks how a class exposes its members by name and by numeric id through a static dispatch
 * table. Counter supplies a table whose lambdas work directly on its public fields, so a test can
 * call invoke or invokeById and then look at the fields. Arguments travel as pointers to the
 * caller's variants, which is what lets a method write results back. The later tests cover what is
 * refused: missing arguments, the wrong kind of call, unknown ids, objects without a table and
 * tables with clashing entries.
 */
#include "platform/com/dispatch.h"

#include <gtest/gtest.h>

#include "support/vb_expect.h"

namespace {

// An automation class in miniature: a text property, a method taking a text and a 16-bit
// integer by reference, and a function.
class Counter : public com::DispatchObject<Counter> {
public:
    std::string typeName() const override { return "Counter"; }
    static const com::DispatchTable<Counter>& dispatchTable();

    std::string label;
    int calls = 0;
};

// Built on the first call and shared by every Counter. The entries hold no instance; the object is
// passed to the lambda on each call.
const com::DispatchTable<Counter>& Counter::dispatchTable() {
    static const com::DispatchTable<Counter> table({
        com::property<Counter>(
            "sLabel", 0x40030000, [](Counter& c) { return vb::Variant(c.label); },
            [](Counter& c, const vb::Variant& v) { c.label = v.toString(); }),
        com::method<Counter>("Bump", 0x60030000,
                             [](Counter& c, const com::Args& args) {
                                 // Both arguments are fetched before anything changes. With one
                                 // argument missing the call fails here, so calls stays as it was,
                                 // which RefusedCalls relies on.
                                 vb::Variant& name = com::argument(args, 0);
                                 vb::Variant& count = com::argument(args, 1);
                                 ++c.calls;
                                 name = name.toString() + "!";
                                 // The cast back to 16 bits keeps the variant an Integer; the sum
                                 // alone would be a wider int and could change the type the caller
                                 // sees.
                                 count = static_cast<int16_t>(count.toInteger() + 1);
                             }),
        com::function<Counter>("Calls", 0x60030001,
                               [](Counter& c, const com::Args&) { return vb::Variant(int32_t(c.calls)); }),
        com::property<Counter>("Value", com::kDispIdValue, [](Counter& c) { return vb::Variant(c.label); }),
    });
    return table;
}

TEST(DispatchTest, NamesGiveTheirIdsIgnoringCase) {
    Counter c;
    EXPECT_EQ(c.GetIDsOfNames("slabel"), 0x40030000);
    EXPECT_EQ(c.GetIDsOfNames("BUMP"), 0x60030000);
    // An empty name stands for the default member, here the entry with kDispIdValue.
    EXPECT_EQ(c.GetIDsOfNames(""), com::kDispIdValue);
    EXPECT_EQ(com::dispIdOf(c, "Calls"), 0x60030001);
    EXPECT_VB_ERROR(c.GetIDsOfNames("Nope"), vb::Err::NotSupported);
}

TEST(DispatchTest, ByReferenceArgumentsAreWrittenBackByNameAndById) {
    Counter c;
    vb::Variant name("a"), count(int16_t(1));
    // Two calls on the same variants, one by name and one by id: the text goes "a", "a!", "a!!"
    // and the count 1, 2, 3.
    c.invoke("Bump", vb::CallKind::Method, {&name, &count});
    com::invokeById(c, 0x60030000, vb::CallKind::Method, {&name, &count});
    EXPECT_EQ(name.toString(), "a!!");
    EXPECT_EQ(count.type(), vb::VarType::Integer);
    EXPECT_EQ(count.toInteger(), 3);
    EXPECT_EQ(c.invoke("Calls", vb::CallKind::Get, {}).toLong(), 2);
}

TEST(DispatchTest, ByValueArgumentLeavesTheCallersValue) {
    Counter c;
    vb::Variant name("a"), count(int16_t(1));
    // Passing by value is the caller's job: it hands over the address of a copy, so the increment
    // lands there and count stays 1.
    vb::Variant copy = count;
    c.invoke("Bump", vb::CallKind::Method, {&name, &copy});
    EXPECT_EQ(count.toInteger(), 1);
}

TEST(DispatchTest, PropertyIsReadAndAssigned) {
    Counter c;
    vb::Variant v("fk");
    c.invoke("sLabel", vb::CallKind::Let, {&v});
    EXPECT_EQ(c.label, "fk");
    EXPECT_EQ(com::invokeById(c, 0x40030000, vb::CallKind::Get, {}).toString(), "fk");
    // The empty name reaches Value, which reads the same label that sLabel assigned.
    EXPECT_EQ(c.invoke("", vb::CallKind::Get, {}).toString(), "fk");
}

TEST(DispatchTest, ArgumentsToAPropertyGoToTheDefaultMemberOfWhatItGives) {
    // A class whose one property gives another automation object, needed to see where surplus
    // arguments go.
    struct Holder : com::DispatchObject<Holder> {
        std::string typeName() const override { return "Holder"; }
        static const com::DispatchTable<Holder>& dispatchTable() {
            static const com::DispatchTable<Holder> table({com::property<Holder>(
                "Inner", 1, [](Holder& h) { return vb::Variant(std::static_pointer_cast<vb::Object>(h.inner)); })});
            return table;
        }
        std::shared_ptr<Counter> inner = std::make_shared<Counter>();
    } holder;
    holder.inner->label = "x";
    // The getter of Inner takes no arguments, so this one is passed on to the Counter it gives.
    // The result is therefore that Counter's Value, "x", and not the object itself.
    vb::Variant ignored(int16_t(1));
    EXPECT_EQ(holder.invoke("Inner", vb::CallKind::Get, {&ignored}).toString(), "x");
}

TEST(DispatchTest, RefusedCalls) {
    Counter c;
    vb::Variant v(int16_t(1));
    EXPECT_VB_ERROR(c.invoke("Bump", vb::CallKind::Method, {&v}), vb::Err::ArgumentNotOptional);
    EXPECT_VB_ERROR(c.invoke("Bump", vb::CallKind::Let, {&v}), vb::Err::NotSupported);
    // Value was registered with a getter and no setter, so assigning to it is refused although
    // reading works.
    EXPECT_VB_ERROR(c.invoke("Value", vb::CallKind::Let, {&v}), vb::Err::NotSupported);
    EXPECT_VB_ERROR(com::invokeById(c, 0x12345, vb::CallKind::Method, {}), vb::Err::NotSupported);
    EXPECT_EQ(c.calls, 0);
}

TEST(DispatchTest, ObjectsWithoutDispatchIdsRefuseCallsById) {
    // Derives from vb::Object directly and has no dispatch table, so neither ids nor names can be
    // looked up.
    struct Plain : vb::Object {
        std::string typeName() const override { return "Plain"; }
    } plain;
    EXPECT_VB_ERROR(com::invokeById(plain, 0, vb::CallKind::Get, {}), vb::Err::NotSupported);
    EXPECT_VB_ERROR(com::dispIdOf(plain, "X"), vb::Err::NotSupported);
}

TEST(DispatchTest, TableNamingAMemberTwiceIsRefused) {
    auto noop = [](Counter&, const com::Args&) {};
    // "A" and "a" clash because names ignore case, even with different ids. The second table has
    // distinct names but gives id 1 twice.
    EXPECT_THROW(com::DispatchTable<Counter>({com::method<Counter>("A", 1, noop), com::method<Counter>("a", 2, noop)}),
                 std::logic_error);
    EXPECT_THROW(com::DispatchTable<Counter>({com::method<Counter>("A", 1, noop), com::method<Counter>("B", 1, noop)}),
                 std::logic_error);
}

} // namespace
