#include "assistants/tree_form.h"

#include "assistants/picture_button_faces.h"
#include "platform/forms/artwork.h"

namespace {

// The picture buttons' captions stand white over their faces.
forms::ControlDesign command(const char* name, double left, const char* caption) {
    return {.kind = forms::ControlKind::Label,
            .name = name,
            .left = left,
            .top = 285,
            .width = 62,
            .height = 30,
            .caption = caption,
            .font = forms::Font{.name = "黑体", .size = 12},
            .foreColor = 0xFFFFFF,
            .backStyle = 0,
            .pictureAlignment = 2,
            .textAlign = 2};
}

// Holders lie below the bottom edge of the larger size too (317 points of client area).
forms::ControlDesign holder(const char* name, double left, std::shared_ptr<vb::Picture> picture) {
    return {.kind = forms::ControlKind::Image,
            .name = name,
            .left = left,
            .top = 330,
            .width = 63.75,
            .height = 32.25,
            .borderStyle = 0,
            .picture = std::move(picture)};
}

forms::ControlDesign chevron(const char* name, forms::artwork::Direction direction) {
    return {.kind = forms::ControlKind::Image,
            .name = name,
            .left = -3,
            .top = 210,
            .width = 124,
            .height = 18,
            .borderStyle = 0,
            .picture = forms::artwork::arrow(165, 24, 0x2F6FD0, direction)};
}

} // namespace

// Opens at the picking size: 4935 twips high, of which the tree and the chevrons fill the client
// area; the type and content boxes and the commands are seen only at the maintenance size. The
// value holder reaches past the right edge, under the tree and without a back of its own. Both
// chevrons lie at one place; the enlarging one lies on top, as the form opens small.
const forms::FormDesign& frmTreeViewDesign() {
    using forms::ControlKind;
    static const assistants::ButtonFaces faces = assistants::commandFaces();
    static const forms::FormDesign design{
        .name = "frmTreeView",
        .caption = "请选择",
        .insideWidth = 117.75,
        .insideHeight = 4935.0 / 20 - forms::kFormCaptionPoints - 2 * forms::kFormBorderPoints,
        .font = {.name = "宋体", .size = 10.5},
        .controls =
            {
                {.kind = ControlKind::Label,
                 .name = "ATX_strInfoS",
                 .left = 111,
                 .top = 120,
                 .width = 30,
                 .height = 18,
                 .caption = "null",
                 .foreColor = 0x8000000F,
                 .backStyle = 0},
                {.kind = ControlKind::TreeView,
                 .name = "TreeView1",
                 .left = 0,
                 .top = 3,
                 .width = 120,
                 .height = 210,
                 .controlTipText = "双击类型名称进行修改"},
                chevron("Image2", forms::artwork::Direction::Up),
                chevron("Image1", forms::artwork::Direction::Down),
                {.kind = ControlKind::Label, .name = "Label2", .left = 2, .top = 240, .width = 26, .height = 14,
                 .caption = "类型"},
                {.kind = ControlKind::TextBox,
                 .name = "rtxtItem",
                 .left = 30,
                 .top = 237,
                 .width = 87,
                 .height = 18,
                 .backColor = 0xC0C0C0,
                 .specialEffect = 2,
                 .locked = true},
                {.kind = ControlKind::Label, .name = "Label1", .left = 2, .top = 264, .width = 26, .height = 14,
                 .caption = "内容"},
                {.kind = ControlKind::TextBox,
                 .name = "txtItem",
                 .left = 30,
                 .top = 260,
                 .width = 87,
                 .height = 18,
                 .specialEffect = 2},
                command("CmdAdd", -3, "编 辑"),
                command("CmdDel", 58, "删 除"),
                holder("Image_default", 0, faces.normal),
                holder("Image_over", 64, faces.hover),
                holder("Image_down", 128, faces.pressed),
            },
    };
    return design;
}
