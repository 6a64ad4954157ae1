#pragma once
// The record of a run: one line for each dialog shown and each answer given, each form shown
// and closed, each print job. Texts are quoted with their line breaks escaped, so every entry
// stays on one line; written as UTF-8 and passed on line by line. A transcript file is written
// through the atomic writer: it takes the place of the previous one when the run ends, and a
// run cut short leaves the previous one as it was.

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vb {
struct FileDialogRequest;
struct InputBoxRequest;
struct MsgBoxRequest;
} // namespace vb

namespace files {
class AtomicFile;
}

namespace user {

/// The transcript could not be written (a full disk, a closed output): the run cannot go on
/// unrecorded.
class TranscriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Transcript {
public:
    /// Writes to a stream (standard output, or a test's string).
    explicit Transcript(std::ostream& out) : out_(&out) {}
    /// Writes to a file being written; the caller commits it when the run ends.
    explicit Transcript(files::AtomicFile& file) : file_(&file) {}

    /// One entry; TranscriptError when it cannot be written, and every entry after it too.
    void write(const std::string& line);
    /// Whether an entry could not be written.
    bool failed() const noexcept { return !failure_.empty(); }
    /// What went wrong with the first entry that could not be written.
    const std::string& failure() const noexcept { return failure_; }

    /// `text` in double quotes, with quotes, backslashes, line breaks and tabs escaped.
    static std::string quote(std::string_view text);

private:
    std::ostream* out_ = nullptr;
    files::AtomicFile* file_ = nullptr;
    std::string failure_;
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
