#include "core/frm_password.h"

// 1890 × 390 twips of client area, all of it the password box; the value holder lies beyond
// the right edge, where nobody sees or reaches it.
const forms::FormDesign& frmPasswordDesign() {
    using forms::ControlKind;
    static const forms::FormDesign design{
        .name = "frmPassword",
        .caption = "授权码",
        .insideWidth = 1890.0 / 20,
        .insideHeight = 390.0 / 20,
        .font = {.name = "宋体", .size = 9},
        .controls =
            {
                {.kind = ControlKind::TextBox,
                 .name = "TextBox1",
                 .left = 0,
                 .top = 0,
                 .width = 96,
                 .height = 20,
                 .font = forms::Font{.name = "宋体", .size = 10.5},
                 .specialEffect = 3,
                 .maxLength = 10,
                 .passwordChar = "*"},
                {.kind = ControlKind::Label,
                 .name = "sPwd",
                 .left = 108,
                 .top = 0,
                 .width = 30,
                 .height = 12,
                 .caption = "null",
                 .foreColor = 0x8000000F},
            },
    };
    return design;
}
