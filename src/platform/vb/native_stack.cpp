#include "platform/vb/native_stack.h"

#include <pthread.h>

#include <cstdint>
#include <exception>

#include "platform/vb/error.h"

namespace vb {

namespace {

/// The lowest address of the calling thread's stack (stacks grow down on every machine we run
/// on), or 0 when the system does not say.
std::uintptr_t stackFloor() {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
    void* low = nullptr;
    std::size_t size = 0;
    const int rc = pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
    return rc == 0 ? reinterpret_cast<std::uintptr_t>(low) : 0;
}

struct Job {
    const std::function<void()>* work;
    std::exception_ptr failure;
};

void* runJob(void* arg) {
    Job& job = *static_cast<Job*>(arg);
    try {
        (*job.work)();
    } catch (...) {
        job.failure = std::current_exception();
    }
    return nullptr;
}

} // namespace

std::size_t stackLeft() {
    thread_local const std::uintptr_t lowest = stackFloor();
    // The frame's own address, not a local's: sanitizers may keep locals off the stack.
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (lowest == 0) return SIZE_MAX;
    return here > lowest ? here - lowest : 0;
}

void checkStackLeft() {
    if (stackLeft() < kStackReserveBytes) raise(Err::OutOfStackSpace);
}

void runWithStack(std::size_t stackBytes, const std::function<void()>& work) {
    pthread_attr_t attr;
    pthread_t thread;
    Job job{&work, nullptr};
    bool started = pthread_attr_init(&attr) == 0;
    if (started) {
        started = pthread_attr_setstacksize(&attr, stackBytes) == 0 && pthread_create(&thread, &attr, runJob, &job) == 0;
        pthread_attr_destroy(&attr);
    }
    if (!started) {
        work();
        return;
    }
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
}

} // namespace vb
