#pragma once
// A form's design values as data: what the form designer would have stored for the form and each
// of its controls. A form class keeps its table in its own <form>_design.cpp, written as
// aggregate initialisers with designated members in the order declared here; the UserForm base
// builds the controls from it, so every fresh instance starts from these values. Every member
// has a default, so a row names only what differs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vb {
class Picture;
}

namespace forms {

/// The kinds of control the library offers.
enum class ControlKind {
    Label,
    CommandButton,
    TextBox,
    ListBox,
    ComboBox,
    CheckBox,
    OptionButton,
    Frame,
    Image,
    ListView,
    TreeView,
    ImageList,
    DTPicker,
};

/// A font as controls keep it (`Font.Name`, `Font.Size` in points ...).
struct Font {
    std::string name = "宋体";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

/// One picture of an image list's design.
struct ListImageDesign {
    std::string key{};
    std::shared_ptr<vb::Picture> picture{};
};

/// One control's design values. Members a kind does not have are ignored for it; an unset
/// optional takes the kind's default (colours, looks) or the form's font.
struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    std::string name{};
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    /// The frame the control sits in; empty for the form itself. Places are then the frame's.
    std::string container{};
    /// Label, command button, check box, option button, frame.
    std::string caption{};
    /// Text box and combo box text.
    std::string text{};
    std::optional<Font> font{};
    std::optional<uint32_t> backColor{};
    std::optional<uint32_t> foreColor{};
    std::optional<int> backStyle{};
    std::optional<int> borderStyle{};
    std::optional<int> specialEffect{};
    std::string tag{};
    std::string controlTipText{};
    bool visible = true;
    bool enabled = true;
    /// Tab order; unset: the order of the design table.
    std::optional<int> tabIndex{};
    std::shared_ptr<vb::Picture> picture{};
    int pictureSizeMode = 0;
    int pictureAlignment = 2;
    std::optional<int> textAlign{};
    bool wordWrap = false;
    // Text boxes.
    int maxLength = 0;
    std::string passwordChar{};
    bool locked = false;
    bool multiLine = false;
    // Lists (list box, combo box).
    int multiSelect = 0;
    int style = 0;
    int columnCount = 1;
    std::string columnWidths{};
    int boundColumn = 1;
    // Check boxes and option buttons.
    std::string groupName{};
    bool value = false;
    // List views and tree views.
    int view = 0;
    int labelEdit = 0;
    bool fullRowSelect = false;
    bool gridlines = false;
    bool hideSelection = true;
    bool sorted = false;
    int lineStyle = 0;
    double indentation = 0;
    // Image lists.
    std::vector<ListImageDesign> images{};
    // Date pickers.
    int format = 1;
    std::string customFormat{};
};

/// The form's own design values and its control table.
struct FormDesign {
    /// The form's class name ("frmModel"): the name the scripted user and the transcript use.
    std::string name{};
    std::string caption{};
    /// The client area, in points.
    double insideWidth = 0;
    double insideHeight = 0;
    double left = 0;
    double top = 0;
    /// 0 manual, 1 centred on the owner, 2 centred on the screen, 3 the system's default.
    int startUpPosition = 1;
    std::optional<uint32_t> backColor{};
    std::optional<uint32_t> foreColor{};
    Font font{};
    std::shared_ptr<vb::Picture> picture{};
    int pictureAlignment = 2;
    int pictureSizeMode = 0;
    std::vector<ControlDesign> controls{};
};

} // namespace forms
