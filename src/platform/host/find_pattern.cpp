/*
 * Compiles the search text into literals, single wildcards and run wildcards, then hands that list
 * and the cell's text to the shared wildcard matcher. Both sides become code points and go through
 * the same case folding, so they compare like for like.
 */
#include "platform/host/find_pattern.h"

#include <string>
#include <vector>

#include "platform/vb/utf8.h"
#include "platform/vb/wildcard_match.h"

namespace host {

namespace {

struct Element {
    enum Kind { Literal, AnyOne, AnyRun } kind = Literal;
    char32_t literal = 0;
};

// Folds only A to Z; other letters keep their case even under Ignore.
char32_t folded(char32_t c, MatchCase matchCase) {
    return matchCase == MatchCase::Ignore && c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

std::vector<Element> compile(const std::u32string& what, MatchCase matchCase) {
    std::vector<Element> out;
    for (size_t i = 0; i < what.size(); ++i) {
        const char32_t c = what[i];
        // The escaped character is consumed here too, so "a~*b" gives the literals a, * and b.
        if (c == U'~' && i + 1 < what.size() && (what[i + 1] == U'*' || what[i + 1] == U'?' || what[i + 1] == U'~')) {
            out.push_back({Element::Literal, what[++i]});
        } else if (c == U'*') {
            if (out.empty() || out.back().kind != Element::AnyRun) out.push_back({Element::AnyRun, 0});
        } else if (c == U'?') {
            out.push_back({Element::AnyOne, 0});
        } else {
            out.push_back({Element::Literal, folded(c, matchCase)});
        }
    }
    return out;
}

} // namespace

bool findMatches(std::string_view text, std::string_view what, LookAt lookAt, MatchCase matchCase) {
    std::vector<Element> elements = compile(vb::toCodePoints(what), matchCase);
    if (lookAt == LookAt::Part) {
        // Putting this run in first also keeps back() valid when the search text is empty.
        elements.insert(elements.begin(), {Element::AnyRun, 0});
        if (elements.back().kind != Element::AnyRun) elements.push_back({Element::AnyRun, 0});
    }
    std::u32string t = vb::toCodePoints(text);
    for (char32_t& c : t) c = folded(c, matchCase);
    return vb::matchWildcards(
        elements, t, [](const Element& e) { return e.kind == Element::AnyRun; },
        [](const Element& e, char32_t c) { return e.kind == Element::AnyOne || e.literal == c; });
}

} // namespace host
