#include "platform/host/command_bar_controls.h"

#include <algorithm>
#include <cctype>

#include "platform/host/application.h"
#include "platform/vb/error.h"

namespace host {

namespace {

// Captions compare as the host shows them: without the "&" of the access key, case ignored.
std::string plainCaption(const std::string& caption) {
    std::string out;
    for (char ch : caption)
        if (ch != '&') out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

[[noreturn]] void invalidCall() { vb::raise(vb::Err::InvalidCall, "Invalid procedure call or argument"); }

} // namespace

CommandBarControl::CommandBarControl(Application& application, CommandBarControls& parent, ControlType type, int id,
                                     bool temporary)
    : application_(application), parent_(parent), type_(type), id_(id), temporary_(temporary) {
    if (type_ == ControlType::Popup) controls_ = std::make_shared<CommandBarControls>(application_);
}

std::string CommandBarControl::typeName() const {
    return type_ == ControlType::Popup ? "CommandBarPopup" : "CommandBarButton";
}

int CommandBarControl::Index() const { return parent_.indexOf(*this); }

CommandBarControls& CommandBarControl::Controls() {
    if (!controls_) vb::raise(vb::Err::NotSupported, "Object doesn't support this property or method");
    return *controls_;
}

void CommandBarControl::Delete() { parent_.remove(*this); }

void CommandBarControl::Execute() {
    if (type_ == ControlType::Popup || onAction_.empty()) return;
    application_.Run(onAction_);
}

std::shared_ptr<CommandBarControl> CommandBarControls::Item(const vb::Variant& index) const {
    if (index.isString()) {
        if (auto c = find(index.stringValue())) return c;
        invalidCall();
    }
    int i = index.toLong();
    if (i < 1 || i > Count()) invalidCall();
    return controls_[i - 1];
}

std::shared_ptr<CommandBarControl> CommandBarControls::find(const std::string& caption) const {
    std::string wanted = plainCaption(caption);
    for (const auto& c : controls_)
        if (plainCaption(c->Caption()) == wanted) return c;
    return nullptr;
}

std::shared_ptr<CommandBarControl> CommandBarControls::Add(const ControlAddOptions& options) {
    if (options.Type != ControlType::Button && options.Type != ControlType::Popup) invalidCall();
    int position = options.Before.value_or(Count() + 1);
    if (position < 1 || position > Count() + 1) invalidCall();
    auto control = std::make_shared<CommandBarControl>(application_, *this, options.Type, options.Id, options.Temporary);
    controls_.insert(controls_.begin() + (position - 1), control);
    return control;
}

int CommandBarControls::indexOf(const CommandBarControl& control) const {
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].get() == &control) return static_cast<int>(i) + 1;
    return 0;
}

void CommandBarControls::remove(const CommandBarControl& control) {
    std::erase_if(controls_, [&](const auto& c) { return c.get() == &control; });
}

} // namespace host
