// Whatever the host takes, a document keeps and reads back; what the host refuses it refuses
// through its own setter. Each member is set at the edges of its limits through the host,
// saved, read back into another host and compared; one step past each edge the setter says no
// and the member keeps its value.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/application.h"
#include "platform/host/defined_names.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/member_limits.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/window.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/host/xl_constants.h"
#include "platform/store/document_reader.h"
#include "platform/store/host_bridge.h"
#include "platform/store/workbook_file.h"
#include "platform/vb/error.h"
#include "platform/vb/utf8.h"
#include "platform/vb/variant.h"

namespace {

namespace limits = host::limits;

// The lookup is by visible name, so it works only while the sheet is still called 凭证. The "sheet
// name" row renames it, which is why that row's getter asks for sheet 1 by index instead.
host::Worksheet& sheet(host::Workbook& book) { return *book.Sheets(vb::Variant("凭证")); }
// Taken by position and not as "Box", because the "shape name" row renames it. It relies on
// smallBook adding this shape before the text box.
host::Shape& box(host::Workbook& book) { return *sheet(book).Shapes().Item(1); }
// Finding the object by name is possible here because no row of the table renames it. field() then
// leads from the embedded object to the control inside, which holds the text, the font and the
// length limit.
host::Field& field(host::Workbook& book) { return *sheet(book).OLEObjects().Item("Field")->field(); }

// A text of `n` characters, each of several bytes, so that limits count characters.
std::string text(double n) {
    // The length arrives as a double because Member passes every value that way. It is cut to a
    // whole number, and zero or less gives an empty text. text(3) has three characters and, in
    // UTF-8, nine bytes.
    std::string s;
    for (int i = 0; i < static_cast<int>(n); ++i) s += "字";
    return s;
}
// The counterpart of text(): it counts code points, so length(text(3)) is 3 and not 9. With size()
// a text at its limit would seem three times too long.
double length(const std::string& s) { return static_cast<double>(vb::countCodePoints(s)); }

// One row of the table. Every member is handled as a double so that one loop can test them all.
// For a text member the number is its length in characters, so lengths are compared and not the
// characters themselves.
struct Member {
    const char* what;
    // The workbook is a parameter and not captured, because each value is tried on a new workbook
    // and the getter must also run on the reopened one.
    std::function<void(host::Workbook&, double)> set;
    std::function<double(host::Workbook&)> get;
    // Each of these must be set without an exception and come back exactly equal. No tolerance is
    // given, so a number must survive being written as text and parsed again.
    std::vector<double> accepted;
    // Each of these must raise vb::VbError and leave the member with the value it had before.
    std::vector<double> refused;
};

// NaN makes every ordering comparison false, so a check of the form "v < min or v > max" would let
// it pass. List it only for members whose setter takes a double: casting NaN to an integer is
// undefined behaviour.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Most edges are read from host::limits, so they follow when a limit changes, while plain numbers
// such as 21, 41, 56 or 31 have to be changed by hand. In a new row the setter and getter must
// reach the same member, and the getter must also work on a workbook where nothing was set yet,
// since refused values are compared with that state.
std::vector<Member> members() {
    using L = std::vector<double>;
    auto& position = limits::kShapePosition;
    auto& size = limits::kShapeSize;
    // Paper size has a gap in its range: 41 and 256 are taken, 42 and 255 refused, so both sides
    // of the gap are tried. A fixed prefix counts towards the length: "=" plus v - 1 characters,
    // or 凭证 plus v - 2, makes v in all. The sheet name handles 0 apart, as an empty name has no
    // room for the prefix. The code name is "S" plus v - 1 letters, so v must be at least 1, or
    // the unsigned subtraction wraps round.
    return {
        {"shape left", [](host::Workbook& b, double v) { box(b).setLeft(v); }, [](host::Workbook& b) { return box(b).Left(); },
         L{position.min, position.max}, L{position.min - 1, position.max + 1, kNaN}},
        {"shape top", [](host::Workbook& b, double v) { box(b).setTop(v); }, [](host::Workbook& b) { return box(b).Top(); },
         L{position.min, position.max}, L{position.max + 1}},
        {"shape width", [](host::Workbook& b, double v) { box(b).setWidth(v); },
         [](host::Workbook& b) { return box(b).Width(); }, L{size.min, size.max}, L{-1, size.max + 1}},
        {"shape height", [](host::Workbook& b, double v) { box(b).setHeight(v); },
         [](host::Workbook& b) { return box(b).Height(); }, L{size.min, size.max}, L{-1, size.max + 1}},
        {"the voucher picture's shadow", [](host::Workbook& b, double v) { box(b).setShadowType(static_cast<int>(v)); },
         [](host::Workbook& b) { return double(box(b).ShadowType()); }, L{0, 21, double(limits::kShadowType.max)},
         L{-1, double(limits::kShadowType.max + 1)}},
        {"fill transparency", [](host::Workbook& b, double v) { box(b).setFillTransparency(v); },
         [](host::Workbook& b) { return box(b).FillTransparency(); }, L{0, 1}, L{-0.1, 1.5}},
        {"shape name", [](host::Workbook& b, double v) { box(b).setName(text(v)); },
         [](host::Workbook& b) { return length(box(b).Name()); }, L{1, double(limits::kShapeName.max)},
         L{0, double(limits::kShapeName.max + 1)}},
        {"shape macro", [](host::Workbook& b, double v) { box(b).setOnAction(text(v)); },
         [](host::Workbook& b) { return length(box(b).OnAction()); }, L{double(limits::kOnAction.max)},
         L{double(limits::kOnAction.max + 1)}},
        {"shape text", [](host::Workbook& b, double v) { box(b).setText(text(v)); },
         [](host::Workbook& b) { return length(box(b).Text()); }, L{double(limits::kShapeText.max)},
         L{double(limits::kShapeText.max + 1)}},
        {"field text", [](host::Workbook& b, double v) { field(b).setText(text(v)); },
         [](host::Workbook& b) { return length(field(b).Text()); }, L{double(limits::kFieldText.max)},
         L{double(limits::kFieldText.max + 1)}},
        {"field password character", [](host::Workbook& b, double v) { field(b).setPasswordChar(text(v)); },
         [](host::Workbook& b) { return length(field(b).PasswordChar()); }, L{0, 1}, L{2}},
        {"field maximum length", [](host::Workbook& b, double v) { field(b).setMaxLength(static_cast<int32_t>(v)); },
         [](host::Workbook& b) { return double(field(b).MaxLength()); }, L{0, double(limits::kMaxLength.max)}, L{-1}},
        {"field font size", [](host::Workbook& b, double v) { field(b).Font().setSize(v); },
         [](host::Workbook& b) { return field(b).Font().Size(); }, L{limits::kFontSize.min, limits::kFontSize.max},
         L{0.5, limits::kFontSize.max + 1, kNaN}},
        {"field font name", [](host::Workbook& b, double v) { field(b).Font().setName(text(v)); },
         [](host::Workbook& b) { return length(field(b).Font().Name()); }, L{double(limits::kFontName.max)},
         L{double(limits::kFontName.max + 1)}},
        {"number format", [](host::Workbook& b, double v) { sheet(b).Range("B2")->setNumberFormat(text(v)); },
         [](host::Workbook& b) { return length(sheet(b).Range("B2")->NumberFormat()); },
         L{double(limits::kNumberFormat.max)}, L{double(limits::kNumberFormat.max + 1)}},
        {"left margin", [](host::Workbook& b, double v) { sheet(b).PageSetup().setLeftMargin(vb::Variant(v)); },
         [](host::Workbook& b) { return sheet(b).PageSetup().LeftMargin(); }, L{limits::kMargin.min, limits::kMargin.max},
         L{-1, limits::kMargin.max + 0.5}},
        {"paper size", [](host::Workbook& b, double v) { sheet(b).PageSetup().setPaperSize(vb::Variant(int32_t(v))); },
         [](host::Workbook& b) { return double(sheet(b).PageSetup().PaperSize()); }, L{1, 41, 256}, L{0, 42, 255, 257}},
        {"page zoom", [](host::Workbook& b, double v) { sheet(b).PageSetup().setZoom(vb::Variant(int32_t(v))); },
         [](host::Workbook& b) { return double(sheet(b).PageSetup().Zoom().toLong()); },
         L{double(limits::kPageZoom.min), double(limits::kPageZoom.max)},
         L{double(limits::kPageZoom.min - 1), double(limits::kPageZoom.max + 1)}},
        {"window zoom", [](host::Workbook& b, double v) { b.window().setZoom(v); },
         [](host::Workbook& b) { return b.window().Zoom(); }, L{limits::kWindowZoom.min, limits::kWindowZoom.max},
         L{limits::kWindowZoom.min - 1, limits::kWindowZoom.max + 1}},
        {"window scroll row", [](host::Workbook& b, double v) { b.window().setScrollRow(int(v)); },
         [](host::Workbook& b) { return double(b.window().ScrollRow()); },
         L{double(limits::kScrollRow.min), double(limits::kScrollRow.max)}, L{0, double(limits::kScrollRow.max + 1)}},
        {"window left", [](host::Workbook& b, double v) { b.window().setLeft(v); },
         [](host::Workbook& b) { return b.window().Left(); },
         L{limits::kWindowPosition.min, limits::kWindowPosition.max}, L{limits::kWindowPosition.max + 1, kNaN}},
        {"window width", [](host::Workbook& b, double v) { b.window().setWidth(v); },
         [](host::Workbook& b) { return b.window().Width(); }, L{limits::kWindowSize.min, limits::kWindowSize.max},
         L{-1, limits::kWindowSize.max + 1}},
        {"column width", [](host::Workbook& b, double v) { sheet(b).setColumnWidth(3, v); },
         [](host::Workbook& b) { return sheet(b).columnWidth(3); }, L{limits::kColumnWidth.min, limits::kColumnWidth.max},
         L{-1, limits::kColumnWidth.max + 0.5}},
        {"standard width", [](host::Workbook& b, double v) { sheet(b).setStandardWidth(v); },
         [](host::Workbook& b) { return sheet(b).StandardWidth(); }, L{limits::kColumnWidth.max}, L{-0.5}},
        {"cell colour index", [](host::Workbook& b, double v) { sheet(b).Range("C3")->Interior()->setColorIndex(int(v)); },
         [](host::Workbook& b) { return double(sheet(b).Range("C3")->Interior()->ColorIndex()); },
         L{1, 56, double(host::ColorIndexNone)}, L{0, 57, double(host::ColorIndexAutomatic - 1)}},
        {"sheet name", [](host::Workbook& b, double v) { sheet(b).setName(v == 0 ? "" : "凭证" + text(v - 2)); },
         [](host::Workbook& b) { return length(b.Sheets(vb::Variant(int16_t{1}))->Name()); },
         L{double(limits::kSheetName.max)}, L{0, double(limits::kSheetName.max + 1)}},
        {"sheet code name", [](host::Workbook& b, double v) { sheet(b).setCodeName("S" + std::string(size_t(v) - 1, 'x')); },
         [](host::Workbook& b) { return double(sheet(b).CodeName().size()); }, L{1, 31}, L{32}},
        {"defined name", [](host::Workbook& b, double v) { b.Names().Add("Kept", "=" + text(v - 1)); },
         [](host::Workbook& b) { return b.Names().find("Kept") ? length(b.Names().find("Kept")->RefersTo()) : 0.0; },
         L{double(limits::kRefersTo.max)}, L{double(limits::kRefersTo.max + 1)}},
        {"row height", [](host::Workbook& b, double v) { sheet(b).setRowHeight(4, v); },
         [](host::Workbook& b) { return sheet(b).rowHeight(4); }, L{limits::kRowHeight.min, limits::kRowHeight.max},
         L{limits::kRowHeight.max + 0.5}},
    };
}

// The least that the table needs: one sheet, one drawn shape and one text box. The lookups at the
// top of the file depend on the names and the order used here.
std::shared_ptr<host::Workbook> smallBook(host::Application& app) {
    auto book = app.Workbooks().addBlank("limits");
    // The visible name and the code name are separate members with a row each in the table, so
    // changing one must not be taken to change the other.
    auto& voucher = *book->Sheets().addRestored("凭证", "Sheet1");
    voucher.Activate();
    voucher.Shapes().AddShape(1, 10, 10, 60, 20)->setName("Box");
    // The name has to be the one that field() asks for.
    voucher.OLEObjects().Add("Forms.TextBox.1", 10, 40, 80, 15)->setName("Field");
    return book;
}

// The workbook as another host opens its document.
std::shared_ptr<host::Workbook> reopened(host::Application& other, host::Workbook& book) {
    // The whole trip stays in memory: the workbook is written as text, the text is parsed, and a
    // workbook is built from the parsed document alone. What the text does not carry therefore
    // cannot reach the new workbook.
    return store::buildWorkbook(other, store::parseWorkbookDocument(store::workbookText(book)), "reopened");
}

// NaN is not equal to itself, so a plain == would report two NaN values as a difference. All other
// values must match exactly.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST(MemberLimits, WhatTheHostTakesReadsBackAndWhatItRefusesChangesNothing) {
    // Both halves run for each member, first the values it must keep and then those it must
    // refuse. A failure message carries the member and the value, since one test covers the whole
    // table.
    for (const Member& m : members()) {
        for (double v : m.accepted) {
            // A new application and workbook for every value, so that nothing set by an earlier
            // value or member can affect this one.
            host::Application app;
            auto book = smallBook(app);
            // ASSERT leaves the test at once, so a setter that refuses an allowed value also stops
            // the members after it from being tried. The EXPECT lines only record the failure and
            // go on.
            ASSERT_NO_THROW(m.set(*book, v)) << m.what << " " << v;
            host::Application other;
            // Declared outside the macro below, which puts its statement in a block of its own; a
            // variable declared in there would be gone before the comparison.
            std::shared_ptr<host::Workbook> back;
            ASSERT_NO_THROW(back = reopened(other, *book)) << m.what << " " << v;
            // The getter reads the reopened workbook. Reading the first one would succeed even if
            // the document had lost the value.
            EXPECT_TRUE(same(m.get(*back), v)) << m.what << ": " << v << " came back as " << m.get(*back);
        }
        for (double v : m.refused) {
            host::Application app;
            auto book = smallBook(app);
            // Taken before the attempt, so there is something to compare with. For the defined
            // name it is 0, as no such name exists yet, and a refused Add must therefore leave no
            // name behind.
            const double before = m.get(*book);
            // Only vb::VbError counts as a refusal; no exception, or one of another type, fails
            // here. The test still goes on to the next line, which would catch a setter that
            // stores the value first and throws afterwards.
            EXPECT_THROW(m.set(*book, v), vb::VbError) << m.what << " " << v;
            EXPECT_TRUE(same(m.get(*book), before)) << m.what << " " << v;
        }
    }
}

} // namespace
