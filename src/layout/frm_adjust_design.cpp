#include "layout/frm_adjust.h"

#include <memory>

#include "assistants/picture_button_faces.h"
#include "platform/forms/artwork.h"
#include "platform/vb/picture.h"

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using Pic = std::shared_ptr<vb::Picture>;

constexpr uint32_t kCommandText = 0xE0E0E0;
// Holders lie beyond the right edge of the expanded form, where nobody sees them.
constexpr double kHolderLeft = 430;

forms::Font song(double size) { return {.name = "宋体", .size = size}; }

ControlDesign holder(const char* name, const Pic& picture, double top) {
    return {.kind = ControlKind::Image,
            .name = name,
            .left = kHolderLeft,
            .top = top,
            .width = picture ? picture->pixelWidth() * 0.75 : 0,
            .height = picture ? picture->pixelHeight() * 0.75 : 0,
            .picture = picture};
}

/// A label with a picture and a caption centred over it.
ControlDesign command(const char* name, const char* caption, double left, double top, double width,
                      double height, forms::Font font, const Pic& picture, std::optional<uint32_t> textColour = {},
                      const char* tip = "") {
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .font = font,
            .foreColor = textColour,
            .backStyle = 0,
            .controlTipText = tip,
            .picture = picture,
            .textAlign = 2};
}

ControlDesign heading(const char* name, const char* caption, double top) {
    return {.kind = ControlKind::Label,
            .name = name,
            .left = 149.98,
            .top = top,
            .width = 36,
            .height = 12.02,
            .caption = caption,
            .font = song(12),
            .backStyle = 0};
}

ControlDesign arrowFrame(const char* name, double left, double top) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = 45.01, .height = 42.01,
            .backStyle = 0};
}

ControlDesign arrowImage(const char* name, const char* tip, double left, double top,
                         forms::artwork::Direction direction) {
    return {.kind = ControlKind::Image,
            .name = name,
            .left = left,
            .top = top,
            .width = 45.01,
            .height = 42.01,
            .backStyle = 0,
            .borderStyle = 0,
            .controlTipText = tip,
            .picture = forms::artwork::arrow(40, 40, 0xFFFFFF, direction),
            .pictureSizeMode = 3};
}

ControlDesign wideCommand(const char* name, const char* caption, double top, const Pic& picture,
                          const char* tip = "") {
    return command(name, caption, 317.99, top, 75, 28.01, song(12), picture, kCommandText, tip);
}

} // namespace

// The client area is 402 × 264.76 points; activation narrows the form so that the right-hand
// column of commands lies outside it until "更多" widens it again. Image12, the background, is
// first so every other control lies over it.
const forms::FormDesign& frmAdjustDesign() {
    using forms::artwork::Direction;
    // The buttons that show their normal look from the design show the holder's own picture.
    static const assistants::ButtonFaces ud = assistants::upDownFaces(), exp = assistants::wideFaces(),
                                         plus = assistants::plusFaces(), minus = assistants::minusFaces(),
                                         arr = assistants::arrowFrameFaces();
    static const forms::FormDesign design{
        .name = "frmAdjust",
        .caption = "栏位控制",
        .insideWidth = 402,
        .insideHeight = 264.76,
        .font = song(9),
        .controls =
            {
                {.kind = ControlKind::Image,
                 .name = "Image12",
                 .left = 65.99,
                 .top = -6.01,
                 .width = 360,
                 .height = 281.99,
                 .borderStyle = 0,
                 .picture = forms::artwork::solid(480, 376, 0xF4F7FB)},
                {.kind = ControlKind::ListBox,
                 .name = "ListBox1",
                 .left = 2.98,
                 .top = 5.98,
                 .width = 86.23,
                 .height = 231.42,
                 .font = song(9),
                 .backColor = 0xFFFFFF,
                 .multiSelect = 2,
                 .boundColumn = 0},
                heading("Label5", "高度", 21),
                command("CommandButton7", "", 101.99, 6.01, 41.24, 42.01, song(9), minus.normal),
                command("CommandButton1", "", 185.98, 6.01, 41.24, 42.01, song(9), plus.normal),
                heading("Label9", "宽度", 72),
                command("CommandButton8", "", 101.99, 57, 41.24, 42.01, song(9), minus.normal),
                command("CommandButton2", "", 185.98, 57, 41.24, 42.01, song(9), plus.normal),
                heading("Label12", "字体", 123),
                command("CommandButton9", "", 101.99, 108, 41.24, 42.01, song(9), minus.normal),
                command("CommandButton3", "", 185.98, 108, 41.24, 42.01, song(9), plus.normal),
                arrowFrame("Label_up", 149.98, 177),
                arrowFrame("Label_left", 101.99, 219),
                arrowFrame("Label_right", 198, 219),
                arrowFrame("Label_down", 149.98, 219),
                arrowImage("Image1", "上移", 149.98, 177, Direction::Up),
                arrowImage("Image2", "左移", 101.99, 219, Direction::Left),
                arrowImage("Image3", "右移", 198, 219, Direction::Right),
                arrowImage("Image4", "下移", 149.98, 219, Direction::Down),
                {.kind = ControlKind::Frame,
                 .name = "Frame4",
                 .left = 249,
                 .top = 15,
                 .width = 42.01,
                 .height = 108,
                 .caption = "级别",
                 .font = song(9)},
                {.kind = ControlKind::ListBox,
                 .name = "ListBox2",
                 .left = 8.25,
                 .top = 6.01,
                 .width = 21.74,
                 .height = 88.61,
                 .container = "Frame4",
                 .font = song(9),
                 .controlTipText = "小数值适合微调，大数值适合大幅度调整",
                 .boundColumn = 0},
                command("CommandUp", "上移", 0, 237, 44.25, 25.51, song(10.5), ud.normal),
                command("CommandDown", "下移", 44.25, 237, 44.25, 25.51, song(10.5), ud.normal),
                command("CommandButn", "按钮", 245.99, 209.99, 47.99, 24.01, song(10.5), nullptr),
                command("CommandMore", "更多", 245.99, 237, 47.99, 24.01, song(10.5), nullptr),
                wideCommand("CmdHeight", "统一高度", 18, exp.normal),
                wideCommand("CmdWidth", "统一宽度", 51, exp.normal),
                wideCommand("CmdBottom", "底端对齐", 83.99, exp.normal),
                wideCommand("CmdSyS", "水平集中", 116.99, exp.normal),
                wideCommand("Label6", "栏位备份", 150.01, exp.normal,
                            "备份当前凭证所有栏位属性，如宽度、高度、位置、字体大小。"),
                wideCommand("Label7", "栏位恢复", 182.98, exp.normal,
                            "恢复当前凭证所有栏位属性，如宽度、高度、位置、字体大小。"),
                wideCommand("CommandButton10", "精确调整", 216, exp.normal),
                // The picture holders of the commands' looks.
                holder("ImageUD_N", ud.normal, 0),
                holder("ImageUD_O", ud.hover, 30),
                holder("ImageUD_D", ud.pressed, 60),
                holder("ImageExp_N", exp.normal, 90),
                holder("ImageExp_O", exp.hover, 120),
                holder("ImageExp_D", exp.pressed, 150),
                holder("ImagePlus_N", plus.normal, 180),
                holder("ImagePlus_O", plus.hover, 225),
                holder("ImagePlus_D", plus.pressed, 270),
                holder("ImageMinus_N", minus.normal, 315),
                holder("ImageMinus_O", minus.hover, 360),
                holder("ImageMinus_D", minus.pressed, 405),
                holder("ImageArr_N", arr.normal, 450),
                holder("ImageArr_O", arr.hover, 495),
            },
    };
    return design;
}
