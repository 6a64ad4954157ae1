#pragma once
// Everything one run of a script needs: the settings, a started host that trusts the macro
// project as the settings say, the voucher library loaded with those settings and registered,
// the macro layer's routing of control events and macros, the PDF printer for the settings'
// destination, the add-in's forms within the script's reach, and the scripted user at the
// keyboard while the script runs.

#include <filesystem>
#include <memory>
#include <optional>

#include "user/scripted_user.h"
#include "user/stage.h"

namespace core {
class Library;
}

namespace host {
class Application;
class ControlEvents;
class Printer;
} // namespace host

namespace store {
struct Settings;
}

namespace user {

struct Script;
class Transcript;

class Session {
public:
    /// The settings at `path`, or at the default place without one; made fresh when missing.
    static store::Settings loadSettings(const std::optional<std::filesystem::path>& path);

    explicit Session(store::Settings settings);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    host::Application& application() const { return *app_; }
    core::Library& library() const { return *library_; }
    /// What the script acts on; add form sets and workbook hooks here.
    Stage& stage() { return stage_; }

    /// Routes the controls' events on sheets (and tool-button macros) through `events` in place
    /// of the macro layer's router.
    void installControlEvents(std::unique_ptr<host::ControlEvents> events);
    /// Sends printed sheets to `printer` in place of the PDF printer.
    void installPrinter(std::unique_ptr<host::Printer> printer);

    /// Carries `script` out with a scripted user at the keyboard, writing to `transcript`, on a
    /// thread whose stack holds the deepest nesting the runtime allows. ScriptError or
    /// WorkFailure when it stops early; WorkFailure too when a print job failed, even where
    /// the program went on after showing the error.
    void run(const Script& script, Transcript& transcript, Strictness strictness);

private:
    std::unique_ptr<core::Library> library_;
    std::shared_ptr<host::Application> app_;
    Stage stage_;
    std::unique_ptr<host::ControlEvents> events_;
    class WatchedPrinter;
    std::unique_ptr<WatchedPrinter> printer_;
};

} // namespace user
