#pragma once
// The hand-over between the web server's threads and the host's thread. The add-in runs on the
// host's thread alone: a request hands it one job and waits until the host is idle again (back
// at the top, or waiting inside a modal form or a dialog for the person's next action), then
// answers with what the job came to and the window as it now stands. Requests take turns, one
// job at a time, in the order they came.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace screen {

/// How a job ended for the person who asked for it.
struct Outcome {
    /// 200 done; 409 refused (what the person asked does not fit what the screen shows).
    int status = 200;
    /// Why it was refused; empty when done.
    std::string message;
};

/// What a request gets back.
struct Reply {
    Outcome outcome;
    /// The window's description (JSON) once the host was idle again.
    std::string window;
};

/// Ends the host's loops (the session is over); not a std::exception, so no handler of the
/// add-in takes it for one of its own errors.
struct SessionEnded {};

class Mailbox {
public:
    using Job = std::function<Outcome()>;

    /// On a server thread: hands `job` to the host's thread and waits until the host is idle
    /// again. Nothing when the session ended before the job ran.
    std::optional<Reply> submit(Job job);

    /// On the host's thread, each time it waits for the person: answers the request whose job
    /// ran (with `describe()`), then waits for the next job and runs it. SessionEnded once
    /// `close` was called.
    void runNext(const std::function<std::string()>& describe);
    /// On the host's thread as the session ends: answers the request whose job ran.
    void answerRunning(const std::function<std::string()>& describe);

    /// Ends the session: the waiting host loop and every waiting request return.
    void close();
    bool closed() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::mutex turn_;               // one request at a time
    std::optional<Job> job_;
    bool running_ = false;          // a request's job was taken and its reply is not out yet
    Outcome outcome_;
    std::optional<Reply> reply_;
    bool closed_ = false;
};

} // namespace screen
