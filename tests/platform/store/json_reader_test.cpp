/*
 * Checks that reading JSON fails with a FormatError that says where and what. Syntax faults are
 * placed by line and column, while faults in a parsed value are placed by a path from the root
 * "$". parseJson gives the document, JsonNode wraps a value with its path and checks its type and
 * range, and JsonObject hands out members and extends the path. The expected messages are compared
 * word for word, so a change of wording must be made here too.
 */
#include "platform/store/json_reader.h"

#include <gtest/gtest.h>

#include "platform/store/store_error.h"

namespace store {
namespace {

// The texts that hold "secret" check that a fault never repeats the document's content.
struct ParseCase {
    const char* text;
    // Columns count from 1, and an early end is placed just past the last character: the 13
    // characters of {"a": "secret give column 14.
    const char* place;
    const char* problem;
};

class ParseFaults : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFaults, NameLineColumnAndNeverQuoteTheText) {
    const ParseCase& c = GetParam();
    try {
        parseJson(c.text);
        FAIL() << "parsed " << c.text;
    } catch (const FormatError& e) {
        EXPECT_EQ(e.place(), c.place);
        EXPECT_EQ(e.problem(), c.problem);
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Json, ParseFaults,
    ::testing::Values(ParseCase{"", "line 1, column 1", "the document is empty"},
                      ParseCase{"{\"a\": \"secret", "line 1, column 14", "the document ends early (is the file truncated?)"},
                      ParseCase{"{\n  \"a\": [1,\n", "line 3, column 1", "the document ends early (is the file truncated?)"},
                      ParseCase{"{\n  \"a\": secret\n}", "line 2, column 8", "not valid JSON here"},
                      ParseCase{"{\"a\": 1} secret", "line 1, column 10", "not valid JSON here"},
                      // Numbers beyond a double: placed at their member, as every other fault.
                      ParseCase{"{\"a\": [1, 2, 1e999]}", "$.a[2]", "expected a number a double can hold, found one too large"},
                      ParseCase{"{\"b\": {\"c\": -1e999}}", "$.b.c", "expected a number a double can hold, found one too large"},
                      ParseCase{"1e999", "$", "expected a number a double can hold, found one too large"}));

TEST(Json, AMemberGivenTwiceIsAFaultAtItsPath) {
    try {
        parseJson(R"({"sheets": [{"cells": {}}, {"x": [1, {"a": 1}], "cells": {"B2": 1, "C3": 2, "B2": 3}}]})");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "$.sheets[1].cells.B2: the member is given twice");
    }
    // The same name in different objects is no repeat, even when they are siblings or in one
    // array.
    EXPECT_NO_THROW(parseJson(R"({"a": {"k": 1}, "b": {"k": 2}, "c": [{"k": 1}, {"k": 2}]})"));
}

// An object of many members (a sheet's cells) is read without searching all earlier members
// for each new one; a member given twice is still found, early or late, and members keep the
// order they were written in.
TEST(Json, ManyMembersKeepTheirOrderAndATwiceGivenOneIsFound) {
    std::string cells;
    for (int i = 1; i <= 40; ++i) cells += (i > 1 ? ", " : "") + std::string("\"A") + std::to_string(i) + "\": " + std::to_string(i);
    const Json doc = parseJson("{\"cells\": {" + cells + "}}");
    ASSERT_EQ(doc["cells"].size(), 40u);
    EXPECT_EQ(doc["cells"].begin().key(), "A1");
    EXPECT_EQ((--doc["cells"].end()).key(), "A40");
    EXPECT_EQ(doc["cells"]["A17"], 17);
    // One repeat of a member near the start and one of a member near the end, each added as the
    // 41st.
    for (const char* twice : {"A3", "A39"}) {
        try {
            parseJson("{\"cells\": {" + cells + ", \"" + twice + "\": 0}}");
            FAIL() << twice;
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("$.cells.") + twice + ": the member is given twice");
        }
    }
}

TEST(JsonNode, WrongTypesNameThePathAndTheKindFound) {
    Json doc = parseJson(R"({"sheets": [{"name": "a"}, {"name": 5, "font": {"size": "x"}}]})");
    // The path given here is the start of every path reported below; items() adds the index, so
    // sheets[1] is the second sheet.
    JsonObject root(JsonNode(doc, "$"));
    std::vector<JsonNode> sheets = root.required("sheets").items();
    JsonObject second(sheets[1]);
    try {
        second.required("name").text();
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "$.sheets[1].name: expected a text, found a number");
    }
    JsonObject font(second.required("font"));
    try {
        font.required("size").integer(1, 409);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "$.sheets[1].font.size: expected a whole number from 1 to 409, found a text");
    }
}

TEST(JsonNode, RangesAndLengthsAreChecked) {
    Json doc = parseJson(R"({"n": 410, "f": 2.5, "t": "一二三"})");
    JsonObject root(JsonNode(doc, "$"));
    // 410 is one above the upper bound.
    EXPECT_THROW(root.required("n").integer(1, 409), FormatError);
    try {
        root.required("f").integer(0, 9);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "$.f: expected a whole number from 0 to 9, found 2.5");
    }
    // Three characters that take nine bytes in UTF-8, so a count of bytes would fail the limit of
    // 3.
    EXPECT_EQ(root.required("t").text(3, 3), "一二三");  // characters, not bytes
    EXPECT_THROW(root.required("t").text(0, 2), FormatError);
}

TEST(JsonObject, MissingAndUnknownMembersAreFaults) {
    Json doc = parseJson(R"({"name": "a", "colour": 3, "单元格": 1})");
    // The node need not be the root: the path passed in is put before the member names in the
    // faults.
    JsonObject obj(JsonNode(doc, "$.sheets[0]"));
    try {
        obj.required("code");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "$.sheets[0]: missing member \"code\"");
    }
    // Asking for a member marks it as known, so finish() passes over "name" and reports "colour",
    // which was never asked for.
    obj.required("name");
    // An absent optional member gives an empty result, not a fault.
    EXPECT_FALSE(obj.optional("absent"));
    try {
        obj.finish();
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_EQ(e.place(), "$.sheets[0].colour");
        EXPECT_EQ(e.problem(), "unknown member");
    }
    // A name that is not plain goes in brackets and quotes, while B2 follows a dot.
    EXPECT_EQ(memberPath("$", "单元格"), "$[\"单元格\"]");
    EXPECT_EQ(memberPath("$", "B2"), "$.B2");
}

} // namespace
} // namespace store
