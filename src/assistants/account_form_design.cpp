#include "assistants/account_form.h"

#include "assistants/pick_list_design.h"

// 647.25 × 286.5 points of client area. The value holder lies first, so the search bar drawn
// after it covers it; the Exit button's holders lie below the bottom edge.
const forms::FormDesign& frmAccountDesign() {
    using forms::ControlKind;
    static const forms::FormDesign design{
        .name = "frmAccount",
        .caption = "账户信息表",
        .insideWidth = 647.25,
        .insideHeight = 286.5,
        .font = {.name = "宋体", .size = 9},
        .controls = assistants::pickListControls(
            {.kind = ControlKind::Label,
             .name = "ATX_strAcct",
             .left = 8,
             .top = 9,
             .width = 30,
             .height = 18,
             .caption = "null",
             .foreColor = 0x8000000F,
             .backStyle = 0},
            {.barLeft = 0, .barTop = 0, .exitLeft = 552, .exitTop = 6, .holdersTop = 300},
            {.kind = ControlKind::ListView,
             .name = "ListView1",
             .left = 0,
             .top = 36,
             .width = 648,
             .height = 252,
             .view = 3,
             .labelEdit = 1}),
    };
    return design;
}
