#pragma once
// Voucher sheet names as the directory and the workbook give them, and the rows of the
// common-information table that follow a sheet's name (column A of the parameter sheet).

#include <optional>
#include <string>

namespace host {
class Application;
class Worksheet;
}

namespace core {

/// What one name question asks, and how it answers a name that is taken.
struct NameQuestion {
    const char* prompt;
    const char* title;
    /// The title of the "name exists" message.
    const char* takenTitle;
};

/// Asks through the host's input box until the answer, trimmed and compared without letter
/// case, names no worksheet of the active workbook; the answer trimmed, or nullopt on Cancel.
/// An answer that is empty once trimmed is asked again without a message.
std::optional<std::string> askFreeSheetName(host::Application& app, const NameQuestion& question);

/// Gives `sheet` the name `name`. False, after telling the user under `title`, when the host
/// refuses it (too long, a character it does not allow): the caller then asks again.
bool applySheetName(host::Worksheet& sheet, const std::string& name, const char* title);

/// In the parameter sheet, every cell of column A from row 2 down to the last used one whose
/// text is `oldName` gets `newName` (row 2 is a heading that may name a sheet too).
void renameInfoRows(host::Application& app, const std::string& oldName, const std::string& newName);

/// Deletes the cells A to C of every row from the last used one up to row 3 whose column A
/// is `sheetName`, the cells below moving up; the rest of each row (column F) stays in place.
void deleteInfoRows(host::Application& app, const std::string& sheetName);

/// What the host stops doing while sheets are named or deleted.
enum class Quiet { Alerts, AlertsAndScreen };

/// Switches the host's alerts (and screen updating) off for its lifetime and on again at its
/// end, however it ends: a failing step must not leave the host silent.
class QuietHost {
public:
    QuietHost(host::Application& app, Quiet what);
    ~QuietHost();
    QuietHost(const QuietHost&) = delete;
    QuietHost& operator=(const QuietHost&) = delete;

private:
    host::Application& app_;
    Quiet what_;
};

} // namespace core
