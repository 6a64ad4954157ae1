/*
 * Lays out the form as a fixed list of ControlDesign records: a toolbar across the top and, under
 * it, a panel of ticks, count lists and text boxes. Small helpers fill in what controls of one
 * kind share, and frmModelDesign gives each its name and place. The names tie the layout to the
 * form's behaviour: tickChanged and optionChanged look controls up by them, so a control renamed
 * here is no longer found by its count rule.
 */
#include "designer/frm_model.h"

#include "platform/forms/artwork.h"
#include "platform/forms/combo_box.h"

namespace {

using forms::ControlDesign;
using forms::ControlKind;

const forms::Font kControlFont{.name = "宋体", .size = 10.5};
const forms::Font kBoxFont{.name = "宋体", .size = 9};
constexpr uint32_t kArrowRgb = 0x3366CC;

// Top and height are shared, so the caller gives left and width. CmdTxb (192 to 243) lies over the
// place of CmdAdd and CmdDel (186 to 249): moving one of the three concerns the others.
ControlDesign button(const char* name, const char* caption, double left, double width) {
    return {.kind = ControlKind::CommandButton, .name = name, .left = left, .top = 6, .width = width, .height = 24,
            .caption = caption, .font = kControlFont};
}

// The arrows between the toolbar buttons show the order of work.
ControlDesign arrow(const char* name, double left) {
    // The arrow's middle is at 12 + 6 = 18, level with a button's at 6 + 12. The picture's 24 by
    // 16 is four thirds of the control's 18 by 12 both ways, so it keeps its shape.
    return {.kind = ControlKind::Image, .name = name, .left = left, .top = 12, .width = 18, .height = 12,
            .picture = forms::artwork::arrow(24, 16, kArrowRgb, forms::artwork::Direction::Right)};
}

// An empty `frame` puts the control on the form itself; otherwise left and top count from the
// inside of the frame with that name.
ControlDesign tick(const char* name, const char* caption, double left, double top, double width,
                   const char* frame = "") {
    return {.kind = ControlKind::CheckBox, .name = name, .left = left, .top = top, .width = width, .height = 18,
            .container = frame, .caption = caption, .font = kControlFont};
}

// `top` is the top of the row, not of the label: in a row at 42 the label is put at 45, so that
// its 14 points sit about level with the 18 of the tick and the list.
ControlDesign label(const char* name, const char* caption, double left, double top, double width,
                    const char* frame = "") {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top + 3, .width = width, .height = 14,
            .container = frame, .caption = caption, .font = kControlFont};
}

// The drop-down list style lets the person pick an item but not type one. The design itself gives
// the list no items.
ControlDesign list(const char* name, double left, double top, double width, const char* frame = "") {
    return {.kind = ControlKind::ComboBox, .name = name, .left = left, .top = top, .width = width, .height = 18,
            .container = frame, .font = kControlFont, .style = forms::fmStyleDropDownList};
}

// The limit of 12 characters holds for the option texts and the list types alike. Z16C does not
// come from here: it starts with a text, is centred and has no such limit, so it is written out in
// the list below.
ControlDesign box(const char* name, double left, double top, double width, const char* frame) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = 18,
            .container = frame, .font = kBoxFont, .maxLength = 12};
}

// Frames begin at 9, so a width of 270 ends at 279 and leaves room for the tick at 288 beside it.
// Frame2 at 151 has its inside at 157; its controls at 6 therefore lie at 163, the top given to
// dxje outside it.
ControlDesign frame(const char* name, const char* caption, double top, double width, double height) {
    return {.kind = ControlKind::Frame, .name = name, .left = 9, .top = top, .width = width, .height = height,
            .caption = caption, .font = kBoxFont};
}

// The shared group name makes the options exclude each other: choosing one clears the other.
ControlDesign option(const char* name, const char* caption, double left, double width) {
    return {.kind = ControlKind::OptionButton, .name = name, .left = left, .top = 48, .width = width, .height = 16,
            .caption = caption, .font = kControlFont, .groupName = "update"};
}

} // namespace

// Places are in points on the client area, or on the inside of their frame, which begins 6 points
// below the frame's top: a frame's controls line up with those beside it, 12 below its top. The
// panel lies below the toolbar; collapsed, the form shows the toolbar alone.
const forms::FormDesign& frmModelDesign() {
    // Built on the first call; later calls return the same object, so a caller may keep the
    // reference. The last frame ends at 342 + 40 = 382 of the height of 386.25, so a further row
    // needs a larger insideHeight.
    static const forms::FormDesign design{
        .name = "frmModel",
        .caption = "界面设计",
        .insideWidth = 431.25,
        .insideHeight = 386.25,
        .font = kControlFont,
        .controls =
            {
                // Toolbar, in working order.
                button("CmdVoucher", "凭证增减", 9, 51),
                arrow("Image5", 72),
                button("CmdPic", "凭证影像", 99, 51),
                arrow("Image2", 162),
                button("CmdTxb", "栏位增减", 192, 51),
                button("CmdAdd", "新增", 186, 30),
                button("CmdDel", "删除", 219, 30),
                arrow("Image3", 255),
                button("CmdAdjust", "栏位调整", 281, 51),
                arrow("Image4", 342),
                button("CmdPage", "打印设置", 372, 51),
                {.kind = ControlKind::Image, .name = "Image1", .left = 0, .top = 36, .width = 431.25, .height = 2,
                 .picture = forms::artwork::solid(575, 2, 0x808080)},
                // Dates and the mode options.
                tick("Xnian", "小写日期", 9, 42, 72),
                label("Label1", "数量:", 84, 42, 30),
                list("ComboBox1", 114, 42, 36),
                tick("Dnian", "大写日期", 160, 42, 72),
                label("Label2", "数量:", 235, 42, 30),
                list("ComboBox2", 265, 42, 36),
                option("OptAdd", "追加", 318, 48),
                option("OptNew", "初始化", 370, 58),
                // Payer and payee: one count for the ticked fields of each.
                frame("Frame10", "付款方信息栏位", 67, 414, 38),
                tick("fkrmc", "付款人全称", 6, 6, 84, "Frame10"),
                tick("fkrzh", "付款人账号", 92, 6, 84, "Frame10"),
                tick("fkhmc", "付款行名称", 178, 6, 84, "Frame10"),
                tick("fkhh", "付款行行号", 264, 6, 84, "Frame10"),
                label("Label3", "数量:", 340, 6, 30, "Frame10"),
                list("ComboBox3", 370, 6, 36, "Frame10"),
                frame("Frame15", "收款方信息栏位", 109, 414, 38),
                tick("skrmc", "收款人全称", 6, 6, 84, "Frame15"),
                tick("skrzh", "收款人账号", 92, 6, 84, "Frame15"),
                tick("skhmc", "收款行名称", 178, 6, 84, "Frame15"),
                tick("skhh", "收款行行号", 264, 6, 84, "Frame15"),
                label("Label4", "数量:", 340, 6, 30, "Frame15"),
                list("ComboBox4", 370, 6, 36, "Frame15"),
                // Amounts.
                frame("Frame2", "凭证中带网格的金额", 151, 270, 38),
                tick("X11", "小写金额", 6, 6, 72, "Frame2"),
                label("Label5", "最大位数", 80, 6, 44, "Frame2"),
                list("X11C", 124, 6, 50, "Frame2"),
                label("Label6", "数量:", 180, 6, 30, "Frame2"),
                list("ComboBox5", 212, 6, 36, "Frame2"),
                tick("dxje", "大写金额", 288, 163, 72),
                label("Label7", "数量:", 362, 163, 30),
                list("ComboBox6", 392, 163, 36),
                frame("Frame21", "明细金额-合计金额", 193, 270, 38),
                tick("mxje", "明细", 6, 6, 48, "Frame21"),
                label("Label8", "数量:", 56, 6, 30, "Frame21"),
                list("ComboBox7", 88, 6, 36, "Frame21"),
                tick("hjje", "合计", 140, 6, 48, "Frame21"),
                label("Label9", "数量:", 190, 6, 30, "Frame21"),
                list("ComboBox8", 222, 6, 36, "Frame21"),
                tick("xxje", "小写金额", 288, 205, 72),
                label("Label10", "数量:", 362, 205, 30),
                list("ComboBox9", 392, 205, 36),
                // Payment passwords.
                frame("Frame5", "凭证中带网格的支付密码", 235, 270, 38),
                tick("Z16", "支付密码", 6, 6, 72, "Frame5"),
                label("Label11", "最大位数", 80, 6, 44, "Frame5"),
                {.kind = ControlKind::TextBox, .name = "Z16C", .left = 124, .top = 6, .width = 50, .height = 18,
                 .container = "Frame5", .text = "16", .font = kBoxFont, .textAlign = 2},
                label("Label12", "数量:", 180, 6, 30, "Frame5"),
                list("ComboBox10", 212, 6, 36, "Frame5"),
                tick("zfmm", "支付密码", 288, 247, 72),
                label("Label13", "数量:", 362, 247, 30),
                list("ComboBox11", 392, 247, 36),
                // Radio options: up to nine texts, one new group a run.
                frame("单选项", "单选项（具有打√单选功能，若需两组同名栏位的选择同步，请选择数量为2），如：加急、普通等",
                      276, 414, 62),
                box("单选_dx_1", 6, 8, 70, "单选项"),
                box("单选_dx_2", 82, 8, 70, "单选项"),
                box("单选_dx_3", 158, 8, 70, "单选项"),
                box("单选_dx_4", 234, 8, 70, "单选项"),
                label("Label14", "数量:", 330, 8, 30, "单选项"),
                list("ComboBox12", 360, 8, 36, "单选项"),
                box("单选_dx_5", 6, 32, 70, "单选项"),
                box("单选_dx_6", 82, 32, 70, "单选项"),
                box("单选_dx_7", 158, 32, 70, "单选项"),
                box("单选_dx_8", 234, 32, 70, "单选项"),
                box("单选_dx_9", 310, 32, 70, "单选项"),
                // Common-information fields: one list type a box.
                frame("Frame18", "常用信息（具有列表选择功能,名称重复时输入内容将被同步），如：用途、款项来源等", 342,
                      414, 40),
                box("TextBox1", 6, 8, 62, "Frame18"),
                box("TextBox2", 74, 8, 62, "Frame18"),
                box("TextBox3", 142, 8, 62, "Frame18"),
                box("TextBox4", 210, 8, 62, "Frame18"),
                box("TextBox5", 278, 8, 62, "Frame18"),
                box("TextBox6", 346, 8, 62, "Frame18"),
            },
    };
    return design;
}
