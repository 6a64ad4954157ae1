/*
 * Describes the host's sheet, window, field and shape states as tables that tie a JSON key to a
 * struct member, its limits and its conversion. The helpers at the top build single entries; those
 * for colour indexes, page zoom, paper size, print area and hexadecimal texts add checks or forms
 * that the general ones lack. Each table is built on the first call of its function and shared by
 * reference from then on. Entries run in table order, both in writing and in reading, and a reader
 * stores its value straight into the state, so a fault part-way leaves the earlier members already
 * changed.
 */
#include "platform/store/sheet_members.h"

#include <algorithm>

#include "platform/host/address.h"
#include "platform/host/cell_grid.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/member_limits.h"
#include "platform/host/page_setup.h"
#include "platform/host/protection.h"
#include "platform/host/shape.h"
#include "platform/host/sheet_view.h"
#include "platform/host/window.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/message_text.h"

namespace store {

namespace {

namespace limits = host::limits;

// The member limits the host's own setters check, so that whatever the host holds reads back.
template <class S>
Member<S> numberMember(const char* key, double S::*m, const host::NumberLimits& within) {
    // The qualified name is needed: inside this unnamed namespace the plain one finds the overload
    // being defined here, which hides the version with separate bounds. In the table functions
    // below both are visible, and the number of arguments picks one.
    return store::numberMember(key, m, within.min, within.max);
}

template <class S, class T>
Member<S> integerMember(const char* key, T S::*m, const host::WholeLimits& within) {
    // The value is cast to T after the range check, so the limits passed in must fit T; otherwise
    // an accepted number could change in the cast.
    return store::integerMember(key, m, within.min, within.max);
}

template <class S>
Member<S> textMember(const char* key, std::string S::*m, const host::TextLimits& within) {
    // Written out rather than passed on to store::textMember, which takes a greatest length only
    // and reads from 0. Here the lower limit counts too, so a text that must not be empty can be
    // refused.
    return {key, [m](const S& s) { return Json(s.*m); },
            [m, within](S& s, const JsonNode& n) { s.*m = n.text(within.min, within.max); }};
}

template <class S>
Member<S> colorIndexMember(const char* key, int S::*m) {
    return {key, [m](const S& s) { return Json(s.*m); },
            [m](S& s, const JsonNode& n) {
                // The range is only a first sieve, from the lowest special value to the highest
                // index: -4142 (none), -4105 (automatic) and 1 to 56 lie inside it, and so do
                // numbers that mean nothing. It also makes the cast to int lossless.
                int v = static_cast<int>(n.integer(host::ColorIndexNone, 56));
                // Closes the gaps within that range: 0 or -1 gets this far and is refused here,
                // while 57 has already failed above.
                if (!limits::isColorIndex(v))
                    n.fail("expected a colour index from 1 to 56, or -4142 (none) or -4105 (automatic), found " +
                           std::to_string(v));
                // Stored after both checks, so a refused number leaves the member as it was.
                s.*m = v;
            }};
}

// The zoom of a page is a percent or False (fitted to pages).
Member<host::PageSetupState> pageZoomMember() {
    // A boolean zoom is written as false whatever it holds, because false is the one boolean the
    // reader takes.
    return {"zoom",
            [](const host::PageSetupState& s) { return s.Zoom.isBoolean() ? Json(false) : Json(s.Zoom.toLong()); },
            [](host::PageSetupState& s, const JsonNode& n) {
                // Must come before the number check, which would refuse false as well. A value of
                // true is not caught here and fails below.
                if (n.value().is_boolean() && !n.value().get<bool>()) {
                    s.Zoom = vb::Variant(false);
                    return;
                }
                // Refuses true, texts and fractions such as 85.5 with a message that names both
                // accepted forms; the range check after it would speak of numbers alone.
                if (!n.value().is_number_integer()) n.expected("a percent from 10 to 400, or false (fit to pages)");
                s.Zoom = vb::Variant(static_cast<int32_t>(n.integer(limits::kPageZoom.min, limits::kPageZoom.max)));
            }};
}

// A paper code, or for a paper of the sheet's own its size in millimetres.
Member<host::PageSetupState> paperSizeMember() {
    return {"paperSize",
            [](const host::PageSetupState& s) {
                // The size is written only when the code says the paper is the sheet's own and a
                // size was given. Without a size the plain code is written, so no made-up
                // measurements reach the document.
                if (s.PaperSize == host::paper::User && s.CustomPaperSize.given())
                    return Json{{"width", s.CustomPaperSize.width}, {"height", s.CustomPaperSize.height}};
                return Json(s.PaperSize);
            },
            [](host::PageSetupState& s, const JsonNode& n) {
                if (n.value().is_object()) {
                    JsonObject paper(n);
                    // Both sides share one set of limits, in millimetres, and both are required:
                    // an object holding only "width" is refused.
                    const auto side = [&](const char* key) {
                        return readNumber(paper.required(key), limits::kCustomPaperSide.min, limits::kCustomPaperSide.max);
                    };
                    s.CustomPaperSize.width = side("width");
                    s.CustomPaperSize.height = side("height");
                    paper.finish();
                    // The object form carries no code, so it is set here. Without this line
                    // {"width": 210, "height": 93} would fill in the size but leave the former
                    // paper in force, and the writer would then drop the size.
                    s.PaperSize = host::paper::User;
                    return;
                }
                // Read with the full 32-bit range on purpose: a wrong code such as 42 then reaches
                // the check below, whose message explains both forms, rather than failing on a
                // bare range.
                const int64_t code = n.integer(INT32_MIN, INT32_MAX);
                if (!limits::isPaperSize(code))
                    n.fail("expected a paper size the host knows (1 to 41, or 256 for a size of its own), or a paper's "
                           "size in millimetres ({\"width\": 210, \"height\": 93}), found " +
                           std::to_string(code));
                // CustomPaperSize is left as it is. With a code other than host::paper::User the
                // writer does not look at it.
                s.PaperSize = static_cast<int>(code);
            }};
}

// The host keeps print areas in absolute form; other forms are taken and written back so.
Member<host::PageSetupState> printAreaMember() {
    return {"printArea", [](const host::PageSetupState& s) { return Json(s.PrintArea); },
            [](host::PageSetupState& s, const JsonNode& n) {
                std::string text = n.text(limits::kPrintArea.min, limits::kPrintArea.max);
                // An empty text means no print area. It is handled before parsing because it is
                // not a cell reference.
                if (text.empty()) {
                    s.PrintArea.clear();
                    return;
                }
                auto areas = host::tryParseAddress(text);
                if (!areas) n.fail("expected a cell reference such as \"$B$2:$K$30\", found " + vb::quoted(text));
                // Stores the text rebuilt from the parsed areas, not the one read: "B2:K30"
                // becomes "$B$2:$K$30". Two spellings of one area thus end up equal when states
                // are compared.
                s.PrintArea = host::formatAddress(*areas);
            }};
}

// For texts of a fixed number of hexadecimal digits, or none. The entry keeps the pointers `key`
// and `what` without copying their texts, so both must outlive the table; string literals do.
template <class S>
Member<S> hexMember(const char* key, std::string S::*m, std::size_t digits, const char* what) {
    return {key, [m](const S& s) { return Json(s.*m); },
            [m, digits, what](S& s, const JsonNode& n) {
                // Allows up to `digits` characters, so a longer text fails here, while a shorter
                // one passes on to the shape check.
                std::string text = n.text(0, digits);
                bool hex = text.find_first_not_of("0123456789abcdef") == std::string::npos;
                // Accepts an empty text or exactly `digits` lowercase digits. With 32 digits, 31
                // of them fail, and so do 32 with an "A" among them. The empty case is tested by
                // itself because `hex` is true for an empty text too.
                if (!(text.empty() || (text.size() == digits && hex)))
                    n.fail("expected " + std::string(what) + " as " + std::to_string(digits) +
                           " lowercase hexadecimal digits, or \"\" without a password");
                s.*m = text;
            }};
}

} // namespace

const Members<host::CellFormat>& cellFormatMembers() {
    using F = host::CellFormat;
    // The keys are part of the document format: renaming one makes documents that hold the old key
    // unreadable. With readMembers' default mode a new entry is also required at once, so
    // documents written before it are refused unless the caller passes KeepValue.
    static const Members<F> table = {
        colorIndexMember("interiorColorIndex", &F::interiorColorIndex),
        colorIndexMember("fontColorIndex", &F::fontColorIndex),
        textMember("numberFormat", &F::numberFormat, limits::kNumberFormat),
        flagMember("locked", &F::locked),
    };
    return table;
}

const Members<host::PageSetupState>& pageSetupMembers() {
    using P = host::PageSetupState;
    // Margins share one set of limits, and none is checked against another or against the paper.
    // When only changed members are written, two states count as equal if their JSON is equal, so
    // reading back must start from the same defaults that were left out.
    static const Members<P> table = {
        numberMember("leftMargin", &P::LeftMargin, limits::kMargin),
        numberMember("rightMargin", &P::RightMargin, limits::kMargin),
        numberMember("topMargin", &P::TopMargin, limits::kMargin),
        numberMember("bottomMargin", &P::BottomMargin, limits::kMargin),
        numberMember("headerMargin", &P::HeaderMargin, limits::kMargin),
        numberMember("footerMargin", &P::FooterMargin, limits::kMargin),
        paperSizeMember(),
        pageZoomMember(),
        enumMember("orientation", &P::Orientation,
                   {{static_cast<int>(host::Orientation::Portrait), "portrait"},
                    {static_cast<int>(host::Orientation::Landscape), "landscape"}}),
        flagMember("centerHorizontally", &P::CenterHorizontally),
        flagMember("centerVertically", &P::CenterVertically),
        printAreaMember(),
    };
    return table;
}

const Members<host::ProtectionState>& protectionMembers() {
    using P = host::ProtectionState;
    // Carries the password as salt and hash only; the table has no entry for a plain one. At two
    // digits a byte, 32 digits make a 16-byte salt and 64 a 32-byte hash, and both are empty for
    // protection without a password.
    static const Members<P> table = {
        flagMember("contents", &P::Contents),
        flagMember("drawingObjects", &P::DrawingObjects),
        flagMember("scenarios", &P::Scenarios),
        flagMember("userInterfaceOnly", &P::UserInterfaceOnly),
        flagMember("allowFormattingCells", &P::AllowFormattingCells),
        flagMember("allowFormattingColumns", &P::AllowFormattingColumns),
        flagMember("allowFormattingRows", &P::AllowFormattingRows),
        flagMember("allowInsertingColumns", &P::AllowInsertingColumns),
        flagMember("allowInsertingRows", &P::AllowInsertingRows),
        flagMember("allowInsertingHyperlinks", &P::AllowInsertingHyperlinks),
        flagMember("allowDeletingColumns", &P::AllowDeletingColumns),
        flagMember("allowDeletingRows", &P::AllowDeletingRows),
        flagMember("allowSorting", &P::AllowSorting),
        flagMember("allowFiltering", &P::AllowFiltering),
        flagMember("allowUsingPivotTables", &P::AllowUsingPivotTables),
        hexMember("passwordSalt", &P::salt, 32, "a salt"),
        hexMember("passwordHash", &P::hash, 64, "a hash"),
    };
    return table;
}

const Members<host::SheetView>& sheetViewMembers() {
    using V = host::SheetView;
    // The zoom here is a plain number and may have a fraction, unlike the page's zoom, which is a
    // whole percent or false.
    static const Members<V> table = {
        numberMember("zoom", &V::Zoom, limits::kWindowZoom),
        enumMember("view", &V::View,
                   {{static_cast<int>(host::WindowView::Normal), "normal"},
                    {static_cast<int>(host::WindowView::PageBreakPreview), "pageBreakPreview"}}),
        flagMember("displayGridlines", &V::DisplayGridlines),
        flagMember("displayHeadings", &V::DisplayHeadings),
        integerMember("scrollRow", &V::ScrollRow, limits::kScrollRow),
        integerMember("scrollColumn", &V::ScrollColumn, limits::kScrollColumn),
    };
    return table;
}

const Members<host::WindowSettings>& windowMembers() {
    using W = host::WindowSettings;
    // An enum value missing from its list is written as its number in text form, which readEnum
    // then refuses. A new window state therefore needs its name here before it can be saved and
    // read back.
    static const Members<W> table = {
        flagMember("displayWorkbookTabs", &W::DisplayWorkbookTabs),
        flagMember("displayHorizontalScrollBar", &W::DisplayHorizontalScrollBar),
        flagMember("displayVerticalScrollBar", &W::DisplayVerticalScrollBar),
        numberMember("left", &W::Left, limits::kWindowPosition),
        numberMember("top", &W::Top, limits::kWindowPosition),
        numberMember("width", &W::Width, limits::kWindowSize),
        numberMember("height", &W::Height, limits::kWindowSize),
        enumMember("windowState", &W::WindowState,
                   {{static_cast<int>(host::WindowState::Normal), "normal"},
                    {static_cast<int>(host::WindowState::Maximized), "maximized"},
                    {static_cast<int>(host::WindowState::Minimized), "minimized"}}),
    };
    return table;
}

const Members<host::FontState>& fontMembers() {
    using F = host::FontState;
    // Covers the font alone; the colour of a field's text is the foreColor entry of the field
    // table.
    static const Members<F> table = {
        textMember("name", &F::name, limits::kFontName),
        numberMember("size", &F::size, limits::kFontSize),
        flagMember("bold", &F::bold),
        flagMember("italic", &F::italic),
        flagMember("underline", &F::underline),
    };
    return table;
}

const Members<host::FieldState>& fieldMembers() {
    using F = host::FieldState;
    // The fm constants go into the name lists without a cast, unlike the host's scoped
    // enumerations. Colours are written as eight uppercase digits, so the system colour 0x80000005
    // becomes "80000005". selStart and selLength use the overload with separate bounds and take
    // whole numbers from 0 to INT32_MAX.
    static const Members<F> table = {
        textMember("text", &F::text, limits::kFieldText),
        enumMember("borderStyle", &F::borderStyle,
                   {{host::fmBorderStyleNone, "none"}, {host::fmBorderStyleSingle, "single"}}),
        colourMember("borderColor", &F::borderColor),
        enumMember("specialEffect", &F::specialEffect,
                   {{host::fmSpecialEffectFlat, "flat"},
                    {host::fmSpecialEffectRaised, "raised"},
                    {host::fmSpecialEffectSunken, "sunken"},
                    {host::fmSpecialEffectEtched, "etched"},
                    {host::fmSpecialEffectBump, "bump"}}),
        enumMember("backStyle", &F::backStyle,
                   {{host::fmBackStyleTransparent, "transparent"}, {host::fmBackStyleOpaque, "opaque"}}),
        colourMember("backColor", &F::backColor),
        colourMember("foreColor", &F::foreColor),
        integerMember("maxLength", &F::maxLength, limits::kMaxLength),
        flagMember("multiLine", &F::multiLine),
        flagMember("wordWrap", &F::wordWrap),
        flagMember("enterKeyBehavior", &F::enterKeyBehavior),
        integerMember("selStart", &F::selStart, 0, INT32_MAX),
        integerMember("selLength", &F::selLength, 0, INT32_MAX),
        flagMember("selectionMargin", &F::selectionMargin),
        flagMember("locked", &F::locked),
        flagMember("enabled", &F::enabled),
        enumMember("textAlign", &F::textAlign,
                   {{host::fmTextAlignLeft, "left"}, {host::fmTextAlignCenter, "center"}, {host::fmTextAlignRight, "right"}}),
        textMember("passwordChar", &F::passwordChar, limits::kPasswordChar),
        flagMember("autoSize", &F::autoSize),
    };
    return table;
}

const Members<host::ShapeState>& shapeMembers() {
    using S = host::ShapeState;
    // The type's names come from shapeTypeNames, so there is one list to extend for a new type.
    // The entry copies that list, and the call builds it if need be, so it does not matter which
    // of the two functions runs first.
    static const Members<S> table = {
        textMember("name", &S::name, limits::kShapeName),
        enumMember("type", &S::type, shapeTypeNames()),
        numberMember("left", &S::left, limits::kShapePosition),
        numberMember("top", &S::top, limits::kShapePosition),
        numberMember("width", &S::width, limits::kShapeSize),
        numberMember("height", &S::height, limits::kShapeSize),
        flagMember("visible", &S::visible),
        enumMember("placement", &S::placement,
                   {{static_cast<int>(host::Placement::MoveAndSize), "moveAndSize"},
                    {static_cast<int>(host::Placement::Move), "move"},
                    {static_cast<int>(host::Placement::FreeFloating), "freeFloating"}}),
        flagMember("lockAspectRatio", &S::lockAspectRatio),
        flagMember("printObject", &S::printObject),
        textMember("onAction", &S::onAction, limits::kOnAction),
        textMember("text", &S::text, limits::kShapeText),
        integerMember("shadowType", &S::shadowType, limits::kShadowType),
        numberMember("fillTransparency", &S::fillTransparency, limits::kFillTransparency),
    };
    return table;
}

const EnumNames& sheetVisibilityNames() {
    // Stands as a list of its own, without a struct member bound to it: a caller passes it to
    // readEnum and enumName together with the value. The names are what documents hold, so the
    // numbers behind them may change without touching a document.
    static const EnumNames names = {{static_cast<int>(host::SheetVisibility::Visible), "visible"},
                                    {static_cast<int>(host::SheetVisibility::Hidden), "hidden"},
                                    {static_cast<int>(host::SheetVisibility::VeryHidden), "veryHidden"}};
    return names;
}

const EnumNames& enableSelectionNames() {
    // Reading matches a name from this list, and an unknown one is a fault rather than a fallback
    // to noRestrictions.
    static const EnumNames names = {{static_cast<int>(host::EnableSelection::NoRestrictions), "noRestrictions"},
                                    {static_cast<int>(host::EnableSelection::UnlockedCells), "unlockedCells"},
                                    {static_cast<int>(host::EnableSelection::NoSelection), "noSelection"}};
    return names;
}

const EnumNames& shapeTypeNames() {
    // The JSON name need not follow the enumerator's: OLEControlObject is written as "control",
    // and that text is what reading expects.
    static const EnumNames names = {{static_cast<int>(host::ShapeType::AutoShape), "autoShape"},
                                    {static_cast<int>(host::ShapeType::LinkedPicture), "linkedPicture"},
                                    {static_cast<int>(host::ShapeType::OLEControlObject), "control"},
                                    {static_cast<int>(host::ShapeType::Picture), "picture"}};
    return names;
}

} // namespace store
