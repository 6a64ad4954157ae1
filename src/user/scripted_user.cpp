/*
 * Plays a script as the person at the program. run performs the lines in order through the Stage;
 * when a line brings up a dialog, the dialog's method takes the following line as its answer, and
 * a modal form performs further lines until it closes. All of them advance the same next_, so each
 * line is used once, however deeply the calls nest. running_ is the stack of lines being
 * performed, and the dialogs and their answers go to the transcript.
 */
#include "user/scripted_user.h"

#include "platform/forms/user_action_refused.h"
#include "platform/vb/error.h"
#include "platform/vb/message_text.h"
#include "user/script.h"
#include "user/script_error.h"
#include "user/stage.h"
#include "user/transcript.h"

namespace user {

namespace {

std::string quoteLine(const ScriptLine& line) { return "`" + vb::clipped(line.text) + "`"; }

// The noun must not be empty; only a first letter i, as in "input box", gets "an".
std::string withArticle(const std::string& noun) {
    return (noun.front() == 'i' ? "an " : "a ") + noun;
}

} // namespace

ScriptedUser::ScriptedUser(const Script& script, Stage& stage, Transcript& transcript, Strictness strictness)
    : script_(script), stage_(stage), transcript_(transcript), strictness_(strictness) {}

void ScriptedUser::run() {
    while (const ScriptLine* line = peek()) {
        ++next_;
        perform(*line);
    }
}

const ScriptLine* ScriptedUser::peek() const {
    return next_ < script_.lines.size() ? &script_.lines[next_] : nullptr;
}

// The line to blame when the script has run out: the innermost one being performed, else the
// script's last line, or 0 for a script without lines.
int ScriptedUser::runningLine() const {
    if (!running_.empty()) return running_.back()->number;
    return script_.lines.empty() ? 0 : script_.lines.back().number;
}

void ScriptedUser::perform(const ScriptLine& line) {
    // Waiting dialogs fetch their answers through takeAnswer, so an answer line that arrives here
    // has no dialog to go to.
    if (line.verb->answers != Dialog::None)
        throw ScriptError(line.number, quoteLine(line) + " but no " + dialogName(line.verb->answers) + " is waiting");
    running_.push_back(&line);
    // Pops the line on every way out, exceptions included, so running_ ends with the innermost
    // line still being performed.
    struct Done {
        std::vector<const ScriptLine*>& running;
        ~Done() { running.pop_back(); }
    } done{running_};
    // The innermost line that fails names the fault; the types it becomes pass the outer
    // lines untouched.
    try {
        // The order of the handlers matters: ScriptError and WorkFailure are std::exceptions too,
        // and the last handler would wrap them again with a second line number and turn a
        // ScriptError into a WorkFailure.
        line.verb->perform(stage_, line);
    } catch (const ScriptError&) {
        throw;
    } catch (const WorkFailure&) {
        throw;
    } catch (const LineFault& fault) {
        throw ScriptError(line.number, fault.what());
    } catch (const forms::UserActionRefused& refused) {
        // A refused user action counts as the script's mistake, while run-time errors and other
        // exceptions below count as failures of the work.
        throw ScriptError(line.number, refused.what());
    } catch (const vb::VbError& e) {
        throw WorkFailure(line.number, "run-time error " + std::to_string(e.number()) + ": " + e.description());
    } catch (const std::exception& e) {
        throw WorkFailure(line.number, e.what());
    }
}

// Hands out the next line only if it answers this kind of dialog. The end of the script, a line
// that is no answer and an answer for another kind each get their own message, and next_ moves
// only on success.
const ScriptLine& ScriptedUser::takeAnswer(Dialog dialog, const std::string& shown) {
    const ScriptLine* line = peek();
    const std::string waiting = "the " + dialogName(dialog) + " " + shown;
    if (!line) throw ScriptError(runningLine(), "the script ended while " + waiting + " waits for an answer");
    if (line->verb->answers == Dialog::None)
        throw ScriptError(line->number, waiting + " waits for an answer, not " + quoteLine(*line));
    if (line->verb->answers != dialog)
        throw ScriptError(line->number, quoteLine(*line) + " answers " + withArticle(dialogName(line->verb->answers)) + ", but " +
                                            waiting + " is waiting");
    ++next_;
    return *line;
}

void ScriptedUser::recordAnswer(const ScriptLine& line) {
    transcript_.write("  " + line.text + " (line " + std::to_string(line.number) + ")");
}

vb::MsgResult ScriptedUser::msgBox(const vb::MsgBoxRequest& request) {
    const std::string shown = Transcript::quote(request.prompt);
    transcript_.write(messageBoxEntry(request));
    const bool okOnly = vb::offeredResults(request.buttons).size() == 1;
    const ScriptLine* next = peek();
    const bool answered = next && next->verb->answers == Dialog::MessageBox;
    // Under this strictness a box with a single button is acknowledged without using up a line;
    // the next line stays in place for run or the modal loop. A box with a choice still needs an
    // answer from the script.
    if (okOnly && !answered && strictness_ == Strictness::AcknowledgeOkOnly) {
        transcript_.write("  answer OK (by default)");
        return vb::MsgResult::OK;
    }
    const ScriptLine& line = takeAnswer(Dialog::MessageBox, shown);
    // Precondition: the line's word is one that parseAnswer knows.
    vb::MsgResult result = *parseAnswer(line.arg(0));
    // A valid answer can still be missing from this box, such as Yes for a box with only OK. The
    // test comes before recordAnswer, so the transcript shows no answer that was not accepted.
    if (!vb::offers(request.buttons, result))
        throw ScriptError(line.number, quoteLine(line) + " but the message box " + shown + " offers " +
                                           buttonNames(request.buttons));
    recordAnswer(line);
    return result;
}

std::optional<std::string> ScriptedUser::inputBox(const vb::InputBoxRequest& request) {
    const std::string shown = Transcript::quote(request.prompt);
    transcript_.write(inputBoxEntry(request));
    const ScriptLine& line = takeAnswer(Dialog::InputBox, shown);
    recordAnswer(line);
    // An answer line without a word returns nothing, whereas a quoted empty word returns an empty
    // text; the caller can tell the two apart.
    if (line.args.empty()) return std::nullopt;
    return line.arg(0);
}

bool ScriptedUser::printDialog(const std::string& sheetName) {
    const std::string shown = "for the sheet " + Transcript::quote(sheetName);
    transcript_.write(printDialogEntry(sheetName));
    const ScriptLine& line = takeAnswer(Dialog::PrintDialog, shown);
    recordAnswer(line);
    return *parsePrintAnswer(line.arg(0));
}

std::optional<std::string> ScriptedUser::fileOpenDialog(const vb::FileDialogRequest& request) {
    const std::string shown = Transcript::quote(request.title);
    transcript_.write(fileDialogEntry(request));
    const ScriptLine& line = takeAnswer(Dialog::FileDialog, shown);
    recordAnswer(line);
    // As with the input box, no word means that no file was chosen.
    if (line.args.empty()) return std::nullopt;
    return line.arg(0);
}

void ScriptedUser::modalLoop(const std::string& formName, const std::function<bool()>& stillShown) {
    // Asks before each line, so a line that closes the form is the last one taken here, and the
    // loop outside carries on with the next. A line performed here may open another modal form,
    // which nests another such loop.
    while (stillShown()) {
        const ScriptLine* line = peek();
        if (!line) throw ScriptError(runningLine(), "the script ended while the modal form " + formName + " waits");
        ++next_;
        perform(*line);
    }
}

void ScriptedUser::note(const std::string& line) { transcript_.write(line); }

} // namespace user
