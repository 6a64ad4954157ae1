// The sheet and the forms as the page draws them: read from the same state the snapshots and
// printouts draw, so what the page shows is what they show.

#include "screen/form_description.h"
#include "screen/sheet_description.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/forms/form_design.h"
#include "platform/forms/form_set.h"
#include "platform/forms/user_form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/tree_view.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"
#include "platform/vb/picture.h"
#include "screen/browser_fixture.h"
#include "screen/picture_table.h"

namespace screentest {
namespace {

using nlohmann::json;

// Gives a copy of the first shape with this name, or JSON null when the sheet has none. Reading a
// key from a null const json throws, so a caller that expects the shape asserts on is_null()
// first, while a caller that expects a hidden shape checks for null itself.
json shapeNamed(const json& sheet, const std::string& name) {
    for (const json& s : sheet["shapes"])
        if (s["name"] == name) return s;
    return nullptr;
}

TEST(SheetDescription, FieldsCarryWhatTheyShowAndHowTheyTakeInput) {
    usertest::ScriptFixture f;
    host::Worksheet& sheet = f.host.sheet("电汇凭证");
    host::Field& payer = qxtest::field(sheet, "付款人全称_fkrmc_1");
    payer.setText("北京某某贸易有限公司");
    payer.Font().setSize(12);
    payer.setBorderStyle(host::fmBorderStyleSingle);
    // Colours here hold red in the lowest byte, so 0x0000FF is pure red and comes out below as
    // "#ff0000", with the bytes in web order.
    payer.setBorderColor(0x0000FF);
    payer.setBackStyle(host::fmBackStyleTransparent);
    payer.setMaxLength(20);
    screen::PictureTable pictures;
    // The description is a JSON value taken at this moment, so every setting under test has to be
    // made on the field before this call.
    const json d = screen::describeSheet(sheet, pictures);

    const json s = shapeNamed(d, "付款人全称_fkrmc_1");
    // An assertion rather than an expectation, because each lookup below would throw on a null
    // shape.
    ASSERT_FALSE(s.is_null());
    EXPECT_EQ(s["kind"], "field");
    // The expected label is the part of the field's name before its first underscore.
    EXPECT_EQ(s["label"], "付款人全称");
    EXPECT_EQ(s["left"], 10);
    EXPECT_EQ(s["width"], 80);
    const json& field = s["field"];
    EXPECT_EQ(field["text"], "北京某某贸易有限公司");
    // The lines are the host's wrapping model's, as the printout breaks them.
    EXPECT_EQ(field["lines"], json(payer.lines()));
    EXPECT_EQ(field["fontSize"], 12);
    EXPECT_EQ(field["border"], "#ff0000");
    // A transparent field has no back colour at all, which the description tells by null and not
    // by some default colour.
    EXPECT_TRUE(field["back"].is_null());
    EXPECT_EQ(field["maxLength"], 20);
    // A hidden field is not on the screen at all.
    EXPECT_TRUE(shapeNamed(d, "隐藏_Xri_2").is_null());
}

TEST(SheetDescription, ASheetUsedFarDownIsLaidOutOnlyAsFarAsTheBrowserDraws) {
    usertest::ScriptFixture f;
    host::Worksheet& sheet = f.host.sheet("说明");
    // Column IV is number 256 (9 × 26 + 22), so this one value stretches the used area to 65536
    // rows by 256 columns. The rows are expected to stop at 1000 while all 256 columns stay, and
    // the value itself, lying below row 1000, is left out of the cells.
    sheet.Range("IV65536")->setValue(vb::Variant(std::string("末")));
    screen::PictureTable pictures;
    const json d = screen::describeSheet(sheet, pictures);
    EXPECT_EQ(d["rows"].size(), 1000u);
    EXPECT_EQ(d["columns"].size(), 256u);
    EXPECT_TRUE(d["cells"].empty());
}

TEST(SheetDescription, APasswordFieldShowsItsMaskNotItsText) {
    usertest::ScriptFixture f;
    host::Field& field = qxtest::field(f.host.sheet("电汇凭证"), "日_Xri_1");
    field.setText("8123");
    field.setPasswordChar("*");
    screen::PictureTable pictures;
    const json s = shapeNamed(screen::describeSheet(f.host.sheet("电汇凭证"), pictures), "日_Xri_1");
    // One mask character stands for each character of the text: the four of "8123" give "****".
    EXPECT_EQ(s["field"]["lines"], json::array({"****"}));
    EXPECT_TRUE(s["field"]["password"]);
}

TEST(SheetDescription, CellsShapesAndTheWindowSettingsOfTheSheet) {
    usertest::ScriptFixture f;
    host::Worksheet& sheet = f.host.sheet("电汇凭证");
    // B2 and C3 are the first two entries of `cells`, which run from the upper row to the lower.
    // One holds text and the other a number, so that the default alignment can be seen to differ:
    // left for text, right for numbers.
    sheet.Range("B2")->setValue(vb::Variant(std::string("电汇凭证")));
    sheet.Range("C3")->setValue(vb::Variant(12.5));
    // Three neighbouring cells of one colour are expected as a single fill, running in row 4 from
    // column 1 to column 3, both ends included.
    sheet.Range("A4:C4")->Interior()->setColorIndex(6);
    sheet.view().Zoom = 85;
    sheet.view().DisplayGridlines = false;
    auto picture = sheet.Shapes().AddPicture(std::make_shared<vb::Picture>(4, 2), 0, 0);
    // The picture is added after the sheet's own fields, so without this it would not be the first
    // entry of `shapes`. The button is added last and needs no such step to be the last entry.
    picture->ZOrder(host::msoSendToBack);
    auto button = sheet.Shapes().AddShape(1, 300, 10, 60, 20);
    button->setName("打印");
    button->setText("打印");
    button->setOnAction("PrintBT");
    screen::PictureTable pictures;
    const json d = screen::describeSheet(sheet, pictures);

    EXPECT_EQ(d["zoom"], 85);
    EXPECT_FALSE(d["gridlines"]);
    // The description counts columns from 0 and the host from 1, so entry 0 is column 1.
    EXPECT_EQ(d["columns"][0], sheet.columnWidthPoints(1));
    EXPECT_EQ(d["cells"][0]["text"], "电汇凭证");
    EXPECT_EQ(d["cells"][0]["align"], "left");
    EXPECT_EQ(d["cells"][1]["align"], "right");
    ASSERT_EQ(d["fills"].size(), 1u);
    EXPECT_EQ(d["fills"][0]["row"], 4);
    EXPECT_EQ(d["fills"][0]["from"], 1);
    EXPECT_EQ(d["fills"][0]["to"], 3);
    EXPECT_EQ(d["fills"][0]["fill"], "#ffff00");
    // Stacking order: the picture at the back, the tool button in front.
    EXPECT_EQ(d["shapes"].front()["kind"], "picture");
    EXPECT_EQ(d["shapes"].back()["kind"], "button");
    EXPECT_EQ(d["shapes"].back()["macro"], "PrintBT");
    // The description carries only a number for the picture; its bytes are fetched from the table
    // that was passed to describeSheet.
    const int id = d["shapes"].front()["picture"];
    // Has to stop the test on failure, since the next line dereferences the result.
    ASSERT_TRUE(pictures.png(id));
    // Compares decoded pixels rather than file bytes, so the check does not depend on how the PNG
    // was compressed.
    EXPECT_TRUE(vb::Picture::fromPngBytes(*pictures.png(id))->samePixels(*picture->Picture()));
    // The same picture keeps its number.
    EXPECT_EQ(screen::describeSheet(sheet, pictures)["shapes"].front()["picture"], id);
}

TEST(FormDescription, ShownFormsWithTheirControlsModalOnesLast) {
    BrowserFixture page;
    page.dblClickShowsForm("日_Xri_1");
    // Declared outside the served block because the lambdas fill them by reference and the checks
    // read them after serve() has returned.
    json forms;
    screen::PictureTable pictures;
    page.serve([&] {
        page.act({"dblclick", "日_Xri_1"});
        // Rows are counted from 0: "1" selects the second row, which is why the selection below
        // reads false, true, false, false.
        page.act({"in", "frmTest", "select", "lstRows", "1"});
        page.act({"in", "frmTest", "check", "chkAll"});
        // Takes the description between the actions on the form and the click on CmdOk, while the
        // form is still up with the row selected and the box ticked.
        page.submit([&] {
            forms = screen::describeForms(page.stage.formSets(), pictures);
            return screen::Outcome{};
        });
        page.act({"in", "frmTest", "click", "CmdOk"});
    });
    ASSERT_EQ(forms.size(), 1u);
    const json& form = forms[0];
    EXPECT_EQ(form["name"], "frmTest");
    EXPECT_EQ(form["caption"], "测试");
    EXPECT_TRUE(form["modal"]);
    EXPECT_EQ(form["insideWidth"], 300);
    // A control that is not found gives JSON null. The result is a non-const temporary, so reading
    // a key from it gives null again, and a comparison with the expected value fails instead of
    // throwing.
    auto control = [&](const std::string& name) {
        for (const json& c : form["controls"])
            if (c["name"] == name) return c;
        return json();
    };
    EXPECT_EQ(control("lstRows")["kind"], "listbox");
    EXPECT_EQ(control("lstRows")["rows"][1][0], "乙");
    EXPECT_EQ(control("lstRows")["selected"], json::array({false, true, false, false}));
    EXPECT_TRUE(control("chkAll")["value"]);
    EXPECT_EQ(control("cboBank")["rows"].size(), 3u);
    // A collapsed tree shows its top nodes only.
    ASSERT_EQ(control("tvwList")["nodes"].size(), 1u);
    EXPECT_EQ(control("tvwList")["nodes"][0]["text"], "常用");
    EXPECT_FALSE(control("CmdOff")["enabled"]);
    EXPECT_EQ(control("dtpDate")["kind"], "datepicker");
}

/// A form made from `design` alone, as the page gets it.
struct DescribedForm {
    struct frmDesigned : forms::UserForm {
        explicit frmDesigned(const forms::FormDesign& d) : UserForm(d) {}
    };
    explicit DescribedForm(const forms::FormDesign& design)
        : form(design), description(screen::describeForm(form, pictures)) {}
    // Searches the finished description, not the form, so a change made to `form` after
    // construction is not seen here. An unknown name gives JSON null.
    json control(const std::string& name) const {
        for (const json& c : description["controls"])
            if (c["name"] == name) return c;
        return json();
    }
    // Members are initialised in the order they are declared. describeForm() takes both `form` and
    // `pictures` to make `description`, so those two must stay above it.
    frmDesigned form;
    screen::PictureTable pictures;
    json description;
};

TEST(FormDescription, ControlsInAFrameAreClippedToIt) {
    // Holder is placed relative to Frame1 and is too wide for it on purpose, while Free sits
    // directly on the form as the control without a frame.
    const forms::FormDesign design{
        .name = "frmFramed",
        .caption = "框",
        .insideWidth = 200,
        .insideHeight = 100,
        .controls = {
            {.kind = forms::ControlKind::Frame, .name = "Frame1", .left = 10, .top = 10, .width = 100, .height = 50},
            {.kind = forms::ControlKind::Image, .name = "Holder", .left = 80, .top = 5, .width = 40, .height = 20,
             .container = "Frame1"},
            {.kind = forms::ControlKind::Label, .name = "Free", .left = 150, .top = 5, .width = 40, .height = 20},
        }};
    const DescribedForm d(design);
    auto control = [&](const std::string& name) { return d.control(name); };
    // Places are on the client area, through the frame's inside (within its 1.5-point edge).
    EXPECT_EQ(control("Holder")["left"], 91.5);
    // The frame's top 10, its edge 1.5 and the control's own top 5 make 16.5; the left is 10 + 1.5
    // + 80 = 91.5 in the same way.
    EXPECT_EQ(control("Holder")["top"], 16.5);
    // The clip is the frame's inside: 100 - 2 × 1.5 = 97 wide and 50 - 3 = 47 high. It ends at
    // 11.5 + 97 = 108.5, while Holder reaches 91.5 + 40 = 131.5, so its right part is cut off.
    EXPECT_EQ(control("Holder")["clip"], json({{"left", 11.5}, {"top", 11.5}, {"width", 97}, {"height", 47}}));
    EXPECT_TRUE(control("Free")["clip"].is_null());
    // A label without a caption still has one line, an empty one, rather than no lines.
    EXPECT_EQ(control("Free")["lines"], json::array({""}));
}

TEST(FormDescription, FramesChoicesAndListColumnsCarryTheirLook) {
    const forms::FormDesign design{
        .name = "frmLooks",
        .caption = "样子",
        .insideWidth = 200,
        .insideHeight = 120,
        .controls = {
            {.kind = forms::ControlKind::Frame, .name = "Frame1", .left = 10, .top = 10, .width = 100, .height = 50,
             .caption = "级别", .font = forms::Font{.size = 9}},
            {.kind = forms::ControlKind::CheckBox, .name = "Tick", .left = 0, .top = 0, .width = 60, .height = 18,
             .container = "Frame1", .caption = "明细", .font = forms::Font{.size = 10.5}},
            {.kind = forms::ControlKind::ListBox, .name = "Pairs", .left = 0, .top = 70, .width = 184, .height = 40,
             .columnCount = 2, .columnWidths = "1 in"},
        }};
    const DescribedForm d(design);
    auto control = [&](const std::string& name) { return d.control(name); };
    const json frame = control("Frame1");
    // The edge's top line through the caption's middle, the caption 8 points in on it.
    EXPECT_EQ(frame["edge"], json({{"left", 0}, {"top", 4.5}, {"width", 100}, {"height", 45.5}}));
    // The inside lies 1.5 points within the edge on each side: the top is 4.5 + 1.5 = 6 and the
    // height 45.5 - 3 = 42.5. Without a caption the top would be 1.5, as in the test above.
    EXPECT_EQ(frame["inside"], json({{"left", 1.5}, {"top", 6}, {"width", 97}, {"height", 42.5}}));
    EXPECT_EQ(frame["placed"], json::array({{{"text", "级别"}, {"left", 8}, {"top", 0}}}));
    // The gap in the top line leaves 2 points on either side of the caption: two characters of 9
    // points are 18 wide, so it starts at 8 - 2 = 6 and is 18 + 4 = 22 wide.
    EXPECT_EQ(frame["gap"], json({{"left", 6}, {"top", 0}, {"width", 22}, {"height", 9}}));
    const json tick = control("Tick");
    // The frame's top 10 plus its inside top 6, with the box's own top of 0.
    EXPECT_EQ(tick["top"], 16) << "on the frame's inside";
    // The mark is centred in the height of the control: (18 - 9) / 2 = 4.5.
    EXPECT_EQ(tick["mark"], json({{"left", 2}, {"top", 4.5}, {"width", 9}, {"height", 9}}));
    // The text starts 2 points after the mark, 2 + 9 + 2 = 13, and is centred by its own size: (18
    // - 10.5) / 2 = 3.75.
    EXPECT_EQ(tick["placed"], json::array({{{"text", "明细"}, {"left", 13}, {"top", 3.75}}}));
    // One inch for the first column, the rest of the 180 inside the edge for the second.
    EXPECT_EQ(control("Pairs")["columnPoints"], json::array({72, 108}));
}

} // namespace
} // namespace screentest
