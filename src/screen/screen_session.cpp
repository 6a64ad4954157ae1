/*
 * Joins the host's workbook to a person at a browser: the person's commands run as jobs through
 * person_, and describe() renders the host's present state as the JSON that person_ fetches
 * through a callback. run() opens the workbook, records its text as the saved state and then
 * serves jobs until SessionEnded. Saving records that text again, and quit() compares against it
 * to decide whether to ask. The list of printouts has its own mutex, because the server's threads
 * read it while jobs add to it.
 */
#include "screen/screen_session.h"

#include <nlohmann/json.hpp>

#include "platform/host/application.h"
#include "platform/host/command_bar_controls.h"
#include "platform/host/command_bars.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/text_layout.h"
#include "platform/host/window.h"
#include "platform/host/window_actions.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/store/workbook_file.h"
#include "platform/vb/error.h"
#include "screen/form_description.h"
#include "screen/sheet_description.h"
#include "user/script_error.h"
#include "user/session.h"
#include "user/stage.h"

namespace screen {

namespace {

using nlohmann::json;

// Counted in bytes and before ".json" is added, so a 120-byte name without the ending makes a
// 125-byte file name.
constexpr size_t kLongestFileName = 120;

// A hidden control is left out together with its whole submenu; popups recurse, so the nesting in
// the JSON follows the menu's own.
json describeMenu(const host::CommandBarControls& controls) {
    json items = json::array();
    for (const auto& c : controls.all()) {
        if (!c->Visible()) continue;
        json item = {{"caption", c->Caption()}, {"enabled", c->Enabled()}, {"group", c->BeginGroup()}};
        if (c->Type() == host::ControlType::Popup) item["items"] = describeMenu(c->Controls());
        items.push_back(std::move(item));
    }
    return items;
}

std::string statusText(const host::Application& app) {
    const vb::Variant status = app.StatusBar();
    if (status.type() == vb::VarType::Boolean) return "";
    return status.toString();
}

} // namespace

// mailbox_ is declared before person_ because person_ takes it here. describe() locks
// printoutsMutex_, which is declared after person_, so the callback must not be called before this
// constructor is done.
ScreenSession::ScreenSession(user::Session& session, user::Transcript& transcript, std::filesystem::path saveAsFolder)
    : session_(session),
      saveAsFolder_(std::move(saveAsFolder)),
      person_(session.stage(), transcript, mailbox_, [this] { return describe(); }) {
    // Ids are positions in this list, so entries are only appended; removing one would make ids
    // already sent to the page name other files.
    person_.onPrintout([this](const std::string& file) {
        std::lock_guard lock(printoutsMutex_);
        printouts_.emplace_back(file);
    });
}

void ScreenSession::run(const std::function<void(user::Stage&)>& open) {
    vb::UserScope atTheScreen(person_);
    try {
        // Opening runs as a command like any later one. markSaved() comes after open, so what the
        // workbook's opening macros change is not counted as unsaved.
        person_.command([&] {
            open(session_.stage());
            markSaved();
            return Outcome{};
        });
        person_.serve();
    } catch (const SessionEnded&) {
    }
}

std::optional<std::filesystem::path> ScreenSession::printout(int id) const {
    std::lock_guard lock(printoutsMutex_);
    if (id < 0 || id >= static_cast<int>(printouts_.size())) return std::nullopt;
    return printouts_[id];
}

void ScreenSession::markSaved() {
    auto book = session_.application().ActiveWorkbook();
    savedText_ = book ? store::workbookText(*book) : "";
}

// Compares whole workbook texts, so a change that was put back counts as none. With no workbook
// open the answer is false.
bool ScreenSession::unsavedChanges() {
    auto book = session_.application().ActiveWorkbook();
    return book && store::workbookText(*book) != savedText_;
}

Outcome ScreenSession::save() {
    return person_.command([&] {
        auto book = session_.application().ActiveWorkbook();
        if (!book) return Outcome{409, "no workbook is open"};
        if (book->Path().empty()) return Outcome{409, "the workbook has no file yet: use Save As"};
        session_.stage().saveWorkbook(book->FullName());
        markSaved();
        return Outcome{};
    });
}

// "a" becomes "a.json" and "a.json" stays; the test for the ending is case-sensitive, so "a.JSON"
// becomes "a.JSON.json".
std::string ScreenSession::saveAsFileName(const std::string& typed) {
    std::string name = typed;
    if (name.empty()) throw user::LineFault("a file name is needed");
    if (name.size() > kLongestFileName) throw user::LineFault("the file name is longer than 120 bytes");
    // Unsigned, so the bytes of a UTF-8 name from 0x80 up do not turn negative and fail the
    // control character test.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\')
            throw user::LineFault("a file name has no slashes, backslashes or control characters");
    // This also rules out "." and "..". front() is valid because the empty name was refused above.
    if (name.front() == '.') throw user::LineFault("a file name does not begin with a dot");
    if (!name.ends_with(".json")) name += ".json";
    return name;
}

Outcome ScreenSession::saveAs(const std::string& typed, bool replace) {
    return person_.command([&] {
        auto book = session_.application().ActiveWorkbook();
        if (!book) return Outcome{409, "no workbook is open"};
        const std::string name = saveAsFileName(typed);
        const std::filesystem::path folder = book->Path().empty() ? saveAsFolder_ : std::filesystem::path(book->Path());
        const std::filesystem::path file = folder / name;
        if (!replace && std::filesystem::exists(file)) return Outcome{409, "a file named " + name + " already exists"};
        session_.stage().saveWorkbook(file.string());
        markSaved();
        return Outcome{};
    });
}

Outcome ScreenSession::quit() {
    return person_.command([&] {
        if (auto book = session_.application().ActiveWorkbook()) {
            if (unsavedChanges()) {
                // Cancel leaves the session as it was, No goes on to close without saving, and Yes
                // saves first.
                const vb::MsgResult answer = person_.msgBox(
                    {"Do you want to save the changes you made to '" + book->Name() + "'?",
                     vb::mb::YesNoCancel + vb::mb::Exclamation, session_.application().Caption()});
                if (answer == vb::MsgResult::Cancel) return Outcome{};
                if (answer == vb::MsgResult::Yes) {
                    if (book->Path().empty()) return Outcome{409, "the workbook has no file yet: use Save As, then quit"};
                    session_.stage().saveWorkbook(book->FullName());
                    // If BeforeClose then keeps the workbook open, the next quit does not ask
                    // again about changes already saved.
                    markSaved();
                }
            }
            // The workbook closes as the host closes it: its BeforeClose may keep it open.
            if (!host::userCloseWorkbook(*book)) return Outcome{};
        }
        person_.endAfterThisJob();
        return Outcome{};
    });
}

std::string ScreenSession::describe() {
    host::Application& app = session_.application();
    auto book = app.ActiveWorkbook();
    // These keys are set from the start, so the page finds null or an empty list where there is no
    // workbook, sheet or menu. A hidden status bar is null, a shown one without text is "".
    json window = {
        {"caption", app.Caption()},
        {"statusBar", app.DisplayStatusBar() ? json(statusText(app)) : json(nullptr)},
        {"workbook", nullptr},
        {"sheet", nullptr},
        {"tabs", json::array()},
        {"menu", json::array()},
        {"forms", describeForms(session_.stage().formSets(), pictures_)},
        {"dialog", person_.waitingDialog()},
        {"modal", person_.modalWaiting()},
    };
    try {
        if (auto cellMenu = app.CommandBars("cell")) window["menu"] = describeMenu(cellMenu->Controls());
    } catch (const vb::VbError&) {
        // A host without the cell menu shows none.
    }
    if (book) {
        const host::WindowSettings& w = book->window().settings();
        window["workbook"] = {{"name", book->Name()},
                              {"hasFile", !book->Path().empty()},
                              {"tabs", w.DisplayWorkbookTabs},
                              {"horizontalScrollBar", w.DisplayHorizontalScrollBar},
                              {"verticalScrollBar", w.DisplayVerticalScrollBar}};
        for (const auto& sheet : book->Sheets().all())
            if (sheet->Visible() == host::SheetVisibility::Visible) window["tabs"].push_back(sheet->Name());
        if (auto sheet = book->ActiveSheet()) window["sheet"] = describeSheet(*sheet, pictures_);
    }
    json printed = json::array();
    {
        // Held only while the list is copied. The ids are the indexes printout() takes, and only
        // file names go out, not folders.
        std::lock_guard lock(printoutsMutex_);
        for (size_t i = 0; i < printouts_.size(); ++i)
            printed.push_back({{"id", i}, {"name", printouts_[i].filename().string()}});
    }
    window["printouts"] = std::move(printed);
    json ranges = json::array();
    for (const auto& [first, last] : host::fullWidthRanges()) ranges.push_back({first, last});
    window["fullWidth"] = std::move(ranges);
    return window.dump();
}

} // namespace screen
