#pragma once
// The person at the keyboard. Every message box, input box, print dialog, file dialog and modal
// form asks this one interface; the scripted user and the test user answer it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vb {

/// Message-box buttons and icons, numbered as the runtime numbers them.
namespace mb {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
} // namespace mb

/// Message-box results as the runtime numbers them.
enum class MsgResult : int { OK = 1, Cancel = 2, Yes = 6, No = 7 };

/// Whether a box with `buttons` (button code plus icon code) offers the button that gives `result`.
bool offers(int buttons, MsgResult result);
/// The results a box with `buttons` can give, in the order its buttons stand.
std::vector<MsgResult> offeredResults(int buttons);

/// What a message box shows; `buttons` is the runtime's sum of button and icon codes.
struct MsgBoxRequest {
    std::string prompt;
    int buttons = mb::OKOnly;
    std::string title;
};

/// What an input box shows.
struct InputBoxRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    bool host = false;  ///< the host's input box (False on Cancel) rather than the runtime's
};

/// The file-open dialog of the host.
struct FileDialogRequest {
    std::string filter;
    std::string title;
};

class User {
public:
    virtual ~User();

    /// Answers a message box with one of the buttons it offers.
    virtual MsgResult msgBox(const MsgBoxRequest& request) = 0;
    /// Answers an input box: the text entered, or nothing on Cancel.
    virtual std::optional<std::string> inputBox(const InputBoxRequest& request) = 0;
    /// Answers the host's print dialog: true for OK (print), false for Cancel.
    virtual bool printDialog(const std::string& sheetName) = 0;
    /// Answers the file-open dialog: the chosen path, or nothing on Cancel.
    virtual std::optional<std::string> fileOpenDialog(const FileDialogRequest& request) = 0;
    /// A modal form is shown: act on it until `stillShown` turns false.
    virtual void modalLoop(const std::string& formName, const std::function<bool()>& stillShown) = 0;
    /// Something the platform wants on the record (a print job, a form shown or closed).
    virtual void note(const std::string& line);
};

/// The user every dialog asks; error 5 when none is installed.
User& currentUser();
/// Installs `user` as the current user for the lifetime of the scope.
class UserScope {
public:
    explicit UserScope(User& user);
    ~UserScope();
    UserScope(const UserScope&) = delete;
    UserScope& operator=(const UserScope&) = delete;

private:
    User* previous_;
};

} // namespace vb
