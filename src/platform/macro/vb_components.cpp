/*
 * Counts, finds and adds a project's components on behalf of macro code. The collection keeps no
 * list of its own: after the access check it asks the project, which brings the sheets' modules in
 * step first, so a position may mean another component once sheets have come or gone.
 */
#include "platform/macro/vb_components.h"

#include "platform/macro/vb_project.h"
#include "platform/vb/error.h"

namespace macro {

const com::DispatchTable<VBComponents>& VBComponents::dispatchTable() {
    static const com::DispatchTable<VBComponents> table({
        com::property<VBComponents>("Count", 1, [](VBComponents& c) { return vb::Variant(c.Count()); }),
        // Item is the default member, so `VBComponents("Sheet1")` reaches it too.
        com::function<VBComponents>("Item", com::kDispIdValue, [](VBComponents& c, const com::Args& a) {
            // The key's type decides, not its content: the string "2" seeks a component named 2,
            // while the number 2 seeks the second one.
            const vb::Variant& key = com::argument(a, 0);
            return vb::Variant(std::static_pointer_cast<vb::Object>(key.isString() ? c.Item(key.stringValue())
                                                                                   : c.Item(key.toLong())));
        }),
        com::function<VBComponents>("Add", 2, [](VBComponents& c, const com::Args& a) {
            return vb::Variant(std::static_pointer_cast<vb::Object>(
                c.Add(static_cast<ComponentType>(com::argument(a, 0).toLong()))));
        }),
    });
    return table;
}

int32_t VBComponents::Count() const {
    project_.checkAccess();
    return static_cast<int32_t>(project_.components().size());
}

std::shared_ptr<VBComponent> VBComponents::Item(int32_t index) const {
    project_.checkAccess();
    const auto& all = project_.components();
    // With three components, 1 to 3 pass and read elements 0 to 2; 0 and 4 raise.
    if (index < 1 || index > static_cast<int32_t>(all.size())) vb::raise(vb::Err::SubscriptOutOfRange);
    return all[index - 1];
}

std::shared_ptr<VBComponent> VBComponents::Item(const std::string& name) const {
    project_.checkAccess();
    if (auto c = project_.component(name)) return c;
    vb::raise(vb::Err::SubscriptOutOfRange);
}

std::shared_ptr<VBComponent> VBComponents::Add(ComponentType type) {
    project_.checkAccess();
    if (type != vbext_ct_StdModule) vb::raise(vb::Err::InvalidCall);
    // With Module1 and Module3 present, n = 1 is taken and n = 2 is free, so the result is
    // Module2. A document module's name counts as taken too, so addStandardModule meets no
    // conflict.
    for (int n = 1;; ++n) {
        std::string name = "Module" + std::to_string(n);
        if (!project_.component(name)) return project_.addStandardModule(name);
    }
}

} // namespace macro
