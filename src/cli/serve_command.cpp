// `qxrvch serve [--settings F] [--port N] [--no-browser] [--transcript F] (WORKBOOK | --new-template)`:
// starts the host and the add-in as `run` does, opens the workbook (running its Workbook_Open)
// and lets a person use the host's window in a browser. Prints one line with the address to
// open, opens it with xdg-open unless told not to, and ends when the page quits or on Ctrl+C
// (unsaved changes are asked about in the page first; a second Ctrl+C ends without asking).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "cli/commands.h"
#include "platform/files/atomic_file.h"
#include "platform/store/settings.h"
#include "platform/store/store_error.h"
#include "platform/store/workbook_file.h"
#include "platform/vb/native_stack.h"
#include "screen/screen_session.h"
#include "screen/web_server.h"
#include "template/starter_workbook.h"
#include "user/session.h"
#include "user/stage.h"
#include "user/transcript.h"

namespace cli {

namespace {

struct ServeArgs {
    std::optional<std::string> settings;
    std::optional<std::string> transcript;
    int port = 0;
    bool browser = true;
    bool newTemplate = false;
    std::string workbook;
};

int fail(const std::string& reason) {
    std::fprintf(stderr, "qxrvch serve: %s\n", reason.c_str());
    return 1;
}

std::optional<int> portOf(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int port = std::stoi(text);
    if (port > 65535) return std::nullopt;
    return port;
}

/// Opens the address in the person's browser, when the desktop has a way to: xdg-open in a
/// session of its own, with the signals the server keeps for itself unblocked and its output
/// away from the address line.
void openBrowser(const std::string& address) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    std::string program = "xdg-open", target = address;
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", &files, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // No xdg-open: the person opens the printed address.
    if (failed) return;
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

/// Turns Ctrl+C (and a polite kill) into the page's quit: the first asks about unsaved changes
/// through the page, the next ends the session at once. The threads that do it outlive the
/// session only as far as a signal may come late: they reach the session through a shared
/// state that the watch takes away before the session goes.
class SignalWatch {
public:
    SignalWatch(screen::ScreenSession& session, sigset_t signals) : state_(std::make_shared<State>()) {
        state_->session = &session;
        std::thread([state = state_, signals] {
            int count = 0;
            while (true) {
                int signal = 0;
                if (sigwait(&signals, &signal) != 0) continue;
                if (++count == 1) {
                    std::fprintf(stderr, "qxrvch serve: ending (press Ctrl+C again to end without saving)\n");
                    std::thread([state] {
                        state->with([](screen::ScreenSession& session) {
                            auto reply = session.mailbox().submit([&session] { return session.quit(); });
                            // A modal form or a dialog still waits: the person finishes it in the page.
                            if (reply && reply->outcome.status != 200)
                                std::fprintf(stderr, "qxrvch serve: not ending yet: %s\n", reply->outcome.message.c_str());
                        });
                    }).detach();
                } else {
                    state->with([](screen::ScreenSession& session) { session.mailbox().close(); });
                }
            }
        }).detach();
    }
    /// Lets the session go: whatever a signal started is finished first.
    ~SignalWatch() {
        std::unique_lock lock(state_->mutex);
        // A quit still waiting for the host is let go.
        if (state_->session) state_->session->mailbox().close();
        state_->session = nullptr;
        state_->idle.wait(lock, [this] { return state_->users == 0; });
    }
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable idle;
        screen::ScreenSession* session = nullptr;
        int users = 0;

        /// Runs `f` on the session while it is there.
        void with(const std::function<void(screen::ScreenSession&)>& f) {
            screen::ScreenSession* s = nullptr;
            {
                std::lock_guard lock(mutex);
                if (!session) return;
                s = session;
                ++users;
            }
            f(*s);
            std::lock_guard lock(mutex);
            --users;
            idle.notify_all();
        }
    };
    std::shared_ptr<State> state_;
};

} // namespace

int runServe(const Args& args) {
    ServeArgs serve;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--no-browser") {
            serve.browser = false;
        } else if (a == "--new-template") {
            serve.newTemplate = true;
        } else if (a == "--settings" || a == "--transcript" || a == "--port") {
            if (i + 1 == args.size()) return usageError("serve", a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--port") {
                auto port = portOf(value);
                if (!port) return usageError("serve", "the port must be a number from 0 to 65535: '" + value + "'");
                serve.port = *port;
            } else {
                (a == "--settings" ? serve.settings : serve.transcript) = value;
            }
        } else if (a.starts_with("-")) {
            return usageError("serve", "unknown option '" + a + "'");
        } else if (!serve.workbook.empty()) {
            return usageError("serve", "one workbook at a time");
        } else {
            serve.workbook = a;
        }
    }
    if (serve.newTemplate == !serve.workbook.empty())
        return usageError("serve", "a workbook document or --new-template is needed (one of them)");

    try {
        // A faulty document is reported here, before anything listens.
        if (!serve.newTemplate) store::readWorkbookDocument(serve.workbook);

        // The transcript file takes the previous one's place when the session ends, as `run`'s does.
        std::optional<files::AtomicFile> file;
        if (serve.transcript) file.emplace(*serve.transcript, files::FileAccess::Shared);
        // Without a file the transcript follows the address line on standard output, as `run`
        // writes it there.
        user::Transcript transcript = file ? user::Transcript(*file) : user::Transcript(std::cout);

        // Signals are taken by one thread of their own; every thread made from here on
        // inherits the mask.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        user::Session session(user::Session::loadSettings(serve.settings));
        session.stage().hooks().newTemplate = [](host::Application& app) { voucher_template::buildStarterWorkbook(app); };
        screen::ScreenSession screenSession(session, transcript, std::filesystem::current_path());
        screen::WebServer server(screenSession, serve.port);
        server.start();
        std::printf("QXRVCH serving at %s\n", server.address().c_str());
        std::fflush(stdout);
        if (serve.browser) openBrowser(server.address());
        SignalWatch signalWatch(screenSession, signals);

        // The add-in's thread, with a stack for the deepest nesting the runtime allows.
        vb::runWithStack(vb::kSessionStackBytes, [&] {
            screenSession.run([&](user::Stage& stage) {
                if (serve.newTemplate) stage.newTemplate();
                else stage.openWorkbook(serve.workbook);
            });
        });
        // A quit a signal asked for and still waiting on the mailbox is let go here.
        screenSession.mailbox().close();
        server.stop();
        if (transcript.failed()) return fail(transcript.failure());
        if (file) file->commit();
        return 0;
    } catch (const store::StoreError& e) {
        return fail(e.what());
    } catch (const std::runtime_error& e) {
        return fail(e.what());
    }
}

} // namespace cli
