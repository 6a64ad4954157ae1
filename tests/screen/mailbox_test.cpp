#include "screen/mailbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace screen {
namespace {

/// The host's side: takes jobs until the session ends, describing the window as a counter of
/// the jobs run so far.
struct Host {
    Mailbox mailbox;
    int jobsRun = 0;
    std::function<std::string()> describe = [this] { return std::to_string(jobsRun); };

    void serve() {
        try {
            while (true) mailbox.runNext(describe);
        } catch (const SessionEnded&) {
        }
    }
};

TEST(Mailbox, EachRequestIsAnsweredOnceItsJobRanWithTheWindowAsItThenIs) {
    Host host;
    std::vector<std::string> windows;
    std::thread page([&] {
        for (int i = 0; i < 3; ++i)
            windows.push_back(host.mailbox.submit([&] { ++host.jobsRun; return Outcome{}; })->window);
        host.mailbox.close();
    });
    host.serve();
    page.join();
    EXPECT_EQ(windows, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(Mailbox, AJobWaitingForThePersonIsAnsweredWhileItWaitsAndARefusalAfterTheWaitGoesToTheNextReply) {
    Host host;
    std::atomic<bool> done{false};
    Reply first, second;
    std::thread page([&] {
        // The first job waits for the person, as a modal form does: its reply comes while it waits.
        first = *host.mailbox.submit([&] {
            host.mailbox.runNext(host.describe);  // takes the second request's job
            return Outcome{409, "the form could not close"};
        });
        second = *host.mailbox.submit([&] { ++host.jobsRun; return Outcome{}; });
        done = true;
        host.mailbox.close();
    });
    host.serve();
    page.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(first.outcome.status, 200);
    EXPECT_EQ(first.window, "0");
    // What the waiting job came to afterwards is told with the request being served then.
    EXPECT_EQ(second.outcome.status, 409);
    EXPECT_EQ(second.outcome.message, "the form could not close");
    EXPECT_EQ(second.window, "1");
}

TEST(Mailbox, ClosingEndsTheHostsWaitAndEveryRequestAfterIt) {
    Mailbox mailbox;
    mailbox.close();
    EXPECT_THROW(mailbox.runNext([] { return std::string(); }), SessionEnded);
    EXPECT_FALSE(mailbox.submit([] { return Outcome{}; }).has_value());
    EXPECT_TRUE(mailbox.closed());
}

TEST(Mailbox, ARequestWaitingWhenTheSessionEndsGetsNothing) {
    Mailbox mailbox;
    std::optional<Reply> reply = Reply{};
    std::thread page([&] { reply = mailbox.submit([] { return Outcome{}; }); });
    // Nobody serves; ending the session lets the request go, whether it came before or after.
    mailbox.close();
    page.join();
    EXPECT_FALSE(reply.has_value());
}

} // namespace
} // namespace screen
