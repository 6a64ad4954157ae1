#pragma once
// The record of a run: one line for each dialog shown and each answer given, each form shown
// and closed, each print job. Texts are quoted with their line breaks escaped, so every entry
// stays on one line; written as UTF-8 and flushed line by line, so a run that stops part-way
// still leaves what happened before.

#include <iosfwd>
#include <string>
#include <string_view>

namespace vb {
struct FileDialogRequest;
struct InputBoxRequest;
struct MsgBoxRequest;
} // namespace vb

namespace user {

class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    /// One entry.
    void write(const std::string& line);

    /// `text` in double quotes, with quotes, backslashes, line breaks and tabs escaped.
    static std::string quote(std::string_view text);

private:
    std::ostream& out_;
};

// The entries for the dialogs, the same whoever answers them.
/// `message box "TITLE" "PROMPT" buttons Yes/No icon question`.
std::string messageBoxEntry(const vb::MsgBoxRequest& request);
/// `input box "TITLE" "PROMPT" default "TEXT"` (`host input box` for the host's).
std::string inputBoxEntry(const vb::InputBoxRequest& request);
/// `print dialog for the sheet "NAME"`.
std::string printDialogEntry(const std::string& sheetName);
/// `file dialog "TITLE" filter "FILTER"`.
std::string fileDialogEntry(const vb::FileDialogRequest& request);
/// The buttons of a message box as the entries name them: "Yes/No".
std::string buttonNames(int buttons);

} // namespace user
