#pragma once
// `Application.WorksheetFunction`: the object through which code calls the host's sheet functions.

#include <string>

#include "platform/vb/object.h"

namespace host {

class WorksheetFunction : public vb::Object {
public:
    std::string typeName() const override { return "WorksheetFunction"; }
    /// TEXT(value, format), with the host's capital-numeral and date formats.
    std::string Text(const vb::Variant& value, const std::string& format) const;
};

} // namespace host
