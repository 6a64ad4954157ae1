#pragma once
// The system's settings: one JSON file, readable by its owner only, made with fresh values
// the first time it is asked for. It holds the texts the host shows (window caption, the
// workbook's author), the administrator passwords as salted slow hashes, the sheet password
// and the designer's success marker (both drawn at random when the file is made, never built
// in), where printouts go, and whether the host trusts access to the macro project.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/secrets.h"

namespace store {

/// Where printouts go: PDF files in a folder, or a print queue of the system.
struct PrintDestination {
    enum class Kind { Folder, Queue };
    Kind kind = Kind::Folder;
    std::string target;  ///< the folder (relative paths count from the working directory) or the queue's name

    friend bool operator==(const PrintDestination&, const PrintDestination&) = default;
};

struct Settings {
    /// The version of the settings format this program reads and writes.
    static constexpr int formatVersion = 1;

    std::string caption;                          ///< the host window's caption
    std::string author;                           ///< the workbook's built-in "Author" property
    std::vector<std::string> adminPasswordHashes; ///< each accepted administrator password, hashed
    std::string successMarker;                    ///< what the password form hands back on success
    std::string sheetPassword;                    ///< protects and unprotects every worksheet
    PrintDestination print;
    bool trustMacroProjectAccess = false;         ///< the host's "trust access to the macro project" switch

    /// Whether `text` is one of the accepted administrator passwords (exact, case-sensitive).
    bool verifyAdminPassword(std::string_view text) const;

    friend bool operator==(const Settings&, const Settings&) = default;
};

/// Whether `addAdminPassword` keeps the passwords accepted so far.
enum class AdminPasswords { Add, ReplaceAll };

/// Why `addAdminPassword` refused a password (None when it was stored).
enum class PasswordRefusal { None, Empty, TooLong, LineBreak, AlreadyAccepted };

/// The longest administrator password: the password form's box takes no more characters.
inline constexpr std::size_t maxAdminPasswordLength = 10;

/// Hashes `text` into the accepted administrator passwords; nothing changes when refused.
PasswordRefusal addAdminPassword(Settings& settings, std::string_view text, AdminPasswords mode,
                                 HashCost cost = HashCost::Interactive);

/// The words for a refusal, fit for a person; never quotes the password.
std::string describe(PasswordRefusal refusal);

/// Settings as a new file gets them: the shipped texts, no administrator password yet, a
/// random 15-letter sheet password and a random success marker.
Settings freshSettings();

/// The settings in a JSON text; FormatError with the place of the first fault.
Settings parseSettings(std::string_view text);
/// The JSON text of `settings`, as saved.
std::string settingsText(const Settings& settings);

/// Reads the settings file at `path`; StoreError when unreadable, FormatError when wrong.
Settings readSettings(const std::filesystem::path& path);
/// Saves `settings` to `path` atomically, readable by its owner only.
void saveSettings(const Settings& settings, const std::filesystem::path& path);
/// Reads `path`, or makes it with fresh settings (and its folder) when it does not exist.
Settings loadOrCreateSettings(const std::filesystem::path& path);

/// `$XDG_CONFIG_HOME/qxrvch/settings.json`, or `~/.config/qxrvch/settings.json`.
std::filesystem::path defaultSettingsPath();
/// `$XDG_DATA_HOME/qxrvch/printouts`, or `~/.local/share/qxrvch/printouts`.
std::filesystem::path defaultPrintFolder();

} // namespace store
