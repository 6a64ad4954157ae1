#include "platform/store/sheet_members.h"

#include <algorithm>

#include "platform/host/address.h"
#include "platform/host/cell_grid.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/page_setup.h"
#include "platform/host/protection.h"
#include "platform/host/shape.h"
#include "platform/host/sheet_view.h"
#include "platform/host/window.h"
#include "platform/host/xl_constants.h"

namespace store {

namespace {

// Far beyond any sheet (256 columns of 255 characters is under 330,000 points), so that only
// nonsense is refused.
constexpr double maxCoordinate = 1e6;
constexpr double maxMargin = 10000;
constexpr std::size_t maxText = 32767;   // what a cell holds
constexpr std::size_t maxFieldText = 1 << 20;

template <class S>
Member<S> colorIndexMember(const char* key, int S::*m) {
    return {key, [m](const S& s) { return Json(s.*m); },
            [m](S& s, const JsonNode& n) {
                int v = static_cast<int>(n.integer(host::ColorIndexNone, 56));
                if (!(v >= 1 || v == host::ColorIndexNone || v == host::ColorIndexAutomatic))
                    n.fail("expected a colour index from 1 to 56, or -4142 (none) or -4105 (automatic), found " +
                           std::to_string(v));
                s.*m = v;
            }};
}

// The zoom of a page is a percent or False (fitted to pages).
Member<host::PageSetupState> pageZoomMember() {
    return {"zoom",
            [](const host::PageSetupState& s) { return s.Zoom.isBoolean() ? Json(false) : Json(s.Zoom.toLong()); },
            [](host::PageSetupState& s, const JsonNode& n) {
                if (n.value().is_boolean() && !n.value().get<bool>()) {
                    s.Zoom = vb::Variant(false);
                    return;
                }
                if (!n.value().is_number_integer()) n.expected("a percent from 10 to 400, or false (fit to pages)");
                s.Zoom = vb::Variant(static_cast<int32_t>(n.integer(10, 400)));
            }};
}

// The host keeps print areas in absolute form; other forms are taken and written back so.
Member<host::PageSetupState> printAreaMember() {
    return {"printArea", [](const host::PageSetupState& s) { return Json(s.PrintArea); },
            [](host::PageSetupState& s, const JsonNode& n) {
                std::string text = n.text(0, 255);
                if (text.empty()) {
                    s.PrintArea.clear();
                    return;
                }
                auto areas = host::tryParseAddress(text);
                if (!areas) n.fail("expected a cell reference such as \"$B$2:$K$30\", found \"" + text + "\"");
                s.PrintArea = host::formatAddress(*areas);
            }};
}

template <class S>
Member<S> hexMember(const char* key, std::string S::*m, std::size_t digits, const char* what) {
    return {key, [m](const S& s) { return Json(s.*m); },
            [m, digits, what](S& s, const JsonNode& n) {
                std::string text = n.text(0, digits);
                bool hex = text.find_first_not_of("0123456789abcdef") == std::string::npos;
                if (!(text.empty() || (text.size() == digits && hex)))
                    n.fail("expected " + std::string(what) + " as " + std::to_string(digits) +
                           " lowercase hexadecimal digits, or \"\" without a password");
                s.*m = text;
            }};
}

} // namespace

const Members<host::CellFormat>& cellFormatMembers() {
    using F = host::CellFormat;
    static const Members<F> table = {
        colorIndexMember("interiorColorIndex", &F::interiorColorIndex),
        colorIndexMember("fontColorIndex", &F::fontColorIndex),
        textMember("numberFormat", &F::numberFormat, 255),
        flagMember("locked", &F::locked),
    };
    return table;
}

const Members<host::PageSetupState>& pageSetupMembers() {
    using P = host::PageSetupState;
    static const Members<P> table = {
        numberMember("leftMargin", &P::LeftMargin, 0, maxMargin),
        numberMember("rightMargin", &P::RightMargin, 0, maxMargin),
        numberMember("topMargin", &P::TopMargin, 0, maxMargin),
        numberMember("bottomMargin", &P::BottomMargin, 0, maxMargin),
        numberMember("headerMargin", &P::HeaderMargin, 0, maxMargin),
        numberMember("footerMargin", &P::FooterMargin, 0, maxMargin),
        integerMember("paperSize", &P::PaperSize, 1, 255),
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
    static const Members<V> table = {
        numberMember("zoom", &V::Zoom, 10, 400),
        enumMember("view", &V::View,
                   {{static_cast<int>(host::WindowView::Normal), "normal"},
                    {static_cast<int>(host::WindowView::PageBreakPreview), "pageBreakPreview"}}),
        flagMember("displayGridlines", &V::DisplayGridlines),
        flagMember("displayHeadings", &V::DisplayHeadings),
        integerMember("scrollRow", &V::ScrollRow, 1, host::MaxRows),
        integerMember("scrollColumn", &V::ScrollColumn, 1, host::MaxColumns),
    };
    return table;
}

const Members<host::WindowSettings>& windowMembers() {
    using W = host::WindowSettings;
    static const Members<W> table = {
        flagMember("displayWorkbookTabs", &W::DisplayWorkbookTabs),
        flagMember("displayHorizontalScrollBar", &W::DisplayHorizontalScrollBar),
        flagMember("displayVerticalScrollBar", &W::DisplayVerticalScrollBar),
        numberMember("left", &W::Left, -maxCoordinate, maxCoordinate),
        numberMember("top", &W::Top, -maxCoordinate, maxCoordinate),
        numberMember("width", &W::Width, 0, maxCoordinate),
        numberMember("height", &W::Height, 0, maxCoordinate),
        enumMember("windowState", &W::WindowState,
                   {{static_cast<int>(host::WindowState::Normal), "normal"},
                    {static_cast<int>(host::WindowState::Maximized), "maximized"},
                    {static_cast<int>(host::WindowState::Minimized), "minimized"}}),
    };
    return table;
}

const Members<host::FontState>& fontMembers() {
    using F = host::FontState;
    static const Members<F> table = {
        textMember("name", &F::name, 255),
        numberMember("size", &F::size, 1, 2048),
        flagMember("bold", &F::bold),
        flagMember("italic", &F::italic),
        flagMember("underline", &F::underline),
    };
    return table;
}

const Members<host::FieldState>& fieldMembers() {
    using F = host::FieldState;
    static const Members<F> table = {
        textMember("text", &F::text, maxFieldText),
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
        integerMember("maxLength", &F::maxLength, 0, INT32_MAX),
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
        textMember("passwordChar", &F::passwordChar, 1),
        flagMember("autoSize", &F::autoSize),
    };
    return table;
}

const Members<host::ShapeState>& shapeMembers() {
    using S = host::ShapeState;
    static const Members<S> table = {
        {"name", [](const S& s) { return Json(s.name); }, [](S& s, const JsonNode& n) { s.name = n.text(1, 255); }},
        enumMember("type", &S::type, shapeTypeNames()),
        numberMember("left", &S::left, -maxCoordinate, maxCoordinate),
        numberMember("top", &S::top, -maxCoordinate, maxCoordinate),
        numberMember("width", &S::width, 0, maxCoordinate),
        numberMember("height", &S::height, 0, maxCoordinate),
        flagMember("visible", &S::visible),
        enumMember("placement", &S::placement,
                   {{static_cast<int>(host::Placement::MoveAndSize), "moveAndSize"},
                    {static_cast<int>(host::Placement::Move), "move"},
                    {static_cast<int>(host::Placement::FreeFloating), "freeFloating"}}),
        flagMember("lockAspectRatio", &S::lockAspectRatio),
        flagMember("printObject", &S::printObject),
        textMember("onAction", &S::onAction, 255),
        textMember("text", &S::text, maxText),
        integerMember("shadowType", &S::shadowType, 0, 20),
        numberMember("fillTransparency", &S::fillTransparency, 0, 1),
    };
    return table;
}

const EnumNames& sheetVisibilityNames() {
    static const EnumNames names = {{static_cast<int>(host::SheetVisibility::Visible), "visible"},
                                    {static_cast<int>(host::SheetVisibility::Hidden), "hidden"},
                                    {static_cast<int>(host::SheetVisibility::VeryHidden), "veryHidden"}};
    return names;
}

const EnumNames& enableSelectionNames() {
    static const EnumNames names = {{static_cast<int>(host::EnableSelection::NoRestrictions), "noRestrictions"},
                                    {static_cast<int>(host::EnableSelection::UnlockedCells), "unlockedCells"},
                                    {static_cast<int>(host::EnableSelection::NoSelection), "noSelection"}};
    return names;
}

const EnumNames& shapeTypeNames() {
    static const EnumNames names = {{static_cast<int>(host::ShapeType::AutoShape), "autoShape"},
                                    {static_cast<int>(host::ShapeType::LinkedPicture), "linkedPicture"},
                                    {static_cast<int>(host::ShapeType::OLEControlObject), "control"},
                                    {static_cast<int>(host::ShapeType::Picture), "picture"}};
    return names;
}

} // namespace store
