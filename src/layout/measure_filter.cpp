#include "layout/measure_filter.h"

#include <string>

#include "platform/forms/text_box.h"
#include "platform/vb/string_functions.h"

namespace layout {

namespace {

bool tooLong(const std::string& text) {
    const int32_t p = vb::InStr(text, ".");
    const int32_t n = vb::Len(text);
    return (p > 0 && n - p > 2) || (p == 0 && n > 3) || p > 10;
}

bool refused(const std::string& c) {
    if (c.empty() || c == ".") return false;
    const int32_t code = vb::AscW(c);
    return code < '0' || code > '9';
}

} // namespace

// One cut only: the cut is a change, and the nested run cuts again until the limits hold.
// The removal then walks the length this run found, reading the text as it is at each step,
// so characters that the nested runs took out are simply not found any more.
void filterMeasureBox(forms::TextBox& box) {
    if (tooLong(box.Text())) box.setText(vb::Left(box.Text(), vb::Len(box.Text()) - 1));
    const int32_t length = vb::Len(box.Text());
    for (int32_t i = 1; i <= length; ++i) {
        const std::string c = vb::Mid(box.Text(), i, 1);
        if (refused(c)) box.setText(vb::Replace(box.Text(), c, ""));
    }
}

} // namespace layout
