#include "platform/vb/message_text.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(MessageText, ShortTextsStayWholeLongOnesShowTheirBeginningAndLength) {
    struct Case {
        std::string text;
        std::string clipped;
        std::string quoted;
    };
    const Case cases[] = {
        {"", "", "\"\""},
        {"付款人全称", "付款人全称", "\"付款人全称\""},
        {times("a", 100), times("a", 100), "\"" + times("a", 100) + "\""},
        {times("a", 101), times("a", 80) + "... (101 characters)", "\"" + times("a", 80) + "...\" (101 characters)"},
        // Characters count, not bytes, and none is cut apart.
        {times("汇", 3 << 20), times("汇", 80) + "... (3145728 characters)",
         "\"" + times("汇", 80) + "...\" (3145728 characters)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::clipped(c.text), c.clipped);
        EXPECT_EQ(vb::quoted(c.text), c.quoted);  // named in full: std::quoted would be found too
    }
}

} // namespace
} // namespace vb
