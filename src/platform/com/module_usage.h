#pragma once
// What keeps an in-process library loaded: the objects it handed out that are still alive and
// the locks its class factories took. `DllCanUnloadNow` answers from these two counts.

#include <cstddef>

namespace com {

class ModuleUsage {
public:
    ModuleUsage() = default;
    ModuleUsage(const ModuleUsage&) = delete;
    ModuleUsage& operator=(const ModuleUsage&) = delete;

    /// Objects of the library still alive.
    size_t objects() const noexcept { return objects_; }
    /// Locks taken through `LockServer` and not yet released.
    size_t locks() const noexcept { return locks_; }
    /// True when nothing holds the library: no live object and no lock.
    bool canUnloadNow() const noexcept { return objects_ == 0 && locks_ == 0; }

    void addLock() noexcept { ++locks_; }
    /// Releasing more locks than were taken leaves the count at 0.
    void releaseLock() noexcept {
        if (locks_ > 0) --locks_;
    }

    /// A member of an automation object: counts the object as alive for as long as it lives.
    class ObjectToken {
    public:
        explicit ObjectToken(ModuleUsage& usage) noexcept : usage_(usage) { ++usage_.objects_; }
        ~ObjectToken() { --usage_.objects_; }
        ObjectToken(const ObjectToken&) = delete;
        ObjectToken& operator=(const ObjectToken&) = delete;

    private:
        ModuleUsage& usage_;
    };

private:
    size_t objects_ = 0;
    size_t locks_ = 0;
};

} // namespace com
