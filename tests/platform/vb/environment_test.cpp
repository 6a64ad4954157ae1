/*
 * Checks that environment lookup ignores letter case and gives empty text for a missing variable,
 * by setting and removing variables in the test's own process.
 */
#include "platform/vb/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Environ, FindsVariablesIgnoringLetterCase) {
    ::setenv("QXTEST_COMPUTERNAME", "ACCOUNTS-PC", 1);
    EXPECT_EQ(vb::Environ("QXTEST_COMPUTERNAME"), "ACCOUNTS-PC");
    EXPECT_EQ(vb::Environ("Qxtest_Computername"), "ACCOUNTS-PC");
    ::unsetenv("QXTEST_COMPUTERNAME");
}

TEST(Environ, MissingVariableIsEmptyText) {
    ::unsetenv("QXTEST_NOT_THERE");
    EXPECT_EQ(vb::Environ("QXTEST_NOT_THERE"), "");
    EXPECT_EQ(vb::Environ(""), "");
}

} // namespace
