/*
 * Turns the settings into JSON text and back, and guards the file that holds them. Loading goes
 * from the ownership check through a size-limited read to the parser, which stops at the first
 * fault; saving builds the whole text and writes it atomically. One table of plain texts drives
 * both the parser and the text builder, so their keys cannot drift apart. When the file is
 * missing, fresh values with newly drawn secrets are written and returned.
 */
#include "platform/store/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/atomic_file.h"
#include "platform/files/read_file.h"
#include "platform/files/size_limits.h"
#include "platform/store/json_reader.h"
#include "platform/store/store_error.h"

namespace store {

namespace {

constexpr const char* formatName = "qxrvch-settings";
constexpr std::size_t sheetPasswordLength = 15;
constexpr std::size_t successMarkerLength = 4;
// The password form's hidden label shows "null" until it is given the marker, so a marker of
// "null" would let a form that unloaded itself pass as a success.
constexpr std::string_view labelDesignCaption = "null";

// The settings that are plain texts. A secret's faults never quote it, nor even its length.
struct TextSetting {
    const char* key;
    std::string Settings::*member;
    std::size_t minLength;
    std::size_t maxLength;
    bool secret;
};

const TextSetting textSettings[] = {
    {"caption", &Settings::caption, 0, 255, false},
    {"author", &Settings::author, 0, 255, false},
    {"successMarker", &Settings::successMarker, successMarkerLength, successMarkerLength, true},
    {"sheetPassword", &Settings::sheetPassword, 1, 255, true},
};

// Counts the characters of a UTF-8 text by skipping continuation bytes (10xxxxxx): a Chinese
// character of three bytes adds 1, not 3. It does not check that the text is valid UTF-8.
std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string readText(const JsonNode& node, const TextSetting& setting) {
    if (!setting.secret) return node.text(setting.minLength, setting.maxLength);
    // A secret is measured here so that the message names the limits alone: "a text of 4
    // characters" for the marker, "a text of 1 to 255 characters" for the sheet password.
    std::string wanted = setting.minLength == setting.maxLength
                             ? "a text of " + std::to_string(setting.minLength) + " characters"
                             : "a text of " + std::to_string(setting.minLength) + " to " +
                                   std::to_string(setting.maxLength) + " characters";
    if (!node.value().is_string()) node.expected(wanted);
    std::string s = node.value().get<std::string>();
    std::size_t n = codePoints(s);
    if (n < setting.minLength || n > setting.maxLength) node.fail("expected " + wanted);
    return s;
}

bool allLowercase(std::string_view s) {
    for (char c : s) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

void checkSuccessMarker(const JsonNode& node, const std::string& marker) {
    // readText has already held the length to four, which matters because allLowercase accepts an
    // empty text.
    if (!allLowercase(marker) || marker == labelDesignCaption)
        node.fail("expected four lowercase letters other than the password form's own placeholder");
}

PrintDestination readPrint(const JsonNode& node) {
    JsonObject obj(node);
    bool folder = obj.has("folder"), queue = obj.has("queue");
    // Equal flags mean that both keys are there or neither is, and both cases are refused. Past
    // this line `folder` alone tells which key to read.
    if (folder == queue) node.fail("expected exactly one of \"folder\" and \"queue\"");
    PrintDestination d;
    d.kind = folder ? PrintDestination::Kind::Folder : PrintDestination::Kind::Queue;
    d.target = obj.required(folder ? "folder" : "queue").text(1, 4096);
    obj.finish();
    return d;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // An unset or empty HOME falls back to the user database. A later getpwuid call may overwrite
    // what this one returns, so the folder is copied out at once.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    throw StoreError("cannot find the home folder: HOME is not set");
}

// XDG base folders: the variable when it holds an absolute path, else the fallback below home.
std::filesystem::path xdgFolder(const char* variable, const char* fallback) {
    // An empty or relative value is ignored: XDG_CONFIG_HOME set to "conf" gives ~/.config, while
    // "/srv/conf" gives /srv/conf.
    if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
    return std::filesystem::path(homeFolder()) / fallback;
}

// Settings decide where printouts go and which passwords open the designer: a file that
// someone else may change is not the user's to trust.
void checkOwnership(const std::filesystem::path& path) {
    struct stat st {};
    // stat follows symbolic links, so the owner and mode judged are those of the target, not of
    // the link.
    if (::stat(path.c_str(), &st) != 0) return;  // reading it says what is wrong
    if (st.st_uid != ::geteuid())
        throw StoreError("refusing the settings " + path.string() + ": it belongs to another user (uid " +
                         std::to_string(st.st_uid) + "); settings must be your own file");
    // Either bit is enough to refuse: 0664 carries the group's write bit and fails, 0600 passes.
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        throw StoreError("refusing the settings " + path.string() + ": others may write it (mode " + mode +
                         "); make it writable by you alone (chmod 600)");
    }
}

} // namespace

bool Settings::verifyAdminPassword(std::string_view text) const {
    // Each hash has its own salt, so the text cannot be hashed once and looked up; it is tried
    // against the hashes in turn. A refusal therefore takes longer as the list grows, and an empty
    // list accepts nothing.
    for (const std::string& hash : adminPasswordHashes) {
        if (passwordMatches(hash, text)) return true;
    }
    return false;
}

PasswordRefusal addAdminPassword(Settings& settings, std::string_view text, AdminPasswords mode, HashCost cost) {
    // The cheap checks come before the slow hashing. Length is counted in characters, so ten
    // Chinese characters pass although they take 30 bytes.
    if (text.empty()) return PasswordRefusal::Empty;
    if (text.find_first_of("\r\n") != std::string_view::npos) return PasswordRefusal::LineBreak;
    if (codePoints(text) > maxAdminPasswordLength) return PasswordRefusal::TooLong;
    // ReplaceAll skips this test because the old list goes anyway, so a password already in use
    // may be set again as the sole one.
    if (mode == AdminPasswords::Add && settings.verifyAdminPassword(text)) return PasswordRefusal::AlreadyAccepted;
    // Hashing can throw, so it comes before the list is cleared: on failure the accepted passwords
    // stay as they were.
    std::string hash = hashPassword(text, cost);
    if (mode == AdminPasswords::ReplaceAll) settings.adminPasswordHashes.clear();
    settings.adminPasswordHashes.push_back(std::move(hash));
    return PasswordRefusal::None;
}

std::string describe(PasswordRefusal refusal) {
    switch (refusal) {
    case PasswordRefusal::None: return "stored";
    case PasswordRefusal::Empty: return "an empty password is not accepted";
    case PasswordRefusal::TooLong:
        return "the password is longer than " + std::to_string(maxAdminPasswordLength) +
               " characters, more than the password form lets anyone type";
    case PasswordRefusal::LineBreak: return "a password cannot hold a line break";
    case PasswordRefusal::AlreadyAccepted: return "that password is already accepted";
    }
    // Reached by a value without a case above; a new enumerator needs its own words there.
    return "refused";
}

Settings freshSettings() {
    Settings s;
    s.caption = "澜坤银行对公客户填单软件";
    s.author = "澜坤银行对公业务部";
    s.sheetPassword = randomLowercase(sheetPasswordLength);
    // Draws again on "null", the one text of four lowercase letters that checkSuccessMarker
    // refuses, so that a fresh file reads back.
    do {
        s.successMarker = randomLowercase(successMarkerLength);
    } while (s.successMarker == labelDesignCaption);
    // The folder is worked out now and stored as text, so a later change of XDG_DATA_HOME or HOME
    // does not move the printouts of existing settings.
    s.print = {PrintDestination::Kind::Folder, defaultPrintFolder().string()};
    s.trustMacroProjectAccess = false;
    return s;
}

Settings parseSettings(std::string_view text) {
    Json doc = parseJson(text);
    JsonObject root(JsonNode(doc, "$"));
    // Format and version are checked before the other keys, so a file of another kind or version
    // is reported as such and not as one with a missing or wrong setting.
    JsonNode format = root.required("format");
    if (format.text() != formatName) format.fail(std::string("expected \"") + formatName + "\"");
    JsonNode version = root.required("version");
    if (version.integer(1, INT32_MAX) != Settings::formatVersion)
        version.fail("unknown version " + version.value().dump() + " (this program reads version " +
                     std::to_string(Settings::formatVersion) + ")");

    Settings s;
    for (const TextSetting& t : textSettings) {
        JsonNode node = root.required(t.key);
        s.*t.member = readText(node, t);
        if (t.member == &Settings::successMarker) checkSuccessMarker(node, s.successMarker);
    }
    for (const JsonNode& item : root.required("adminPasswordHashes").items()) {
        if (!item.value().is_string()) item.expected("a password hash");
        std::string hash = item.value().get<std::string>();
        // Only length, prefix and characters are looked at, which needs no password and no slow
        // hashing.
        if (!looksLikePasswordHash(hash)) item.fail("expected a password hash as \"qxrvch passwd\" writes it");
        s.adminPasswordHashes.push_back(std::move(hash));
    }
    s.print = readPrint(root.required("print"));
    s.trustMacroProjectAccess = root.required("trustMacroProjectAccess").flag();
    root.finish();
    return s;
}

std::string settingsText(const Settings& s) {
    Json doc;
    doc["format"] = formatName;
    doc["version"] = Settings::formatVersion;
    for (const TextSetting& t : textSettings) doc[t.key] = s.*t.member;
    // Set even without hashes, because parseSettings requires the key: an empty list is written as
    // [].
    doc["adminPasswordHashes"] = Json::array();
    for (const std::string& h : s.adminPasswordHashes) doc["adminPasswordHashes"].push_back(h);
    doc["print"] = Json::object();
    doc["print"][s.print.kind == PrintDestination::Kind::Folder ? "folder" : "queue"] = s.print.target;
    doc["trustMacroProjectAccess"] = s.trustMacroProjectAccess;
    return doc.dump(2) + "\n";
}

Settings readSettings(const std::filesystem::path& path) {
    checkOwnership(path);
    std::string text = files::readWholeFile(path, files::kMaxSettingsBytes, "a settings file");
    try {
        return parseSettings(text);
    } catch (const FormatError& e) {
        // The parser knows only the place within the text, so the file's path is added here.
        throw FormatError(path.string(), e);
    }
}

void saveSettings(const Settings& settings, const std::filesystem::path& path) {
    files::writeFileAtomically(path, settingsText(settings), files::FileAccess::OwnerOnly);
}

Settings loadOrCreateSettings(const std::filesystem::path& path) {
    // Only a missing file leads to creation. On another error, such as a folder that may not be
    // searched, readSettings runs and reports it. errno is read straight after access, before
    // another call can change it.
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) {
        // Folders on the way to the settings file are made private too: they tell what is installed.
        files::makeFolders(path.parent_path(), 0700);
        Settings fresh = freshSettings();
        // Two processes may both find the file missing; the one that loses keeps the winner's.
        if (files::writeFileAtomically(path, settingsText(fresh), files::FileAccess::OwnerOnly, files::ExistingFile::Keep))
            return fresh;
    }
    // Also reached when another process made the file in the meantime; the values drawn above are
    // then dropped, so both processes use the same secrets.
    return readSettings(path);
}

std::filesystem::path defaultSettingsPath() { return xdgFolder("XDG_CONFIG_HOME", ".config") / "qxrvch" / "settings.json"; }

std::filesystem::path defaultPrintFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "qxrvch" / "printouts";
}

} // namespace store
