#include "platform/store/value_codec.h"

#include <cstdint>
#include <variant>

#include "platform/store/member_table.h"
#include "platform/store/store_error.h"
#include "platform/vb/variant.h"

namespace store {

namespace {

// The runtime's dates run from 1 January 100 to the last moment of 31 December 9999.
constexpr double firstDate = -657434;
constexpr double lastDate = 2958465.99999999;

struct ToJson {
    const std::string& place;
    Json operator()(const vb::Empty&) const { return Json(); }
    Json operator()(const vb::Null&) const { return Json(); }
    Json operator()(bool b) const { return Json(b); }
    Json operator()(int16_t i) const { return Json{{"integer", i}}; }
    Json operator()(int32_t i) const { return Json{{"long", i}}; }
    Json operator()(double d) const { return Json(d); }
    Json operator()(const vb::Date& d) const { return Json{{"date", d.serial}}; }
    Json operator()(const std::string& s) const { return Json(s); }
    Json operator()(const vb::ErrorValue& e) const { return Json{{"error", e.number}}; }
    Json operator()(const std::shared_ptr<vb::Object>&) const {
        throw FormatError(place, "holds an object, which a document cannot keep");
    }
};

} // namespace

Json valueToJson(const vb::Variant& value, const std::string& place) {
    return std::visit(ToJson{place}, value.raw());
}

vb::Variant valueFromJson(const JsonNode& node) {
    const Json& v = node.value();
    if (v.is_null()) return vb::Variant(vb::Null{});
    if (v.is_string()) return vb::Variant(v.get<std::string>());
    if (v.is_boolean()) return vb::Variant(v.get<bool>());
    if (v.is_number()) return vb::Variant(v.get<double>());
    if (v.is_object() && v.size() == 1) {
        JsonObject obj(node);
        if (obj.has("integer")) return vb::Variant(static_cast<int16_t>(obj.required("integer").integer(-32768, 32767)));
        if (obj.has("long"))
            return vb::Variant(static_cast<int32_t>(obj.required("long").integer(INT32_MIN, INT32_MAX)));
        if (obj.has("date")) return vb::Variant(vb::Date{readNumber(obj.required("date"), firstDate, lastDate)});
        if (obj.has("error")) return vb::Variant(vb::ErrorValue{static_cast<int>(obj.required("error").integer(0, 65535))});
    }
    node.expected("a value: a text, a number, true or false, null, or {\"integer\"|\"long\"|\"date\"|\"error\": n}");
}

} // namespace store
