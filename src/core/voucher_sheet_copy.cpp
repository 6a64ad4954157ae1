// Filling the active voucher from the voucher sheet its rule cell D2 names.
#include "core/qxr_voucher.h"

#include <memory>
#include <string>

#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace {

using QXRShare::NamePart;

// Unset object variables are the runtime's error 91, passed over like every other failure here.
template <class T>
T& objectOf(const std::shared_ptr<T>& p) {
    if (!p) vb::raise(vb::Err::ObjectNotSet);
    return *p;
}

/// The name of the source field that `name` takes its text from. Gridded cells and radio
/// options take the same position or option of the source's first group; a detail amount
/// takes the source's detail line of the same number, each line being an amount of its own;
/// every other field takes the source's first copy.
std::string sourceKey(const std::string& name) {
    const std::string type = NamePart(name, 1);
    const std::string head = NamePart(name, 0) + "_" + type + "_";
    if (type == "X11" || type == "Z16" || type == "dx") return head + NamePart(name, 2) + "_1";
    if (type == "mxje") return head + NamePart(name, 2);
    return head + "1";
}

} // namespace

void QXRVoucher::SyncSht() {
    QXRShare::SetDocInfo();
    auto& app = QXRShare::xlApp();
    QXRShare::GetApp(app);
    vb::ResumeNext onError;
    std::shared_ptr<host::Worksheet> source;
    std::string sourceName;
    onError([&] {
        const std::string wanted = vb::Trim(core::activeCellText("D2"));
        source = objectOf(objectOf(app).ActiveWorkbook()).Sheets(vb::Variant(wanted));
    });
    onError([&] { sourceName = objectOf(source).Name(); });
    if (onError.Number() != 0 || sourceName.empty()) return;
    // A sheet named as its own source would empty each field before reading it back.
    if (source.get() == &QXRShare::activeSheet()) return;
    if (vb::MsgBox("【" + QXRShare::activeSheet().Name() + "】凭证将与【" + sourceName + "】凭证同步？",
                   vb::mb::OKCancel + vb::mb::Question, "凭证要素同步") != vb::MsgResult::OK)
        return;
    for (const auto& o : core::sheetObjects()) {
        if (!core::isInputField(*o)) continue;
        const std::string key = sourceKey(o->Name());
        onError([&] { core::textBoxOf(*o).setText(""); });
        // A field without a counterpart on the source stays empty.
        onError([&] { core::textBoxOf(*o).setText(objectOf(source->OLEObjects().Item(key)->field()).Text()); });
    }
}
