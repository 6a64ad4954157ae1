/*
 * Maps function names that macro code calls to small adapters, which unpack a list of variants,
 * call the runtime or the COM layer, and wrap the result in a variant again. A caller looks the
 * name up first, then calls through the entry it gets back.
 */
#include "platform/macro/builtins.h"

#include "platform/com/class_registry.h"
#include "platform/com/running_objects.h"
#include "platform/macro/procedure_scan.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/object.h"
#include "platform/vb/string_functions.h"

namespace macro {

namespace {

using Args = std::vector<vb::Variant>;

// An argument left off the end reads as empty text, so adapters can ask for optional ones without
// checking the count.
std::string text(const Args& a, size_t i) { return i < a.size() ? a[i].toString() : std::string(); }

vb::Variant createObject(const Args& a) { return vb::Variant(com::createObject(a[0].toString())); }

// Only the running-object form (`GetObject(, "Class")`) exists here: there are no documents
// to bind to by path.
vb::Variant getObject(const Args& a) {
    // A first argument that is omitted or empty passes; any other text raises the error before the
    // class is looked up.
    if (!text(a, 0).empty()) vb::raise(vb::Err::CannotCreateObject);
    return vb::Variant(com::getObject(text(a, 1)));
}

vb::Variant msgBox(const Args& a) {
    int buttons = a.size() > 1 ? a[1].toLong() : vb::mb::OKOnly;
    return vb::Variant(static_cast<int32_t>(vb::MsgBox(a[0].toString(), buttons, text(a, 2))));
}

vb::Variant inputBox(const Args& a) { return vb::Variant(vb::InputBox(a[0].toString(), text(a, 1), text(a, 2))); }

// Adapters read a[0] without checking the size, so the argument count must be held to the entry's
// minimum before the call.
const Builtin kBuiltins[] = {
    {"CreateObject", 1, 2, createObject},
    {"GetObject", 0, 2, getObject},
    {"MsgBox", 1, 3, msgBox},
    {"InputBox", 1, 3, inputBox},
    {"CStr", 1, 1, [](const Args& a) { return vb::Variant(vb::CStr(a[0])); }},
    {"CInt", 1, 1, [](const Args& a) { return vb::Variant(vb::CInt(a[0])); }},
    {"CLng", 1, 1, [](const Args& a) { return vb::Variant(vb::CLng(a[0])); }},
    {"CDbl", 1, 1, [](const Args& a) { return vb::Variant(vb::CDbl(a[0])); }},
    {"CBool", 1, 1, [](const Args& a) { return vb::Variant(vb::CBool(a[0])); }},
    {"Len", 1, 1, [](const Args& a) { return vb::Variant(vb::Len(a[0].toString())); }},
    {"Trim", 1, 1, [](const Args& a) { return vb::Variant(vb::Trim(a[0].toString())); }},
};

} // namespace

// The result points into a static table, so it stays valid and must not be freed.
const Builtin* findBuiltin(std::string_view name) {
    for (const Builtin& b : kBuiltins)
        if (sameName(b.name, name)) return &b;
    return nullptr;
}

} // namespace macro
