#pragma once
// One person's session at the screen: the host and add-in of a user::Session with the browser
// user at the keyboard, the window's description, the print jobs the page may open, the
// session's upload folder, and the window's own commands (Save, Save As, quit) with the host's
// question about unsaved changes. Everything that touches the host runs as a job on the host's
// thread (see Mailbox); the server's threads call only the members marked as safe for them.

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "screen/browser_user.h"
#include "screen/mailbox.h"
#include "screen/picture_table.h"
#include "screen/upload_folder.h"

namespace user {
class Session;
class Transcript;
} // namespace user

namespace screen {

class ScreenSession {
public:
    /// `saveAsFolder` is where Save As puts a workbook that has no file yet.
    ScreenSession(user::Session& session, user::Transcript& transcript, std::filesystem::path saveAsFolder);

    /// On the host's thread: with the browser user at the keyboard, runs `open` (which opens the
    /// workbook and runs its Workbook_Open), then takes the page's actions until the session
    /// ends. An error while opening is shown as the host shows it.
    void run(const std::function<void(user::Stage&)>& open);

    // --- for the server's threads -------------------------------------------------------------
    Mailbox& mailbox() { return mailbox_; }
    const PictureTable& pictures() const { return pictures_; }
    UploadFolder& uploads() { return uploads_; }
    /// The file of print job `id` (from 0, in the order printed); nothing for any other number.
    std::optional<std::filesystem::path> printout(int id) const;

    // --- jobs, run on the host's thread -------------------------------------------------------
    BrowserUser& person() { return person_; }
    /// Saves the active workbook to its own file; refused while it has none yet.
    Outcome save();
    /// Saves it as `name` (a plain file name, ".json" added when missing) in the folder of its
    /// file, or the Save As folder; an existing file only with `replace`.
    Outcome saveAs(const std::string& name, bool replace);
    /// Ends the session, asking first about unsaved changes as the host asks.
    Outcome quit();
    /// The window as the page draws it (JSON).
    std::string describe();

    /// Whether the active workbook differs from what was last opened or saved.
    bool unsavedChanges();

    /// The file name Save As makes of what the person typed; LineFault (naming the fault) when it
    /// is no plain file name.
    static std::string saveAsFileName(const std::string& typed);

private:
    void markSaved();

    user::Session& session_;
    std::filesystem::path saveAsFolder_;
    Mailbox mailbox_;
    PictureTable pictures_;
    UploadFolder uploads_;
    BrowserUser person_;
    std::string savedText_;
    mutable std::mutex printoutsMutex_;
    std::vector<std::filesystem::path> printouts_;
};

} // namespace screen
