// The module's list of field names behind the delete-field form's rows.
#include "core/qxr_share.h"

#include "core/library.h"

namespace QXRShare {

// The names belong to the loaded library: a library loaded afresh starts without any, as the
// module's variables do when the host loads the add-in again.
std::vector<std::string>& gNames() {
    static const core::Library* owner = nullptr;
    static std::vector<std::string> names;
    if (owner != &core::Library::current()) {
        owner = &core::Library::current();
        names.clear();
    }
    return names;
}

} // namespace QXRShare
