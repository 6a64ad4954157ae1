#pragma once
// The sheet lock: the named arguments of `Protect` and the state a protected sheet keeps.
// The password itself is never kept; only a salted hash of it, so a saved workbook can be
// restored locked without anyone knowing the password.

#include <optional>
#include <string>

namespace host {

/// The named arguments of `Worksheet::Protect`, with the host's defaults.
struct ProtectOptions {
    std::optional<std::string> Password = std::nullopt;
    bool DrawingObjects = true;
    bool Contents = true;
    bool Scenarios = true;
    bool UserInterfaceOnly = false;
    bool AllowFormattingCells = false;
    bool AllowFormattingColumns = false;
    bool AllowFormattingRows = false;
    bool AllowInsertingColumns = false;
    bool AllowInsertingRows = false;
    bool AllowInsertingHyperlinks = false;
    bool AllowDeletingColumns = false;
    bool AllowDeletingRows = false;
    bool AllowSorting = false;
    bool AllowFiltering = false;
    bool AllowUsingPivotTables = false;
};

/// Everything a sheet's lock consists of; all false and empty on an unprotected sheet.
struct ProtectionState {
    bool Contents = false;
    bool DrawingObjects = false;
    bool Scenarios = false;
    bool UserInterfaceOnly = false;
    bool AllowFormattingCells = false;
    bool AllowFormattingColumns = false;
    bool AllowFormattingRows = false;
    bool AllowInsertingColumns = false;
    bool AllowInsertingRows = false;
    bool AllowInsertingHyperlinks = false;
    bool AllowDeletingColumns = false;
    bool AllowDeletingRows = false;
    bool AllowSorting = false;
    bool AllowFiltering = false;
    bool AllowUsingPivotTables = false;
    /// Hex of the random 16-byte salt and of the 32-byte hash; both empty without a password.
    std::string salt;
    std::string hash;

    bool isProtected() const { return Contents || DrawingObjects || Scenarios; }
    friend bool operator==(const ProtectionState&, const ProtectionState&) = default;
};

/// A fresh random salt, as hex.
std::string newPasswordSalt();
/// The hash of `password` under `salt` (both as the state keeps them, hex).
std::string passwordHash(const std::string& password, const std::string& salt);
/// Whether `password` opens a lock of this state (any text opens a lock without a password).
bool passwordMatches(const ProtectionState& state, const std::string& password);

} // namespace host
