// A whole session: the script from outside acts as the person at the keyboard on the demo voucher
// workbook (or the starter template), with the voucher library loaded, an administrator
// password known to the seeds ("demo2026"), access to the macro project allowed and printouts
// going to PDF files. A run ends normally, or stops with the errors `qxrvch run` reports: a
// line that does not fit (ScriptError), work that failed (WorkFailure), or a file the store could
// not read or write (StoreError). Anything else would bring the command down.
//
// Each run starts in a fresh folder of its own holding only "voucher.json"; inputs with a "/" or
// ".." are passed over, so no path the fuzzer writes reaches outside that folder.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "platform/store/secrets.h"
#include "platform/store/settings.h"
#include "platform/store/store_error.h"
#include "template/starter_workbook.h"
#include "user/script.h"
#include "user/script_error.h"
#include "user/session.h"
#include "user/transcript.h"

namespace {

namespace fs = std::filesystem;

struct Ground {
    fs::path folder;
    std::string voucher;
    store::Settings settings;
};

Ground& ground() {
    static Ground g;
    return g;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) qxfuzz::fault("the demo voucher workbook can be read", path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Empties the run folder but for a fresh copy of the demo voucher.
void freshFolder() {
    Ground& g = ground();
    for (const auto& entry : fs::directory_iterator(g.folder)) fs::remove_all(entry.path());
    std::ofstream(g.folder / "voucher.json", std::ios::binary) << g.voucher;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Ground& g = ground();
    g.voucher = readFile(fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json");
    std::string folder = (fs::temp_directory_path() / "qxrvch-fuzz-session-XXXXXX").string();
    if (!::mkdtemp(folder.data())) qxfuzz::fault("a run folder can be made", folder);
    g.folder = folder;
    fs::current_path(g.folder);
    g.settings = store::freshSettings();
    g.settings.adminPasswordHashes = {store::hashPassword("demo2026", store::HashCost::Minimum)};
    g.settings.trustMacroProjectAccess = true;
    g.settings.print = {store::PrintDestination::Kind::Folder, "printouts"};
    std::atexit([] { std::error_code ignored; fs::remove_all(ground().folder, ignored); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = qxfuzz::asText(data, size);
    if (text.find('/') != text.npos || text.find("..") != text.npos) return -1;
    user::Script script;
    try {
        script = user::parseScript(text, "fuzz.txt");
    } catch (const user::ScriptError&) {
        return 0;
    }
    freshFolder();
    std::ostringstream out;
    user::Transcript transcript(out);
    try {
        user::Session session(ground().settings);
        session.stage().hooks().newTemplate = [](host::Application& app) {
            voucher_template::buildStarterWorkbook(app);
        };
        session.run(script, transcript, user::Strictness::AcknowledgeOkOnly);
    } catch (const user::ScriptError&) {
    } catch (const user::WorkFailure&) {
    } catch (const store::StoreError&) {
    }
    return 0;
}
