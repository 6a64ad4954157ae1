/*
 * Copies the master buttons from the parameter sheet to the voucher by way of the clipboard, then
 * sets them in a column at `left`. The work goes through activation and selection, so the order of
 * the steps matters. Each step has its own guard and a failed one is passed over, except that a
 * failed copy or paste ends the run.
 */
#include "designer/tool_button_copy.h"

#include <memory>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shape_range.h"
#include "platform/host/shapes.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/variant.h"

namespace designer {

namespace {

std::vector<std::string> buttonNames() {
    std::vector<std::string> names;
    for (const ToolButtonPlace& b : kToolButtonPlaces) names.push_back(b.name);
    return names;
}

template <class T>
T& objectOf(const std::shared_ptr<T>& p) {
    // Turns an empty pointer into an error that the surrounding guard catches, so when one lookup
    // fails, the steps that depend on it fail quietly too.
    if (!p) vb::raise(vb::Err::ObjectNotSet);
    return *p;
}

} // namespace

void copyToolButtons(host::Application& app, host::Worksheet& voucher, double left) {
    vb::ResumeNext onError;
    const std::vector<std::string> names = buttonNames();
    const std::string voucherName = voucher.Name();
    std::shared_ptr<host::Workbook> book = app.ActiveWorkbook();
    std::shared_ptr<host::Worksheet> param;
    onError([&] { param = objectOf(book).Sheets(vb::Variant(QXRShare::kParamSheet)); });
    onError([&] { objectOf(param).Activate(); });
    onError([&] { objectOf(param).Unprotect(core::Library::current().settings().sheetPassword); });
    onError([&] { objectOf(param).Range("J1")->Select(); });
    std::shared_ptr<host::ShapeRange> masters;
    onError([&] { masters = objectOf(param).Shapes().Range(names); });
    // Hidden shapes cannot be selected, so the masters are shown first.
    onError([&] { objectOf(masters).setVisible(true); });
    onError([&] { objectOf(masters).Select(); });
    // Only a copy of all four masters is pasted: anything else on the clipboard (a cell, shapes
    // copied earlier) has no business on the voucher.
    const bool copied = onError([&] { objectOf(masters).Copy(); });
    // This step and the next run before `copied` is tested, so that the voucher is active again
    // even when the copy failed.
    onError([&] { objectOf(param).Range("A1")->Select(); });
    onError([&] { objectOf(book).Sheets(vb::Variant(voucherName))->Activate(); });
    if (!copied) return;
    // Copies from an earlier replacement give way, so that the pasted ones keep the names the
    // buttons are found by.
    for (const std::string& name : names)
        onError([&] {
            if (auto old = voucher.Shapes().find(name)) old->Delete();
        });
    if (!onError([&] { voucher.Paste(); })) return;
    std::shared_ptr<host::ShapeRange> pasted;
    // A paste leaves the new shapes selected, which is how they are reached here as one range.
    onError([&] { pasted = std::dynamic_pointer_cast<host::ShapeRange>(voucher.selection()); });
    onError([&] { objectOf(pasted).setVisible(true); });
    onError([&] { objectOf(pasted).setPrintObject(false); });
    for (const ToolButtonPlace& b : kToolButtonPlaces) {
        // Found by name, one at a time, so a button that is missing does not keep the others from
        // their places.
        onError([&] { voucher.Shapes().Item(std::string(b.name))->setTop(b.top); });
        onError([&] { voucher.Shapes().Item(std::string(b.name))->setLeft(left); });
    }
}

} // namespace designer
