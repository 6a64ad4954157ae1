/*
 * Checks the value type that carries the runtime's dynamic values: which kind each C++ type
 * becomes, which conversions raise errors, and how values compare and join. Tables pair values
 * with the expected kind or order.
 */
#include "platform/vb/variant.h"

#include <gtest/gtest.h>

#include "platform/vb/return_holders.h"
#include "support/vb_expect.h"

namespace {

using namespace vb;

// The C++ type decides the kind, not the size of the value: int16_t 1 is Integer and a plain 1 is
// Long.
TEST(Variant, KnowsItsRuntimeType) {
    struct Case {
        Variant value;
        VarType type;
    } cases[] = {
        {Variant(), VarType::Empty}, {Null{}, VarType::Null},   {int16_t{1}, VarType::Integer},
        {1, VarType::Long},          {1.5, VarType::Double},    {Date{1}, VarType::Date},
        {"a", VarType::String},      {true, VarType::Boolean},  {ErrorValue{2042}, VarType::Error},
        {std::shared_ptr<Object>(std::make_shared<ReturnInteger>()), VarType::Object},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.type(), c.type);
}

// Empty and a null object pointer both count as an object that is not set, while text is the wrong
// kind altogether.
TEST(Variant, ObjectAccessErrors) {
    EXPECT_VB_ERROR(Variant().toObject(), Err::ObjectNotSet);
    EXPECT_VB_ERROR(Variant(std::shared_ptr<Object>()).toObject(), Err::ObjectNotSet);
    EXPECT_VB_ERROR(Variant("x").toObject(), Err::ObjectRequired);
    EXPECT_VB_ERROR(Variant(std::shared_ptr<Object>(std::make_shared<ReturnInteger>())).toString(), Err::TypeMismatch);
}

// A number and a numeric text compare as numbers, so 12 equals " 12 "; two texts compare by
// character, so "10" comes before "9". A number sorts before text that is not numeric, Empty
// equals both "" and 0, and True equals -1.
TEST(Compare, FollowsTheRuntimesRules) {
    struct Case {
        Variant a, b;
        int expected;
    } cases[] = {
        {1, 1.0, 0},          {int16_t{2}, 3, -1},  {"abc", "abd", -1},  {"B", "a", -1},  // binary: upper before lower
        {"a", "a", 0},        {"12", 12, 0},        {12, " 12 ", 0},     {5, "abc", -1},
        {"abc", 5, 1},        {Variant(), "", 0},   {"", Variant(), 0},  {Variant(), 0, 0},
        {true, -1, 0},        {Date{2}, 2, 0},      {"年", "月", -1},    {"10", "9", -1},  // texts compare as texts
    };
    for (const auto& c : cases)
        EXPECT_EQ(compare(c.a, c.b), c.expected) << c.a.toString() << " vs " << c.b.toString();
    EXPECT_TRUE(equals("√", "√"));
    EXPECT_FALSE(equals("√", ""));
    EXPECT_VB_ERROR(compare(Null{}, 1), Err::InvalidUseOfNull);
}

TEST(Concat, JoinsTextsOfBothSides) {
    EXPECT_EQ(concat("已输入【", 17), "已输入【17");
    EXPECT_EQ(concat(2.5, "元"), "2.5元");
    // Null joins as empty text here, although compare refuses it.
    EXPECT_EQ(concat(Null{}, "x"), "x");
    EXPECT_EQ(concat(Variant(), true), "True");
}

// Stricter than compare, which treats 1 and 1.0, or "12" and 12, as equal.
TEST(Variant, SameAsComparesKindAndValue) {
    EXPECT_TRUE(Variant(1).sameAs(Variant(1)));
    EXPECT_FALSE(Variant(1).sameAs(Variant(1.0)));
    EXPECT_FALSE(Variant("1").sameAs(Variant(1)));
}

} // namespace
