#pragma once
// The forms library's little holder objects that event procedures receive, so that a handler
// can change the value the control goes on with (the key code of a key press, the cancel flag
// of a double-click).

#include <cstdint>

#include "platform/vb/object.h"

namespace vb {

/// `MSForms.ReturnInteger`: an integer the event's handlers may read and change.
class ReturnInteger : public Object {
public:
    explicit ReturnInteger(int16_t value = 0) : value_(value) {}
    std::string typeName() const override { return "ReturnInteger"; }
    Variant invoke(std::string_view member, CallKind kind, const std::vector<Variant*>& args) override;

    int16_t Value() const { return value_; }
    void setValue(int16_t v) { value_ = v; }

private:
    int16_t value_;
};

/// `MSForms.ReturnBoolean`: a flag the event's handlers may set (a double-click's Cancel).
class ReturnBoolean : public Object {
public:
    explicit ReturnBoolean(bool value = false) : value_(value) {}
    std::string typeName() const override { return "ReturnBoolean"; }
    Variant invoke(std::string_view member, CallKind kind, const std::vector<Variant*>& args) override;

    bool Value() const { return value_; }
    void setValue(bool v) { value_ = v; }

private:
    bool value_;
};

} // namespace vb
