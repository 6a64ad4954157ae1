#include "platform/host/command_bars.h"

#include "platform/host/command_bar_controls.h"
#include "platform/host/sheet_collection.h"
#include "platform/vb/error.h"

namespace host {

namespace {

struct BuiltinControl {
    const char* caption;
    int id;
    int faceId;
};

// The host's own entries of the cell context menu, in its order.
const BuiltinControl kCellMenu[] = {
    {"Cu&t", 21, 21},
    {"&Copy", 19, 19},
    {"&Paste", 22, 22},
    {"Paste &Special...", 755, 0},
    {"&Insert...", 3181, 0},
    {"&Delete...", 292, 0},
    {"Clear Co&ntents", 3125, 0},
    {"Insert Co&mment", 2031, 0},
    {"&Format Cells...", 855, 0},
    {"Pic&k From Drop-down List...", 1966, 0},
    {"&Hyperlink...", 1576, 0},
};

const char* const kBarNames[] = {"Worksheet Menu Bar", "Standard", "Formatting", "cell"};

} // namespace

CommandBar::CommandBar(Application& application, std::string name)
    : name_(std::move(name)), controls_(std::make_shared<CommandBarControls>(application)) {}

CommandBars::CommandBars(Application& application) {
    for (const char* name : kBarNames) bars_.push_back(std::make_shared<CommandBar>(application, name));
    CommandBarControls& cell = Item(vb::Variant("cell"))->Controls();
    for (const BuiltinControl& b : kCellMenu) {
        auto c = cell.Add({ControlType::Button, b.id, std::nullopt, false});
        c->setCaption(b.caption);
        c->setFaceId(b.faceId);
    }
}

std::shared_ptr<CommandBar> CommandBars::Item(const vb::Variant& index) const {
    if (index.isString()) {
        for (const auto& b : bars_)
            if (sameName(b->Name(), index.stringValue())) return b;
    } else {
        int i = index.toLong();
        if (i >= 1 && i <= Count()) return bars_[i - 1];
    }
    vb::raise(vb::Err::InvalidCall, "Invalid procedure call or argument");
}

} // namespace host
