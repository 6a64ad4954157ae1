#include "layout/layout_backup.h"

#include <vector>

#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/utf8.h"
#include "platform/vb/variant.h"

namespace layout {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// What a shifted character must not become: the file's separator, a line end, half of a
// surrogate pair (which is no character and which the runtime's text keeps for raw bytes).
bool standsInFile(char32_t c) {
    return c != U',' && c != U'\r' && c != U'\n' && !(c >= 0xD800 && c <= 0xDFFF) && c <= kLastCodePoint;
}

std::string text(double value) { return vb::CStr(vb::Variant(value)); }

bool isNumber(const std::string& value) { return vb::IsNumeric(vb::Variant(value)); }

double number(const std::string& value) { return vb::CDbl(vb::Variant(value)); }

} // namespace

// A name without "_" has an empty head and is shifted whole; its encoding must then hold no
// "_" either, or decoding would take what comes before it for a head.
std::optional<std::string> EncodeName(const std::string& name) {
    const int32_t head = vb::InStr(name, "_");
    std::u32string tail = vb::toCodePoints(vb::Mid(name, head + 1));
    for (size_t i = 0; i < tail.size(); ++i) {
        if (!standsInFile(tail[i])) return std::nullopt;
        tail[i] += static_cast<char32_t>(i + 1);
        if (!standsInFile(tail[i]) || (head == 0 && tail[i] == U'_')) return std::nullopt;
    }
    return vb::Left(name, head) + vb::fromCodePoints(tail);
}

// A tail character too small to have been shifted comes from no backup of ours; the name is
// then left as it is and matches no field.
std::string DecodeName(const std::string& encoded) {
    const int32_t head = vb::InStr(encoded, "_");
    std::u32string tail = vb::toCodePoints(vb::Mid(encoded, head + 1));
    for (size_t i = 0; i < tail.size(); ++i) {
        if (tail[i] <= i + 1) return encoded;
        tail[i] -= static_cast<char32_t>(i + 1);
    }
    return vb::Left(encoded, head) + vb::fromCodePoints(tail);
}

std::optional<std::string> backupFolder(const std::string& workbookPath) {
    if (workbookPath.empty()) return std::nullopt;
    return workbookPath + "\\备份";
}

// The host's sheet names hold no "\" or "/" already; the file's name is checked again here
// because it becomes part of a path, whatever the document that named the sheet allowed.
std::optional<std::string> backupFile(const std::string& folder, const std::string& sheetName) {
    if (sheetName.empty() || sheetName.find_first_not_of('.') == std::string::npos) return std::nullopt;
    for (unsigned char c : sheetName)
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '/') return std::nullopt;
    return folder + "\\" + sheetName + ".dat";
}

std::string pageSetupLine(const host::PageSetup& setup) {
    const std::vector<std::string> values = {
        text(setup.LeftMargin()),   text(setup.RightMargin()),  text(setup.TopMargin()),
        text(setup.BottomMargin()), text(setup.HeaderMargin()), text(setup.FooterMargin()),
        vb::CStr(vb::Variant(int32_t{setup.PaperSize()})),       vb::CStr(setup.Zoom()),
        setup.PrintArea(),
    };
    return vb::Join(values, ",");
}

std::optional<std::string> fieldLine(const host::OLEObject& field) {
    const auto name = EncodeName(field.Name());
    if (!name) return std::nullopt;
    const double fontSize = field.field() ? field.field()->Font().Size() : 0;
    return vb::Join({*name, text(field.Height()), text(field.Width()), text(field.Top()), text(field.Left()),
                     text(fontSize)},
                    ",");
}

bool applyPageSetupLine(host::PageSetup& setup, const std::string& line) {
    // The print area runs to the end of the line, "," and all.
    std::vector<std::string> values = vb::Split(line, ",", 9);
    if (values.size() < 8) return false;
    const bool zoomFitted = values[7] == "False";
    for (int i = 0; i < 8; ++i)
        if (!isNumber(values[i]) && !(i == 7 && zoomFitted)) return false;
    setup.setLeftMargin(vb::Variant(number(values[0])));
    setup.setRightMargin(vb::Variant(number(values[1])));
    setup.setTopMargin(vb::Variant(number(values[2])));
    setup.setBottomMargin(vb::Variant(number(values[3])));
    setup.setHeaderMargin(vb::Variant(number(values[4])));
    setup.setFooterMargin(vb::Variant(number(values[5])));
    setup.setPaperSize(vb::Variant(number(values[6])));
    setup.setZoom(zoomFitted ? vb::Variant(false) : vb::Variant(number(values[7])));
    setup.setPrintArea(values.size() > 8 ? values[8] : std::string());
    return true;
}

FieldLine applyFieldLine(host::Worksheet& sheet, const std::string& line) {
    const std::vector<std::string> values = vb::Split(line, ",");
    if (values.size() < 6) return FieldLine::Malformed;
    for (int i = 1; i < 6; ++i)
        if (!isNumber(values[i])) return FieldLine::Malformed;
    auto field = sheet.OLEObjects().find(DecodeName(values[0]));
    if (!field) return FieldLine::NoSuchField;
    field->setHeight(number(values[1]));
    field->setWidth(number(values[2]));
    field->setTop(number(values[3]));
    field->setLeft(number(values[4]));
    if (auto box = field->field()) box->Font().setSize(number(values[5]));
    return FieldLine::Applied;
}

} // namespace layout
