// The designer's module procedures: the name test of option texts and list types, the search
// of a sheet's code module, and the numbering of list fields.
#include "core/qxr_share.h"

#include <algorithm>
#include <string_view>

#include "designer/sheet_code_module.h"
#include "platform/host/application.h"
#include "platform/host/defined_names.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/host/sheet_collection.h"
#include "platform/macro/code_module.h"
#include "platform/macro/procedure_scan.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/like.h"
#include "platform/vb/resume_next.h"

namespace QXRShare {

// The host's own rules decide, by giving cell A1 the text as its name. Nothing in the system
// reads that name, so it is taken away again, and a name of that text that the workbook
// already had goes back to what it referred to.
bool IsBadName(const std::string& text) {
    auto& app = xlApp();
    GetApp(app);
    vb::ResumeNext onError;
    onError([&] {
        host::Worksheet& sheet = activeSheet();
        host::NameCollection& names = sheet.Parent().Names();
        auto before = names.find(text);
        const std::string refersTo = before ? before->RefersTo() : std::string();
        sheet.Range("A1")->setName(text);
        if (before) before->setRefersTo(refersTo);
        else if (auto made = names.find(text)) made->Delete();
    });
    return onError.Number() != 0;
}

namespace {

// The active sheet's code module in the project of the workbook whose macros are running.
const macro::CodeModule& runningSheetModule() {
    auto& app = xlApp();
    GetApp(app);
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    auto book = app->ThisWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return designer::sheetCodeModule(*book, activeSheet().CodeName());
}

} // namespace

int32_t FindCodeLine(const std::string& text) {
    const macro::CodeModule& code = runningSheetModule();
    const std::string pattern = "*" + text + "*";
    const int32_t count = code.CountOfLines();
    for (int32_t line = 1; line <= count; ++line)
        if (vb::Like(code.Lines(line, 1), pattern)) return line;
    return 0;
}

// A field's procedures are named after it: the field's name and "_" begin the procedure's
// name, compared as the language compares names. A longer name that merely holds it
// (款项来源_list_1 for 来源_list_1) is another field's.
int32_t FieldCodeLine(const std::string& fieldName) {
    const macro::CodeModule& code = runningSheetModule();
    const std::string stem = fieldName + "_";
    const int32_t count = code.CountOfLines();
    for (int32_t line = 1; line <= count; ++line) {
        const std::string name = macro::procedureHead(code.Lines(line, 1)).name;
        if (name.size() > stem.size() && macro::sameName(std::string_view(name).substr(0, stem.size()), stem))
            return line;
    }
    return 0;
}

// Names are compared as the host compares them, ignoring case: the next number must give a
// name that no object of the sheet has. A matching field whose copy number is no number is
// passed over: the generator never makes one, and it must not stop the numbering of the others.
int16_t TxbMaxNo(const std::string& displayName, const std::string& typeCode) {
    int16_t highest = 0;
    for (const auto& o : activeSheet().OLEObjects().items()) {
        const std::string& name = o->Name();
        if (!host::sameName(NamePart(name, 0), displayName) || !host::sameName(NamePart(name, 1), typeCode)) continue;
        vb::ResumeNext onError;
        onError([&] { highest = std::max(highest, vb::CInt(vb::Variant(NamePart(name, 2)))); });
    }
    return highest;
}

} // namespace QXRShare
