/*
 * Decides whether a request is served by a chain of tests in which the first failure sets the
 * status and message. The order is host, origin, token, size, so the size limit is told only to a
 * caller who has the token. The token comes from newToken, goes to the page through tokenCookie
 * and is read back by cookieToken.
 */
#include "screen/request_checks.h"

#include <sodium.h>

#include <stdexcept>

namespace screen {

namespace {

constexpr size_t kTokenBytes = 32;

bool changesSomething(const std::string& method) { return method != "GET" && method != "HEAD"; }

} // namespace

bool RequestChecks::ourHost(std::string_view host) const {
    const std::string port = ":" + std::to_string(port_);
    return host == "127.0.0.1" + port || host == "localhost" + port;
}

bool RequestChecks::ourOrigin(std::string_view origin) const { return origin.starts_with("http://") && ourHost(origin.substr(7)); }

bool RequestChecks::isToken(std::string_view token) const {
    // The lengths must be compared first, as sodium_memcmp reads the same number of bytes from
    // both sides.
    return token.size() == token_.size() && sodium_memcmp(token.data(), token_.data(), token_.size()) == 0;
}

std::string RequestChecks::cookieToken(std::string_view header) {
    const std::string key = std::string(kTokenCookie) + "=";
    size_t at = 0;
    while (at < header.size()) {
        while (at < header.size() && (header[at] == ' ' || header[at] == ';')) ++at;
        // The last pair has no semicolon after it: find gives npos, and min turns that into the
        // header's end.
        const size_t end = std::min(header.find(';', at), header.size());
        const std::string_view pair = header.substr(at, end - at);
        if (pair.starts_with(key)) return std::string(pair.substr(key.size()));
        at = end;
    }
    return "";
}

std::string RequestChecks::tokenCookie() const {
    return std::string(kTokenCookie) + "=" + token_ + "; Path=/; HttpOnly; SameSite=Strict";
}

std::string RequestChecks::newToken() {
    if (sodium_init() < 0) throw std::runtime_error("the random number source cannot be used");
    unsigned char bytes[kTokenBytes];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits per byte and the terminator: 65 characters for 32 bytes.
    char hex[2 * kTokenBytes + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

std::optional<Refusal> RequestChecks::check(const RequestFacts& r) const {
    if (!r.host || !ourHost(*r.host))
        return Refusal{421, "this session answers only at 127.0.0.1:" + std::to_string(port_) + " and localhost:" +
                                std::to_string(port_)};
    if (r.origin && !ourOrigin(*r.origin)) return Refusal{403, "requests from another site are refused"};
    // Reads may come without an Origin; one that is present has already been checked above,
    // whatever the method.
    if (!r.origin && changesSomething(r.method)) return Refusal{403, "a request that acts must come from the session's page"};
    const bool tokenOk = (r.token && isToken(*r.token)) || (r.cookie && isToken(cookieToken(*r.cookie)));
    if (!tokenOk) return Refusal{401, "the session's token is missing or wrong: open the address qxrvch serve printed"};
    if (r.bodySize > r.largestBody)
        return Refusal{413, "the request is larger than the " + std::to_string(r.largestBody) + " bytes it may be"};
    return std::nullopt;
}

} // namespace screen
