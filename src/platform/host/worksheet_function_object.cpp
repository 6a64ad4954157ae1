/*
 * Forwards the late-bound object's Text call to the free function that does the formatting.
 */
#include "platform/host/worksheet_function_object.h"

#include "platform/host/worksheet_function.h"

namespace host {

std::string WorksheetFunction::Text(const vb::Variant& value, const std::string& format) const {
    return WorksheetFunctionText(value, format);
}

} // namespace host
