/*
 * Builds small forms in memory, snapshots them to PNG files and probes pixels of the images read
 * back. One form holds a text box, a button, a list and a hidden label, the other a report-style
 * list view; rows are added through the live controls before the snapshot. Points turn into pixels
 * at 4/3, shifted by the frame and caption bar, so the probe coordinates follow from the design's
 * numbers and must be worked out again when a control moves.
 */
#include "platform/print/form_snapshot.h"

#include <gtest/gtest.h>

#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/user_form.h"
#include "platform/vb/picture.h"
#include "print_fixture.h"

namespace qxtest {
namespace {

using forms::ControlKind;

// The client area starts 1.5 points (2 pixels) in and 17.25 points (23 pixels) down, so
// places in whole multiples of 3 points fall on whole pixels.
forms::FormDesign designOfTest() {
    forms::FormDesign d;
    d.name = "frmSnap";
    d.caption = "打印设置";
    d.insideWidth = 150;
    d.insideHeight = 75;
    forms::ControlDesign box;
    box.kind = ControlKind::TextBox;
    box.name = "TextBox1";
    box.left = 9, box.top = 9, box.width = 60, box.height = 18;
    box.text = "1.50";
    box.borderStyle = 1;
    forms::ControlDesign button;
    button.kind = ControlKind::CommandButton;
    button.name = "CmdUpdate";
    button.left = 9, button.top = 36, button.width = 54, button.height = 24;
    button.caption = "设置";
    forms::ControlDesign list;
    list.kind = ControlKind::ListBox;
    list.name = "ListBox1";
    list.left = 81, list.top = 9, list.width = 60, list.height = 54;
    forms::ControlDesign hidden;
    hidden.kind = ControlKind::Label;
    hidden.name = "Hidden";
    // Covers the whole client area with a fill, so drawing it by mistake would change the
    // background the test probes.
    hidden.left = 0, hidden.top = 0, hidden.width = 150, hidden.height = 75;
    hidden.backStyle = 1;
    hidden.backColor = 0x000000FF; // red, were it shown
    hidden.visible = false;
    d.controls = {box, button, list, hidden};
    return d;
}

// Red is the low byte and blue is bits 16 to 23; green is not looked at. Black text counts as
// dark, but the highlight 0xFF6A240A does not, since its blue 0x6A is above the 0x60 bound. Right
// and bottom are exclusive.
bool anyDark(const vb::Picture& p, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if ((p.pixel(x, y) & 0xFF) < 0x60 && ((p.pixel(x, y) >> 16) & 0xFF) < 0x60)
                return true;
    return false;
}

TEST(FormSnapshotTest, DrawsTheFrameCaptionBarAndVisibleControls) {
    forms::UserForm form(designOfTest());
    form.listBox("ListBox1").AddItem("工商银行");
    form.listBox("ListBox1").AddItem("建设银行");
    form.listBox("ListBox1").setSelected(1, true);

    const auto png = freshFolder("form") / "form.png";
    const print::PixelSize size = print::snapshotForm(form, png);
    EXPECT_EQ(size, (print::PixelSize{204, 125})) << "153 by 93.75 points";
    const auto p = vb::Picture::fromPngFile(png.string());

    EXPECT_EQ(p->pixel(10, 5), 0xFF6A240Au) << "the active caption bar";
    // This pixel is client point (73.5, 65.25): left of the list at 81 and below the button's end
    // at 60, so only the hidden label lies over it.
    EXPECT_EQ(p->pixel(100, 110), 0xFFC8D0D4u) << "the form's button-face back; the hidden label does not show";
    // The text box: client (9, 9) points is pixel (14, 35); 60 by 18 points are 80 by 24 pixels.
    EXPECT_EQ(p->pixel(14, 45), 0xFF000000u);
    // The last column of the box: 14 + 80 - 1.
    EXPECT_EQ(p->pixel(93, 45), 0xFF000000u);
    EXPECT_EQ(p->pixel(88, 55), 0xFFFFFFFFu);
    EXPECT_TRUE(anyDark(*p, 16, 37, 50, 52)) << "the text";
    // The button spans pixels 14 to 85 by 71 to 102; probing well inside keeps its edges from
    // passing for text.
    EXPECT_TRUE(anyDark(*p, 30, 75, 60, 95)) << "the button's caption";
    // The second list row is selected: the highlight colour behind it (rows 11.25 points apart).
    EXPECT_EQ(p->pixel(170, 55), 0xFF6A240Au);
}

TEST(FormSnapshotTest, ListViewReportShowsHeadersItemsAndSubItems) {
    forms::FormDesign d;
    d.name = "frmList";
    d.caption = "账户";
    d.insideWidth = 120;
    d.insideHeight = 60;
    forms::ControlDesign view;
    view.kind = ControlKind::ListView;
    view.name = "ListView1";
    view.left = 0, view.top = 0, view.width = 120, view.height = 60;
    view.view = forms::lvwReport;
    d.controls = {view};
    forms::UserForm form(d);
    auto& lv = form.listView("ListView1");
    lv.ColumnHeaders().Add(std::nullopt, "", "户名", 60);
    lv.ColumnHeaders().Add(std::nullopt, "", "账号", 60);
    lv.ListItems().Add(std::nullopt, "k1", "甲").setSubItems(1, "123");

    const auto png = freshFolder("form") / "list.png";
    // 120 + 3 by 60 + 18.75 points, times 4/3.
    EXPECT_EQ(print::snapshotForm(form, png), (print::PixelSize{164, 105}));
    const auto p = vb::Picture::fromPngFile(png.string());
    EXPECT_EQ(p->pixel(60, 60), 0xFFFFFFFFu) << "the view's window back under the rows";
    EXPECT_TRUE(anyDark(*p, 4, 27, 40, 40)) << "a header caption";
    // The first column takes 80 pixels from x = 2, so the second starts at 82, just left of this
    // probe.
    EXPECT_TRUE(anyDark(*p, 84, 42, 120, 55)) << "the sub-item";
}

} // namespace
} // namespace qxtest
