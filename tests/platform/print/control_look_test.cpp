/*
 * Checks how controls look when a form is drawn, by building small forms, saving them as PNG and
 * reading pixels back. Many tests also ask the layout functions, such as listLook() and
 * frameLook(), for the places they worked out, and then probe the picture at those places, so
 * layout and drawing are held to the same numbers. Expected places are given in points, and px()
 * and py() turn client points into pixels. Text is found by its dark pixels, which inkIn() gathers
 * into a box.
 */
#include "platform/print/control_look.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/check_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_form.h"
#include "platform/print/form_snapshot.h"
#include "platform/vb/picture.h"
#include "print_fixture.h"

namespace qxtest {
namespace {

using forms::ControlKind;

// Small forms of one control each, drawn to PNG. The client area starts 1.5 points in and
// 17.25 points down; a pixel is 0.75 points.
int px(double clientX) { return static_cast<int>((1.5 + clientX) / 0.75); }
// The cast drops the fraction, giving the pixel a point falls in: py(9) is 26.25 / 0.75 = 35, and
// py(10) is 36.33, so 36.
int py(double clientY) { return static_cast<int>((17.25 + clientY) / 0.75); }

constexpr uint32_t kHighlightPixel = 0xFF6A240Au; // the selection colour, 0xAABBGGRR
constexpr uint32_t kWindowPixel = 0xFFFFFFFFu;
// In the same byte order as above: red D4, green D0, blue C8.
constexpr uint32_t kFacePixel = 0xFFC8D0D4u;

// All three colour bytes must be dark, so pure red does not count. The selection colour does, with
// bytes 0A, 24 and 6A, so ink must not be sought in a selected row.
bool isInk(uint32_t p) { return (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && ((p >> 16) & 0xFF) < 0x80; }

/// Light enough to be text drawn over the selection colour.
bool isLight(uint32_t p) { return (p & 0xFF) > 0x90 && ((p >> 8) & 0xFF) > 0x90; }

/// The box of the dark pixels within a rectangle of pixels; empty (right < left) when none.
struct Ink {
    // The start values lie beyond any picture used here, so the first dark pixel sets all four
    // sides.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool any() const { return right >= left; }
    // The 1 takes in the full width of the last pixel: ink from pixel 10 to 13 covers 10 to 14 and
    // has its centre at 12.
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
};

// x1 and y1 are exclusive, so neighbouring areas can share a border without counting a pixel
// twice.
Ink inkIn(const vb::Picture& p, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (isInk(p.pixel(x, y))) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The default client area of 150 × 75 points is 200 × 100 pixels. Tests that need a second control
// push it onto `controls` before making the form.
forms::FormDesign oneControl(const forms::ControlDesign& c, double width = 150, double height = 75) {
    forms::FormDesign d;
    d.name = "frmLook";
    d.caption = "样子";
    d.insideWidth = width;
    d.insideHeight = height;
    d.controls = {c};
    return d;
}

// Goes through the file, so the pixels checked are those that were saved. `name` goes into both
// folder and file, so pictures drawn in one test need different names.
std::shared_ptr<vb::Picture> draw(const forms::UserForm& form, const std::string& name) {
    const auto png = freshFolder(name) / (name + ".png");
    print::snapshotForm(form, png);
    return vb::Picture::fromPngFile(png.string());
}

// The colour is 0xAABBGGRR, so 0xFF0000FF is opaque red.
std::shared_ptr<vb::Picture> solid(int w, int h, uint32_t abgr) {
    auto p = std::make_shared<vb::Picture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p->setPixel(x, y, abgr);
    return p;
}

// --- captions and texts ------------------------------------------------------------------------

struct Placement {
    // Serves as the name of the test case as well as of the picture, so it must be unique and made
    // of letters, digits and underscores.
    const char* name;
    forms::ControlDesign control;
    /// Where the ink's centre must be across, in client points; up and down too when set.
    double centreX;
    // Left unset where just the alignment across is under test.
    std::optional<double> centreY;
    /// Where to look for the ink, in client points; the control's box within its 3-D edge when
    /// unset.
    std::optional<print::Box> inkArea{};
};

class CaptionPlacement : public testing::TestWithParam<Placement> {};

TEST_P(CaptionPlacement, TheInkStandsWhereTheLibraryPutsIt) {
    const Placement& c = GetParam();
    forms::UserForm form(oneControl(c.control));
    const auto p = draw(form, c.name);
    const auto& b = c.control;
    // Inside the three-dimensional edge, whose dark ring would count as ink.
    const print::Box a = c.inkArea.value_or(print::Box{b.left, b.top, b.width, b.height});
    // Three pixels are 2.25 points, enough to leave the edge out. An area given by the case is
    // taken as it stands.
    const int in = c.inkArea ? 0 : 3;
    const Ink ink = inkIn(*p, px(a.left) + in, py(a.top) + in, px(a.right()) - in, py(a.bottom()) - in);
    ASSERT_TRUE(ink.any());
    // Two pixels, or 1.5 points, of play, because a glyph's ink does not fill its cell evenly.
    EXPECT_NEAR(ink.centreX(), (1.5 + c.centreX) / 0.75, 2.0);
    if (c.centreY) {
        EXPECT_NEAR(ink.centreY(), (17.25 + *c.centreY) / 0.75, 2.0);
    }
}

// The picture's colour is light in all three channels, so inkIn() sees nothing but the caption on
// it. The expected centre is that of the label: 30 + 66 / 2 across and 15 + 24 / 2 down.
forms::ControlDesign pictureButton(int textAlign) {
    // 退出 at 12 points over an 88 × 32 pixel face on a 66 × 24 point label.
    return {.kind = ControlKind::Label, .name = "Label2", .left = 30, .top = 15, .width = 66, .height = 24,
            .caption = "退出", .font = forms::Font{.size = 12}, .backStyle = 0,
            .picture = solid(88, 32, 0xFFF0E0D0), .textAlign = textAlign};
}

// At 15 points the two digits of "16" are 7.5 wide each. Set to the right, their centre is the
// box's right edge, 9 + 114, less a 2-point margin and half of the 15-point text: 113.5.
forms::ControlDesign textBox(int textAlign, const char* text) {
    return {.kind = ControlKind::TextBox, .name = "TextBox1", .left = 9, .top = 9, .width = 114, .height = 21,
            .text = text, .font = forms::Font{.size = 15}, .textAlign = textAlign};
}

// No font is given, so the default one applies. The expected centre of the left-aligned case, 9 +
// 2 + 9, is the label's left, a 2-point margin and half of an 18-point text.
forms::ControlDesign label(int textAlign, const char* caption) {
    return {.kind = ControlKind::Label, .name = "Label1", .left = 9, .top = 9, .width = 90, .height = 15,
            .caption = caption, .textAlign = textAlign};
}

// The caption straddles the top edge, so its case looks for ink in the top 10 points alone. Two
// characters of 9 points that start 8 points in have their centre at 9 + 8 + 9 = 26.
forms::ControlDesign frame(const char* caption) {
    return {.kind = ControlKind::Frame, .name = "Frame1", .left = 9, .top = 9, .width = 90, .height = 40,
            .caption = caption, .font = forms::Font{.size = 9}};
}

// Five characters of 10.5 points are 52.5 wide, which gives the 26.25 in the check box case. In
// the wrapped case four take 42 of the 47 points and a fifth would need 52.5, so the line breaks
// after four. The cases look from 12 points in, past the mark, which would count as ink.
forms::ControlDesign choice(ControlKind kind, const char* caption, double width, double height) {
    return {.kind = kind, .name = "Choice1", .left = 9, .top = 9, .width = width, .height = height,
            .caption = caption, .font = forms::Font{.size = 10.5}};
}

// A choice's caption starts 13 points in: after the 2-point margin, the 9-point mark and 2 more.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionPlacement,
    testing::Values(
        Placement{"picture_button", pictureButton(2), 30 + 33, 15 + 12},
        Placement{"text_box_centred", textBox(2, "16"), 9 + 57, std::nullopt},
        Placement{"text_box_right", textBox(3, "16"), 9 + 114 - 2 - 7.5, std::nullopt},
        Placement{"label_centred", label(2, "序号"), 9 + 45, std::nullopt},
        Placement{"label_left", label(1, "序号"), 9 + 2 + 9, std::nullopt},
        // On the top edge, 8 points in, its middle on the edge's line.
        Placement{"frame_caption", frame("级别"), 9 + 8 + 9, 9 + 4.5, print::Box{9, 9, 90, 10}},
        Placement{"check_box", choice(ControlKind::CheckBox, "付款人全称", 84, 18), 9 + 13 + 26.25, 9 + 9,
                  print::Box{9 + 12, 9, 72, 18}},
        Placement{"option_button", choice(ControlKind::OptionButton, "追加", 48, 16), 9 + 13 + 10.5, 9 + 8,
                  print::Box{9 + 12, 9, 36, 16}},
        // Four characters a line in the 47 points after the mark: two lines centred up and down.
        Placement{"check_box_wrapped", choice(ControlKind::CheckBox, "小写金额小写金额", 60, 36), 9 + 13 + 21, 9 + 18,
                  print::Box{9 + 12, 9, 48, 36}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlLookTest, ALabelWithoutWordWrapDrawsOneLineClippedAtItsEdge) {
    // "数量:" at 10.5 points is 26.25 wide: it does not fit the 25 inside a 28-point label.
    struct Case {
        bool wordWrap;
        size_t lines;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        forms::UserForm form(oneControl({.kind = ControlKind::Label, .name = "Label1", .left = 9, .top = 9,
                                         .width = 28, .height = 28, .caption = "数量:",
                                         .font = forms::Font{.size = 10.5}, .wordWrap = c.wordWrap}));
        // The layout is checked before the picture, so a failure shows whether the line breaking
        // or the drawing is at fault.
        const auto look = print::labelCaption(form.label("Label1"));
        ASSERT_EQ(look.lines.size(), c.lines);
        const auto p = draw(form, c.wordWrap ? "wrapped" : "one_line");
        // The second line would start 10.5 points below the first's top, the label's top.
        const Ink below = inkIn(*p, px(9), py(9 + 10.5) + 1, px(37), py(37));
        EXPECT_EQ(below.any(), c.wordWrap);
        const Ink first = inkIn(*p, px(9), py(9), px(37), py(9 + 10.5));
        EXPECT_TRUE(first.any());
        // Wrapped, the first line holds two characters, 21 points or 28 pixels, so its ink cannot
        // span 30. Reaching 30 means that the colon, or what fits of it, stands on the same line.
        EXPECT_GE(first.right - first.left, c.wordWrap ? 20 : 30) << "the whole text on the first line";
    }
}

// --- frames --------------------------------------------------------------------------------------

TEST(ControlLookTest, AFramesControlsStandInItsInsideAndAreClippedToIt) {
    // A red label larger than the frame, at the inside's corner: its red starts at the inside's
    // corner and ends at the inside's right edge.
    struct Case {
        const char* name;
        const char* caption;
        int borderStyle;
        double size;
        // Distance of the inside from the frame's outer corner. The left one also serves for the
        // right and bottom edges, which carry no caption.
        double insideLeft, insideTop;
    };
    // With a caption the inside starts at half the font size plus the edge: 4.5 + 1.5 = 6 at 9
    // points etched, 6 + 0.75 = 6.75 at 12 points with a single line. Without one the edge alone
    // counts.
    for (const Case c : {Case{"etched_captioned", "级别", 0, 9, 1.5, 6}, Case{"etched_bare", "", 0, 9, 1.5, 1.5},
                         Case{"single_captioned", "级别", 1, 12, 0.75, 6.75}}) {
        SCOPED_TRACE(c.name);
        forms::FormDesign d = oneControl({.kind = ControlKind::Frame, .name = "Frame1", .left = 9, .top = 9,
                                          .width = 60, .height = 60, .caption = c.caption,
                                          .font = forms::Font{.size = c.size}, .borderStyle = c.borderStyle});
        // The label's place is relative to the frame's inside because `container` names the frame.
        // clientTop() below gives the same place in the form's client area.
        d.controls.push_back({.kind = ControlKind::Label, .name = "Inside", .left = 0, .top = 0, .width = 100,
                              .height = 100, .container = "Frame1", .backColor = 0x0000FF, .backStyle = 1});
        forms::UserForm form(d);
        const auto look = print::frameLook(form.frame("Frame1"));
        EXPECT_DOUBLE_EQ(look.inside.left, c.insideLeft);
        EXPECT_DOUBLE_EQ(look.inside.top, c.insideTop);
        EXPECT_DOUBLE_EQ(form.label("Inside").clientTop(), 9 + c.insideTop);
        const auto p = draw(form, c.name);
        constexpr uint32_t kRed = 0xFF0000FFu;
        // For the first case the inside runs from pixel 16 across and 43 down, and `right` is
        // px(67.5) = 92, so pixel 91 is the last red one and 92 lies on the edge.
        const int left = px(9 + c.insideLeft), top = py(9 + c.insideTop);
        const int right = px(9 + 60 - c.insideLeft), bottom = py(9 + 60 - c.insideLeft);
        EXPECT_EQ(p->pixel(left, top), kRed) << "the inside's corner";
        // The probes outside are moved 2 pixels along the edge, so that they meet the side itself
        // and not its corner.
        EXPECT_NE(p->pixel(left - 1, top + 2), kRed) << "left of the inside";
        EXPECT_NE(p->pixel(left + 2, top - 1), kRed) << "above the inside";
        EXPECT_EQ(p->pixel(right - 1, bottom - 1), kRed) << "the inside's far corner";
        EXPECT_NE(p->pixel(right, bottom - 2), kRed) << "clipped at the inside's right";
        EXPECT_NE(p->pixel(right - 2, bottom), kRed) << "clipped at the inside's bottom";
    }
}

TEST(ControlLookTest, ALevelFramesCaptionStandsWholeAboveItsList) {
    // The step frame: a 9-point caption over a list 6.01 points down its inside.
    forms::FormDesign d = oneControl({.kind = ControlKind::Frame, .name = "Frame4", .left = 9, .top = 9,
                                      .width = 42.01, .height = 108, .caption = "级别", .font = forms::Font{.size = 9}},
                                     60, 130);
    d.controls.push_back({.kind = ControlKind::ListBox, .name = "ListBox2", .left = 8.25, .top = 6.01,
                          .width = 21.74, .height = 88.61, .container = "Frame4"});
    forms::UserForm form(d);
    // The frame's top, its inside and the list's own offset add up: 9 + 6 + 6.01 = 21.01, below
    // the caption's end at 18.
    const double listTop = form.listBox("ListBox2").clientTop();
    EXPECT_GT(listTop, 9 + 9) << "below the caption";
    const auto p = draw(form, "level_frame");
    // Everything dark from the frame's top down to the list is the caption: two whole glyphs.
    const Ink caption = inkIn(*p, px(9), py(9), px(9 + 42), py(listTop));
    ASSERT_TRUE(caption.any());
    // Ink height in points: a whole 9-point glyph reaches at least 7, while one covered by the
    // list would come out shorter.
    EXPECT_GE((caption.bottom - caption.top + 1) * 0.75, 7) << "not cut off by the list";
    EXPECT_NEAR(caption.centreX(), (1.5 + 9 + 8 + 9) / 0.75, 2.0);
}

// --- list views --------------------------------------------------------------------------------

struct ReportView {
    // A report list with two rows, the second one selected, for the tests of selection and grid
    // lines.
    forms::UserForm form;
    explicit ReportView(bool fullRow, bool grid)
        : form(oneControl({.kind = ControlKind::ListView, .name = "ListView1", .left = 0, .top = 0, .width = 150,
                           .height = 60, .view = forms::lvwReport, .fullRowSelect = fullRow, .gridlines = grid})) {
        auto& lv = form.listView("ListView1");
        // With no width of its own, this column leaves 2 to 62 points to the second and 62 to 122
        // to the third. A highlight kept to the first column therefore cannot show behind the
        // other two.
        lv.ColumnHeaders().Add({}, {}, "序号", 0);
        lv.ColumnHeaders().Add({}, {}, "行名", 60);
        lv.ColumnHeaders().Add({}, {}, "行号", 60);
        for (const char* n : {"1", "2"}) {
            auto& item = lv.ListItems().Add({}, std::string("k") + n, n);
            item.setSubItems(1, "工行");
            item.setSubItems(2, "102");
        }
        // Items count from 1, so this is the row with key "k2".
        lv.ListItems().Item(2).setSelected(true);
    }
};

TEST(ControlLookTest, FullRowSelectHighlightsEveryColumnOfTheSelectedRow) {
    // Rows 11.25 points from 13.25 (edge 2 + header 11.25): the second row's middle is at 30.5.
    struct Case {
        bool fullRow;
        uint32_t inSecondColumn;
    };
    for (const Case c : {Case{true, kHighlightPixel}, Case{false, kWindowPixel}}) {
        ReportView v(c.fullRow, false);
        const auto p = draw(v.form, c.fullRow ? "full_row" : "first_column");
        // Probes 5 points before the column's end, clear of the text at its start, so the
        // background is read and not a glyph.
        EXPECT_EQ(p->pixel(px(2 + 55), py(30.5)), c.inSecondColumn) << "behind the second column";
        EXPECT_EQ(p->pixel(px(2 + 115), py(30.5)), c.inSecondColumn) << "behind the third column";
        EXPECT_EQ(p->pixel(px(2 + 55), py(19.5)), kWindowPixel) << "the first row is not selected";
    }
}

TEST(ControlLookTest, GridLinesRunBetweenTheColumnsAndUnderTheRows) {
    for (bool grid : {true, false}) {
        ReportView v(true, grid);
        const auto look = print::listLook(v.form.listView("ListView1"));
        const auto p = draw(v.form, grid ? "grid" : "no_grid");
        // The line between the second and third columns, in the empty part below the rows.
        const uint32_t between = p->pixel(px(2 + 60) - 1, py(50));
        // The last pixel row of the first list row, which ends at 13.25 + 11.25 = 24.5 points. One
        // pixel lower the selected row begins, and its highlight would pass for a line.
        const uint32_t under = p->pixel(px(80), py(13.25 + 11.25) - 1);
        if (grid) {
            EXPECT_NE(between, kWindowPixel);
            EXPECT_NE(under, kWindowPixel);
            EXPECT_FALSE(look.gridRows.empty());
        } else {
            EXPECT_EQ(between, kWindowPixel);
            EXPECT_EQ(under, kWindowPixel);
        }
    }
}

TEST(ControlLookTest, SmallIconsShowBeforeTheFirstColumnsText) {
    forms::FormDesign d = oneControl({.kind = ControlKind::ListView, .name = "ListView1", .left = 0, .top = 0,
                                      .width = 150, .height = 60, .view = forms::lvwReport});
    d.controls.push_back({.kind = ControlKind::ImageList, .name = "ImageList1",
                          .images = {{.key = "sheet", .picture = solid(16, 16, 0xFF0000FF)}}});
    forms::UserForm form(d);
    auto& lv = form.listView("ListView1");
    // The list view gets a pointer to the form's own image list, so both live as long as the form.
    lv.setSmallIcons(&form.imageList("ImageList1"));
    lv.ColumnHeaders().Add({}, {}, "目录名称", 140);
    // The last argument picks the small icon by its number, counted from 1: the one image in the
    // list.
    lv.ListItems().Add({}, "a", "电汇凭证", {}, vb::Variant(int32_t{1}));
    const auto look = print::listLook(lv);
    ASSERT_EQ(look.rows.size(), 1u);
    ASSERT_TRUE(look.rows[0].icon);
    // 16 pixels are 12 points, and one more makes 13, against the 11.25 of a row without an icon.
    EXPECT_DOUBLE_EQ(look.metrics.rowPitch, 13) << "the row grows to the 12-point icon";
    const auto p = draw(form, "icons");
    const print::Box& icon = look.rows[0].icon->place;
    EXPECT_EQ(p->pixel(px(icon.left + icon.width / 2), py(icon.top + icon.height / 2)), 0xFF0000FFu);
    EXPECT_GE(look.rows[0].cells[0].left, icon.right()) << "the text after the icon";
}

// --- list boxes ------------------------------------------------------------------------------

TEST(ControlLookTest, AListBoxDrawsEveryColumnByItsColumnWidths) {
    // A 150-point list: rows 146 wide inside the edge. Each cell's text starts 1 point into its
    // column; a 0-wide column is hidden; columns left to the list share what is left, at least
    // 72 points each, and together wider than the list bring a horizontal bar.
    struct Case {
        const char* name;
        int count;
        const char* widths;
        // A hidden column has no cell at all, so this can be shorter than `count`.
        std::vector<double> lefts; // of the cells shown, in the list
        bool horizontal;
    };
    // The first text starts at 2 + 1 = 3, and each next one a column width later: "1 in" is 72
    // points, so 75. With no widths given, three columns would get 146 / 3 = 48.7 each; the
    // minimum of 72 applies instead, and 216 points no longer fit, hence the bar.
    const Case cases[] = {
        {"given", 2, "30;40", {3, 33}, false},
        {"units_and_hidden", 3, "1 in;0;1 cm", {3, 75}, false},
        {"one_given", 2, "50 pt", {3, 53}, false},
        {"worked_out", 3, "", {3, 75, 147}, true},
        {"one_column", 1, "", {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::UserForm form(oneControl({.kind = ControlKind::ListBox, .name = "ListBox1", .left = 0, .top = 0,
                                         .width = 150, .height = 60, .columnCount = c.count,
                                         .columnWidths = c.widths}));
        auto& list = form.listBox("ListBox1");
        for (int r = 0; r < 2; ++r) {
            list.AddItem("甲");
            // Rows and columns count from 0 here. AddItem() has already filled column 0, so the
            // loop starts at 1.
            for (int k = 1; k < c.count; ++k) list.setList(r, k, "乙");
        }
        list.setListIndex(1);
        const auto look = print::listLook(list);
        EXPECT_EQ(look.horizontal.has_value(), c.horizontal);
        ASSERT_EQ(look.rows.size(), 2u);
        const auto& cells = look.rows[1].cells;
        ASSERT_EQ(cells.size(), c.lefts.size());
        const auto p = draw(form, std::string("columns_") + c.name);
        for (size_t k = 0; k < cells.size(); ++k) {
            EXPECT_DOUBLE_EQ(cells[k].left, c.lefts[k]) << "column " << k;
            // Each text shown, in the selection's colours, where its column starts.
            const print::Box& clip = cells[k].clip;
            // The third column of "worked_out" starts at 147 in a view that ends at 148, too
            // narrow to show a glyph.
            if (clip.width < 9) continue; // past the view's edge
            const double top = look.rows[1].textTop;
            // Half a point before the text is inside the column's 1-point margin, where the
            // highlight shows without a glyph over it.
            EXPECT_EQ(p->pixel(px(cells[k].left - 0.5), py(top + 1)), kHighlightPixel) << "column " << k;
            // One light pixel within 9 × 9 points is enough. The highlight itself is too dark to
            // pass isLight(), so the pixel must come from the text.
            bool lit = false;
            for (int x = px(cells[k].left); x < px(cells[k].left + 9); ++x)
                for (int y = py(top); y < py(top + 9); ++y) lit = lit || isLight(p->pixel(x, y));
            EXPECT_TRUE(lit) << "the text of column " << k << " in the highlight's text colour";
        }
    }
}

// --- scroll bars -------------------------------------------------------------------------------

TEST(ControlLookTest, AListWithMoreRowsThanFitShowsAVerticalBarAndScrollingShowsTheLastRow) {
    // Nine rows of 11.25 points in 88.61: seven and a bit show, "8" does not.
    const forms::ControlDesign levels{.kind = ControlKind::ListBox, .name = "ListBox2", .left = 9, .top = 6,
                                      .width = 21.74, .height = 88.61};
    // Inside the edge 84.61 points are left: seven rows need 78.75 and fit, nine need 101.25 and
    // do not.
    for (int rows : {9, 7}) {
        forms::UserForm form(oneControl(levels, 60, 100));
        auto& list = form.listBox("ListBox2");
        list.AddItem("-");
        for (int i = 1; i < rows; ++i) list.AddItem(std::to_string(i));
        const auto p = draw(form, "rows" + std::to_string(rows));
        // The bar's upper arrow box lies just inside the right edge, at the top.
        const uint32_t atBar = p->pixel(px(9 + 21.74 - 2 - 6), py(6 + 2 + 3));
        if (rows == 7) {
            EXPECT_EQ(atBar, kWindowPixel) << "all rows fit: no bar";
            continue;
        }
        EXPECT_EQ(atBar, kFacePixel) << "the bar";
        // Asks for the last row at the top, which would leave the view nearly empty. The list
        // stops at row 2, from where seven whole rows reach the end: 9 - 7 = 2.
        list.setTopIndex(rows - 1);
        const auto look = print::listLook(list);
        ASSERT_TRUE(look.vertical);
        EXPECT_EQ(look.position.topRow, 2);
        const auto& last = look.rows.back();
        EXPECT_EQ(last.cells[0].text, "8");
        EXPECT_LE(last.box.bottom(), look.view.bottom()) << "wholly shown";
        const auto scrolled = draw(form, "scrolled");
        // Boxes in the look are measured from the list's own corner, so the list's place on the
        // form, 9 and 6, is added for the picture.
        EXPECT_TRUE(inkIn(*scrolled, px(9 + 2), py(6 + last.box.top), px(9 + 9), py(6 + last.box.bottom())).any())
            << "the 8 drawn";
        // A thumb at the start would sit right below the upper arrow, which is kScrollBarPoints
        // long.
        EXPECT_GT(look.vertical->thumb.top, look.vertical->bar.top + forms::kScrollBarPoints) << "thumb at the end";
    }
}

TEST(ControlLookTest, AReportWiderThanTheViewShowsAHorizontalBarAndScrollingRevealsTheLastColumn) {
    forms::UserForm form(oneControl({.kind = ControlKind::ListView, .name = "ListView1", .left = 0, .top = 0,
                                     .width = 150, .height = 60, .view = forms::lvwReport},
                                    150, 60));
    auto& lv = form.listView("ListView1");
    // Five columns of 50 make 250 points, 100 more than the whole control is wide.
    for (const char* h : {"户名", "账号", "开户行", "行号", "备注"}) lv.ColumnHeaders().Add({}, {}, h, 50);
    lv.ListItems().Add({}, "a", "甲").setSubItems(4, "最后");
    // The look describes the list at the time of the call, so it is taken again after scrolling.
    auto look = print::listLook(lv);
    ASSERT_TRUE(look.horizontal);
    EXPECT_FALSE(look.vertical);
    EXPECT_EQ(look.headers[4].clip.width, 0) << "the fifth column lies past the edge";
    const auto p = draw(form, "wide");
    EXPECT_EQ(p->pixel(px(75), py(60 - 2 - 6)), kFacePixel) << "the bar along the bottom";

    // Modeless, so that the call returns and the test can go on to scroll as a user would.
    form.Show(forms::ShowMode::Modeless);
    // Far more than there is to scroll: the position must stop where the last column meets the
    // view's right edge, at 250 less the view's width.
    lv.userScroll(0, 1000);
    look = print::listLook(lv);
    EXPECT_DOUBLE_EQ(look.position.left, 250 - look.view.width);
    EXPECT_NEAR(look.headers[4].clip.right(), look.view.right(), 1e-9) << "the last column ends at the view's edge";
    EXPECT_GT(look.horizontal->thumb.left, look.horizontal->bar.left + forms::kScrollBarPoints);
    const auto scrolled = draw(form, "wide_scrolled");
    // The list stands at 0, 0 on the form, so its own points can go straight into px() and py().
    const auto& cell = look.rows[0].cells[4];
    EXPECT_TRUE(inkIn(*scrolled, px(cell.clip.left), py(cell.clip.top), px(cell.clip.right()), py(cell.clip.bottom())).any())
        << "最后 shows";
}

// --- the window ----------------------------------------------------------------------------------

TEST(ControlLookTest, TheTitleBarHasItsCloseBox) {
    forms::UserForm form(oneControl({.kind = ControlKind::Label, .name = "Label1"}));
    const auto bar = print::titleBar(form);
    EXPECT_NEAR(bar.closeBox.right(), bar.bar.right() - 2, 1e-9);
    const auto p = draw(form, "close_box");
    // The title bar is measured from the window's corner and not from the client area, so points
    // are divided by 0.75 without px(). Two pixels are left out on each side to keep the box's
    // raised edge from counting as ink.
    const Ink cross = inkIn(*p, static_cast<int>(bar.closeBox.left / 0.75) + 2, static_cast<int>(bar.closeBox.top / 0.75) + 2,
                            static_cast<int>(bar.closeBox.right() / 0.75) - 2, static_cast<int>(bar.closeBox.bottom() / 0.75) - 2);
    ASSERT_TRUE(cross.any());
    EXPECT_NEAR(cross.centreX(), (bar.closeBox.left + bar.closeBox.width / 2) / 0.75, 1.5);
    // Left of the cross, halfway down, inside the raised edge: the button face.
    EXPECT_EQ(p->pixel(static_cast<int>(bar.closeBox.left / 0.75) + 3,
                       static_cast<int>((bar.closeBox.top + bar.closeBox.height / 2) / 0.75)),
              kFacePixel);
}

TEST(ControlLookTest, AFormsPictureFollowsItsAlignment) {
    struct Case {
        int alignment;
        double x, y; // a client point the picture covers
    };
    // The picture is 30 × 15 points in a client area of 150 × 75. It covers 0 to 30 across for
    // alignment 0, 60 to 90 in the centre for 2, and 120 to 150 at the bottom right for 4, so the
    // three points lie in areas that do not overlap.
    for (const Case c : {Case{0, 3, 3}, Case{2, 75, 37.5}, Case{4, 147, 72}}) {
        forms::FormDesign d = oneControl({.kind = ControlKind::Label, .name = "Label1"});
        d.picture = solid(40, 20, 0xFF0000FF);
        d.pictureAlignment = c.alignment;
        forms::UserForm form(d);
        const auto p = draw(form, "aligned" + std::to_string(c.alignment));
        EXPECT_EQ(p->pixel(px(c.x), py(c.y)), 0xFF0000FFu) << "alignment " << c.alignment;
        const bool atTopLeft = c.alignment == 0;
        // The top left corner must be red for alignment 0 and for neither of the others, which
        // rules out a picture that is stretched or tiled over the form.
        EXPECT_EQ(p->pixel(px(3), py(3)) == 0xFF0000FFu, atTopLeft) << "alignment " << c.alignment;
    }
}

} // namespace
} // namespace qxtest
