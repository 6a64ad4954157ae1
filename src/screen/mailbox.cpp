#include "screen/mailbox.h"

namespace screen {

std::optional<Reply> Mailbox::submit(Job job) {
    std::lock_guard turn(turn_);
    std::unique_lock lock(mutex_);
    if (closed_) return std::nullopt;
    job_ = std::move(job);
    reply_.reset();
    changed_.notify_all();
    changed_.wait(lock, [this] { return reply_.has_value() || closed_; });
    std::optional<Reply> reply = std::move(reply_);
    reply_.reset();
    return reply;
}

void Mailbox::answerRunning(const std::function<std::string()>& describe) {
    std::unique_lock lock(mutex_);
    if (!running_) return;
    // The window is read here, on the host's thread, while nothing of the add-in runs.
    lock.unlock();
    Reply reply{outcome_, describe()};
    lock.lock();
    reply_ = std::move(reply);
    running_ = false;
    changed_.notify_all();
}

void Mailbox::runNext(const std::function<std::string()>& describe) {
    answerRunning(describe);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return job_.has_value() || closed_; });
    if (closed_) throw SessionEnded{};
    Job job = std::move(*job_);
    job_.reset();
    running_ = true;
    outcome_ = {};
    lock.unlock();
    Outcome outcome = job();
    lock.lock();
    // A job that a modal form's loop interrupted was answered already; what it came to later
    // belongs to the request being served now, and a refusal is not overwritten by a success.
    if (running_ && (outcome.status != 200 || outcome_.status == 200)) outcome_ = outcome;
}

void Mailbox::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

bool Mailbox::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

} // namespace screen
