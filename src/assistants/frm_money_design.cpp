#include "assistants/frm_money.h"

// The client area is just the amount box.
const forms::FormDesign& frmMoneyDesign() {
    using forms::ControlKind;
    static const forms::FormDesign design{
        .name = "frmMoney",
        .caption = "金额",
        .insideWidth = 114,
        .insideHeight = 21,
        .font = {.name = "宋体", .size = 9},
        .controls =
            {
                {.kind = ControlKind::TextBox,
                 .name = "TextBox1",
                 .left = 0,
                 .top = 0,
                 .width = 114,
                 .height = 21,
                 .font = forms::Font{.name = "宋体", .size = 15},
                 .textAlign = 2},
            },
    };
    return design;
}
