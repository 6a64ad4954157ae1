#include "layout/tool_buttons.h"

#include <memory>
#include <vector>

#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"

namespace layout {

namespace {

// H and W are the voucher picture's height and width.
struct Place {
    const char* name;
    double rowLeft;  // the row under the picture: top H + 20
    double columnTop; // the column beside it: left W + 25
};

constexpr Place kButtons[] = {
    {"目录", 20, 20},
    {"栏位调整", 110, 75},
    {"清空", 200, 125},
    {"打印", 290, 175},
};

} // namespace

// A sheet without one of the shapes is left alone as a whole: half the buttons moved would
// be worse than none.
std::optional<std::string> placeToolButtons(host::Worksheet& sheet) {
    auto picture = sheet.Shapes().find("凭证影像");
    if (!picture) return std::nullopt;
    std::vector<std::shared_ptr<host::Shape>> buttons;
    for (const Place& p : kButtons) {
        auto shape = sheet.Shapes().find(p.name);
        if (!shape) return std::nullopt;
        buttons.push_back(shape);
    }
    const double h = picture->Height(), w = picture->Width();
    const host::Shape& directory = *buttons.front();
    if (directory.Left() > w) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->setTop(h + 20);
            buttons[i]->setLeft(kButtons[i].rowLeft);
        }
        return "横向";
    }
    if (directory.Top() > h - 5) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->setTop(kButtons[i].columnTop);
            buttons[i]->setLeft(w + 25);
        }
        return "纵向";
    }
    return std::nullopt;
}

} // namespace layout
