/*
 * Builds a filled-out workbook in memory on top of the starter workbook, for tests and for
 * refreshing the example file. Drawing and layout share the same tables and constants: the picture
 * prints labels and grid boxes from them, and the builder places text boxes at the same
 * coordinates, so a changed position moves both. The picture is rendered to PNG bytes first, then
 * the sheet gets picture, fields, event code, buttons and page setup, and last the list rows.
 * Names, places and margins are also expected values in the tests, and the saved result is
 * compared with the example file as a whole.
 */
#pragma once
// The demo voucher workbook of examples/voucher.json: the starter workbook with its voucher
// sheet laid out as the designer lays one out (a voucher picture, typed fields with their
// event code, the tool buttons, a print area, a common-information list). Header-only.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "designer/event_code.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/vb/picture.h"
#include "template/starter_workbook.h"
#include "template/template_module.h"

namespace qxtest::demo {

// One typed field. The name goes to the control and into its event code, while the label is drawn
// in the picture and never reaches the control.
struct DemoField {
    const char* name;
    const char* label;  // what the voucher picture prints beside the field
    // Points from the sheet's top left corner. The picture sits at 0, 0, so the same numbers serve
    // as picture coordinates.
    double left, top, width;
    bool multiLine = false;
};

// Places in points over a 700 × 300 pixel picture (525 × 225 points).
inline const std::vector<DemoField>& demoFields() {
    // Built on the first call and kept, so the returned reference stays valid. The order here is
    // the order in which the controls and their code are added.
    static const std::vector<DemoField> fields = {
        {"年_Xnian_1", "年", 330, 22, 30},          {"月_Xyue_1", "月", 375, 22, 18},
        {"日_Xri_1", "日", 405, 22, 18},            {"付款人全称_fkrmc_1", "付款人全称", 90, 48, 160, true},
        {"付款人账号_fkrzh_1", "账号", 90, 68, 160}, {"付款行名称_fkhmc_1", "开户银行", 90, 88, 160, true},
        {"收款人全称_skrmc_1", "收款人全称", 350, 48, 160, true},
        {"收款人账号_skrzh_1", "账号", 350, 68, 160}, {"收款行名称_skhmc_1", "开户银行", 350, 88, 160, true},
        {"大写金额_dxje_1", "金额(大写)", 90, 118, 240},
        {"小写金额_xxje_1", "(小写)", 400, 118, 110}, {"用途_list_1", "用途", 90, 165, 200, true},
        {"支付密码_zfmm_1", "支付密码", 350, 165, 160},
    };
    return fields;
}

inline constexpr double kFieldHeight = 15;

// The amount grid: one cell per digit place from 亿 to 分, 12 points wide each.
inline constexpr const char* kGridPlaces[] = {"亿", "千万", "百万", "十万", "万", "千", "百", "十", "元", "角", "分"};
// Eleven cells of 12 points run from 350 to 482, inside the frame that voucherPicture draws from
// 20 to 520.
inline constexpr double kGridLeft = 350, kGridTop = 142, kGridCell = 12;
// The margins enter the expected print position: a field at top 48, with the print area starting
// at 13.5, prints its text near 20 + 48 - 13.5 + 2 = 56.5.
inline constexpr double kTopMargin = 20;
inline constexpr double kLeftMargin = 30;
inline constexpr const char* kPrintArea = "$B$2:$AG$18";

// Cairo may deliver the PNG in several pieces, so each call appends. The explicit length keeps
// zero bytes in the data.
inline cairo_status_t appendPng(void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// A blank payment order: its frame, rules and printed labels.
inline std::shared_ptr<vb::Picture> voucherPicture() {
    // 525 points × 4/3 gives the 700 pixels of the surface. Pango's default of 96 dots per inch
    // has the same ratio, so the 9 point font comes out 12 pixels high, in scale with the drawing.
    const double px = 4.0 / 3;  // pixels per point
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 700, 300);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0.98, 0.94);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.75, 0.2, 0.2);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, 20 * px, 40 * px, 500 * px, 150 * px);
    cairo_stroke(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Noto Serif CJK SC 9");
    pango_layout_set_font_description(layout, font);
    // Takes points and converts to pixels; x and y are the top left corner of the text, not its
    // baseline.
    auto label = [&](const char* text, double x, double y) {
        pango_layout_set_text(layout, text, -1);
        cairo_move_to(cr, x * px, y * px);
        pango_cairo_show_layout(cr, layout);
    };
    label("澜坤银行 电汇凭证", 200, 4);
    label("金额", kGridLeft - 26, kGridTop);
    for (size_t i = 0; i < std::size(kGridPlaces); ++i) {
        cairo_rectangle(cr, (kGridLeft + i * kGridCell) * px, kGridTop * px, kGridCell * px, kFieldHeight * px);
        cairo_stroke(cr);
    }
    for (const DemoField& f : demoFields()) {
        // Each label ends 4 points before its field: full-width characters are 9 points wide
        // at this size, half-width ones about half that.
        double width = 0;
        // Counts characters in UTF-8 by skipping continuation bytes (10xxxxxx). "金额(大写)" has four
        // wide and two ASCII characters: 4 × 9 + 2 × 4.5 = 45, so with its field at 90 the label
        // starts at 90 - 45 - 4 = 41.
        for (const unsigned char* c = reinterpret_cast<const unsigned char*>(f.label); *c; ++c)
            if ((*c & 0xC0) != 0x80) width += *c < 0x80 ? 4.5 : 9;
        label(f.label, f.left - width - 4, f.top);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    std::string png;
    // The surface has its own reference, so it outlives the context destroyed above and must be
    // released after the PNG is written.
    cairo_surface_write_to_png_stream(s, appendPng, &png);
    cairo_surface_destroy(s);
    return vb::Picture::fromPngBytes(png);
}

/// The field look a new field gets: font 11, a single frame, transparent, free-floating.
inline void giveFieldLook(host::OLEObject& o, bool multiLine) {
    // The object must hold a field, since the pointer is used unchecked. The single frame set here
    // is what the picture's click macro later removes in the workbook events test.
    host::Field& f = *o.field();
    f.Font().setSize(11);
    f.setBorderStyle(host::fmBorderStyleSingle);
    f.setBackStyle(host::fmBackStyleTransparent);
    f.setSelectionMargin(false);
    f.setMultiLine(multiLine);
    o.setPlacement(3);
}

inline std::shared_ptr<host::Workbook> buildDemoWorkbook(host::Application& app) {
    auto book = voucher_template::buildStarterWorkbook(app);
    host::Worksheet& voucher = *book->Sheets(vb::Variant(voucher_template::kFirstVoucherSheet));
    auto picture = voucher.Shapes().AddPicture(voucherPicture(), 0, 0);
    picture->setName("凭证影像");
    picture->setOnAction("凭证影像_Click");
    picture->setPrintObject(false);
    // Collects the code of all fields, because setText replaces a module's whole text and is
    // called once after both loops.
    std::string code;
    for (const DemoField& f : demoFields()) {
        auto o = voucher.OLEObjects().Add("Forms.TextBox.1", f.left, f.top, f.width, kFieldHeight);
        o->setName(f.name);
        giveFieldLook(*o, f.multiLine);
        code += designer::EventText(f.name);
    }
    for (size_t i = 0; i < std::size(kGridPlaces); ++i) {
        // The number follows the place from the left, starting at 1: i = 5 gives "千_X11_6_1" and i
        // = 10 gives "分_X11_11_1". Reordering kGridPlaces would rename the fields.
        std::string name = std::string(kGridPlaces[i]) + "_X11_" + std::to_string(i + 1) + "_1";
        auto o = voucher.OLEObjects().Add("Forms.TextBox.1", kGridLeft + i * kGridCell, kGridTop, kGridCell, kFieldHeight);
        o->setName(name);
        giveFieldLook(*o, false);
        // A grid cell takes a single character, one digit of the amount.
        o->field()->setMaxLength(1);
        code += designer::EventText(name);
    }
    // The module is found by the sheet's code name, not by the name on its tab.
    macro::projectOf(*book)->documentModule(voucher.CodeName())->code().setText(code);
    double top = 10;
    for (const auto& b : voucher_template::kToolButtons) {
        // Buttons stand in a column 25 points right of the picture, at tops 10, 40, 70 and so on,
        // with 8 points between them.
        auto shape = voucher.Shapes().AddShape(1, picture->Width() + 25, top, 60, 22);
        shape->setName(b.shape);
        shape->setText(b.shape);
        shape->setOnAction(b.macro);
        shape->setPrintObject(false);
        top += 30;
    }
    host::PageSetup& page = voucher.PageSetup();
    page.setPrintArea(kPrintArea);
    page.setTopMargin(kTopMargin);
    page.setLeftMargin(kLeftMargin);
    host::Worksheet& params = *book->Sheets(vb::Variant("参数管理"));
    const char* items[] = {"货款", "服务费", "往来款"};
    // Fills rows 3 to 5, the first rows of the common-information table: voucher sheet, field
    // word, item. The second column repeats the first word of the field "用途_list_1".
    for (int i = 0; i < 3; ++i) {
        params.Cells(3 + i, 1)->setValue(vb::Variant(voucher_template::kFirstVoucherSheet));
        params.Cells(3 + i, 2)->setValue(vb::Variant("用途"));
        params.Cells(3 + i, 3)->setValue(vb::Variant(items[i]));
    }
    return book;
}

} // namespace qxtest::demo
