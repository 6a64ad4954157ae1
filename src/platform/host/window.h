#pragma once
// A workbook's window. Zoom, view, gridlines, headings and scrolling belong to the sheet the
// window shows (each sheet keeps its own, see SheetView); tabs, scroll bars, place and size
// belong to the window.

#include <memory>
#include <string>

#include "platform/host/xl_constants.h"
#include "platform/vb/object.h"

namespace host {

class Workbook;
class Worksheet;
struct SheetView;

/// The window's own settings, sizes in points.
struct WindowSettings {
    bool DisplayWorkbookTabs = true;
    bool DisplayHorizontalScrollBar = true;
    bool DisplayVerticalScrollBar = true;
    double Left = 0;
    double Top = 0;
    double Width = 600;
    double Height = 400;
    host::WindowState WindowState = host::WindowState::Maximized;
    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

class Window : public vb::Object {
public:
    explicit Window(Workbook& workbook) : workbook_(workbook) {}
    std::string typeName() const override { return "Window"; }

    /// Percent of the active sheet, 10 to 400 (1004 otherwise).
    double Zoom() const;
    void setZoom(double percent);
    host::WindowView View() const;
    void setView(host::WindowView view);
    bool DisplayGridlines() const;
    void setDisplayGridlines(bool b);
    bool DisplayHeadings() const;
    void setDisplayHeadings(bool b);
    int ScrollRow() const;
    void setScrollRow(int row);
    int ScrollColumn() const;
    void setScrollColumn(int column);

    bool DisplayWorkbookTabs() const { return settings_.DisplayWorkbookTabs; }
    void setDisplayWorkbookTabs(bool b) { settings_.DisplayWorkbookTabs = b; }
    bool DisplayHorizontalScrollBar() const { return settings_.DisplayHorizontalScrollBar; }
    void setDisplayHorizontalScrollBar(bool b) { settings_.DisplayHorizontalScrollBar = b; }
    bool DisplayVerticalScrollBar() const { return settings_.DisplayVerticalScrollBar; }
    void setDisplayVerticalScrollBar(bool b) { settings_.DisplayVerticalScrollBar = b; }
    double Left() const { return settings_.Left; }
    void setLeft(double v);
    double Top() const { return settings_.Top; }
    void setTop(double v);
    double Width() const { return settings_.Width; }
    void setWidth(double v);
    double Height() const { return settings_.Height; }
    void setHeight(double v);
    host::WindowState WindowState() const { return settings_.WindowState; }
    void setWindowState(host::WindowState s) { settings_.WindowState = s; }
    /// The workbook's name, as the host titles its windows.
    std::string Caption() const;

    std::shared_ptr<Worksheet> ActiveSheet() const;
    std::shared_ptr<vb::Object> Selection() const;
    void Activate();

    const WindowSettings& settings() const { return settings_; }
    void setSettings(const WindowSettings& s) { settings_ = s; }
    Workbook& Parent() const { return workbook_; }

private:
    SheetView& view() const;

    Workbook& workbook_;
    WindowSettings settings_;
};

} // namespace host
