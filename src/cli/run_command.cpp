// `qxrvch run [--settings F] [--strict] [--transcript F] SCRIPT`: starts a host with the voucher
// library loaded and lets a script act as the person at the keyboard. A script that does not fit
// what the program shows stops with "SCRIPT:LINE: reason" and status 2; nothing is saved but
// what an earlier `save` line saved.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli/commands.h"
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

    std::ofstream file;
    if (run.transcript) {
        file.open(*run.transcript, std::ios::binary | std::ios::trunc);
        if (!file) {
            fail("qxrvch run", "cannot write the transcript " + *run.transcript);
            return 1;
        }
    }
    user::Transcript transcript(run.transcript ? static_cast<std::ostream&>(file) : std::cout);

    try {
        user::Session session(user::Session::loadSettings(run.settings));
        session.stage().hooks().newTemplate = [](host::Application& app) {
            voucher_template::buildStarterWorkbook(app);
        };
        session.run(script, transcript, run.strictness);
    } catch (const user::ScriptError& e) {
        fail(run.script + ":" + std::to_string(e.line()), e.reason());
        return 2;
    } catch (const user::WorkFailure& e) {
        fail(run.script + ":" + std::to_string(e.line()), e.reason());
        return 1;
    } catch (const store::StoreError& e) {
        fail("qxrvch run", e.what());
        return 1;
    }
    return 0;
}

} // namespace cli
