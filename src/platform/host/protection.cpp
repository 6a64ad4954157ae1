/*
 * Makes salts and password hashes with libsodium and compares them as hex text, the form in which
 * ProtectionState keeps them. The salt serves as the key of the hash, so a password can only be
 * checked with the salt it was hashed under.
 */
#include "platform/host/protection.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace host {

namespace {

void ensureSodium() {
    // sodium_init may be called repeatedly; it returns 1 when already initialised, so only a
    // negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

std::string toHex(const unsigned char* bytes, size_t n) {
    // sodium_bin2hex also writes a terminating null: 16 bytes need 33 characters, and pop_back
    // leaves 32.
    std::string hex(n * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, n);
    hex.pop_back();
    return hex;
}

std::vector<unsigned char> fromHex(const std::string& hex) {
    std::vector<unsigned char> bytes(hex.size() / 2);
    size_t len = 0;
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.c_str(), hex.size(), nullptr, &len, nullptr) != 0)
        return {};
    bytes.resize(len);
    return bytes;
}

} // namespace

std::string newPasswordSalt() {
    ensureSodium();
    unsigned char salt[16];
    randombytes_buf(salt, sizeof salt);
    return toHex(salt, sizeof salt);
}

std::string passwordHash(const std::string& password, const std::string& salt) {
    // A sheet password is a lock against slips, not a login: a keyed fast hash is enough and
    // keeps protecting every sheet of a workbook instant.
    ensureSodium();
    std::vector<unsigned char> key = fromHex(salt);
    unsigned char out[32];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(password.data()),
                       password.size(), key.empty() ? nullptr : key.data(), key.size());
    return toHex(out, sizeof out);
}

bool passwordMatches(const ProtectionState& state, const std::string& password) {
    if (state.hash.empty()) return true;
    std::string h = passwordHash(password, state.salt);
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both
    // sides.
    return h.size() == state.hash.size() && sodium_memcmp(h.data(), state.hash.data(), h.size()) == 0;
}

} // namespace host
