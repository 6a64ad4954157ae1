/*
 * Builds workbook documents of a chosen size in memory and opens them in a session that needs no
 * user. Each builder parses the demo voucher file afresh, or takes a document by value, and grows
 * its sheets, shapes or cells together with the macro modules that belong to them. A benchmark
 * then writes the result into a ScratchFolder, hands that path to OpenSession and asks it for the
 * field to work on. The folder has to outlive the session's use of it, because the printouts go
 * into it as well.
 */
#include "sized_workbooks.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "designer/event_code.h"
#include "platform/host/address.h"
#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/store/settings.h"
#include "user/session.h"
#include "user/stage.h"

namespace qxbench {

namespace {

const std::filesystem::path kVoucher = std::filesystem::path(QX_SOURCE_DIR) / "examples" / "voucher.json";

store::Json demoDocument() {
    std::ifstream in(kVoucher, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return store::parseJson(text);
}

// The reference points into the document's sheet array, so it must not be used after a sheet is
// added. Callers that add sheets take a copy of the result instead.
store::Json& sheetNamed(store::Json& document, const std::string& name) {
    for (auto& s : document["sheets"])
        if (s["name"] == name) return s;
    throw std::logic_error("the demo workbook has no sheet " + name);
}

store::Json& moduleNamed(store::Json& document, const std::string& name) {
    for (auto& m : document["macroModules"])
        if (m["name"] == name) return m;
    throw std::logic_error("the demo workbook has no module " + name);
}

/// "付款人全称_fkrmc_1" as the `copy`-th of its kind: "付款人全称7_fkrmc_1" (the first keeps its name).
std::string renamed(const std::string& name, int copy) {
    if (copy == 0) return name;
    // From the second copy on the name must hold a "_": without one, the last substr would start
    // past the end and throw out_of_range.
    const size_t bar = name.find('_');
    return name.substr(0, bar) + std::to_string(copy) + name.substr(bar);
}

} // namespace

store::Json voucherSheets(int sheets) {
    store::Json document = demoDocument();
    // Copied, not referenced: push_back in the loop may move the array's elements, and each new
    // sheet starts from the unchanged original.
    const store::Json sheet = sheetNamed(document, kVoucherSheet);
    const store::Json module = moduleNamed(document, sheet["codeName"].get<std::string>());
    auto& modules = document["macroModules"];
    // The demo's own sheet counts as the first, so 1 returns the demo as it is, and 3 adds the
    // sheets numbered 2 and 3 with the code names Voucher2 and Voucher3.
    for (int i = 2; i <= sheets; ++i) {
        store::Json copy = sheet;
        copy["name"] = std::string(kVoucherSheet) + std::to_string(i);
        copy["codeName"] = "Voucher" + std::to_string(i);
        document["sheets"].push_back(copy);
        store::Json code = module;
        // A sheet finds its module by this name, so it has to equal the copied sheet's code name.
        code["name"] = copy["codeName"];
        // Document modules stand before the standard module, as the host keeps them.
        modules.insert(modules.end() - 1, code);
    }
    return document;
}

store::Json voucherFields(int fields) {
    store::Json document = demoDocument();
    store::Json& sheet = sheetNamed(document, kVoucherSheet);
    store::Json picture, demo = store::Json::array(), tools = store::Json::array();
    // Sorted into three groups so that the sheet can be put together again as picture, fields,
    // tools, however many fields lie between.
    for (const auto& shape : sheet["shapes"]) {
        if (shape["type"] == "picture") picture = shape;
        else if (shape.contains("field")) demo.push_back(shape);
        else tools.push_back(shape);
    }
    store::Json shapes = store::Json::array({picture});
    std::vector<std::string> lines;
    for (int i = 0; i < fields; ++i) {
        store::Json field = demo[i % demo.size()];
        // With 24 demo fields, i = 23 is the last one under its own name, i = 24 the first one as
        // copy 1, and i = 50 the third one as copy 2.
        const std::string name = renamed(field["name"].get<std::string>(), i / static_cast<int>(demo.size()));
        field["name"] = name;
        shapes.push_back(field);
        // Generated from the new name, so that the event procedures belong to the renamed field
        // and not to the demo's.
        for (const std::string& line : designer::EventLines(name)) lines.push_back(line);
    }
    for (const auto& t : tools) shapes.push_back(t);
    sheet["shapes"] = shapes;
    // One above the number of shapes: a picture, 200 fields and 5 tools would give 207.
    sheet["nextShapeId"] = static_cast<int>(shapes.size()) + 1;
    // Replaces the module's whole text; what the demo's module held before is gone.
    moduleNamed(document, sheet["codeName"].get<std::string>())["lines"] = lines;
    return document;
}

store::Json withCells(store::Json document, int cells) {
    // The new sheet keeps the other properties of the company sheet; only its names and cells are
    // replaced.
    store::Json sheet = sheetNamed(document, "单位基本信息");
    sheet["name"] = "明细";
    sheet["codeName"] = "Detail";
    store::Json grid = store::Json::object();
    constexpr int kColumns = 10;
    for (int i = 0; i < cells; ++i) {
        // Filled row by row, ten to a row and counted from 1: i = 9 falls in column 10 of row 1, i
        // = 10 in column 1 of row 2.
        const std::string address = host::columnLetters(i % kColumns + 1) + std::to_string(i / kColumns + 1);
        grid[address] = store::Json{{"value", "账户" + std::to_string(i)}};
    }
    sheet["cells"] = grid;
    document["sheets"].push_back(sheet);
    auto& modules = document["macroModules"];
    modules.insert(modules.end() - 1, store::Json{{"name", "Detail"}, {"kind", "document"}, {"lines", store::Json::array()}});
    return document;
}

ScratchFolder::ScratchFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("qx-bench-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code reports failure instead of throwing, and an exception
    // leaving a destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::write(const store::Json& document, const std::string& name) const {
    const std::filesystem::path file = path_ / name;
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before a caller opens the returned path.
    std::ofstream(file, std::ios::binary) << document.dump(1);
    return file;
}

// The members are built in the order nobody_, scope_, session_ and destroyed in reverse, so the
// session opens and closes while the scope and its user still exist.
OpenSession::OpenSession(const std::filesystem::path& path, const std::filesystem::path& printFolder)
    : scope_(nobody_) {
    store::Settings settings = store::freshSettings();
    settings.print = {store::PrintDestination::Kind::Folder, printFolder.string()};
    session_ = std::make_unique<user::Session>(settings);
    session_->stage().openWorkbook(path.string());
}

// Defined here because the header only declares user::Session, and unique_ptr needs the complete
// type to delete it.
OpenSession::~OpenSession() = default;

host::Field& OpenSession::field(const std::string& sheet, const std::string& name) {
    auto book = session_->application().ActiveWorkbook();
    auto s = book->Sheets(vb::Variant(sheet));
    s->Activate();
    return *s->OLEObjects().Item(name)->field();
}

} // namespace qxbench
