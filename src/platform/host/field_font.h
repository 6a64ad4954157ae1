#pragma once
// The font object of a field control (`Object.Font`): changes show at once in the control's
// wrapping, so the control reads it on every layout.

#include <string>

#include "platform/vb/object.h"

namespace host {

/// Font settings as a control keeps them.
struct FontState {
    std::string name = "宋体";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontState&, const FontState&) = default;
};

class ControlFont : public vb::Object {
public:
    ControlFont() = default;
    explicit ControlFont(const FontState& state) : state_(state) {}

    std::string typeName() const override { return "Font"; }

    const std::string& Name() const { return state_.name; }
    /// Names longer than the member limits allow raise error 380.
    void setName(const std::string& v);
    /// Points.
    double Size() const { return state_.size; }
    /// Points; sizes outside 1..2048 raise error 380 "Invalid property value".
    void setSize(double v);
    bool Bold() const { return state_.bold; }
    void setBold(bool v) { state_.bold = v; }
    bool Italic() const { return state_.italic; }
    void setItalic(bool v) { state_.italic = v; }
    bool Underline() const { return state_.underline; }
    void setUnderline(bool v) { state_.underline = v; }

    const FontState& state() const { return state_; }
    void setState(const FontState& s) { state_ = s; }

private:
    FontState state_;
};

} // namespace host
