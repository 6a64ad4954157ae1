// Sheet protection: the two faces of the workbook, locked for filling in and unlocked for the
// administrator.
#include "core/qxr_voucher.h"

#include <memory>

#include "core/library.h"
#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/protection.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"

namespace {

struct ProtectionFlag {
    bool host::ProtectOptions::*flag;
    bool value;
};

// Users reach only the input fields; the system's own automation may still change the sheet,
// and cell formats stay open to it (the hidden-cell colouring recolours a locked sheet).
constexpr ProtectionFlag kProtectionFlags[] = {
    {&host::ProtectOptions::Contents, true},
    {&host::ProtectOptions::UserInterfaceOnly, true},
    {&host::ProtectOptions::AllowFormattingCells, true},
    {&host::ProtectOptions::AllowFormattingColumns, false},
    {&host::ProtectOptions::AllowFormattingRows, false},
    {&host::ProtectOptions::DrawingObjects, true},
    {&host::ProtectOptions::Scenarios, true},
    {&host::ProtectOptions::AllowInsertingColumns, false},
    {&host::ProtectOptions::AllowInsertingRows, false},
    {&host::ProtectOptions::AllowDeletingColumns, false},
    {&host::ProtectOptions::AllowDeletingRows, false},
    {&host::ProtectOptions::AllowSorting, false},
    {&host::ProtectOptions::AllowFiltering, false},
};

const std::string& sheetPassword() { return core::Library::current().settings().sheetPassword; }

host::ProtectOptions protectionSettings() {
    host::ProtectOptions options;
    options.Password = sheetPassword();
    for (const ProtectionFlag& f : kProtectionFlags) options.*(f.flag) = f.value;
    return options;
}

// The screen comes back however the switch ends: a host error half-way must not leave the
// person looking at a frozen window.
class ScreenFrozen {
public:
    explicit ScreenFrozen(std::shared_ptr<host::Application> app) : app_(std::move(app)) {
        app_->setScreenUpdating(false);
    }
    ~ScreenFrozen() { app_->setScreenUpdating(true); }
    ScreenFrozen(const ScreenFrozen&) = delete;
    ScreenFrozen& operator=(const ScreenFrozen&) = delete;

private:
    std::shared_ptr<host::Application> app_;
};

enum class LockOutcome { Done, SheetRefused };

host::Workbook& activeWorkbook(host::Application& app) {
    auto book = app.ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return *book;
}

void lock(host::Application& app) {
    QXRShare::DisplaySet(false);
    for (const auto& sheet : activeWorkbook(app).Worksheets()) {
        if (sheet->Name() == QXRShare::kParamSheet) continue;
        sheet->Protect(protectionSettings());
        sheet->setEnableSelection(host::EnableSelection::UnlockedCells);
    }
    QXRShare::colourCells(QXRShare::kCellsHidden);
}

LockOutcome unlock(host::Application& app) {
    QXRShare::DisplaySet(true);
    for (const auto& sheet : activeWorkbook(app).Worksheets()) {
        try {
            sheet->Unprotect(sheetPassword());
        } catch (const vb::VbError&) {
            vb::MsgBox("无法对【" + sheet->Name() + "】解锁，密码不对，请手工解除工作表保护！", vb::mb::OKOnly, "提示");
            return LockOutcome::SheetRefused;
        }
        sheet->setEnableSelection(host::EnableSelection::NoRestrictions);
    }
    QXRShare::colourCells(QXRShare::kCellsShown);
    return LockOutcome::Done;
}

LockOutcome switchLock(int16_t state) {
    auto& shared = QXRShare::xlApp();
    QXRShare::GetApp(shared);
    QXRShare::SetDocInfo();
    std::shared_ptr<host::Application> app = shared;
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    ScreenFrozen frozen(app);
    if (state != 0) {
        lock(*app);
        return LockOutcome::Done;
    }
    return unlock(*app);
}

} // namespace

void QXRVoucher::LockSheet(int16_t& state) { switchLock(state); }

void QXRVoucher::LockS() {
    int16_t state = 1;
    LockSheet(state);
    vb::MsgBox("界面已保护！", vb::mb::OKOnly, "提示");
}

// A sheet that refused to unlock has had its own message; saying the protection is gone as
// well would tell the person the opposite of what happened.
void QXRVoucher::UnlockS() {
    if (switchLock(0) == LockOutcome::Done) vb::MsgBox("界面保护已撤销！", vb::mb::OKOnly, "提示");
}

void QXRVoucher::Display(bool& b) { QXRShare::DisplaySet(b); }
