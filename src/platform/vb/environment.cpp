/*
 * Looks a variable up by its exact name first and only then scans the whole environment ignoring
 * letter case, so an exact match wins over one differing in case.
 */
#include "platform/vb/environment.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

extern char** environ;

namespace vb {

std::string Environ(const std::string& name) {
    if (name.empty()) return {};
    if (const char* exact = std::getenv(name.c_str())) return exact;
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* eq = std::strchr(*entry, '=');
        if (!eq) continue;
        size_t length = static_cast<size_t>(eq - *entry);
        if (length == name.size() && strncasecmp(*entry, name.c_str(), length) == 0) return eq + 1;
    }
    return {};
}

} // namespace vb
