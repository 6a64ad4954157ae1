// `qxrvch passwd`: stores a new administrator password (the one that opens the designer) as a
// salted slow hash in the settings file. The password is read from standard input, without
// echo when that is a terminal, and is never printed.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

#include <sodium.h>

#include "cli/commands.h"
#include "platform/store/settings.h"

namespace cli {

namespace {

// Turns the terminal's echo off for as long as it lives.
class NoEcho {
public:
    NoEcho() {
        if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~NoEcho() {
        if (active_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    termios saved_{};
    bool active_ = false;
};

// Wipes the text of a password when it goes out of scope.
class Secret {
public:
    ~Secret() { sodium_memzero(text.data(), text.size()); }
    std::string text;
};

std::optional<std::string> readLine() {
    std::string line;
    if (!std::getline(std::cin, line) && line.empty()) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> askOnTerminal(const char* prompt) {
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    std::optional<std::string> line;
    {
        NoEcho quiet;
        line = readLine();
    }
    std::fputs("\n", stderr);
    return line;
}

} // namespace

int runPasswd(const Args& args) {
    std::optional<std::string> settingsFile;
    store::AdminPasswords mode = store::AdminPasswords::Add;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--settings") {
            if (i + 1 >= args.size()) return usageError("passwd", "--settings needs a file");
            settingsFile = args[++i];
        } else if (args[i] == "--replace") {
            mode = store::AdminPasswords::ReplaceAll;
        } else {
            return usageError("passwd", "unexpected argument '" + args[i] + "'");
        }
    }
    std::filesystem::path path = settingsFile ? std::filesystem::path(*settingsFile) : store::defaultSettingsPath();
    store::Settings settings = store::loadOrCreateSettings(path);

    Secret password;
    bool terminal = ::isatty(STDIN_FILENO);
    std::optional<std::string> first =
        terminal ? askOnTerminal("new administrator password: ") : readLine();
    if (!first) {
        std::fprintf(stderr, "qxrvch passwd: no password on standard input\n");
        return 1;
    }
    password.text = std::move(*first);
    if (terminal) {
        Secret again;
        std::optional<std::string> second = askOnTerminal("the same again: ");
        if (second) again.text = std::move(*second);
        if (!second || again.text != password.text) {
            std::fprintf(stderr, "qxrvch passwd: the two entries differ; nothing was changed\n");
            return 1;
        }
    }

    store::PasswordRefusal refusal = store::addAdminPassword(settings, password.text, mode);
    if (refusal != store::PasswordRefusal::None) {
        std::fprintf(stderr, "qxrvch passwd: %s; nothing was changed\n", store::describe(refusal).c_str());
        return 1;
    }
    store::saveSettings(settings, path);
    std::printf("administrator password %s in %s (%zu accepted)\n",
                mode == store::AdminPasswords::Add ? "added" : "set as the only one", path.c_str(),
                settings.adminPasswordHashes.size());
    return 0;
}

} // namespace cli
