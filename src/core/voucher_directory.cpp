// The voucher directory and the names of voucher sheets, as the workbook reaches them.
#include "core/qxr_voucher.h"

#include "core/form_openers.h"
#include "core/frm_directory.h"
#include "core/qxr_share.h"
#include "core/sheet_names.h"
#include "platform/forms/windows_api.h"
#include "platform/host/application.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"

namespace {

// Short enough that the window ends above the buttons: the workbook's directory only lists.
constexpr double kListOnlyTwips = 8325;

} // namespace

void QXRVoucher::DiryForm_Load() {
    QXRShare::SetDocInfo();
    frmDirectory& directory = core::form<frmDirectory>();
    directory.setHeightTwips(kListOnlyTwips);
    forms::SetWindowPos(directory.hWnd(), forms::HWND_TOPMOST, 0, 0, 0, 0, forms::SWP_NOSIZE + forms::SWP_NOMOVE);
    directory.Show(forms::ShowMode::Modeless);
}

void QXRVoucher::NewSheet() { QXRShare::NameNewSheet(); }

// The host renamed a sheet by its own means; its code name still says which one it was.
void QXRVoucher::SyncShtName(std::string& sCodeName, std::string& sSheetName) {
    QXRShare::SetDocInfo();
    auto& app = QXRShare::xlApp();
    QXRShare::GetApp(app);
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    auto book = app->ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    for (const auto& sheet : book->Sheets()) {
        if (sheet->CodeName() != sCodeName || sheet->Name() == sSheetName) continue;
        core::renameInfoRows(*app, sSheetName, sheet->Name());
    }
}
