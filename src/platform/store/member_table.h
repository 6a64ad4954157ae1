#pragma once
// Tables of an object's members with their JSON keys, kinds and limits, so each part of a
// document is read and written from one list rather than pages of near-identical lines.
// Every read checks the value's kind and range and names its place on failure.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/json_reader.h"

namespace store {

/// One member of `S`: how to write it and how to read it back.
template <class S>
struct Member {
    const char* key;
    std::function<Json(const S&)> write;
    std::function<void(S&, const JsonNode&)> read;
};

template <class S>
using Members = std::vector<Member<S>>;

/// A number's name in a document ("portrait") and the value it stands for.
using EnumNames = std::vector<std::pair<int, const char*>>;

/// Reads a colour: 1 to 8 hexadecimal digits ("C0FFFF", "80000005"), either an RGB value
/// (0x00BBGGRR) or a system colour (0x80 and an index up to 0x18).
uint32_t readColour(const JsonNode& node);
/// A colour as documents write it: 8 uppercase hexadecimal digits.
std::string colourText(uint32_t colour);
/// The value of `node` when it is one of `names`.
int readEnum(const JsonNode& node, const EnumNames& names);
/// The name of `value`, or its number as text when `names` has none (never for valid state).
std::string enumName(int value, const EnumNames& names);
/// A number from `min` to `max`.
double readNumber(const JsonNode& node, double min, double max);

template <class S, class T>
Member<S> flagMember(const char* key, T S::*m) {
    return {key, [m](const S& s) { return Json(static_cast<bool>(s.*m)); },
            [m](S& s, const JsonNode& n) { s.*m = n.flag(); }};
}

template <class S, class T>
Member<S> integerMember(const char* key, T S::*m, int64_t min, int64_t max) {
    return {key, [m](const S& s) { return Json(static_cast<int64_t>(s.*m)); },
            [m, min, max](S& s, const JsonNode& n) { s.*m = static_cast<T>(n.integer(min, max)); }};
}

template <class S>
Member<S> numberMember(const char* key, double S::*m, double min, double max) {
    return {key, [m](const S& s) { return Json(s.*m); },
            [m, min, max](S& s, const JsonNode& n) { s.*m = readNumber(n, min, max); }};
}

template <class S>
Member<S> textMember(const char* key, std::string S::*m, std::size_t maxLength) {
    return {key, [m](const S& s) { return Json(s.*m); },
            [m, maxLength](S& s, const JsonNode& n) { s.*m = n.text(0, maxLength); }};
}

template <class S>
Member<S> colourMember(const char* key, uint32_t S::*m) {
    return {key, [m](const S& s) { return Json(colourText(s.*m)); },
            [m](S& s, const JsonNode& n) { s.*m = readColour(n); }};
}

template <class S, class T>
Member<S> enumMember(const char* key, T S::*m, EnumNames names) {
    return {key, [m, names](const S& s) { return Json(enumName(static_cast<int>(s.*m), names)); },
            [m, names](S& s, const JsonNode& n) { s.*m = static_cast<T>(readEnum(n, names)); }};
}

/// Every member of `s`, in table order. A table names each key once, so members are appended
/// without looking for one of the same name.
template <class S>
Json writeMembers(const S& s, const Members<S>& members) {
    Json out = Json::object();
    auto& written = out.get_ref<Json::object_t&>();
    written.reserve(members.size());
    for (const Member<S>& m : members) written.emplace_back(m.key, m.write(s));
    return out;
}

/// Only the members where `s` differs from `defaults`, for parts that are mostly default.
template <class S>
Json writeChangedMembers(const S& s, const S& defaults, const Members<S>& members) {
    Json out = Json::object();
    auto& written = out.get_ref<Json::object_t&>();
    for (const Member<S>& m : members) {
        Json v = m.write(s);
        if (v != m.write(defaults)) written.emplace_back(m.key, std::move(v));
    }
    return out;
}

/// How `readMembers` treats a member that is not there.
enum class MissingMember { Fault, KeepValue };

/// Reads the table's members from `obj` into `s`; the caller calls `obj.finish()`.
template <class S>
void readMembers(S& s, JsonObject& obj, const Members<S>& members, MissingMember missing = MissingMember::Fault) {
    for (const Member<S>& m : members) {
        if (missing == MissingMember::Fault) {
            m.read(s, obj.required(m.key));
        } else if (auto n = obj.optional(m.key)) {
            m.read(s, *n);
        }
    }
}

} // namespace store
