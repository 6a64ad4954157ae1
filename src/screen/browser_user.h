#pragma once
// The person at a real screen, in a browser: the second user beside the scripted one, over the
// same Stage. What the page sends is a script line's words (`type 付款人全称_fkrmc_1 北`,
// `in frmModel click CmdAdd`, `answer Yes`), checked and carried out by the same verbs, so a
// browser action and a script line do the same thing. Dialogs and modal forms wait on the host's
// thread for the page's next action (Mailbox::runNext); while a dialog waits only its answer is
// taken, and while a modal form waits only that form can be reached, as on the host's screen.
// Requests never name a file: the verbs that read or write files are not taken from the page.

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/user.h"
#include "screen/mailbox.h"
#include "user/verbs.h"

namespace user {
class Stage;
class Transcript;
struct ScriptLine;
struct Word;
} // namespace user

namespace screen {

class BrowserUser : public vb::User {
public:
    /// `describe` gives the window's description whenever the host is idle.
    BrowserUser(user::Stage& stage, user::Transcript& transcript, Mailbox& mailbox,
                std::function<std::string()> describe);

    /// Takes the page's actions at the top level until the session ends (SessionEnded).
    void serve();
    /// Asks the top level to end once the job that asked has been answered.
    void endAfterThisJob() { ending_ = true; }

    // --- jobs, run on the host's thread ---------------------------------------------------
    /// Carries out a script line's words; 409 when they do not fit what the screen shows.
    Outcome act(std::vector<user::Word> words);
    /// Answers the waiting file dialog with a file the page uploaded (already in the session's
    /// own folder).
    Outcome answerFileDialog(const std::string& path, const std::string& shownName);
    /// Runs `work` as a command of the host's window (save, quit): refused while a dialog or
    /// a modal form waits, errors shown as the host shows them.
    Outcome command(const std::function<Outcome()>& work);

    /// The dialog waiting for an answer, as the page draws it; null when none waits.
    nlohmann::json waitingDialog() const;
    /// Whether a modal form's Show waits.
    bool modalWaiting() const { return modalDepth_ > 0; }

    vb::MsgResult msgBox(const vb::MsgBoxRequest& request) override;
    std::optional<std::string> inputBox(const vb::InputBoxRequest& request) override;
    bool printDialog(const std::string& sheetName) override;
    std::optional<std::string> fileOpenDialog(const vb::FileDialogRequest& request) override;
    void modalLoop(const std::string& formName, const std::function<bool()>& stillShown) override;
    void note(const std::string& line) override;

    /// Called with each file a print job wrote.
    void onPrintout(std::function<void(const std::string& file)> f) { onPrintout_ = std::move(f); }

private:
    struct Waiting {
        user::Dialog kind;
        nlohmann::json shown;
        int buttons = 0;
        bool answered = false;
        vb::MsgResult result = vb::MsgResult::OK;
        std::optional<std::string> text{};
        bool ok = false;
    };

    /// Shows `w` and takes the page's actions until one answers it.
    void waitFor(Waiting& w);
    Outcome answer(const user::ScriptLine& line);
    Outcome perform(const user::ScriptLine& line);
    /// Runs `work`: what does not fit is refused (409), a failure of the work is shown as the
    /// host shows it and the person goes on.
    Outcome carryOut(const std::function<Outcome()>& work);
    /// Why nothing but an answer or the modal form can be acted on now; empty when anything can.
    std::string blockedReason(bool onModalForm) const;
    /// Shows a failure of the work as the host shows it, and lets the person go on.
    void showFailure(const std::string& prompt, const std::string& title);

    user::Stage& stage_;
    user::Transcript& transcript_;
    Mailbox& mailbox_;
    std::function<std::string()> describe_;
    std::function<void(const std::string&)> onPrintout_;
    std::vector<Waiting*> dialogs_;
    int modalDepth_ = 0;
    bool ending_ = false;
};

} // namespace screen
