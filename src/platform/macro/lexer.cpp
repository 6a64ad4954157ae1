#include "platform/macro/lexer.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace macro {

namespace {

bool identStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool identChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Integer literals take the smallest type that holds them, as the runtime types them.
vb::Variant integerLiteral(double v) {
    if (v >= INT16_MIN && v <= INT16_MAX) return vb::Variant(static_cast<int16_t>(v));
    if (v >= INT32_MIN && v <= INT32_MAX) return vb::Variant(static_cast<int32_t>(v));
    return vb::Variant(v);
}

} // namespace

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    bool space = false;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ' ' || c == '\t') {
            space = true;
            ++i;
            continue;
        }
        if (c == '\'') break;
        Token t;
        t.spaceBefore = space;
        space = false;
        size_t start = i;
        if (identStart(c)) {
            while (i < s.size() && identChar(static_cast<unsigned char>(s[i]))) ++i;
            if (i < s.size() && s[i] == '$') ++i;  // Mid$ and the like
            t.kind = Token::Kind::Ident;
            t.text = std::string(s.substr(start, i - start));
        } else if (std::isdigit(c)) {
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            bool fraction = i + 1 < s.size() && s[i] == '.' && std::isdigit(static_cast<unsigned char>(s[i + 1]));
            if (fraction) {
                ++i;
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            }
            t.kind = Token::Kind::Number;
            t.text = std::string(s.substr(start, i - start));
            double v = std::stod(t.text);
            t.value = fraction ? vb::Variant(v) : integerLiteral(v);
        } else if (c == '&' && i + 1 < s.size() && (s[i + 1] == 'H' || s[i + 1] == 'h')) {
            i += 2;
            size_t digits = i;
            while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i]))) ++i;
            if (i == digits || i - digits > 8) throw LexError("Syntax error");
            if (i < s.size() && s[i] == '&') ++i;  // the Long suffix
            t.kind = Token::Kind::Number;
            t.text = std::string(s.substr(start, i - start));
            uint32_t bits = static_cast<uint32_t>(std::stoul(std::string(s.substr(digits, i - digits)), nullptr, 16));
            // Four hex digits or fewer make an Integer, as the runtime reads them (&HFFFF is -1).
            if (t.text.back() != '&' && i - digits <= 4)
                t.value = vb::Variant(static_cast<int16_t>(static_cast<uint16_t>(bits)));
            else
                t.value = vb::Variant(static_cast<int32_t>(bits));
        } else if (c == '"') {
            std::string text;
            ++i;
            for (;;) {
                if (i >= s.size()) throw LexError("Expected: end of text (\")");
                if (s[i] == '"') {
                    if (i + 1 < s.size() && s[i + 1] == '"') {
                        text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            t.kind = Token::Kind::String;
            t.text = std::string(s.substr(start, i - start));
            t.value = vb::Variant(text);
        } else {
            static const char* const twoChar[] = {"<=", ">=", "<>", ":="};
            t.kind = Token::Kind::Op;
            for (const char* op : twoChar)
                if (s.substr(i, 2) == op) t.text = op;
            if (t.text.empty()) {
                if (std::string_view("().,=&+-*/<>:\\").find(static_cast<char>(c)) == std::string_view::npos)
                    throw LexError("Invalid character");
                t.text = std::string(1, static_cast<char>(c));
            }
            i += t.text.size();
        }
        out.push_back(std::move(t));
    }
    Token end;
    end.spaceBefore = space;
    out.push_back(end);
    return out;
}

} // namespace macro
