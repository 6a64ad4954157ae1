#include "assistants/bank_form.h"

#include "assistants/pick_list_design.h"

// 456 × 342 points of client area: the account list's search bar, shifted so that its white
// field lies under the search box. The value holder lies beyond the right edge, the Exit
// button's holders below the bottom edge.
const forms::FormDesign& frmBankDesign() {
    using forms::ControlKind;
    static const forms::FormDesign design{
        .name = "frmBank",
        .caption = "行名行号对照表",
        .insideWidth = 456,
        .insideHeight = 342,
        .font = {.name = "宋体", .size = 9},
        .controls = assistants::pickListControls(
            {.kind = ControlKind::Label,
             .name = "ATX_strBank",
             .left = 470,
             .top = 9,
             .width = 30,
             .height = 18,
             .caption = "null",
             .foreColor = 0x8000000F,
             .backStyle = 0},
            {.barLeft = -93, .barTop = 3, .exitLeft = 387, .exitTop = 9, .holdersTop = 360},
            {.kind = ControlKind::ListView,
             .name = "ListView1",
             .left = -3,
             .top = 36,
             .width = 459,
             .height = 306,
             .view = 3,
             .labelEdit = 1}),
    };
    return design;
}
