/*
 * Checks the object that runs statements as callables, swallows the runtime errors they raise and
 * remembers the last one. The call's result tells whether the statement ran through.
 */
#include "platform/vb/resume_next.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ResumeNext, SkipsTheFailingStatementAndGoesOn) {
    vb::ResumeNext onError;
    int reached = 0;
    onError([&] { ++reached; });
    EXPECT_FALSE(onError([&] {
        vb::raise(vb::Err::SubscriptOutOfRange);
        ++reached;  // skipped with the rest of the failing statement
    }));
    EXPECT_TRUE(onError([&] { ++reached; }));
    // The first and third callables count; the increment after the raise does not.
    EXPECT_EQ(reached, 2);
}

TEST(ResumeNext, KeepsTheLastErrorUntilCleared) {
    vb::ResumeNext onError;
    EXPECT_EQ(onError.Number(), 0);
    onError([] { vb::raise(vb::Err::HostError, "Cannot rename a sheet"); });
    // Replaces the HostError and its custom text: number 75 and the standard description belong to
    // this second error.
    onError([] { vb::raise(vb::Err::PathFileAccess); });
    onError([] {});  // a statement that succeeds leaves Err as it was
    EXPECT_EQ(onError.Number(), 75);
    EXPECT_EQ(onError.Description(), "Path/File access error");
    onError.Clear();
    EXPECT_EQ(onError.Number(), 0);
    EXPECT_EQ(onError.Description(), "");
}

TEST(ResumeNext, LetsOtherExceptionsThrough) {
    vb::ResumeNext onError;
    EXPECT_THROW(onError([] { throw std::logic_error("script fault"); }), std::logic_error);
    EXPECT_EQ(onError.Number(), 0);
}

} // namespace
