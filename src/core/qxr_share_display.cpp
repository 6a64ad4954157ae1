// The window display of the two faces of the workbook: the filling-in application hides what
// only the administrator needs; the special sheets keep what their users need to work on them.
#include "core/qxr_share.h"

#include <vector>

#include "platform/host/application.h"
#include "platform/host/window.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"

namespace QXRShare {

namespace {

enum class Switch { StatusBar, WorkbookTabs, Gridlines, HorizontalScrollBar, Headings, VerticalScrollBar };
/// A switch goes on, off, or follows the face asked for.
enum class Setting { On, Off, AsAsked };

struct Step {
    Switch what;
    Setting how;
};

// Every sheet first, in this order.
const Step kCommon[] = {
    {Switch::StatusBar, Setting::AsAsked},         {Switch::WorkbookTabs, Setting::AsAsked},
    {Switch::Gridlines, Setting::AsAsked},         {Switch::HorizontalScrollBar, Setting::On},
    {Switch::Headings, Setting::AsAsked},          {Switch::VerticalScrollBar, Setting::On},
};

struct SheetRow {
    std::vector<std::string> sheets;  ///< empty: every other sheet
    std::vector<Step> steps;
};

// Then by the active sheet; the last row takes every voucher sheet.
const SheetRow kBySheet[] = {
    {{kParamSheet, kCompanySheet},
     {{Switch::VerticalScrollBar, Setting::On}, {Switch::HorizontalScrollBar, Setting::On}, {Switch::Headings, Setting::On}}},
    {{kHelpSheet}, {{Switch::VerticalScrollBar, Setting::On}, {Switch::Gridlines, Setting::Off}}},
    {{}, {{Switch::Headings, Setting::AsAsked}}},
};

void apply(host::Application& app, host::Window& window, const Step& step, bool b) {
    const bool on = step.how == Setting::AsAsked ? b : step.how == Setting::On;
    switch (step.what) {
    case Switch::StatusBar: app.setDisplayStatusBar(on); break;
    case Switch::WorkbookTabs: window.setDisplayWorkbookTabs(on); break;
    case Switch::Gridlines: window.setDisplayGridlines(on); break;
    case Switch::HorizontalScrollBar: window.setDisplayHorizontalScrollBar(on); break;
    case Switch::Headings: window.setDisplayHeadings(on); break;
    case Switch::VerticalScrollBar: window.setDisplayVerticalScrollBar(on); break;
    }
}

const SheetRow& rowFor(const std::string& sheetName) {
    for (const SheetRow& row : kBySheet)
        for (const std::string& name : row.sheets)
            if (name == sheetName) return row;
    return kBySheet[std::size(kBySheet) - 1];
}

} // namespace

void DisplaySet(bool b) {
    auto& app = xlApp();
    GetApp(app);
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    auto window = app->ActiveWindow();
    if (!window) vb::raise(vb::Err::ObjectNotSet);
    for (const Step& step : kCommon) apply(*app, *window, step, b);
    for (const Step& step : rowFor(activeSheet().Name()).steps) apply(*app, *window, step, b);
}

} // namespace QXRShare
