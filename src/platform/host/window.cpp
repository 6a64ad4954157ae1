/*
 * Routes a window's properties to two stores: zoom, view, gridlines, headings and scroll position
 * go through view(), which looks up the workbook's active sheet on each call, while place and size
 * go into settings_. No sheet is cached, so activating another one changes what the getters
 * return. Setters with a limit test the value before they write, so a refused value leaves the old
 * one standing.
 */
#include "platform/host/window.h"

#include "platform/host/member_limits.h"
#include "platform/host/sheet_view.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"

namespace host {

// Raises instead of returning when no sheet is active, which includes an active sheet that has
// been deleted. The reference points into the sheet, so use it at once and don't keep it across a
// change of sheet.
SheetView& Window::view() const {
    auto sheet = workbook_.ActiveSheet();
    if (!sheet) vb::raise(vb::Err::ObjectNotSet, "Object variable or With block variable not set");
    return sheet->view();
}

double Window::Zoom() const { return view().Zoom; }

void Window::setZoom(double percent) {
    // Tested before view() is called, so a bad percentage gives this error even when no sheet is
    // active.
    if (!limits::kWindowZoom.holds(percent)) vb::raise(vb::Err::HostError, "Unable to set the Zoom property of the Window class");
    view().Zoom = percent;
}

host::WindowView Window::View() const { return static_cast<host::WindowView>(view().View); }

void Window::setView(host::WindowView v) {
    // The sheet keeps the view as a plain int, so this test is what stops other enum values from
    // being stored through here.
    if (v != host::WindowView::Normal && v != host::WindowView::PageBreakPreview)
        vb::raise(vb::Err::HostError, "Unable to set the View property of the Window class");
    view().View = static_cast<int>(v);
}

bool Window::DisplayGridlines() const { return view().DisplayGridlines; }
void Window::setDisplayGridlines(bool b) { view().DisplayGridlines = b; }
bool Window::DisplayHeadings() const { return view().DisplayHeadings; }
void Window::setDisplayHeadings(bool b) { view().DisplayHeadings = b; }
int Window::ScrollRow() const { return view().ScrollRow; }
int Window::ScrollColumn() const { return view().ScrollColumn; }

void Window::setScrollRow(int row) {
    if (!limits::kScrollRow.holds(row)) vb::raise(vb::Err::HostError, "Unable to set the ScrollRow property of the Window class");
    view().ScrollRow = row;
}

void Window::setScrollColumn(int column) {
    if (!limits::kScrollColumn.holds(column))
        vb::raise(vb::Err::HostError, "Unable to set the ScrollColumn property of the Window class");
    view().ScrollColumn = column;
}

namespace {

// Hands the value back so that check and assignment fit in one expression; a raise leaves before
// the assignment happens.
double windowPoints(double v, const NumberLimits& within, const char* member) {
    if (!within.holds(v))
        vb::raise(vb::Err::HostError, std::string("Unable to set the ") + member + " property of the Window class");
    return v;
}

} // namespace

void Window::setLeft(double v) { settings_.Left = windowPoints(v, limits::kWindowPosition, "Left"); }
void Window::setTop(double v) { settings_.Top = windowPoints(v, limits::kWindowPosition, "Top"); }
void Window::setWidth(double v) { settings_.Width = windowPoints(v, limits::kWindowSize, "Width"); }
void Window::setHeight(double v) { settings_.Height = windowPoints(v, limits::kWindowSize, "Height"); }

std::string Window::Caption() const { return workbook_.Name(); }

std::shared_ptr<Worksheet> Window::ActiveSheet() const { return workbook_.ActiveSheet(); }

// Gives null when no sheet is active, where the view properties raise.
std::shared_ptr<vb::Object> Window::Selection() const {
    auto sheet = workbook_.ActiveSheet();
    return sheet ? sheet->selection() : nullptr;
}

void Window::Activate() { workbook_.Activate(); }

} // namespace host
