#include "layout/frm_deltextbox.h"

#include <memory>
#include <utility>

#include "assistants/picture_button_faces.h"
#include "platform/forms/artwork.h"

namespace {

constexpr double kPointsPerPixel = 0.75;

// Picture holders lie below the client area's bottom edge, where nobody sees them.
forms::ControlDesign holder(const char* name, std::shared_ptr<vb::Picture> picture, double left) {
    return {.kind = forms::ControlKind::Image,
            .name = name,
            .left = left,
            .top = 340,
            .width = 85 * kPointsPerPixel,
            .height = 43 * kPointsPerPixel,
            .picture = std::move(picture)};
}

} // namespace

// 117 × 331.5 points of client area: the list on top, the delete button below it.
const forms::FormDesign& frmDeltextboxDesign() {
    using forms::ControlKind;
    // The same three faces as the common-information list's commands.
    static const assistants::ButtonFaces faces = assistants::commandFaces();
    static const forms::FormDesign design{
        .name = "frmDeltextbox",
        .caption = "删除输入栏位",
        .insideWidth = 117,
        .insideHeight = 331.5,
        .font = {.name = "宋体", .size = 9},
        .controls =
            {
                {.kind = ControlKind::ListBox,
                 .name = "ListBox1",
                 .left = 0,
                 .top = 3,
                 .width = 114,
                 .height = 296.7,
                 .font = forms::Font{.name = "宋体", .size = 10.5}},
                // The strip behind the button: the pointer crosses it on its way off the button.
                {.kind = ControlKind::Image,
                 .name = "Image1",
                 .left = 0,
                 .top = 299.7,
                 .width = 117,
                 .height = 31.8,
                 .borderStyle = 0,
                 .picture = forms::artwork::solid(156, 42, 0xECE9D8),
                 .pictureSizeMode = 1},
                {.kind = ControlKind::Label,
                 .name = "CommandButton1",
                 .left = 26,
                 .top = 300,
                 .width = 62,
                 .height = 30,
                 .caption = "删 除",
                 .font = forms::Font{.name = "黑体", .size = 12},
                 .foreColor = 0xFFFFFF,
                 .backStyle = 0,
                 .pictureSizeMode = 1,
                 .textAlign = 2},
                holder("Image_default", faces.normal, 0),
                holder("Image_over", faces.hover, 64),
                holder("Image_down", faces.pressed, 128),
            },
    };
    return design;
}
