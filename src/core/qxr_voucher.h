#pragma once
// QXRVoucher: the one creatable class of the library. The workbook keeps one instance and calls
// its methods from its own macros, its cell-menu commands and the event code of its fields.

#include <optional>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/module_usage.h"

class QXRVoucher : public com::DispatchObject<QXRVoucher> {
public:
    QXRVoucher();
    ~QXRVoucher() override;
    std::string typeName() const override { return "QXRVoucher"; }

    /// Every member the interface offers, with its dispatch id.
    static const com::DispatchTable<QXRVoucher>& dispatchTable();

    // The two properties: the one text an opening method hands to its form.
    std::string sAcctType;
    std::string sListName;

    // Host connection.
    void CopyRight();

    // Form openers and the field frames.

    // Field keyboard, focus, copy, radio and password handlers.

    // Protection, window display, legality check, printing, clearing, page margins.

    // Menu, pictures, directory, designer gate, copying between sheets.

private:
    std::optional<com::ModuleUsage::ObjectToken> alive_;
};
