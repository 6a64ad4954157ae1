#include <gtest/gtest.h>

#include <functional>

#include "platform/host/application.h"
#include "platform/host/window.h"
#include "platform/host/worksheet.h"
#include "support/host_builder.h"
#include "support/vb_expect.h"

namespace {

class WindowTest : public testing::Test {
protected:
    qxtest::TestHost h = qxtest::makeHost({"电汇凭证", "说明"});
    host::Window& w = *h.app->ActiveWindow();
};

TEST_F(WindowTest, DisplaySwitchesAsTheLockSetsThem) {
    struct Switch {
        const char* name;
        std::function<void(host::Window&, bool)> set;
        std::function<bool(const host::Window&)> get;
    };
    const Switch switches[] = {
        {"tabs", [](host::Window& x, bool b) { x.setDisplayWorkbookTabs(b); },
         [](const host::Window& x) { return x.DisplayWorkbookTabs(); }},
        {"gridlines", [](host::Window& x, bool b) { x.setDisplayGridlines(b); },
         [](const host::Window& x) { return x.DisplayGridlines(); }},
        {"headings", [](host::Window& x, bool b) { x.setDisplayHeadings(b); },
         [](const host::Window& x) { return x.DisplayHeadings(); }},
        {"hscroll", [](host::Window& x, bool b) { x.setDisplayHorizontalScrollBar(b); },
         [](const host::Window& x) { return x.DisplayHorizontalScrollBar(); }},
        {"vscroll", [](host::Window& x, bool b) { x.setDisplayVerticalScrollBar(b); },
         [](const host::Window& x) { return x.DisplayVerticalScrollBar(); }},
    };
    for (const Switch& s : switches) {
        EXPECT_TRUE(s.get(w)) << s.name;
        s.set(w, false);
        EXPECT_FALSE(s.get(w)) << s.name;
    }
}

TEST_F(WindowTest, ZoomViewGridlinesAndHeadingsBelongToEachSheet) {
    w.setZoom(100);
    w.setView(host::WindowView::PageBreakPreview);
    w.setDisplayGridlines(false);
    w.setDisplayWorkbookTabs(false);
    h.sheet("说明").Activate();
    EXPECT_EQ(w.ActiveSheet()->Name(), "说明");
    EXPECT_TRUE(w.DisplayGridlines());
    EXPECT_EQ(w.View(), host::WindowView::Normal);
    EXPECT_FALSE(w.DisplayWorkbookTabs());  // the window's own switch
    w.setZoom(75);
    h.sheet("电汇凭证").Activate();
    EXPECT_DOUBLE_EQ(w.Zoom(), 100);
    EXPECT_EQ(static_cast<int>(w.View()), 2);
    EXPECT_FALSE(w.DisplayGridlines());
}

TEST_F(WindowTest, ZoomOutsideTheHostsRangeIsRefused) {
    EXPECT_VB_ERROR(w.setZoom(9), 1004);
    EXPECT_VB_ERROR(w.setZoom(401), 1004);
    EXPECT_VB_ERROR(w.setView(static_cast<host::WindowView>(7)), 1004);
    EXPECT_VB_ERROR(w.setScrollRow(0), 1004);
    w.setScrollRow(30);
    EXPECT_EQ(w.ScrollRow(), 30);
}

TEST_F(WindowTest, PlaceAndSizeInPoints) {
    w.setWindowState(host::WindowState::Normal);
    w.setLeft(12);
    w.setTop(30);
    w.setWidth(500);
    w.setHeight(300);
    EXPECT_EQ(w.settings(), (host::WindowSettings{true, true, true, 12, 30, 500, 300, host::WindowState::Normal}));
    EXPECT_EQ(w.Caption(), "Book1");
}

TEST(ApplicationSwitches, ScreenAlertsAndStatusBar) {
    auto h = qxtest::makeHost();
    host::Application& app = *h.app;
    EXPECT_TRUE(app.ScreenUpdating());
    EXPECT_TRUE(app.DisplayAlerts());
    EXPECT_TRUE(app.DisplayStatusBar());
    app.setScreenUpdating(false);
    app.setDisplayAlerts(false);
    app.setDisplayStatusBar(false);
    EXPECT_FALSE(app.ScreenUpdating());
    EXPECT_FALSE(app.DisplayAlerts());
    EXPECT_FALSE(app.DisplayStatusBar());
    EXPECT_EQ(app.StatusBar().type(), vb::VarType::Boolean);
    app.setStatusBar(vb::Variant("正在打印"));
    EXPECT_EQ(app.StatusBar().toString(), "正在打印");
    app.setStatusBar(vb::Variant(false));
    EXPECT_FALSE(app.StatusBar().toBool());
}

} // namespace
