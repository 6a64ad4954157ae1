#include "platform/forms/errors.h"

#include <cstdlib>
#include <string>

#include "platform/vb/error.h"

namespace forms {

void invalidPropertyValue() { throw vb::VbError(380, "Invalid property value"); }
void invalidArrayIndex() { throw vb::VbError(381, "Invalid property array index"); }
void indexOutOfBounds() { throw vb::VbError(35600, "Index out of bounds"); }
void elementNotFound() { vb::raise(vb::Err::ElementNotFound, "Element not found"); }
void keyNotUnique() { vb::raise(vb::Err::KeyNotUnique, "Key is not unique in collection"); }
void invalidKey() { throw vb::VbError(35603, "Invalid key"); }

void checkCollectionKey(std::string_view key) {
    // A key that reads as a number would be taken for an index, so the controls refuse it.
    size_t b = key.find_first_not_of(' ');
    if (b == std::string_view::npos) return;
    std::string trimmed(key.substr(b, key.find_last_not_of(' ') - b + 1));
    char* end = nullptr;
    std::strtod(trimmed.c_str(), &end);
    if (end && *end == '\0' && end != trimmed.c_str()) invalidKey();
}

} // namespace forms
