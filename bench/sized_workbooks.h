#pragma once
// Workbooks built to size for the benchmarks, from the demo voucher workbook: its voucher sheet
// (a picture, 24 fields with their event code, the tool buttons) copied onto many sheets, or
// with many fields on the one sheet, so that costs can be read against the workbook's size.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/json_reader.h"
#include "platform/vb/user.h"

namespace core {
class Library;
}
namespace host {
class Field;
class Worksheet;
} // namespace host
namespace user {
class Session;
}

namespace qxbench {

/// The name of the demo workbook's voucher sheet, the first of the copies.
inline constexpr const char* kVoucherSheet = "电汇凭证";

/// The demo workbook with `sheets` voucher sheets of 24 fields and a picture each.
store::Json voucherSheets(int sheets);
/// The demo workbook whose voucher sheet has `fields` fields (the demo's 24 in turn, renamed
/// so that no two are copies of each other), each with its event code.
store::Json voucherFields(int fields);
/// The document with one more sheet holding `cells` numbered cells.
store::Json withCells(store::Json document, int cells);

/// A folder of its own under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    /// Writes `document` as `name` into the folder.
    std::filesystem::path write(const store::Json& document, const std::string& name) const;

private:
    std::filesystem::path path_;
};

/// Nobody answers: every message box is passed with OK, no form waits.
class NoUser : public vb::User {
public:
    vb::MsgResult msgBox(const vb::MsgBoxRequest&) override { return vb::MsgResult::OK; }
    std::optional<std::string> inputBox(const vb::InputBoxRequest&) override { return std::nullopt; }
    bool printDialog(const std::string&) override { return true; }
    std::optional<std::string> fileOpenDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
    void modalLoop(const std::string&, const std::function<bool()>&) override {}
};

/// A scripted run's whole set-up (host, library, event routing, PDF printer into `printFolder`)
/// with nobody at the keyboard, and the workbook at `path` opened as `open` opens it.
class OpenSession {
public:
    OpenSession(const std::filesystem::path& path, const std::filesystem::path& printFolder);
    ~OpenSession();
    user::Session& session() { return *session_; }
    /// Activates the sheet and hands out the text box of its field `name`.
    host::Field& field(const std::string& sheet, const std::string& name);

private:
    NoUser nobody_;
    vb::UserScope scope_;
    std::unique_ptr<user::Session> session_;
};

} // namespace qxbench
