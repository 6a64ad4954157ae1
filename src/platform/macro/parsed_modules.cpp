#include "platform/macro/parsed_modules.h"

#include <list>
#include <mutex>
#include <utility>

#include "platform/macro/parser.h"
#include "platform/macro/syntax.h"

namespace macro {

namespace {

// Enough for the modules of a few large workbooks; the least recently used text goes first.
constexpr size_t kKeptModules = 32;

/// The name and every line, each line ended by a character no line holds.
std::string key(const std::string& name, const std::vector<std::string>& lines) {
    size_t size = name.size() + 1;
    for (const std::string& l : lines) size += l.size() + 1;
    std::string k;
    k.reserve(size);
    k += name;
    k += '\n';
    for (const std::string& l : lines) {
        k += l;
        k += '\n';
    }
    return k;
}

struct Kept {
    std::mutex mutex;
    std::list<std::pair<std::string, std::shared_ptr<const ParsedModule>>> recent;  ///< most recent first
};

Kept& kept() {
    static Kept k;
    return k;
}

} // namespace

std::shared_ptr<const ParsedModule> parsedModule(const std::string& name, const std::vector<std::string>& lines) {
    std::string k = key(name, lines);
    Kept& store = kept();
    {
        std::lock_guard lock(store.mutex);
        for (auto it = store.recent.begin(); it != store.recent.end(); ++it) {
            if (it->first != k) continue;
            store.recent.splice(store.recent.begin(), store.recent, it);
            return it->second;
        }
    }
    auto parsed = std::make_shared<const ParsedModule>(parseModule(name, lines));
    std::lock_guard lock(store.mutex);
    store.recent.emplace_front(std::move(k), parsed);
    if (store.recent.size() > kKeptModules) store.recent.pop_back();
    return parsed;
}

} // namespace macro
