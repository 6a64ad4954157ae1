#pragma once
// The verbs of the script language as one table each for the top level and for `in FORM`
// lines: the verb, the words it takes, the dialog it answers (answers are taken by a waiting
// dialog, never run on their own), what it checks before the run and what it does.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace user {

class Stage;
struct ScriptLine;
struct Word;

/// The dialogs a script answers.
enum class Dialog { None, MessageBox, InputBox, PrintDialog, FileDialog };

/// "message box", "input box", "print dialog", "file dialog".
std::string dialogName(Dialog dialog);

inline constexpr size_t kAnyNumber = std::numeric_limits<size_t>::max();

struct Verb {
    std::string_view name;
    /// The words after the verb as a person reads them ("FIELD TEXT").
    std::string_view usage;
    size_t minArgs;
    size_t maxArgs;
    /// The dialog an answer line answers; None for the lines that act.
    Dialog answers;
    /// Checks the words before the run (LineFault); null when any words do.
    void (*check)(const std::vector<Word>& args);
    /// Carries the line out; null for answers.
    void (*perform)(Stage& stage, const ScriptLine& line);
};

/// A verb of the top level (case ignored); null when there is none of that name.
const Verb* findVerb(std::string_view name);
/// A verb of an `in FORM` line (case ignored); null when there is none.
const Verb* findFormVerb(std::string_view name);

} // namespace user

namespace vb {
enum class MsgResult : int;
}

namespace user {

/// The button an `answer` line names ("OK", "Cancel", "Yes", "No", case ignored).
std::optional<vb::MsgResult> parseAnswer(std::string_view word);
/// The words for a message-box result ("Yes").
std::string answerName(vb::MsgResult result);
/// What a `print` line says: true for "ok", false for "cancel" (case ignored).
std::optional<bool> parsePrintAnswer(std::string_view word);

} // namespace user
