/*
 * Keeps a process-wide list of weak references to objects, looked up by identifier. A registration
 * adds an entry when constructed and uses the cookie it got to remove that entry when destroyed.
 * Lookups pass over entries whose object has died.
 */
#include "platform/com/running_objects.h"

#include <algorithm>
#include <strings.h>

#include "platform/vb/error.h"

namespace com {

namespace {
bool sameId(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }
} // namespace

RunningObjectTable& RunningObjectTable::instance() {
    // Built on first use, so a static registration, whose constructor calls this, is destroyed
    // before the table it revokes from.
    static RunningObjectTable table;
    return table;
}

uint32_t RunningObjectTable::add(const std::string& progId, const std::shared_ptr<vb::Object>& object) {
    uint32_t cookie = next_++;
    entries_.push_back({cookie, progId, object});
    return cookie;
}

void RunningObjectTable::revoke(uint32_t cookie) {
    std::erase_if(entries_, [cookie](const Entry& e) { return e.cookie == cookie; });
}

// A dead entry does not end the search: a later one with the same identifier can still answer. The
// returned pointer keeps the object alive for the caller.
std::shared_ptr<vb::Object> RunningObjectTable::find(const std::string& progId) const {
    for (const Entry& e : entries_)
        if (sameId(e.progId, progId))
            if (auto o = e.object.lock()) return o;
    return nullptr;
}

size_t RunningObjectTable::count(const std::string& progId) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return sameId(e.progId, progId) && !e.object.expired();
    });
}

std::shared_ptr<vb::Object> getObject(const std::string& progId) {
    if (auto o = RunningObjectTable::instance().find(progId)) return o;
    vb::raise(vb::Err::CannotCreateObject);
}

RunningRegistration::RunningRegistration(const std::string& progId, const std::shared_ptr<vb::Object>& object)
    : cookie_(RunningObjectTable::instance().add(progId, object)) {}

RunningRegistration::~RunningRegistration() { RunningObjectTable::instance().revoke(cookie_); }

} // namespace com
