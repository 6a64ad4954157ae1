/*
 * Checks which requests RequestChecks serves and which status refuses the others: 421 for the
 * host, 403 for the origin, 401 for the token, 413 for the size. good builds a request that
 * passes, and a case changes just what it is about, so the status found is owed to that change.
 */
#include "screen/request_checks.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

const std::string kToken(64, 'a');
// Another cookie stands before ours, so the token has to be found by name among several.
const std::string kCookie = std::string("other=1; ") + kTokenCookie + "=" + kToken;

RequestFacts good(const std::string& method = "POST") {
    RequestFacts r;
    r.method = method;
    r.host = "127.0.0.1:8123";
    r.origin = "http://127.0.0.1:8123";
    r.cookie = kCookie;
    return r;
}

struct Case {
    const char* what;
    void (*change)(RequestFacts&);
    int status;  // 0: served
};

const Case kCases[] = {
    {"our own page", [](RequestFacts&) {}, 0},
    {"localhost as the host name", [](RequestFacts& r) { r.host = "localhost:8123"; r.origin = "http://localhost:8123"; }, 0},
    {"a GET without an Origin", [](RequestFacts& r) { r.method = "GET"; r.origin.reset(); }, 0},
    {"the token in the address instead of the cookie", [](RequestFacts& r) { r.cookie.reset(); r.token = kToken; }, 0},
    {"no Host", [](RequestFacts& r) { r.host.reset(); }, 421},
    {"a rebound DNS name", [](RequestFacts& r) { r.host = "evil.example:8123"; }, 421},
    {"another port", [](RequestFacts& r) { r.host = "127.0.0.1:8124"; }, 421},
    {"a host name with our address as its prefix", [](RequestFacts& r) { r.host = "127.0.0.1:81234"; }, 421},
    {"a foreign Origin", [](RequestFacts& r) { r.origin = "http://evil.example"; }, 403},
    {"an Origin on another port", [](RequestFacts& r) { r.origin = "http://127.0.0.1:9"; }, 403},
    {"an https Origin", [](RequestFacts& r) { r.origin = "https://127.0.0.1:8123"; }, 403},
    {"the null Origin", [](RequestFacts& r) { r.origin = "null"; }, 403},
    {"a POST without an Origin", [](RequestFacts& r) { r.origin.reset(); }, 403},
    {"no token", [](RequestFacts& r) { r.cookie.reset(); }, 401},
    {"a wrong token", [](RequestFacts& r) { r.cookie = std::string(kTokenCookie) + "=" + std::string(64, 'b'); }, 401},
    {"a token cut short", [](RequestFacts& r) { r.cookie = std::string(kTokenCookie) + "=" + kToken.substr(1); }, 401},
    {"an empty token", [](RequestFacts& r) { r.cookie = std::string(kTokenCookie) + "="; }, 401},
    {"the token under another cookie's name", [](RequestFacts& r) { r.cookie = "x" + std::string(kTokenCookie) + "=" + kToken; }, 401},
    {"a body too large", [](RequestFacts& r) { r.bodySize = kLargestAction + 1; }, 413},
    {"an upload within its own limit", [](RequestFacts& r) { r.bodySize = kLargestAction + 1; r.largestBody = kLargestUpload; }, 0},
};

TEST(RequestChecks, ServeOnlyOurPageWithTheTokenWithinTheLimits) {
    const RequestChecks checks(8123, kToken);
    for (const Case& c : kCases) {
        RequestFacts r = good();
        c.change(r);
        const auto refusal = checks.check(r);
        // An empty result means the request is served; it becomes 0 to compare with the table.
        EXPECT_EQ(refusal ? refusal->status : 0, c.status) << c.what;
        if (refusal) {
            EXPECT_FALSE(refusal->message.empty()) << c.what;
        }
    }
}

TEST(RequestChecks, HostIsCheckedBeforeTheToken) {
    // A page on another name that carries a stolen cookie still gets nowhere.
    RequestFacts r = good();
    r.host = "attacker.example:8123";
    EXPECT_EQ(RequestChecks(8123, kToken).check(r)->status, 421);
}

TEST(RequestChecks, TheCookieIsHttpOnlyAndStrict) {
    const std::string cookie = RequestChecks(8123, kToken).tokenCookie();
    EXPECT_NE(cookie.find(std::string(kTokenCookie) + "=" + kToken), std::string::npos);
    // HttpOnly keeps the cookie from the page's scripts, and SameSite=Strict keeps the browser
    // from sending it with requests that other sites start.
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
}

TEST(RequestChecks, TokensAreFreshAndLong) {
    const std::string a = RequestChecks::newToken(), b = RequestChecks::newToken();
    EXPECT_EQ(a.size(), 64u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}

} // namespace
} // namespace screen
