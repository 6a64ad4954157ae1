/*
 * Matches text against a wildcard pattern in two steps: compile turns the pattern's code points
 * into elements, then matchWildcards compares those with the text's code points. Two callbacks
 * tell it which elements are runs and whether an element accepts a character. A malformed bracket
 * list raises its error while compiling, before any text is compared.
 */
#include "platform/vb/like.h"

#include <string>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/utf8.h"
#include "platform/vb/wildcard_match.h"

namespace vb {

namespace {

// One compiled pattern element; a bracket list keeps its ranges.
struct Element {
    enum Kind { Literal, AnyOne, AnyRun, Digit, List } kind = Literal;
    char32_t literal = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool matches(char32_t c) const {
        switch (kind) {
        case Literal: return c == literal;
        case AnyOne: return true;
        case Digit: return c >= U'0' && c <= U'9';
        case List: {
            bool in = false;
            for (auto [lo, hi] : ranges) in = in || (c >= lo && c <= hi);
            return in != negated;
        }
        // A run stands for no single character, so it gives false here; Like points runs out to
        // matchWildcards through a separate callback.
        case AnyRun: break;
        }
        return false;
    }
};

Element make(Element::Kind kind) {
    Element e;
    e.kind = kind;
    return e;
}

std::vector<Element> compile(const std::u32string& p) {
    std::vector<Element> out;
    for (size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        if (c == U'*') {
            // Neighbouring stars become one run, since "**" accepts the same texts as "*".
            if (out.empty() || out.back().kind != Element::AnyRun) out.push_back(make(Element::AnyRun));
        } else if (c == U'?') {
            out.push_back(make(Element::AnyOne));
        } else if (c == U'#') {
            out.push_back(make(Element::Digit));
        } else if (c == U'[') {
            // The first "]" after the bracket closes the list, so it cannot be a member, while
            // "*", "?" and "#" inside are ordinary characters.
            size_t close = p.find(U']', i + 1);
            if (close == std::u32string::npos) raise(Err::InvalidPattern);
            Element e = make(Element::List);
            size_t k = i + 1;
            if (k < close && p[k] == U'!') {
                e.negated = true;
                ++k;
            }
            // "[]" is an empty list: the runtime lets it match nothing at all (a zero-length
            // element), so it is dropped rather than made to consume a character.
            if (k == close && !e.negated) {
                i = close;
                continue;
            }
            // For "[!]" this loop adds nothing, and a negated list without ranges accepts any one
            // character.
            for (; k < close; ++k) {
                // A hyphen makes a range only with a character on both sides: "a-z" gives one
                // range, "a-" gives "a" and the hyphen as two single characters.
                if (k + 2 < close && p[k + 1] == U'-') {
                    if (p[k + 2] < p[k]) raise(Err::InvalidPattern);
                    e.ranges.emplace_back(p[k], p[k + 2]);
                    k += 2;
                } else {
                    e.ranges.emplace_back(p[k], p[k]);
                }
            }
            out.push_back(std::move(e));
            i = close;
        } else {
            Element e = make(Element::Literal);
            e.literal = c;
            out.push_back(std::move(e));
        }
    }
    return out;
}

} // namespace

bool Like(std::string_view text, std::string_view pattern) {
    std::vector<Element> elements = compile(toCodePoints(pattern));
    return matchWildcards(elements, toCodePoints(text), [](const Element& e) { return e.kind == Element::AnyRun; },
                          [](const Element& e, char32_t c) { return e.matches(c); });
}

} // namespace vb
