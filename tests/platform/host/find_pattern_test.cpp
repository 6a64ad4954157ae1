#include "platform/host/find_pattern.h"

#include <gtest/gtest.h>

namespace {

using host::LookAt;
using host::MatchCase;

TEST(FindPattern, WildcardsAndTheirEscape) {
    struct Case {
        const char* text;
        const char* what;
        LookAt lookAt;
        bool matches;
    } cases[] = {
        {"5555", "5*5", LookAt::Part, true},
        {"6225880155559", "5*5", LookAt::Part, true},
        {"5", "5*5", LookAt::Part, false},         // "*" may be empty, but the two 5s are two characters
        {"55", "5*5", LookAt::Whole, true},
        {"5565", "5*5", LookAt::Whole, true},
        {"5556", "5*5", LookAt::Whole, false},
        {"招商银行上海分行", "招商*分行", LookAt::Part, true},
        {"招商银行", "银?", LookAt::Part, true},     // "?" is one character, a Chinese one too
        {"银", "银?", LookAt::Part, false},
        {"ab", "a??", LookAt::Whole, false},
        {"abc", "a??", LookAt::Whole, true},
        {"a*b", "a~*b", LookAt::Whole, true},       // "~" makes the next wildcard literal
        {"axb", "a~*b", LookAt::Whole, false},
        {"what?", "t~?", LookAt::Part, true},
        {"whats", "t~?", LookAt::Part, false},
        {"a~b", "a~~b", LookAt::Whole, true},
        {"a~b", "a~b", LookAt::Whole, true},        // before another character "~" stands for itself
        {"中国银行", "", LookAt::Part, true},
        {"", "*", LookAt::Whole, true},
        {"BETA Trading", "t*ING", LookAt::Part, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::findMatches(c.text, c.what, c.lookAt, MatchCase::Ignore), c.matches) << c.text << " / " << c.what;
}

TEST(FindPattern, MatchCaseCountsLetterCase) {
    EXPECT_TRUE(host::findMatches("Bank", "b?NK", LookAt::Whole, MatchCase::Ignore));
    EXPECT_FALSE(host::findMatches("Bank", "b?NK", LookAt::Whole, MatchCase::Match));
    EXPECT_TRUE(host::findMatches("Bank", "B?nk", LookAt::Whole, MatchCase::Match));
}

TEST(FindPattern, ManyStarsStayCheap) {
    // Greedy matching with one back-off point: a long text against many stars ends at once.
    const std::string text(20000, 'a');
    EXPECT_FALSE(host::findMatches(text, "*a*a*a*a*a*a*a*a*b", LookAt::Whole, MatchCase::Ignore));
}

} // namespace
