/*
 * Describes the print-setup dialog as one constant table of controls, built on the first call and
 * handed to the form's constructor. Controls with a container are placed relative to that frame,
 * the others relative to the form. The form's code finds controls by these names and hides the
 * right-hand group merely by narrowing the form, so names and horizontal positions are tied to it.
 */
#include "layout/frm_pagesetup.h"

// 5970 × 3195 twips of client area: the margin groups and the commands on the left, the
// print-area group on the right, seen only while the form is wide.
const forms::FormDesign& frmPagesetupDesign() {
    using forms::ControlKind;
    // Used by the two margin frames only; Frame3 and the other controls name no font of their own.
    static const forms::Font kBold{.name = "宋体", .size = 9, .bold = true};
    // Each of these two tips serves a frame and its "留白" label, while the typing boxes carry a
    // wording of their own.
    static const char* const kTopTip = "留白：页边距设为0时，内容顶部与纸张顶部之间的最小边距。";
    static const char* const kLeftTip = "留白：页边距设为0时，内容最左侧与纸张左边框之间的最小边距。";
    // Marks TextBox7 and TextBox9, which are also locked: they show the sheet's present margins,
    // and the person types only into TextBox6 and TextBox8.
    constexpr uint32_t kShownOnly = 0x80000010;
    constexpr uint32_t kWhite = 0xFFFFFF;
    // Twenty twips make a point, so the client area is 298.5 × 159.75 points. Container offsets
    // add up: TextBox6 at 36 inside Frame1 at 6 stands 42 points from the form's left edge.
    // CmdMore ends at 159 + 21 = 180, which keeps it within the narrow width of 195; moved beyond
    // that, it could no longer be clicked to widen the form. Its caption ">>" fits the narrow
    // state in which activation puts the form.
    static const forms::FormDesign design{
        .name = "frmPagesetup",
        .caption = "打印设置(退出后自动显示图像）",
        .insideWidth = 5970.0 / 20,
        .insideHeight = 3195.0 / 20,
        .font = {.name = "宋体", .size = 9},
        .controls =
            {
                {.kind = ControlKind::Frame, .name = "Frame1", .left = 6, .top = 3, .width = 174, .height = 36,
                 .caption = "顶部页边距（单位：厘米）", .font = kBold, .controlTipText = kTopTip},
                {.kind = ControlKind::Label, .name = "Label4", .left = 6, .top = 12, .width = 30, .height = 12,
                 .container = "Frame1", .caption = "留白:", .controlTipText = kTopTip},
                {.kind = ControlKind::TextBox, .name = "TextBox6", .left = 36, .top = 9, .width = 36, .height = 18,
                 .container = "Frame1", .backColor = kWhite,
                 .controlTipText = "页边距设为0时，栏位顶部与纸张顶部之间的最小边距。"},
                {.kind = ControlKind::Label, .name = "Label5", .left = 84, .top = 12, .width = 42, .height = 12,
                 .container = "Frame1", .caption = "页边距:"},
                {.kind = ControlKind::TextBox, .name = "TextBox7", .left = 126, .top = 9, .width = 36, .height = 18,
                 .container = "Frame1", .backColor = kShownOnly, .locked = true},

                {.kind = ControlKind::Frame, .name = "Frame2", .left = 6, .top = 45, .width = 174, .height = 36,
                 .caption = "左侧页边距（单位：厘米）", .font = kBold, .controlTipText = kLeftTip},
                {.kind = ControlKind::Label, .name = "Label7", .left = 6, .top = 12, .width = 30, .height = 12,
                 .container = "Frame2", .caption = "留白:", .controlTipText = kLeftTip},
                {.kind = ControlKind::TextBox, .name = "TextBox8", .left = 36, .top = 9, .width = 36, .height = 18,
                 .container = "Frame2", .controlTipText = "页边距设为0时，栏位最左侧与纸张左边框之间的最小边距。"},
                {.kind = ControlKind::Label, .name = "Label6", .left = 84, .top = 12, .width = 42, .height = 12,
                 .container = "Frame2", .caption = "页边距:"},
                {.kind = ControlKind::TextBox, .name = "TextBox9", .left = 126, .top = 9, .width = 36, .height = 18,
                 .container = "Frame2", .backColor = kShownOnly, .locked = true},

                {.kind = ControlKind::CommandButton, .name = "CommandButton1", .left = 9, .top = 87, .width = 55,
                 .height = 22.5, .caption = "测量留白"},
                {.kind = ControlKind::CommandButton, .name = "CmdUpdate", .left = 90, .top = 87, .width = 55,
                 .height = 22.5, .caption = "设置"},
                {.kind = ControlKind::CommandButton, .name = "CmdMore", .left = 159, .top = 87, .width = 21,
                 .height = 22.5, .caption = ">>"},
                {.kind = ControlKind::Label, .name = "Label9", .left = 6, .top = 117, .width = 174, .height = 39,
                 .caption = "※说明：点击“测量留白”，将测量结果填入空白处。点击“设置”自动设置页边距。\r\n"
                            "※留白：顶部(左侧)页边距设为0时，内容顶部(左侧)与纸张顶边(左边)之间的边距。\r\n",
                 .wordWrap = true},

                {.kind = ControlKind::Frame, .name = "Frame3", .left = 198, .top = 3, .width = 78, .height = 96,
                 .caption = "打印区域设置"},
                {.kind = ControlKind::CommandButton, .name = "CmdAuto", .left = 12, .top = 15, .width = 55,
                 .height = 22.5, .container = "Frame3", .caption = "自动设置"},
                {.kind = ControlKind::CommandButton, .name = "CmdManual", .left = 12, .top = 53, .width = 55,
                 .height = 22.5, .container = "Frame3", .caption = "手动设置"},
            },
    };
    // The table is static, so the returned reference outlives the call and later calls get the
    // same object.
    return design;
}
