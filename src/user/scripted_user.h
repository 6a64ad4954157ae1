#pragma once
// The person at the keyboard, reading a script. The top level carries the lines out one after
// another; a line that makes the program show a dialog or a modal form lets that dialog or form
// take the next lines: a message box takes an `answer`, an input box `input` or `input-cancel`,
// the print dialog `print`, the file dialog `file` or `file-cancel`, and a modal form carries
// out lines until it is no longer shown. Whatever does not fit ends the run with a ScriptError
// naming the line.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/user.h"
#include "user/verbs.h"

namespace user {

class Stage;
class Transcript;
struct Script;
struct ScriptLine;

/// Whether an OK-only message box needs an `answer OK` line (`--strict`) or is acknowledged
/// without one.
enum class Strictness { AcknowledgeOkOnly, AnswerEveryBox };

class ScriptedUser : public vb::User {
public:
    /// `script` and the others must outlive the user.
    ScriptedUser(const Script& script, Stage& stage, Transcript& transcript, Strictness strictness);

    /// Carries the script out to its end. ScriptError when the script does not fit what the
    /// program shows, WorkFailure when the work itself fails.
    void run();

    vb::MsgResult msgBox(const vb::MsgBoxRequest& request) override;
    std::optional<std::string> inputBox(const vb::InputBoxRequest& request) override;
    bool printDialog(const std::string& sheetName) override;
    std::optional<std::string> fileOpenDialog(const vb::FileDialogRequest& request) override;
    void modalLoop(const std::string& formName, const std::function<bool()>& stillShown) override;
    void note(const std::string& line) override;

    /// The line being carried out (the one that made the program show what now waits); the
    /// last line once the script has ended.
    int runningLine() const;

private:
    /// The next line not yet taken; null at the end of the script.
    const ScriptLine* peek() const;
    /// Carries out an acting line; faults come out as ScriptError or WorkFailure with its number.
    void perform(const ScriptLine& line);
    /// Takes the next line as the answer to the dialog `shown` (its transcript words).
    const ScriptLine& takeAnswer(Dialog dialog, const std::string& shown);
    /// "  answer Yes (line 7)".
    void recordAnswer(const ScriptLine& line);

    const Script& script_;
    Stage& stage_;
    Transcript& transcript_;
    Strictness strictness_;
    size_t next_ = 0;
    std::vector<const ScriptLine*> running_;
};

} // namespace user
