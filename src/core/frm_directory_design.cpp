/*
 * Holds the fixed look of the directory form: its size, list, buttons and the row icon drawn pixel
 * by pixel. The form's constructor passes this design to UserForm, and the event bindings and
 * control lookups there go by the control names given here, so a name must be changed in both
 * places.
 */
#include "core/frm_directory.h"

#include <memory>

#include "platform/vb/picture.h"

namespace {

// The icon of every row: a small sheet of ruled paper, drawn rather than shipped.
std::shared_ptr<vb::Picture> sheetIcon() {
    constexpr int kSize = 32;
    auto icon = std::make_shared<vb::Picture>(kSize, kSize);
    for (int y = 3; y < kSize - 3; ++y)
        for (int x = 6; x < kSize - 6; ++x) {
            // The outline runs along rows 3 and 28 and columns 6 and 25, the first and last the
            // loops visit.
            const bool edge = y == 3 || y == kSize - 4 || x == 6 || x == kSize - 7;
            // Ruled lines fall on rows 10, 15, 20 and 25, from column 9 to 22, which leaves a
            // white margin of two pixels inside the outline.
            const bool rule = !edge && y > 6 && y % 5 == 0 && x > 8 && x < kSize - 9;
            icon->setPixel(x, y, edge ? 0xFF808080 : rule ? 0xFFC08040 : 0xFFFFFFFF);
        }
    return icon;
}

} // namespace

// Client area 177.76 × 435 points; the buttons lie below the list, where only the designer's
// taller window reaches.
const forms::FormDesign& frmDirectoryDesign() {
    using forms::ControlKind;
    const forms::Font buttonFont{.name = "宋体", .size = 10.5};
    static const forms::FormDesign design{
        .name = "frmDirectory",
        .caption = "目录",
        .insideWidth = 177.76,
        .insideHeight = 435,
        .font = {.name = "宋体", .size = 9},
        .controls =
            {
                {.kind = ControlKind::ListView, .name = "ListView1", .left = 0, .top = 0, .width = 177, .height = 396,
                 .view = 3},
                {.kind = ControlKind::ImageList, .name = "ImageList1", .images = {{.key = "", .picture = sheetIcon()}}},
                {.kind = ControlKind::CommandButton, .name = "CmdNew", .left = 6.01, .top = 402.01, .width = 51.02,
                 .height = 24.01, .caption = "新增", .font = buttonFont},
                {.kind = ControlKind::CommandButton, .name = "CmdChange", .left = 62.99, .top = 402.01,
                 .width = 51.02, .height = 24.01, .caption = "修改", .font = buttonFont},
                {.kind = ControlKind::CommandButton, .name = "CmdDel", .left = 119.99, .top = 402.01, .width = 51.02,
                 .height = 24.01, .caption = "删除", .font = buttonFont},
            },
    };
    // Built on the first call and kept until the program ends, so the reference stays valid.
    return design;
}
