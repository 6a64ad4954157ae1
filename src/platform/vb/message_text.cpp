/*
 * Shortens long texts for messages, counting UTF-8 characters rather than bytes. Both public
 * functions share cut and differ in where they put quotes.
 */
#include "platform/vb/message_text.h"

#include "platform/vb/utf8.h"

namespace vb {

namespace {

// Shown of a long text: short enough to read, long enough to recognise.
constexpr std::size_t kShownOfLong = 80;

struct Cut {
    // Views the caller's text, so it must not outlive it.
    std::string_view head;
    std::size_t characters;
    bool whole;
};

Cut cut(std::string_view text) {
    std::size_t characters = 0, headBytes = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        // Reached where the 81st character starts, so the head ends between characters. Counting
        // goes on for the total; a text of 90 characters is still returned whole.
        if (characters == kShownOfLong) headBytes = i;
        ++characters;
    }
    if (characters <= kMessageTextLength) return {text, characters, true};
    return {text.substr(0, headBytes), characters, false};
}

} // namespace

std::string clipped(std::string_view text) {
    const Cut c = cut(text);
    if (c.whole) return std::string(text);
    return std::string(c.head) + "... (" + std::to_string(c.characters) + " characters)";
}

std::string quoted(std::string_view text) {
    const Cut c = cut(text);
    if (c.whole) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(c.head) + "...\" (" + std::to_string(c.characters) + " characters)";
}

} // namespace vb
