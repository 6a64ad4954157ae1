/*
 * Makes and checks password hashes and draws random letters, with libsodium doing the
 * cryptography. Each function that calls into the library starts it first, so callers need no
 * set-up step. A hash text carries its own salt and cost, so checking a password needs that text
 * and nothing else.
 */
#include "platform/store/secrets.h"

#include <sodium.h>

#include "platform/store/store_error.h"

namespace store {

namespace {

void startSodium() {
    // sodium_init returns 1 when the library is already started, so repeated calls pass; a
    // negative result is the failure.
    if (sodium_init() < 0) throw StoreError("cannot start the cryptography library");
}

} // namespace

std::string hashPassword(std::string_view password, HashCost cost) {
    startSodium();
    unsigned long long ops = cost == HashCost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    std::size_t mem = cost == HashCost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0)
        throw StoreError("cannot hash the password: out of memory");
    return out;
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    startSodium();
    if (!looksLikePasswordHash(hash)) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool looksLikePasswordHash(std::string_view text) {
    // crypto_pwhash_STRBYTES counts the terminating zero, so a text of that length cannot be a
    // hash.
    if (text.size() >= crypto_pwhash_STRBYTES) return false;
    if (!text.starts_with("$argon2id$") && !text.starts_with("$argon2i$")) return false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    }
    return true;
}

std::string randomLowercase(std::size_t length) {
    startSodium();
    std::string s;
    s.reserve(length);
    for (std::size_t i = 0; i < length; ++i) s += static_cast<char>('a' + randombytes_uniform(26));
    return s;
}

} // namespace store
