#pragma once
// An object that records every member macro code reaches on it, for checking what the code did.
// Assigned properties are kept and read back; `onCall` lets a test act on a call (write a
// by-reference argument back, raise an error).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/object.h"
#include "platform/vb/variant.h"

namespace qxtest {

/// A value as the records show it: texts in quotes, objects by type name in angle brackets.
inline std::string describe(const vb::Variant& v) {
    if (v.isObject()) {
        std::shared_ptr<vb::Object> o;
        try {
            o = v.toObject();
        } catch (...) {
            return "Nothing";
        }
        return "<" + o->typeName() + ">";
    }
    if (v.isString()) return "\"" + v.stringValue() + "\"";
    return v.toString();
}

class Recorder : public vb::Object {
public:
    explicit Recorder(std::string type = "Recorder") : type_(std::move(type)) {}
    std::string typeName() const override { return type_; }

    vb::Variant invoke(std::string_view member, vb::CallKind kind, const std::vector<vb::Variant*>& args) override {
        std::string m(member);
        if (kind == vb::CallKind::Let || kind == vb::CallKind::Set) {
            calls.push_back((m.empty() ? std::string("(default)") : m) + " = " + describe(*args.back()));
            properties[m] = *args.back();
            return {};
        }
        std::string line = m + "(";
        for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + describe(*args[i]);
        calls.push_back(line + ")");
        if (onCall) {
            vb::Variant r = onCall(m, args);
            if (!r.isEmpty()) return r;
        }
        if (auto it = properties.find(m); it != properties.end()) return it->second;
        return {};
    }

    std::vector<std::string> calls;
    std::map<std::string, vb::Variant> properties;
    std::function<vb::Variant(const std::string& member, const std::vector<vb::Variant*>& args)> onCall;

private:
    std::string type_;
};

} // namespace qxtest
