/*
 * Lays out the precise-placement form: a row of headings, measure boxes and an apply button, with
 * the field list below. Two helpers give the row's labels and boxes their common top, height and
 * font. Event binding and control lookups go by the names given here, so renaming a control means
 * changing the form's code too.
 */
#include "layout/frm_inputinit.h"

#include "platform/forms/artwork.h"

namespace {

// The boxes stand roughly over the list's measure columns: with column widths 30, 0, 80 and 56 the
// first measure starts at 110 and the second at 166, against box lefts of 111 and 168.
forms::ControlDesign measureBox(const char* name, double left) {
    return {.kind = forms::ControlKind::TextBox,
            .name = name,
            .left = left,
            .top = 6,
            .width = 58,
            .height = 16.5,
            .font = forms::Font{.name = "宋体", .size = 10.5, .bold = true}};
}

forms::ControlDesign heading(const char* name, const char* caption, double left, double width) {
    return {.kind = forms::ControlKind::Label,
            .name = name,
            .left = left,
            .top = 8.3,
            .width = width,
            .height = 14,
            .caption = caption,
            .font = forms::Font{.name = "宋体", .size = 10.5, .bold = true},
            .textAlign = 2};
}

} // namespace

// 7065 × 7410 twips of client area. Label3 lies under the list view, so nobody sees the full
// name it holds.
const forms::FormDesign& frmInputinitDesign() {
    using forms::ControlKind;
    // Label2's caption doubles as state: while it reads as designed, CommandButton1_Click does
    // nothing, so the text must stay equal to kNoRowChosen.
    static const forms::FormDesign design{
        .name = "frmInputinit",
        .caption = "栏位精确调整(单位：厘米）",
        .insideWidth = 353.25,
        .insideHeight = 370.5,
        .font = {.name = "宋体", .size = 9},
        .controls =
            {
                {.kind = ControlKind::Label,
                 .name = "Label3",
                 .left = 84,
                 .top = 66,
                 .width = 24,
                 .height = 18,
                 .caption = "activeXname"},
                heading("Label1", "序号", 2, 30),
                heading("Label2", "栏位显示名称", 38, 72),
                measureBox("TextBox2", 111),
                measureBox("TextBox3", 168),
                measureBox("TextBox4", 223),
                measureBox("TextBox5", 280),
                {.kind = ControlKind::CommandButton,
                 .name = "CommandButton1",
                 .left = 336,
                 .top = 5,
                 .width = 18,
                 .height = 18,
                 .backStyle = 0,
                 .picture = forms::artwork::arrow(24, 24, 0x2F6FD0, forms::artwork::Direction::Down)},
                {.kind = ControlKind::ListView,
                 .name = "ListView1",
                 .left = 0,
                 .top = 28,
                 .width = 354,
                 .height = 344.2,
                 .view = 3},
            },
    };
    return design;
}
