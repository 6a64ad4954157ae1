// `qxrvch run [--settings F] [--strict] [--transcript F] SCRIPT`: starts a host with the voucher
// library loaded and lets a script act as the person at the keyboard. A script that does not fit
// what the program shows stops with "SCRIPT:LINE: reason" and status 2; nothing is saved but
// what an earlier `save` line saved.

#include <cstdio>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_error.h"
#include "platform/store/settings.h"
#include "platform/store/store_error.h"
#include "template/starter_workbook.h"
#include "user/script.h"
#include "user/script_error.h"
#include "user/session.h"
#include "user/transcript.h"

namespace cli {

namespace {

struct RunArgs {
    std::optional<std::string> settings;
    std::optional<std::string> transcript;
    user::Strictness strictness = user::Strictness::AcknowledgeOkOnly;
    std::string script;
};

void fail(const std::string& where, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), reason.c_str());
}

} // namespace

int runRun(const Args& args) {
    RunArgs run;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--strict") {
            run.strictness = user::Strictness::AnswerEveryBox;
        } else if (a == "--settings" || a == "--transcript") {
            if (i + 1 == args.size()) return usageError("run", a + " needs a file");
            (a == "--settings" ? run.settings : run.transcript) = args[++i];
        } else if (a.starts_with("-") && a != "-") {
            return usageError("run", "unknown option '" + a + "'");
        } else if (!run.script.empty()) {
            return usageError("run", "one script at a time");
        } else {
            run.script = a;
        }
    }
    if (run.script.empty()) return usageError("run", "a script is needed");

    user::Script script;
    try {
        script = user::readScript(run.script);
    } catch (const user::ScriptError& e) {
        fail(run.script + ":" + std::to_string(e.line()), e.reason());
        return 2;
    } catch (const std::runtime_error& e) {
        fail("qxrvch run", e.what());
        return 1;
    }

    std::optional<files::AtomicFile> file;
    if (run.transcript) {
        try {
            file.emplace(*run.transcript, files::FileAccess::Shared);
        } catch (const files::FileError& e) {
            fail("qxrvch run", std::string("cannot write the transcript: ") + e.what());
            return 1;
        }
    }
    user::Transcript transcript = file ? user::Transcript(*file) : user::Transcript(std::cout);

    int status = 0;
    try {
        user::Session session(user::Session::loadSettings(run.settings));
        session.stage().hooks().newTemplate = [](host::Application& app) {
            voucher_template::buildStarterWorkbook(app);
        };
        session.run(script, transcript, run.strictness);
    } catch (const user::ScriptError& e) {
        fail(run.script + ":" + std::to_string(e.line()), e.reason());
        status = 2;
    } catch (const user::WorkFailure& e) {
        fail(run.script + ":" + std::to_string(e.line()), e.reason());
        status = 1;
    } catch (const store::StoreError& e) {
        fail("qxrvch run", e.what());
        status = 1;
    }
    // The record of the run is kept however the run ended, unless it could not be written whole.
    if (transcript.failed()) {
        if (status == 0) fail("qxrvch run", transcript.failure());
        return status == 2 ? 2 : 1;
    }
    if (file) {
        try {
            file->commit();
        } catch (const files::FileError& e) {
            fail("qxrvch run", std::string("the transcript is lost: ") + e.what());
            return status == 2 ? 2 : 1;
        }
    }
    return status;
}

} // namespace cli
