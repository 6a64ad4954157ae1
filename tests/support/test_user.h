#pragma once
// A person at the keyboard for tests written in C++: answers come from queues the test fills
// beforehand, and every request is kept so the test can check what was asked.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/user.h"

namespace qxtest {

/// How the test user answers the host's print dialog.
enum class PrintAnswer { Print, Cancel };

/// Answers dialogs from scripted queues and records every request. A request with nothing queued
/// throws std::logic_error naming it, except OK-only message boxes, which are acknowledged
/// without using the queue. Install it with vb::UserScope.
class TestUser : public vb::User {
public:
    /// One modal-loop step: what the person does on the form that waits.
    using Action = std::function<void()>;

    // Scripting. Each call queues one answer, used in order by requests of that kind.
    TestUser& answerMsgBox(vb::MsgResult result);
    TestUser& answerInput(std::string text);
    TestUser& cancelInput();
    TestUser& answerPrint(PrintAnswer answer);
    TestUser& answerFile(std::string path);
    TestUser& cancelFile();
    /// Queues an action for whichever modal form waits next.
    TestUser& onModal(Action action);
    /// Queues an action that may only run while the form `formName` waits.
    TestUser& onModal(std::string formName, Action action);

    // What was asked, in order, per kind.
    const std::vector<vb::MsgBoxRequest>& msgBoxes() const { return msgBoxes_; }
    const std::vector<vb::InputBoxRequest>& inputBoxes() const { return inputBoxes_; }
    const std::vector<std::string>& printDialogs() const { return printDialogs_; }
    const std::vector<vb::FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
    /// Names of the modal forms, one entry per modal loop entered.
    const std::vector<std::string>& modalForms() const { return modalForms_; }
    const std::vector<std::string>& notes() const { return notes_; }
    /// Every request and note as one line each, in the order they came.
    const std::vector<std::string>& transcript() const { return transcript_; }

    /// The last message box shown; throws std::logic_error when none was.
    const vb::MsgBoxRequest& lastMsgBox() const;
    /// Prompts of all message boxes shown, in order.
    std::vector<std::string> msgBoxPrompts() const;
    /// Answers and actions queued but not used yet.
    size_t pendingAnswers() const;

    vb::MsgResult msgBox(const vb::MsgBoxRequest& request) override;
    std::optional<std::string> inputBox(const vb::InputBoxRequest& request) override;
    bool printDialog(const std::string& sheetName) override;
    std::optional<std::string> fileOpenDialog(const vb::FileDialogRequest& request) override;
    void modalLoop(const std::string& formName, const std::function<bool()>& stillShown) override;
    void note(const std::string& line) override;

private:
    struct ModalStep {
        std::optional<std::string> formName;
        Action action;
    };

    std::deque<vb::MsgResult> msgAnswers_;
    std::deque<std::optional<std::string>> inputAnswers_;
    std::deque<PrintAnswer> printAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<ModalStep> modalSteps_;

    std::vector<vb::MsgBoxRequest> msgBoxes_;
    std::vector<vb::InputBoxRequest> inputBoxes_;
    std::vector<std::string> printDialogs_;
    std::vector<vb::FileDialogRequest> fileDialogs_;
    std::vector<std::string> modalForms_;
    std::vector<std::string> notes_;
    std::vector<std::string> transcript_;
};

} // namespace qxtest
