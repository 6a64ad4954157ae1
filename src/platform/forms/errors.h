#pragma once
// The run-time errors the controls raise, with the numbers and texts the forms library and the
// common controls use.

#include <string_view>

namespace forms {

/// 380 "Invalid property value".
[[noreturn]] void invalidPropertyValue();
/// 381 "Invalid property array index": a list row or column that does not exist.
[[noreturn]] void invalidArrayIndex();
/// 35600 "Index out of bounds".
[[noreturn]] void indexOutOfBounds();
/// 35601 "Element not found".
[[noreturn]] void elementNotFound();
/// 35602 "Key is not unique in collection".
[[noreturn]] void keyNotUnique();
/// 35603 "Invalid key": the common controls refuse keys that read as numbers.
[[noreturn]] void invalidKey();

/// Checks a key for a common-control collection: empty (no key) or not a number.
void checkCollectionKey(std::string_view key);

} // namespace forms
