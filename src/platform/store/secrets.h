#pragma once
// The settings' secrets: administrator passwords kept as salted slow hashes, and the random
// texts (the sheet password, the success marker) drawn when a settings file is made.

#include <cstddef>
#include <string>
#include <string_view>

namespace store {

/// How much work a password hash costs. The shipped settings use Interactive; Minimum exists
/// so that tests do not spend seconds per hash.
enum class HashCost { Interactive, Minimum };

/// A salted slow hash of `password` in the library's self-describing text form.
std::string hashPassword(std::string_view password, HashCost cost = HashCost::Interactive);

/// Whether `password` is the one `hash` was made from (false for a malformed hash).
bool passwordMatches(const std::string& hash, std::string_view password);

/// Whether `text` has the shape of a hash that `hashPassword` makes.
bool looksLikePasswordHash(std::string_view text);

/// `length` lowercase letters a to z, each drawn uniformly from the system's random source.
std::string randomLowercase(std::size_t length);

} // namespace store
