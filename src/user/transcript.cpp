#include "user/transcript.h"

#include <ostream>

namespace user {

void Transcript::write(const std::string& line) { out_ << line << std::endl; }

std::string Transcript::quote(std::string_view text) {
    std::string q = "\"";
    for (char c : text) {
        switch (c) {
        case '"': q += "\\\""; break;
        case '\\': q += "\\\\"; break;
        case '\n': q += "\\n"; break;
        case '\r': q += "\\r"; break;
        case '\t': q += "\\t"; break;
        default: q += c;
        }
    }
    return q + "\"";
}

} // namespace user
