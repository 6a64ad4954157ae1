#pragma once
// What every request to the session must show before it is served: that it came for this
// session's own address (Host), from this session's own page (Origin; required for anything
// that changes the session), with the session's token (the printed address's `token`, after that
// the cookie it sets), and within the size the route allows. Anything else gets a 4xx and
// changes nothing, so no other site, page or DNS name pointing at 127.0.0.1 can drive the session.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace screen {

/// The cookie that carries the token once the printed address was opened.
inline constexpr const char* kTokenCookie = "qxrvch_token";
/// The largest body of an action, and of an uploaded file.
inline constexpr size_t kLargestAction = 64 * 1024;
inline constexpr size_t kLargestUpload = 16 * 1024 * 1024;

/// What a request brings that the checks look at.
struct RequestFacts {
    std::string method;                 ///< "GET", "POST" ...
    std::optional<std::string> host;    ///< the Host header
    std::optional<std::string> origin;  ///< the Origin header
    std::optional<std::string> cookie;  ///< the Cookie header
    std::optional<std::string> token;   ///< the `token` of the address (only the page's own address takes one)
    size_t bodySize = 0;
    size_t largestBody = kLargestAction;
};

/// A refusal: the status and a message that says what was wrong.
struct Refusal {
    int status = 400;
    std::string message;
};

class RequestChecks {
public:
    RequestChecks(int port, std::string token) : port_(port), token_(std::move(token)) {}

    /// Nothing when the request may be served, else why not.
    std::optional<Refusal> check(const RequestFacts& request) const;

    /// Whether `token` is the session's token (compared in constant time).
    bool isToken(std::string_view token) const;
    /// The token a Cookie header carries; empty when none.
    static std::string cookieToken(std::string_view cookieHeader);
    /// The Set-Cookie header that hands the page its token.
    std::string tokenCookie() const;

    /// A fresh unguessable token: 32 random bytes as hexadecimal.
    static std::string newToken();

private:
    bool ourHost(std::string_view host) const;
    bool ourOrigin(std::string_view origin) const;

    int port_;
    std::string token_;
};

} // namespace screen
