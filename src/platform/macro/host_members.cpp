#include "platform/macro/host_members.h"

#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/procedure_scan.h"
#include "platform/vb/error.h"

namespace macro {

namespace {

using Args = std::vector<vb::Variant*>;
using Getter = vb::Variant (*)(vb::Object&, const Args&);
using Setter = void (*)(vb::Object&, const vb::Variant&);

/// One member: read (or called) with `get`, assigned with `let`; either may be missing.
struct Row {
    const char* member;  // "" is the default member
    Getter get;
    Setter let;
};

struct ClassTable {
    bool (*is)(const vb::Object&);
    std::vector<Row> rows;
};

template <class T>
bool isA(const vb::Object& o) {
    return dynamic_cast<const T*>(&o) != nullptr;
}
template <class T>
T& as(vb::Object& o) {
    return static_cast<T&>(o);
}

const vb::Variant& arg(const Args& a, size_t i) {
    if (i >= a.size() || !a[i]) vb::raise(vb::Err::ArgumentNotOptional);
    return *a[i];
}

vb::Variant object(std::shared_ptr<vb::Object> o) { return vb::Variant(std::move(o)); }

// Lambdas without captures, so every row is plain data.
const std::vector<ClassTable>& tables() {
    static const std::vector<ClassTable> all = {
        {isA<host::Field>,
         {
             {"", [](vb::Object& o, const Args&) { return as<host::Field>(o).Value(); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setValue(v); }},
             {"Value", [](vb::Object& o, const Args&) { return as<host::Field>(o).Value(); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setValue(v); }},
             {"Text", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).Text()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setText(v.toString()); }},
             {"SelStart", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).SelStart()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setSelStart(v.toLong()); }},
             {"SelLength", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).SelLength()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setSelLength(v.toLong()); }},
             {"MaxLength", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).MaxLength()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setMaxLength(v.toLong()); }},
             {"Locked", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).Locked()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setLocked(v.toBool()); }},
             {"Enabled", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).Enabled()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Field>(o).setEnabled(v.toBool()); }},
             {"TextLength", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).TextLength()); },
              nullptr},
             {"LineCount", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Field>(o).LineCount()); },
              nullptr},
         }},
        {isA<host::OLEObject>,
         {
             {"Name", [](vb::Object& o, const Args&) { return vb::Variant(as<host::OLEObject>(o).Name()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::OLEObject>(o).setName(v.toString()); }},
             {"Visible", [](vb::Object& o, const Args&) { return vb::Variant(as<host::OLEObject>(o).Visible()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::OLEObject>(o).setVisible(v.toBool()); }},
             {"ProgId", [](vb::Object& o, const Args&) { return vb::Variant(as<host::OLEObject>(o).ProgId()); },
              nullptr},
             {"Object", [](vb::Object& o, const Args&) { return object(as<host::OLEObject>(o).Object()); }, nullptr},
             {"Activate",
              [](vb::Object& o, const Args&) {
                  as<host::OLEObject>(o).Activate();
                  return vb::Variant();
              },
              nullptr},
         }},
        {isA<host::Worksheet>,
         {
             {"Name", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Worksheet>(o).Name()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Worksheet>(o).setName(v.toString()); }},
             {"CodeName", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Worksheet>(o).CodeName()); },
              nullptr},
             {"Activate",
              [](vb::Object& o, const Args&) {
                  as<host::Worksheet>(o).Activate();
                  return vb::Variant();
              },
              nullptr},
             {"Range",
              [](vb::Object& o, const Args& a) { return object(as<host::Worksheet>(o).Range(arg(a, 0).toString())); },
              nullptr},
             {"OLEObjects",
              [](vb::Object& o, const Args& a) {
                  const vb::Variant& key = arg(a, 0);
                  auto& objects = as<host::Worksheet>(o).OLEObjects();
                  return object(key.isString() ? objects.Item(key.stringValue()) : objects.Item(key.toLong()));
              },
              nullptr},
         }},
        {isA<host::Range>,
         {
             {"", [](vb::Object& o, const Args&) { return as<host::Range>(o).Value(); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Range>(o).setValue(v); }},
             {"Value", [](vb::Object& o, const Args&) { return as<host::Range>(o).Value(); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Range>(o).setValue(v); }},
             {"Text", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Range>(o).Text()); }, nullptr},
         }},
        {isA<host::Workbook>,
         {
             {"Name", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Workbook>(o).Name()); }, nullptr},
             {"Path", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Workbook>(o).Path()); }, nullptr},
             {"ActiveSheet", [](vb::Object& o, const Args&) { return object(as<host::Workbook>(o).ActiveSheet()); },
              nullptr},
             {"Worksheets",
              [](vb::Object& o, const Args& a) { return object(as<host::Workbook>(o).Worksheets(arg(a, 0))); },
              nullptr},
             {"Sheets", [](vb::Object& o, const Args& a) { return object(as<host::Workbook>(o).Sheets(arg(a, 0))); },
              nullptr},
             {"VBProject", [](vb::Object& o, const Args&) { return object(as<host::Workbook>(o).VBProject()); },
              nullptr},
         }},
        {isA<host::Application>,
         {
             {"Caption", [](vb::Object& o, const Args&) { return vb::Variant(as<host::Application>(o).Caption()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Application>(o).setCaption(v.toString()); }},
             {"ScreenUpdating",
              [](vb::Object& o, const Args&) { return vb::Variant(as<host::Application>(o).ScreenUpdating()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Application>(o).setScreenUpdating(v.toBool()); }},
             {"DisplayAlerts",
              [](vb::Object& o, const Args&) { return vb::Variant(as<host::Application>(o).DisplayAlerts()); },
              [](vb::Object& o, const vb::Variant& v) { as<host::Application>(o).setDisplayAlerts(v.toBool()); }},
             {"ActiveSheet", [](vb::Object& o, const Args&) { return object(as<host::Application>(o).ActiveSheet()); },
              nullptr},
             {"ActiveWorkbook",
              [](vb::Object& o, const Args&) { return object(as<host::Application>(o).ActiveWorkbook()); }, nullptr},
             {"ThisWorkbook",
              [](vb::Object& o, const Args&) { return object(as<host::Application>(o).ThisWorkbook()); }, nullptr},
             {"Run",
              [](vb::Object& o, const Args& a) {
                  as<host::Application>(o).Run(arg(a, 0).toString());
                  return vb::Variant();
              },
              nullptr},
         }},
    };
    return all;
}

} // namespace

vb::Variant invokeHostMember(vb::Object& object, std::string_view member, vb::CallKind kind, const Args& args) {
    for (const ClassTable& table : tables()) {
        if (!table.is(object)) continue;
        for (const Row& row : table.rows) {
            if (!sameName(row.member, member)) continue;
            if (kind == vb::CallKind::Let) {
                if (!row.let) vb::raise(vb::Err::NotSupported);
                if (args.empty() || !args.back()) vb::raise(vb::Err::ArgumentNotOptional);
                row.let(object, *args.back());
                return {};
            }
            if (kind == vb::CallKind::Set || !row.get) vb::raise(vb::Err::NotSupported);
            return row.get(object, args);
        }
    }
    return object.invoke(member, kind, args);
}

} // namespace macro
