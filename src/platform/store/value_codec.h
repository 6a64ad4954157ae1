#pragma once
// Cell and property values in a document. Texts, doubles and true/false are plain JSON; the
// runtime's other kinds are tagged so that a value comes back of the kind it was saved as:
// {"integer": 5}, {"long": 70000}, {"date": 46382.5}, {"error": 2042}; Null is null. An empty
// value is written as no member at all.

#include <string>

#include "platform/store/json_reader.h"

namespace vb {
class Variant;
}

namespace store {

/// The JSON form of `value`; StoreError for an object, which no document can hold.
/// `place` names where the value lies, for that error.
Json valueToJson(const vb::Variant& value, const std::string& place);

/// The value `node` holds, in the same form.
vb::Variant valueFromJson(const JsonNode& node);

} // namespace store
