/*
 * Checks password hashing and the drawing of random texts. Hashes are made by hashPassword and
 * tested only through looksLikePasswordHash, passwordMatches and searches in their text, since a
 * fresh salt rules out comparing with a fixed value.
 */
#include "platform/store/secrets.h"

#include <set>

#include <gtest/gtest.h>

namespace store {
namespace {

TEST(Secrets, HashesAreSaltedAndVerifyExactly) {
    std::string a = hashPassword("abcdefg", HashCost::Minimum);
    std::string b = hashPassword("abcdefg", HashCost::Minimum);
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_EQ(a.find("abcdefg"), std::string::npos);
    EXPECT_TRUE(looksLikePasswordHash(a));
    EXPECT_TRUE(passwordMatches(a, "abcdefg"));
    EXPECT_TRUE(passwordMatches(b, "abcdefg"));
    EXPECT_FALSE(passwordMatches(a, "ABCDEFG"));
    EXPECT_FALSE(passwordMatches(a, "abcdef"));
    // A stored text that is no hash at all must give a plain false and not an exception.
    EXPECT_FALSE(passwordMatches("not a hash", "abcdefg"));
}

TEST(Secrets, TheShippedCostIsTheInteractiveOne) {
    std::string h = hashPassword("abcdef");
    EXPECT_NE(h.find("$argon2id$"), std::string::npos);
    EXPECT_TRUE(passwordMatches(h, "abcdef"));
    // The parameters travel inside the hash: 64 MiB and two passes are the interactive limits.
    EXPECT_NE(h.find("$m=65536,t=2,"), std::string::npos);
    // The cheaper cost must really differ, or tests using it would run at the full 64 MiB.
    EXPECT_EQ(hashPassword("abcdef", HashCost::Minimum).find("$m=65536,"), std::string::npos);
}

TEST(Secrets, RandomTextsAreLowercaseAndDiffer) {
    std::set<std::string> seen;
    std::set<char> letters;
    for (int i = 0; i < 50; ++i) {
        std::string s = randomLowercase(15);
        ASSERT_EQ(s.size(), 15u);
        for (char c : s) {
            ASSERT_GE(c, 'a');
            ASSERT_LE(c, 'z');
            letters.insert(c);
        }
        seen.insert(s);
    }
    // With 26^15 possible texts, a repeat among 50 points to a broken generator and not to chance.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_GT(letters.size(), 20u);  // 750 draws reach nearly every letter
}

} // namespace
} // namespace store
