#include "platform/store/base64.h"

#include <array>
#include <cstdint>

namespace store {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNoDigit = 0xFF;

// The value of each byte as a base64 digit, or kNoDigit. Pictures are megabytes of base64 in a
// large workbook, so each character costs one look-up.
constexpr std::array<uint8_t, 256> digitValues() {
    std::array<uint8_t, 256> values{};
    values.fill(kNoDigit);
    for (uint8_t v = 0; v < 64; ++v) values[static_cast<unsigned char>(kAlphabet[v])] = v;
    return values;
}
constexpr std::array<uint8_t, 256> kDigitValues = digitValues();

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* at = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, at += 4) {
        const uint32_t group = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
        at[0] = kAlphabet[group >> 18];
        at[1] = kAlphabet[group >> 12 & 63];
        at[2] = kAlphabet[group >> 6 & 63];
        at[3] = kAlphabet[group & 63];
    }
    if (const size_t left = bytes.size() - i; left > 0) {
        const uint32_t group = uint32_t{in[i]} << 16 | (left == 2 ? uint32_t{in[i + 1]} << 8 : 0);
        at[0] = kAlphabet[group >> 18];
        at[1] = kAlphabet[group >> 12 & 63];
        if (left == 2) at[2] = kAlphabet[group >> 6 & 63];
    }
    return out;
}

// Only the one written form is taken: digits, then the padding that makes whole groups of four
// ("==" after two digits of a group, "=" after three), unused low bits zero, and nothing after.
bool decodeBase64(std::string_view text, std::string& bytes) {
    size_t digits = text.size();
    while (digits > 0 && text[digits - 1] == '=') --digits;
    const size_t padding = text.size() - digits;
    static constexpr size_t kPaddingAfter[] = {0, 3, 2, 1};  // by digits in the last group; 3: never
    if (padding != kPaddingAfter[digits % 4] || digits % 4 == 1) return false;

    bytes.resize(digits / 4 * 3 + (digits % 4 == 0 ? 0 : digits % 4 - 1));
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    size_t i = 0;
    for (; i + 4 <= digits; i += 4, out += 3) {
        const uint8_t a = kDigitValues[in[i]], b = kDigitValues[in[i + 1]], c = kDigitValues[in[i + 2]], d = kDigitValues[in[i + 3]];
        if (((a | b | c | d) & 0xC0) != 0) return false;  // kNoDigit has these bits, no digit does
        const uint32_t group = uint32_t{a} << 18 | uint32_t{b} << 12 | uint32_t{c} << 6 | d;
        out[0] = static_cast<unsigned char>(group >> 16);
        out[1] = static_cast<unsigned char>(group >> 8);
        out[2] = static_cast<unsigned char>(group);
    }
    if (const size_t left = digits - i; left > 0) {
        uint32_t group = 0;
        for (size_t k = 0; k < left; ++k) {
            const uint8_t v = kDigitValues[in[i + k]];
            if (v == kNoDigit) return false;
            group |= uint32_t{v} << (18 - 6 * k);
        }
        out[0] = static_cast<unsigned char>(group >> 16);
        if (left == 3) out[1] = static_cast<unsigned char>(group >> 8);
        // the bits below the last whole byte must be zero
        if ((left == 2 ? group & 0xFFFF : group & 0xFF) != 0) return false;
    }
    return true;
}

} // namespace store
