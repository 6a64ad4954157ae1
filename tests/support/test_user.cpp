/*
 * Plays the person at the keyboard from a script. A test queues answers beforehand; each dialog
 * then records its request, takes the front answer of the queue for its kind and returns it. The
 * queues are separate, so order matters only among answers of one kind, while the transcript puts
 * all events in one sequence. A dialog that needs an answer and finds its queue empty throws
 * std::logic_error, so a test fails there instead of waiting.
 */
#include "support/test_user.h"

#include <stdexcept>

namespace qxtest {

namespace {

std::string describe(const vb::MsgBoxRequest& r) {
    return "message box \"" + r.prompt + "\" (buttons " + std::to_string(r.buttons) + ", title \"" +
           r.title + "\")";
}

std::string describe(const vb::InputBoxRequest& r) {
    return std::string(r.host ? "host input box" : "input box") + " \"" + r.prompt + "\" (title \"" +
           r.title + "\", default \"" + r.defaultText + "\")";
}

std::string resultName(vb::MsgResult r) {
    switch (r) {
    case vb::MsgResult::OK: return "OK";
    case vb::MsgResult::Cancel: return "Cancel";
    case vb::MsgResult::Yes: return "Yes";
    case vb::MsgResult::No: return "No";
    }
    // Reached only by a value that is none of the enumerators, such as one made by a cast.
    return "?";
}

[[noreturn]] void nothingQueued(const std::string& what) {
    throw std::logic_error("TestUser: nothing queued to answer the " + what);
}

} // namespace

TestUser& TestUser::answerMsgBox(vb::MsgResult result) {
    msgAnswers_.push_back(result);
    return *this;
}

TestUser& TestUser::answerInput(std::string text) {
    inputAnswers_.emplace_back(std::move(text));
    return *this;
}

TestUser& TestUser::cancelInput() {
    // An empty optional means cancelled, which stays distinct from an empty text that was typed.
    inputAnswers_.emplace_back(std::nullopt);
    return *this;
}

TestUser& TestUser::answerPrint(PrintAnswer answer) {
    printAnswers_.push_back(answer);
    return *this;
}

TestUser& TestUser::answerFile(std::string path) {
    fileAnswers_.emplace_back(std::move(path));
    return *this;
}

TestUser& TestUser::cancelFile() {
    fileAnswers_.emplace_back(std::nullopt);
    return *this;
}

TestUser& TestUser::onModal(Action action) {
    // Without a form name the step runs for whichever modal form is up when its turn comes.
    modalSteps_.push_back({std::nullopt, std::move(action)});
    return *this;
}

TestUser& TestUser::onModal(std::string formName, Action action) {
    // The name is a check, not a search: if another form is up when this step reaches the front,
    // modalLoop() throws rather than looking further down the queue.
    modalSteps_.push_back({std::move(formName), std::move(action)});
    return *this;
}

const vb::MsgBoxRequest& TestUser::lastMsgBox() const {
    if (msgBoxes_.empty()) throw std::logic_error("TestUser: no message box was shown");
    return msgBoxes_.back();
}

std::vector<std::string> TestUser::msgBoxPrompts() const {
    std::vector<std::string> prompts;
    for (const auto& r : msgBoxes_) prompts.push_back(r.prompt);
    return prompts;
}

// Zero means that everything scripted was used; queued cancellations count like other answers.
size_t TestUser::pendingAnswers() const {
    return msgAnswers_.size() + inputAnswers_.size() + printAnswers_.size() + fileAnswers_.size() +
           modalSteps_.size();
}

vb::MsgResult TestUser::msgBox(const vb::MsgBoxRequest& request) {
    msgBoxes_.push_back(request);
    transcript_.push_back(describe(request));
    // An OK-only box has one possible answer, so tests need not script it.
    if ((request.buttons & 7) == vb::mb::OKOnly) {
        // Returns without touching the queue, so an OK queued for such a box would stay there and
        // go to the next box that offers a choice.
        transcript_.push_back("  answered OK");
        return vb::MsgResult::OK;
    }
    if (msgAnswers_.empty()) nothingQueued(describe(request));
    vb::MsgResult answer = msgAnswers_.front();
    msgAnswers_.pop_front();
    // Catches a script that has slipped out of step, for example a Yes that meets a box with only
    // OK and Cancel.
    if (!vb::offers(request.buttons, answer))
        throw std::logic_error("TestUser: the queued answer " + resultName(answer) +
                               " is not a button of the " + describe(request));
    transcript_.push_back("  answered " + resultName(answer));
    return answer;
}

std::optional<std::string> TestUser::inputBox(const vb::InputBoxRequest& request) {
    inputBoxes_.push_back(request);
    // Written before the queue is looked at, so the transcript also shows the request that found
    // no answer.
    transcript_.push_back(describe(request));
    if (inputAnswers_.empty()) nothingQueued(describe(request));
    auto answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    transcript_.push_back(answer ? "  typed \"" + *answer + "\"" : "  cancelled");
    return answer;
}

bool TestUser::printDialog(const std::string& sheetName) {
    printDialogs_.push_back(sheetName);
    transcript_.push_back("print dialog for \"" + sheetName + "\"");
    if (printAnswers_.empty()) nothingQueued("print dialog for \"" + sheetName + "\"");
    PrintAnswer answer = printAnswers_.front();
    printAnswers_.pop_front();
    transcript_.push_back(answer == PrintAnswer::Print ? "  printed" : "  cancelled");
    return answer == PrintAnswer::Print;
}

std::optional<std::string> TestUser::fileOpenDialog(const vb::FileDialogRequest& request) {
    fileDialogs_.push_back(request);
    std::string what = "file dialog \"" + request.title + "\" (filter \"" + request.filter + "\")";
    transcript_.push_back(what);
    if (fileAnswers_.empty()) nothingQueued(what);
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    transcript_.push_back(answer ? "  chose \"" + *answer + "\"" : "  cancelled");
    return answer;
}

void TestUser::modalLoop(const std::string& formName, const std::function<bool()>& stillShown) {
    modalForms_.push_back(formName);
    transcript_.push_back("modal form " + formName);
    // Asks again after each step, so a form may take several steps to close, and steps left over
    // when it closes remain for the next form. A step that opens another modal form enters this
    // function again and draws on the same queue.
    while (stillShown()) {
        if (modalSteps_.empty())
            throw std::logic_error("TestUser: nothing queued to do while the modal form " + formName +
                                   " is shown");
        // Taken off the queue before it runs, so a form it opens finds the next steps.
        ModalStep step = std::move(modalSteps_.front());
        modalSteps_.pop_front();
        if (step.formName && *step.formName != formName)
            throw std::logic_error("TestUser: a step queued for the form " + *step.formName +
                                   " came up while the modal form " + formName + " is shown");
        step.action();
    }
    // Written only when the form has closed normally; an exception from a step leaves the function
    // without this line.
    transcript_.push_back("closed " + formName);
}

void TestUser::note(const std::string& line) {
    notes_.push_back(line);
    // Shares the transcript with the dialogs, so a test can check what happened before or after a
    // given box.
    transcript_.push_back("note: " + line);
}

} // namespace qxtest
