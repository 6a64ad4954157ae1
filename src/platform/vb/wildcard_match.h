#pragma once
// Greedy matching of a compiled wildcard pattern, which the runtime's `Like` and the host's cell
// find share; each compiles its own pattern language into elements.

#include <cstddef>
#include <string_view>
#include <vector>

namespace vb {

/// Whether the whole of `text` matches `elements`: an element for which `isRun` holds stands for
/// any run of characters, any other for one character that `matches` takes. One back-off point
/// per run keeps the cost from ever growing exponentially.
template <class Element, class IsRun, class Matches>
bool matchWildcards(const std::vector<Element>& elements, std::u32string_view text, IsRun isRun, Matches matches) {
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t ti = 0, ei = 0;
    std::size_t runElement = none, runText = 0;
    while (ti < text.size()) {
        if (ei < elements.size() && isRun(elements[ei])) {
            runElement = ei++;
            runText = ti;
        } else if (ei < elements.size() && matches(elements[ei], text[ti])) {
            ++ei;
            ++ti;
        } else if (runElement != none) {
            ei = runElement + 1;
            ti = ++runText;
        } else {
            return false;
        }
    }
    while (ei < elements.size() && isRun(elements[ei])) ++ei;
    return ei == elements.size();
}

} // namespace vb
