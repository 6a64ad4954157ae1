/*
 * Turns the JSON text of a workbook into a WorkbookDocument, checking as it goes and stopping at
 * the first fault, which is reported at its place in the text. Plain groups of members are read
 * through tables shared with the writer; what depends on a shape's type, a map's key or another
 * part of the document is read by hand. The order matters: format and version come first, and the
 * sheets come before the active sheet and the macro modules, since both are checked against them.
 * NameScope objects carry the names already taken from one item to the next.
 */
#include "platform/store/document_reader.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "platform/host/address.h"
#include "platform/host/defined_names.h"
#include "platform/host/document_properties.h"
#include "platform/host/member_limits.h"
#include "platform/host/sheet_collection.h"
#include "platform/macro/vb_project.h"
#include "platform/store/base64.h"
#include "platform/store/json_reader.h"
#include "platform/store/member_table.h"
#include "platform/store/sheet_members.h"
#include "platform/store/store_error.h"
#include "platform/store/value_codec.h"
#include "platform/vb/error.h"
#include "platform/vb/message_text.h"
#include "platform/vb/picture.h"

namespace store {

namespace {

constexpr const char* formatName = "qxrvch-workbook";
constexpr const char* textBoxClass = "Forms.TextBox.1";

// Counts characters in UTF-8 by skipping the continuation bytes, whose top two bits are 10. "aé"
// has three bytes, 61 C3 A9, and counts as 2.
std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The host's rules for a sheet's name, worded for a person fixing the file.
void checkSheetName(const JsonNode& node, const std::string& name) {
    std::size_t n = codePoints(name);
    if (!host::limits::kSheetName.holds(n))
        node.fail("a sheet name has 1 to 31 characters, this one has " + std::to_string(n));
    if (name.find_first_of(host::limits::kSheetNameForbidden) != std::string::npos)
        node.fail("a sheet name cannot hold any of : \\ / ? * [ ]");
    // Looking at the first and last character relies on the length check above having refused an
    // empty name.
    if (name.front() == '\'' || name.back() == '\'') node.fail("a sheet name cannot begin or end with an apostrophe");
}

// The macro project's rule for a module or code name: a letter first, then letters, digits
// and "_", at most 31 bytes.
void checkCodeName(const JsonNode& node, const std::string& name) {
    if (!host::limits::isCodeName(name))
        node.fail("expected a code name: a letter first, then letters, digits or \"_\", at most 31 bytes; found " +
                  vb::quoted(name));
}

// Remembers the names met so far in one scope and the place each was met at.
class NameScope {
public:
    // Only the pointer is kept, so the text must outlive the scope; the callers pass string
    // literals.
    explicit NameScope(const char* what) : what_(what) {}
    void add(const JsonNode& node, const std::string& name) {
        // try_emplace leaves an earlier entry untouched, so on a clash the entry still holds the
        // path of the first use, which the message names. "Sheet1" and "SHEET1" clash, as both
        // fold to "sheet1".
        auto [it, added] = seen_.try_emplace(folded(name), node.path());
        if (!added)
            node.fail("the " + std::string(what_) + " " + vb::quoted(name) + " is already used at " + it->second +
                      " (names are compared ignoring case)");
    }

private:
    // As host::sameName compares names: the letters A to Z ignore case.
    static std::string folded(const std::string& name) {
        // Only the bytes of A to Z change, so multi-byte characters stay whole and keep their
        // case: "É" and "é" count as two names.
        std::string f = name;
        for (char& c : f)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return f;
    }

    const char* what_;
    /// Where each name was first given, by its folded form.
    std::unordered_map<std::string, std::string> seen_;
};

// The parser yields a list of areas, so a key passes only when it gives a single area of one row
// and one column. The area is returned whole; readSheet takes its top and left as the cell's
// position.
host::Area readCellAddress(const JsonNode& place, const std::string& key) {
    auto areas = host::tryParseAddress(key);
    if (!areas || areas->size() != 1 || areas->front().rows() != 1 || areas->front().columns() != 1)
        place.fail("expected the address of one cell, such as \"B2\"");
    return areas->front();
}

int readRowKey(const JsonNode& place, const std::string& key) {
    // Five digits at most keep stoi far from overflow: the largest value is 99999. "70000" passes
    // this test and fails the range below. Refusing a leading zero gives each row one spelling, so
    // "7" and "07" cannot both set row 7.
    bool digits = !key.empty() && key.size() <= 5 && key.find_first_not_of("0123456789") == std::string::npos && key[0] != '0';
    int row = digits ? std::stoi(key) : 0;
    if (row < 1 || row > host::MaxRows) place.fail("expected a row number from 1 to 65536 as the key");
    return row;
}

int readColumnKey(const JsonNode& place, const std::string& key) {
    int column = host::columnNumber(key);
    // Lower case is refused so that a column has one spelling and two keys cannot set the same
    // column.
    bool upper = std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (column == 0 || !upper) place.fail("expected column letters from \"A\" to \"IV\" as the key");
    return column;
}

// An object keyed by rows, columns or cells: calls `read` with each member and its key's value.
// Every member is read where it stands, none looked up by name: such objects hold a member per
// cell, row or column.
template <class Key, class Read>
void readKeyed(const JsonNode& node, Key parseKey, Read read) {
    JsonObject checked(node);
    for (auto it = node.value().begin(); it != node.value().end(); ++it) {
        JsonNode member = checked.node().member(it.value(), it.key());
        // The key is parsed before the member's content is read, so a bad key is reported first,
        // at that member.
        read(parseKey(member, it.key()), member);
    }
}

// Works on an object the caller has opened and leaves finish to the caller, because a cell holds
// its format members beside its value. Members may be missing: the writer leaves out those equal
// to a fresh CellFormat, and they keep that value here.
host::CellFormat readCellFormat(JsonObject& obj) {
    host::CellFormat f;
    readMembers(f, obj, cellFormatMembers(), MissingMember::KeepValue);
    return f;
}

// For an object that holds nothing but a format, as for a sheet, column or row; an absent member
// again means the default.
host::CellFormat readFormatObject(const JsonNode& node) {
    JsonObject obj(node);
    host::CellFormat f = readCellFormat(obj);
    obj.finish();
    return f;
}

// For an object whose members are all in one table. Fields and shapes have further members to read
// before finish, so they go through the same steps by hand.
template <class S>
S readTable(const JsonNode& node, const Members<S>& members) {
    JsonObject obj(node);
    S s{};
    readMembers(s, obj, members);
    obj.finish();
    return s;
}

host::FieldState readField(const JsonNode& node) {
    JsonObject obj(node);
    host::FieldState f;
    readMembers(f, obj, fieldMembers());
    f.font = readTable(obj.required("font"), fontMembers());
    obj.finish();
    // The caret and selection are counted in characters, not bytes: in "aé" a caret at 2 is the
    // end of the text and 3 is refused, although the text has three bytes.
    std::size_t length = codePoints(f.text);
    if (static_cast<std::size_t>(f.selStart) > length)
        obj.required("selStart").fail("the caret lies beyond the text's " + std::to_string(length) + " characters");
    // Both numbers are widened before the addition, so the sum cannot overflow an int. In a text
    // of 5, start 3 with length 2 just fits and length 3 is refused.
    if (static_cast<std::size_t>(f.selStart) + static_cast<std::size_t>(f.selLength) > length)
        obj.required("selLength").fail("the selection runs beyond the text's " + std::to_string(length) + " characters");
    return f;
}

std::shared_ptr<vb::Picture> readPicture(const JsonNode& node) {
    JsonObject obj(node);
    // The node is kept apart from its text, so that a fault in decoding or in the picture itself
    // is reported at "png".
    JsonNode png = obj.required("png");
    std::string base64 = png.text();
    obj.finish();
    std::string bytes;
    if (!decodeBase64(base64, bytes)) png.fail("expected a PNG picture in base64");
    try {
        return vb::Picture::fromPngBytes(bytes);
    } catch (const vb::VbError& e) {
        // A picture too large to read says why after the runtime's text; other bytes are no picture.
        static constexpr std::string_view kReason = "Invalid picture: ";
        if (e.description().starts_with(kReason)) png.fail(e.description().substr(kReason.size()));
        png.fail("expected a PNG picture in base64, found bytes that are no readable PNG picture");
    }
}

// Reads the members common to all shapes first, because the type among them decides which further
// members are required. The names belong to the sheet, so the caller passes in one scope for all
// its shapes.
host::ShapeState readShape(const JsonNode& node, NameScope& names) {
    JsonObject obj(node);
    host::ShapeState s;
    readMembers(s, obj, shapeMembers());
    // The name itself came in with the table above; the member is asked for again only to have the
    // place for a clash report.
    names.add(obj.required("name"), s.name);
    switch (s.type) {
    case host::ShapeType::AutoShape:
        s.autoShapeType = static_cast<int>(
            obj.required("autoShapeType").integer(host::limits::kAutoShapeType.min, host::limits::kAutoShapeType.max));
        break;
    case host::ShapeType::LinkedPicture:
        s.linkedFile = obj.required("linkedFile").text(1, 4096);
        s.picture = readPicture(obj.required("picture"));
        break;
    case host::ShapeType::Picture:
        s.picture = readPicture(obj.required("picture"));
        break;
    case host::ShapeType::OLEControlObject:
        s.progId = obj.required("progId").text(1, 255);
        // Checked before the field is read, so an unknown control is reported by its class and not
        // by whatever its field lacks.
        if (s.progId != textBoxClass) obj.required("progId").fail(std::string("expected \"") + textBoxClass + "\", the only control class a sheet holds");
        s.field = readField(obj.required("field"));
        break;
    }
    obj.finish();
    return s;
}

// The two scopes belong to the workbook and collect names across its sheets. They are separate, so
// a sheet's name may equal the code name of another sheet.
SheetDocument readSheet(const JsonNode& node, NameScope& sheetNames, NameScope& codeNames) {
    JsonObject obj(node);
    SheetDocument sheet;
    JsonNode name = obj.required("name");
    sheet.name = name.text();
    checkSheetName(name, sheet.name);
    sheetNames.add(name, sheet.name);
    JsonNode codeName = obj.required("codeName");
    sheet.codeName = codeName.text();
    checkCodeName(codeName, sheet.codeName);
    codeNames.add(codeName, sheet.codeName);
    sheet.visible = static_cast<host::SheetVisibility>(readEnum(obj.required("visible"), sheetVisibilityNames()));
    using host::limits::kColumnWidth;
    using host::limits::kRowHeight;
    sheet.standardWidth = readNumber(obj.required("standardWidth"), kColumnWidth.min, kColumnWidth.max);

    // The maps must be present even when they hold nothing; the writer puts out an empty object
    // then.
    readKeyed(obj.required("columnWidths"), readColumnKey,
              [&](int column, const JsonNode& n) { sheet.columnWidths[column] = readNumber(n, kColumnWidth.min, kColumnWidth.max); });
    readKeyed(obj.required("rowHeights"), readRowKey,
              [&](int row, const JsonNode& n) { sheet.rowHeights[row] = readNumber(n, kRowHeight.min, kRowHeight.max); });
    sheet.sheetFormat = readFormatObject(obj.required("sheetFormat"));
    readKeyed(obj.required("columnFormats"), readColumnKey,
              [&](int column, const JsonNode& n) { sheet.columnFormats[column] = readFormatObject(n); });
    readKeyed(obj.required("rowFormats"), readRowKey,
              [&](int row, const JsonNode& n) { sheet.rowFormats[row] = readFormatObject(n); });
    readKeyed(obj.required("cells"), readCellAddress, [&](const host::Area& at, const JsonNode& n) {
        JsonObject cellObj(n);
        host::Cell cell;
        // A cell may have a format and no value; it then stays empty.
        if (auto value = cellObj.optional("value")) cell.value = valueFromJson(*value);
        cell.format = readCellFormat(cellObj);
        // Comes after both the value and the format, which share this object.
        cellObj.finish();
        host::CellKey key{at.top, at.left};
        // The JSON keys are texts while the map goes by position, so two spellings of one address
        // would meet here instead of the later silently replacing the earlier.
        if (sheet.cells.count(key)) n.fail("the same cell is given twice");
        sheet.cells[key] = cell;
    });

    sheet.view = readTable(obj.required("view"), sheetViewMembers());
    sheet.pageSetup = readTable(obj.required("pageSetup"), pageSetupMembers());
    JsonNode protection = obj.required("protection");
    sheet.protection = readTable(protection, protectionMembers());
    // Compares emptiness only: both empty or both filled passes, one without the other is refused.
    if (sheet.protection.salt.empty() != sheet.protection.hash.empty())
        protection.fail("a password salt and a password hash go together: give both or neither");
    sheet.enableSelection =
        static_cast<host::EnableSelection>(readEnum(obj.required("enableSelection"), enableSelectionNames()));

    // A new scope for each sheet, so shapes on different sheets may have the same name.
    NameScope shapeNames("shape name");
    for (const JsonNode& shape : obj.required("shapes").items()) sheet.shapes.push_back(readShape(shape, shapeNames));
    sheet.nextShapeId = static_cast<int>(obj.required("nextShapeId").integer(1, INT32_MAX));
    obj.finish();
    return sheet;
}

// Goes over the members twice: once through the host's list, to pick up those that are present,
// and once through the file's members, to refuse any the host does not know. An absent property is
// left out of the result and is no fault.
std::vector<std::pair<std::string, vb::Variant>> readProperties(const JsonNode& node) {
    JsonObject obj(node);
    host::DocumentProperties known;
    std::vector<std::pair<std::string, vb::Variant>> out;
    // Kept in the host's own order, whatever order the file lists them in.
    for (const auto& property : known.all()) {
        if (auto value = obj.optional(property->Name())) out.emplace_back(property->Name(), valueFromJson(*value));
    }
    // This search takes the place of finish, which is not called here, and words the fault for
    // properties.
    for (auto it = node.value().begin(); it != node.value().end(); ++it) {
        if (std::none_of(known.all().begin(), known.all().end(), [&](const auto& p) { return p->Name() == it.key(); }))
            throw FormatError(memberPath(node.path(), it.key()), "not a built-in document property of the host");
    }
    return out;
}

std::vector<NameDocument> readNames(const JsonNode& node) {
    std::vector<NameDocument> out;
    NameScope scope("defined name");
    for (const JsonNode& item : node.items()) {
        JsonObject obj(item);
        NameDocument n;
        JsonNode name = obj.required("name");
        n.name = name.text();
        // The host's rule is tested before the name enters the scope, so a malformed name is
        // reported as such even when it is also a repeat.
        if (!host::validDefinedName(n.name)) name.fail("the host does not take " + vb::quoted(n.name) + " as a defined name");
        scope.add(name, n.name);
        n.refersTo = obj.required("refersTo").text(host::limits::kRefersTo.min, host::limits::kRefersTo.max);
        if (n.refersTo.front() != '=') obj.required("refersTo").fail("expected a formula beginning with \"=\"");
        n.visible = obj.required("visible").flag();
        obj.finish();
        out.push_back(std::move(n));
    }
    return out;
}

// Needs the sheets already in the document, as a module's kind is checked against their code
// names. The check runs one way only: a module must fit a sheet or the workbook, but a sheet
// without a module is accepted.
std::vector<ModuleDocument> readModules(const JsonNode& node, const WorkbookDocument& doc) {
    // These words must stay the same as those of moduleKindName in the writer, or saved workbooks
    // can no longer be read.
    static const EnumNames kinds = {{static_cast<int>(ModuleKind::Standard), "standard"},
                                    {static_cast<int>(ModuleKind::Document), "document"},
                                    {static_cast<int>(ModuleKind::Workbook), "workbook"}};
    std::vector<ModuleDocument> out;
    NameScope scope("module name");
    for (const JsonNode& item : node.items()) {
        JsonObject obj(item);
        ModuleDocument m;
        JsonNode name = obj.required("name");
        m.name = name.text();
        checkCodeName(name, m.name);
        scope.add(name, m.name);
        m.kind = static_cast<ModuleKind>(readEnum(obj.required("kind"), kinds));
        bool sheetModule = std::any_of(doc.sheets.begin(), doc.sheets.end(),
                                       [&](const SheetDocument& s) { return host::sameName(s.codeName, m.name); });
        bool workbookModule = host::sameName(macro::kThisWorkbook, m.name);
        if (m.kind == ModuleKind::Document && !sheetModule)
            name.fail("a document module is named after its sheet's code name, and no sheet has the code name " +
                      vb::quoted(m.name));
        if (m.kind == ModuleKind::Workbook && !workbookModule)
            name.fail(std::string("the workbook's own module is named \"") + macro::kThisWorkbook + "\"");
        // With a sheet whose code name is "Sheet1", a module "sheet1" passes as a document module
        // and is refused as a standard one.
        if (m.kind == ModuleKind::Standard && (sheetModule || workbookModule))
            name.fail("a standard module cannot take the code name of a sheet or of the workbook");
        // Each item is one line of code, so a break inside an item would make the stored count of
        // lines differ from the real one.
        for (const JsonNode& line : obj.required("lines").items()) {
            std::string text = line.text();
            // two byte searches: find_first_of would search the pair once a character
            if (text.find('\r') != std::string::npos || text.find('\n') != std::string::npos)
                line.fail("a line cannot hold a line break");
            m.lines.push_back(std::move(text));
        }
        obj.finish();
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace

WorkbookDocument parseWorkbookDocument(std::string_view text) {
    Json json = parseJson(text);
    JsonObject root(JsonNode(json, "$"));
    // Checked before anything else, so that another kind of file or another version is named as
    // that, and not reported as some missing member.
    JsonNode format = root.required("format");
    if (format.text() != formatName) format.fail(std::string("expected \"") + formatName + "\"");
    JsonNode version = root.required("version");
    if (version.integer(1, INT32_MAX) != WorkbookDocument::formatVersion)
        version.fail("unknown version " + version.value().dump() + " (this program reads version " +
                     std::to_string(WorkbookDocument::formatVersion) + ")");

    WorkbookDocument doc;
    JsonNode codeName = root.required("codeName");
    doc.codeName = codeName.text();
    checkCodeName(codeName, doc.codeName);
    doc.window = readTable(root.required("window"), windowMembers());
    doc.properties = readProperties(root.required("documentProperties"));
    doc.names = readNames(root.required("names"));

    JsonNode sheets = root.required("sheets");
    NameScope sheetNames("sheet name"), codeNames("code name");
    // The workbook's own code name goes in first, so a sheet that repeats it is refused, at the
    // sheet's place.
    codeNames.add(codeName, doc.codeName);
    for (const JsonNode& sheet : sheets.items()) doc.sheets.push_back(readSheet(sheet, sheetNames, codeNames));
    // Must precede the visibility check: none_of is true for an empty list, which would then be
    // reported as having no visible sheet.
    if (doc.sheets.empty()) sheets.fail("a workbook has at least one sheet");
    if (std::none_of(doc.sheets.begin(), doc.sheets.end(),
                     [](const SheetDocument& s) { return s.visible == host::SheetVisibility::Visible; }))
        sheets.fail("at least one sheet must be visible");

    JsonNode active = root.required("activeSheet");
    doc.activeSheet = active.text();
    // An exact comparison, unlike that of the name scopes: "sheet1" does not find a sheet named
    // "Sheet1".
    auto shown = std::find_if(doc.sheets.begin(), doc.sheets.end(),
                              [&](const SheetDocument& s) { return s.name == doc.activeSheet; });
    // The end test must come first, as the next line looks into the sheet that was found.
    if (shown == doc.sheets.end()) active.fail("no sheet is named " + vb::quoted(doc.activeSheet));
    if (shown->visible != host::SheetVisibility::Visible) active.fail("the active sheet must be visible");

    // Read after the sheets because readModules looks through their code names.
    doc.modules = readModules(root.required("macroModules"), doc);
    root.finish();
    return doc;
}

} // namespace store
