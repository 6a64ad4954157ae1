/*
 * Turns each action the page sends into a verb run on the Stage, and turns the runtime's blocking
 * calls (message boxes, input boxes, modal forms) into nested loops that keep taking jobs from the
 * mailbox. A job may therefore still be on the stack while later jobs run inside it. An open
 * dialog is a Waiting record on its caller's stack, linked through dialogs_; a later job fills it
 * in, and the loop that waits on it then returns the result. dialogs_ and modalDepth_ together
 * decide what is refused meanwhile, and both are unwound by destructors so that an exception
 * leaves them right.
 */
#include "screen/browser_user.h"

#include <algorithm>

#include "platform/forms/form_set.h"
#include "platform/forms/user_action_refused.h"
#include "platform/forms/user_form.h"
#include "platform/host/application.h"
#include "platform/macro/run.h"
#include "platform/vb/error.h"
#include "user/script.h"
#include "user/script_error.h"
#include "user/stage.h"
#include "user/transcript.h"
#include "user/verbs.h"

namespace screen {

namespace {

using nlohmann::json;

/// How the transcript marks an answer given on the screen (a script names its line instead).
constexpr const char* kOnScreen = " (on the screen)";

/// The verbs the page may not send, and why. The ones that name a file: no request may read or
/// write a file by name (the page saves through the window's own Save and Save As, and answers
/// the file dialog with an upload). Closing the workbook: the window does that through Quit,
/// which asks about unsaved changes first.
struct NotFromThePage {
    std::string_view verb;
    std::string_view why;
};
constexpr NotFromThePage kNotFromThePage[] = {
    {"open", "names a file, which the screen never sends"},
    {"save", "names a file, which the screen never sends"},
    {"new-template", "names a file, which the screen never sends"},
    {"file", "names a file, which the screen never sends"},
    {"close", "is the window's Quit, which asks about unsaved changes first"},
};

/// Why the page may not send `line`; empty when it may.
std::string notFromThePage(const user::ScriptLine& line) {
    // A line that names a form skips the table, so a form verb that shares a name with an entry is
    // not refused.
    if (!line.form.empty()) return "";
    for (const NotFromThePage& n : kNotFromThePage)
        if (line.verb->name == n.verb) return "`" + std::string(n.verb) + "` " + std::string(n.why);
    return "";
}

// The mask drops the button flags and keeps the icon bits, which are compared as one value: 68 &
// 0x70 is 64, giving "information". A value that matches no case gives an empty name.
const char* iconOf(int buttons) {
    switch (buttons & 0x70) {
    case vb::mb::Critical: return "critical";
    case vb::mb::Question: return "question";
    case vb::mb::Exclamation: return "exclamation";
    case 64: return "information";
    default: return "";
    }
}

Outcome refused(const std::string& why) { return {409, why}; }

/// Whether `line` moves the pointer over a form that is no longer shown: the mouse was still
/// moving while a click closed it (a pick from a list), and there is nothing to move over.
bool movesOverAFormGone(const user::Stage& stage, const user::ScriptLine& line) {
    // Verbs are compared by address, so this relies on parsing having taken the verb from the same
    // table that findFormVerb searches.
    if (line.form.empty() || line.verb != user::findFormVerb("mousemove")) return false;
    // A form found but hidden does not end the search, as another set may show one of the same
    // name.
    for (const forms::FormSet* set : stage.formSets())
        if (const forms::UserForm* form = set->find(line.form); form && form->Visible()) return false;
    return true;
}

} // namespace

BrowserUser::BrowserUser(user::Stage& stage, user::Transcript& transcript, Mailbox& mailbox,
                         std::function<std::string()> describe)
    : stage_(stage), transcript_(transcript), mailbox_(mailbox), describe_(std::move(describe)) {}

// ending_ is read only between top-level jobs. A dialog or modal form opened by a job has its own
// loop, which does not look at it.
void BrowserUser::serve() {
    while (!ending_) mailbox_.runNext(describe_);
    mailbox_.answerRunning(describe_);
}

std::string BrowserUser::blockedReason(bool onModalForm) const {
    // Dialogs are tested before modal forms because a form's own code can open one, and then even
    // that form must wait.
    if (!dialogs_.empty()) return "the " + user::dialogName(dialogs_.back()->kind) + " waits for an answer";
    if (modalDepth_ > 0 && !onModalForm) {
        std::string name;
        // Starting at -1 lets a form of order 0 be chosen. With modal forms of order 0 and 1 open
        // in different sets, the one of order 1 is named.
        int64_t order = -1;
        for (const forms::FormSet* set : stage_.formSets())
            if (const forms::UserForm* m = set->modalForm(); m && m->modalOrder() > order) {
                order = m->modalOrder();
                name = m->Name();
            }
        return "the modal form " + name + " is waiting";
    }
    return "";
}

// The order of the checks matters. Answers go ahead of blockedReason, which would refuse them
// while their dialog is open, and a late mouse move is dropped as a success before it could be
// refused. The modal check is passed by any line that names a form.
Outcome BrowserUser::act(std::vector<user::Word> words) {
    user::ScriptLine line;
    try {
        line = user::parseWords(std::move(words));
    } catch (const user::LineFault& fault) {
        return refused(fault.what());
    }
    if (std::string why = notFromThePage(line); !why.empty()) return refused(why);
    if (line.verb->answers != user::Dialog::None) return answer(line);
    if (movesOverAFormGone(stage_, line)) return {};
    if (std::string why = blockedReason(!line.form.empty()); !why.empty()) return refused(why);
    return perform(line);
}

Outcome BrowserUser::perform(const user::ScriptLine& line) {
    return carryOut([&] {
        line.verb->perform(stage_, line);
        return Outcome{};
    });
}

Outcome BrowserUser::command(const std::function<Outcome()>& work) {
    // Passing false means that a waiting modal form blocks the command as well as a dialog does.
    if (std::string why = blockedReason(false); !why.empty()) return refused(why);
    return carryOut(work);
}

// Handlers are tried from the top, so the particular types must stay above std::exception. An
// error that is shown in a box still yields the default Outcome, and only after the person has
// answered that box.
Outcome BrowserUser::carryOut(const std::function<Outcome()>& work) {
    try {
        return work();
    } catch (const SessionEnded&) {
        // Passed on so that the end of the session unwinds every nested wait instead of appearing
        // as an error box.
        throw;
    } catch (const user::LineFault& fault) {
        return refused(fault.what());
    } catch (const forms::UserActionRefused& r) {
        return refused(r.what());
    } catch (const vb::VbError& e) {
        showFailure(macro::runTimeErrorPrompt(e), macro::kErrorBoxTitle);
    } catch (const std::exception& e) {
        showFailure(e.what(), stage_.application().Caption());
    }
    return {};
}

void BrowserUser::showFailure(const std::string& prompt, const std::string& title) {
    // This blocks in a nested wait like any other message box, so the failure also gets its
    // transcript entry.
    msgBox({prompt, vb::mb::OKOnly + vb::mb::Critical, title});
}

Outcome BrowserUser::answer(const user::ScriptLine& line) {
    const user::Dialog kind = line.verb->answers;
    if (dialogs_.empty()) return refused("no " + user::dialogName(kind) + " is waiting");
    // Only the innermost dialog can be answered. Each refusal below returns before `answered` is
    // set, so the dialog stays open for another try.
    Waiting& w = *dialogs_.back();
    if (w.kind != kind)
        return refused("`" + line.text + "` answers a " + user::dialogName(kind) + ", but the " +
                       user::dialogName(w.kind) + " is waiting");
    switch (kind) {
    case user::Dialog::MessageBox: {
        const vb::MsgResult result = *user::parseAnswer(line.arg(0));
        // The page's word is checked against the box's own buttons: Yes sent to a box with only OK
        // is refused and `w` is left as it was.
        if (!vb::offers(w.buttons, result))
            return refused("the message box offers " + user::buttonNames(w.buttons) + ", not " + line.arg(0));
        w.result = result;
        break;
    }
    case user::Dialog::InputBox:
    case user::Dialog::FileDialog:
        // Without an argument `text` stays nullopt, which the caller receives as no value,
        // distinct from an empty text.
        if (!line.args.empty()) w.text = line.arg(0);
        break;
    case user::Dialog::PrintDialog: w.ok = *user::parsePrintAnswer(line.arg(0)); break;
    case user::Dialog::None: break;
    }
    transcript_.write("  " + line.text + kOnScreen);
    w.answered = true;
    return {};
}

// The waiting code receives `path`, while the transcript records only `shownName`.
Outcome BrowserUser::answerFileDialog(const std::string& path, const std::string& shownName) {
    if (dialogs_.empty() || dialogs_.back()->kind != user::Dialog::FileDialog)
        return refused("no file dialog is waiting");
    Waiting& w = *dialogs_.back();
    w.text = path;
    w.answered = true;
    transcript_.write("  file " + user::Transcript::quote(shownName) + " (uploaded on the screen)");
    return {};
}

// `w` belongs to the caller's stack frame and must outlive this call. Pop removes the pointer even
// when runNext throws; without it dialogs_ would keep a dangling entry and go on blocking every
// action.
void BrowserUser::waitFor(Waiting& w) {
    dialogs_.push_back(&w);
    struct Pop {
        std::vector<Waiting*>& list;
        ~Pop() { list.pop_back(); }
    } pop{dialogs_};
    while (!w.answered) mailbox_.runNext(describe_);
}

json BrowserUser::waitingDialog() const {
    if (dialogs_.empty()) return nullptr;
    return dialogs_.back()->shown;
}

vb::MsgResult BrowserUser::msgBox(const vb::MsgBoxRequest& request) {
    // Written before the wait, so the question stands ahead of its answer in the transcript.
    transcript_.write(user::messageBoxEntry(request));
    json buttons = json::array();
    for (vb::MsgResult r : vb::offeredResults(request.buttons)) buttons.push_back(user::answerName(r));
    // `buttons` is kept twice: as names for the page to draw, and as the raw flags that answer()
    // checks the reply against.
    Waiting w{user::Dialog::MessageBox,
              {{"kind", "message"},
               {"title", request.title.empty() ? stage_.application().Caption() : request.title},
               {"prompt", request.prompt},
               {"buttons", std::move(buttons)},
               {"icon", iconOf(request.buttons)}},
              request.buttons};
    waitFor(w);
    return w.result;
}

std::optional<std::string> BrowserUser::inputBox(const vb::InputBoxRequest& request) {
    transcript_.write(user::inputBoxEntry(request));
    // The default text is only sent to the page. It is not put in place of a missing answer here.
    Waiting w{user::Dialog::InputBox,
              {{"kind", "input"},
               {"host", request.host},
               {"title", request.title.empty() ? stage_.application().Caption() : request.title},
               {"prompt", request.prompt},
               {"default", request.defaultText}}};
    waitFor(w);
    return w.text;
}

bool BrowserUser::printDialog(const std::string& sheetName) {
    transcript_.write(user::printDialogEntry(sheetName));
    Waiting w{user::Dialog::PrintDialog, {{"kind", "print"}, {"title", "Print"}, {"sheet", sheetName}}};
    waitFor(w);
    // `ok` starts false and changes only through a print answer.
    return w.ok;
}

std::optional<std::string> BrowserUser::fileOpenDialog(const vb::FileDialogRequest& request) {
    transcript_.write(user::fileDialogEntry(request));
    Waiting w{user::Dialog::FileDialog,
              {{"kind", "file"}, {"title", request.title.empty() ? "Open" : request.title}, {"filter", request.filter}}};
    waitFor(w);
    return w.text;
}

// When form A's code shows form B, B's loop runs inside a job of A's loop and the depth is 2. A's
// stillShown is not asked again until B's loop has returned, even if A was hidden meanwhile.
void BrowserUser::modalLoop(const std::string&, const std::function<bool()>& stillShown) {
    ++modalDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{modalDepth_};
    while (stillShown()) mailbox_.runNext(describe_);
}

void BrowserUser::note(const std::string& line) {
    transcript_.write(line);
    // The PDF printer notes each job's file as "print: FILE"; a print queue's job reads
    // "print: queue ...", and has no file to show.
    constexpr std::string_view kPrinted = "print: ";
    // "print: a.pdf" hands "a.pdf" to the callback. The test of onPrintout_ is needed because
    // calling an empty std::function throws.
    if (line.starts_with(kPrinted) && !line.starts_with("print: queue ") && onPrintout_)
        onPrintout_(line.substr(kPrinted.size()));
}

} // namespace screen
