#include "layout/layout_backup.h"

#include <vector>

#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"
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

namespace {

/// One member of a line: its name for the person, and how it is set from its text.
template <class Target>
struct Member {
    const char* name;
    void (*set)(Target&, const std::string&);
};

void setNumber(host::PageSetup& setup, void (host::PageSetup::*set)(const vb::Variant&), const std::string& value) {
    if (!isNumber(value)) vb::raise(vb::Err::TypeMismatch);
    (setup.*set)(vb::Variant(number(value)));
}

const Member<host::PageSetup> kPageMembers[] = {
    {"左页边距", [](host::PageSetup& p, const std::string& v) { setNumber(p, &host::PageSetup::setLeftMargin, v); }},
    {"右页边距", [](host::PageSetup& p, const std::string& v) { setNumber(p, &host::PageSetup::setRightMargin, v); }},
    {"上页边距", [](host::PageSetup& p, const std::string& v) { setNumber(p, &host::PageSetup::setTopMargin, v); }},
    {"下页边距", [](host::PageSetup& p, const std::string& v) { setNumber(p, &host::PageSetup::setBottomMargin, v); }},
    {"页眉边距", [](host::PageSetup& p, const std::string& v) { setNumber(p, &host::PageSetup::setHeaderMargin, v); }},
    {"页脚边距", [](host::PageSetup& p, const std::string& v) { setNumber(p, &host::PageSetup::setFooterMargin, v); }},
    {"纸张大小", [](host::PageSetup& p, const std::string& v) { setNumber(p, &host::PageSetup::setPaperSize, v); }},
    {"缩放比例",
     [](host::PageSetup& p, const std::string& v) {
         if (v == "False") p.setZoom(vb::Variant(false));
         else setNumber(p, &host::PageSetup::setZoom, v);
     }},
    {"打印区域", [](host::PageSetup& p, const std::string& v) { p.setPrintArea(v); }},
};

void setMeasure(host::OLEObject& o, void (host::OLEObject::*set)(double), const std::string& value) {
    if (!isNumber(value)) vb::raise(vb::Err::TypeMismatch);
    (o.*set)(number(value));
}

const Member<host::OLEObject> kFieldMembers[] = {
    {"高度", [](host::OLEObject& o, const std::string& v) { setMeasure(o, &host::OLEObject::setHeight, v); }},
    {"宽度", [](host::OLEObject& o, const std::string& v) { setMeasure(o, &host::OLEObject::setWidth, v); }},
    {"上边距", [](host::OLEObject& o, const std::string& v) { setMeasure(o, &host::OLEObject::setTop, v); }},
    {"左边距", [](host::OLEObject& o, const std::string& v) { setMeasure(o, &host::OLEObject::setLeft, v); }},
    {"字体大小",
     [](host::OLEObject& o, const std::string& v) {
         if (!isNumber(v)) vb::raise(vb::Err::TypeMismatch);
         if (!o.field()) vb::raise(vb::Err::NotSupported);
         o.field()->Font().setSize(number(v));
     }},
};

// Each member takes effect on its own: one the host refuses leaves the others of its line set.
template <class Target, size_t N>
MissedMembers applyMembers(Target& target, const Member<Target> (&members)[N], const std::vector<std::string>& values) {
    MissedMembers missed;
    for (size_t i = 0; i < N; ++i) {
        vb::ResumeNext onError;
        if (i >= values.size() || !onError([&] { members[i].set(target, values[i]); })) missed.push_back(members[i].name);
    }
    return missed;
}

} // namespace

MissedMembers applyPageSetupLine(host::PageSetup& setup, const std::string& line) {
    // The print area runs to the end of the line, "," and all; a line of the eight numbers
    // alone has an empty print area.
    std::vector<std::string> values = vb::Split(line, ",", 9);
    if (values.size() == 8) values.emplace_back();
    return applyMembers(setup, kPageMembers, values);
}

FieldRestore applyFieldLine(host::Worksheet& sheet, const std::string& line) {
    std::vector<std::string> values = vb::Split(line, ",");
    FieldRestore restore;
    if (values.empty()) return restore;
    restore.name = DecodeName(values.front());
    auto field = sheet.OLEObjects().find(restore.name);
    if (!field) return restore;
    restore.found = true;
    values.erase(values.begin());
    restore.missed = applyMembers(*field, kFieldMembers, values);
    return restore;
}

} // namespace layout
