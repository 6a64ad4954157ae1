#include "layout/delete_field.h"

#include <memory>

#include "core/qxr_share.h"
#include "layout/delete_field_code.h"
#include "layout/delete_list_rows.h"
#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"

namespace layout {

FieldDeletion deleteInputField(host::Application& app, const std::string& fullName) {
    auto sheet = app.ActiveSheet();
    if (!sheet) vb::raise(vb::Err::ObjectNotSet);

    FieldDeletion outcome;
    vb::ResumeNext onError;
    onError([&] { sheet->OLEObjects().Item(fullName)->Delete(); });
    // A field that stays (a protected sheet) keeps its code and its list rows: without them it
    // would stay on the sheet as a dead box, and its list would lose its items.
    if (sheet->OLEObjects().find(fullName)) {
        outcome.refusal = onError.Description();
        return outcome;
    }
    outcome.deleted = true;

    if (auto book = app.ThisWorkbook()) removeFieldProcedures(*book, sheet->CodeName(), fullName);
    if (!hasFieldOfSameKind(*sheet, fullName)) deleteListRows(app, QXRShare::NamePart(fullName, 0));
    return outcome;
}

} // namespace layout
