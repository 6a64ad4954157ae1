/*
 * Checks Like, which matches a whole text against a pattern with wildcards, by a table of text,
 * pattern and result, and then the patterns it rejects with an error.
 */
#include "platform/vb/like.h"

#include <gtest/gtest.h>

#include "support/vb_expect.h"

namespace {

// The bars around each entry make the list test exact: "|现金支票|" does not contain "|现金|". The
// "mississippi" case needs a matcher that retries after a partial match, since "ss" and "sis" fail
// before "sip" is found. Ranges compare whole characters, not bytes.
TEST(Like, MatchesTheRuntimesWildcards) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        // rule-cell lists as the add-in tests them
        {"|现金|转账|", "*|现金|*", true},
        {"|现金|转账|", "*|转账|*", true},
        {"|现金支票|", "*|现金|*", false},
        {"", "*|现金|*", false},
        {"银行汇票申请书", "*申请书*", true},
        {"电汇凭证", "*汇*", true},
        {"电汇凭证", "*申请书*", false},
        // one character, digits, lists
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"年5", "年#", true},
        {"年x", "年#", false},
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"d", "[!abc]", true},
        {"m", "[a-z]", true},
        {"M", "[a-z]", false},  // case counts
        {"*", "[*]", true},
        {"a*", "a[*]", true},
        {"ab", "a[*]", false},
        {"x", "[!a-c]", true},
        {"中", "[一-龥]", true},
        {"ab", "a[]b", true},  // an empty list stands for nothing
        {"A", "a", false},
        {"abc", "abc", true},
        {"abc", "ab", false},
        {"", "", true},
        {"", "*", true},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
        {"mississippi", "*sip*", true},
        {"]", "]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Like(c.text, c.pattern), c.matches) << c.text << " Like " << c.pattern;
}

// A range that runs backwards, such as z-a, is rejected with the same error as a list without its
// closing bracket.
TEST(Like, UnclosedListIsAnInvalidPattern) {
    EXPECT_VB_ERROR(vb::Like("a", "[a"), vb::Err::InvalidPattern);
    EXPECT_VB_ERROR(vb::Like("a", "[z-a]"), vb::Err::InvalidPattern);
}

} // namespace
