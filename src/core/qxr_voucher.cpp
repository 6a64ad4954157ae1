#include "core/qxr_voucher.h"

#include "core/library.h"
#include "core/qxr_share.h"
#include "core/voucher_slots.h"

namespace {

using com::Args;
using Table = com::DispatchTable<QXRVoucher>;

// A method row whose dispatch id comes from its slot.
Table::Row slotMethod(std::string_view name, std::function<void(QXRVoucher&, const Args&)> body) {
    return com::method<QXRVoucher>(std::string(name), core::methodId(name), std::move(body));
}

Table::Row textProperty(const char* name, int32_t id, std::string QXRVoucher::*member) {
    return com::property<QXRVoucher>(
        name, id, [member](QXRVoucher& self) { return vb::Variant(self.*member); },
        [member](QXRVoucher& self, const vb::Variant& v) { self.*member = v.toString(); });
}

} // namespace

QXRVoucher::QXRVoucher() { alive_.emplace(core::Library::current().usage()); }

QXRVoucher::~QXRVoucher() = default;

const com::DispatchTable<QXRVoucher>& QXRVoucher::dispatchTable() {
    static const Table table({
        textProperty("sAcctType", core::kAcctTypeId, &QXRVoucher::sAcctType),
        textProperty("sListName", core::kListNameId, &QXRVoucher::sListName),
        // Host connection.
        slotMethod("CopyRight", [](QXRVoucher& self, const Args&) { self.CopyRight(); }),
        // Form openers and the field frames.
        // Field keyboard, focus, copy, radio and password handlers.
        // Protection, window display, legality check, printing, clearing, page margins.
        // Menu, pictures, directory, designer gate, copying between sheets.
    });
    return table;
}

void QXRVoucher::CopyRight() { QXRShare::SetDocInfo(); }
