#include "layout/print_setup_view.h"

#include <memory>

#include "platform/host/application.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/window.h"
#include "platform/host/worksheet.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/error.h"

namespace layout {

namespace {

constexpr double kFullSize = 100;

void showPictures(host::Worksheet& sheet, bool visible) {
    for (const auto& s : sheet.Shapes().items())
        if (s->Type() == host::ShapeType::Picture || s->Type() == host::ShapeType::LinkedPicture) s->setVisible(visible);
}

host::Window& activeWindow(host::Application& app) {
    auto window = app.ActiveWindow();
    if (!window) vb::raise(vb::Err::ObjectNotSet);
    return *window;
}

} // namespace

void showPrintLayout(host::Application& app, host::Worksheet& sheet) {
    showPictures(sheet, false);
    host::Window& window = activeWindow(app);
    window.setView(host::WindowView::PageBreakPreview);
    window.setZoom(kFullSize);
}

void leavePrintLayout(host::Application& app, host::Worksheet& sheet) {
    showPictures(sheet, true);
    activeWindow(app).setView(host::WindowView::Normal);
}

} // namespace layout
