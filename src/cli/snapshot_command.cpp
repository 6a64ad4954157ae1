// `qxrvch snapshot [--settings F] WORKBOOK [SHEET] OUT.png`: opens a workbook document in a host
// of its own and draws its active sheet (or the one named) as it looks on the screen: the
// voucher picture, the fields with their texts and frames, the cells and gridlines.

#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "platform/host/application.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/print/sheet_snapshot.h"
#include "platform/store/settings.h"
#include "platform/store/store_error.h"
#include "platform/store/workbook_file.h"
#include "platform/vb/error.h"

namespace cli {

namespace {

bool endsWithPng(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".png";
}

} // namespace

int runSnapshot(const Args& args) {
    std::optional<std::string> settingsPath;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--settings") {
            if (i + 1 == args.size()) return usageError("snapshot", "--settings needs a file");
            settingsPath = args[++i];
        } else if (args[i].starts_with("-")) {
            return usageError("snapshot", "unknown option '" + args[i] + "'");
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() < 2 || positional.size() > 3)
        return usageError("snapshot", "a workbook document, optionally a sheet, and the PNG file to write are needed");
    const std::string& workbook = positional.front();
    const std::string& out = positional.back();
    if (!endsWithPng(out)) return usageError("snapshot", "the picture to write must be a .png file: '" + out + "'");

    try {
        host::Application app;
        // The host starts as `run` starts it, so the document opens under the same settings.
        if (settingsPath) {
            const store::Settings settings = store::readSettings(*settingsPath);
            app.setTrustVBProjectAccess(settings.trustMacroProjectAccess);
            if (!settings.caption.empty()) app.setCaption(settings.caption);
        }
        auto book = store::openWorkbook(app, workbook);
        std::shared_ptr<host::Worksheet> sheet;
        if (positional.size() == 3) {
            try {
                sheet = book->Sheets(vb::Variant(positional[1]));
            } catch (const vb::VbError&) {
                std::fprintf(stderr, "qxrvch snapshot: %s has no sheet named '%s'\n", workbook.c_str(),
                             positional[1].c_str());
                return 1;
            }
        } else {
            sheet = book->ActiveSheet();
        }
        if (!sheet) {
            std::fprintf(stderr, "qxrvch snapshot: %s has no active sheet\n", workbook.c_str());
            return 1;
        }
        const print::PixelSize size = print::snapshotSheet(*sheet, out);
        std::printf("snapshot: %s: sheet %s, %d x %d pixels\n", out.c_str(), sheet->Name().c_str(), size.width,
                    size.height);
        return 0;
    } catch (const store::StoreError& e) {
        std::fprintf(stderr, "qxrvch snapshot: %s\n", e.what());
        return 1;
    }
}

} // namespace cli
