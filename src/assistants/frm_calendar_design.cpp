#include "assistants/frm_calendar.h"

// The client area is just the date picker.
const forms::FormDesign& frmCalendarDesign() {
    using forms::ControlKind;
    static const forms::FormDesign design{
        .name = "frmCalendar",
        .caption = "日历",
        .insideWidth = 102,
        .insideHeight = 20,
        .font = {.name = "宋体", .size = 9},
        .controls =
            {
                {.kind = ControlKind::DTPicker, .name = "DTPicker1", .left = 0, .top = 0, .width = 102, .height = 20},
            },
    };
    return design;
}
