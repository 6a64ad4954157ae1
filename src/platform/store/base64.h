#pragma once
// Base64 (the original alphabet, with padding) for the pictures a document embeds.

#include <string>
#include <string_view>

namespace store {

std::string encodeBase64(std::string_view bytes);
/// Decodes `text` into `bytes`; false when it is not base64.
bool decodeBase64(std::string_view text, std::string& bytes);

} // namespace store
