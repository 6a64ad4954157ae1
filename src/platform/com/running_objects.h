#pragma once
// The running-object table: started servers register their application object under a
// programmatic identifier so that `GetObject(, "…")` finds a running instance.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace com {

class RunningObjectTable {
public:
    /// The one table of this process.
    static RunningObjectTable& instance();

    /// Registers `object` under `progId`; the cookie revokes it. The table holds no ownership.
    uint32_t add(const std::string& progId, const std::shared_ptr<vb::Object>& object);
    /// Removes a registration; an unknown cookie is ignored.
    void revoke(uint32_t cookie);
    /// The first live object registered under `progId` (case ignored), or null.
    std::shared_ptr<vb::Object> find(const std::string& progId) const;
    /// How many live objects are registered under `progId`.
    size_t count(const std::string& progId) const;

private:
    struct Entry {
        uint32_t cookie;
        std::string progId;
        std::weak_ptr<vb::Object> object;
    };
    std::vector<Entry> entries_;
    uint32_t next_ = 1;
};

/// `GetObject(, progId)`: the running instance, or error 429 when none runs.
std::shared_ptr<vb::Object> getObject(const std::string& progId);

/// Keeps an object registered for as long as the scope lives.
class RunningRegistration {
public:
    RunningRegistration(const std::string& progId, const std::shared_ptr<vb::Object>& object);
    ~RunningRegistration();
    RunningRegistration(const RunningRegistration&) = delete;
    RunningRegistration& operator=(const RunningRegistration&) = delete;

private:
    uint32_t cookie_;
};

} // namespace com
