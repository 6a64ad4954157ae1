#pragma once
// Splits one logical line of macro code into tokens. A comment (`'` outside a text) ends the
// line; keywords are identifiers that the parser tells apart.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/variant.h"

namespace macro {

struct Token {
    enum class Kind { Ident, Number, String, Op, End };
    Kind kind = Kind::End;
    std::string text;        // the identifier, the operator, the literal as written
    vb::Variant value;       // numbers and texts
    bool spaceBefore = false;  // a blank stands right before the token
};

/// A line that does not split into tokens (an unclosed text, a character the language lacks).
class LexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The tokens of `line`, ending in one End token; LexError when it does not split.
std::vector<Token> tokenize(std::string_view line);

} // namespace macro
