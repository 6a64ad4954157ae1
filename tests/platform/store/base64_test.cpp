#include "platform/store/base64.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <random>
#include <string>

namespace {

using store::decodeBase64;
using store::encodeBase64;

// What libsodium, a codec of its own, makes of a text: the bytes, or nothing for no base64.
std::optional<std::string> sodiumDecoded(const std::string& text) {
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), nullptr,
                          &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

TEST(Base64, WritesTheOriginalAlphabetWithPadding) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(encodeBase64(c.bytes), c.text);
        std::string bytes;
        EXPECT_TRUE(decodeBase64(c.text, bytes)) << c.text;
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(Base64, RefusesEveryOtherForm) {
    for (const char* text : {"Zg=", "Zg", "Zm8", "Z", "Z===", "=", "Zg==Zg==", "Zm9v=", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n",
                             "Zm-v", "Zm_v", "Zm9v====", "Zg=A", "Zm9\x80", "Z\xC3\xA9v"}) {
        std::string bytes;
        EXPECT_FALSE(decodeBase64(text, bytes)) << text;
    }
}

// Round trips of every length, and texts that are a written form changed in one place, read
// as libsodium reads them. (libsodium takes some bytes above 0x7F for digits; those are no
// base64 and are refused above.)
TEST(Base64, AgreesWithAnotherCodec) {
    std::mt19937 random(99);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=-_ \n";
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 40, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        std::string text = encodeBase64(bytes);
        ASSERT_EQ(sodiumDecoded(text), bytes);
        if (round % 2 == 1 && !text.empty()) {
            switch (random() % 3) {
            case 0: text[random() % text.size()] = alphabet[random() % alphabet.size()]; break;
            case 1: text.erase(random() % text.size(), 1); break;
            default: text.insert(random() % (text.size() + 1), 1, alphabet[random() % alphabet.size()]); break;
            }
        }
        std::string decoded;
        const bool read = decodeBase64(text, decoded);
        const auto expected = sodiumDecoded(text);
        SCOPED_TRACE(text);
        ASSERT_EQ(read, expected.has_value());
        if (read) ASSERT_EQ(decoded, *expected);
    }
}

} // namespace
