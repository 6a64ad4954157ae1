/*
 * Ties a workbook to the parts it creates (sheets, window, properties, names) and passes lookups
 * on to them. The active sheet is held weakly, so it never keeps a sheet alive, and the
 * application is only referenced and must outlive the workbook.
 */
#include "platform/host/workbook.h"

#include "platform/host/application.h"
#include "platform/host/defined_names.h"
#include "platform/host/document_properties.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/window.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"

namespace host {

// The parts get a reference to a workbook still being built, and shared_from_this() does not work
// yet, so their constructors must not need a shared pointer to it.
Workbook::Workbook(host::Application& application, std::string name)
    : application_(application), name_(std::move(name)), sheets_(std::make_shared<SheetCollection>(*this)),
      window_(std::make_shared<host::Window>(*this)), properties_(std::make_shared<DocumentProperties>()),
      names_(std::make_shared<NameCollection>(*this)) {}

// Sheets can outlive the workbook through pointers held elsewhere, so they are cut loose from it
// here.
Workbook::~Workbook() {
    for (const auto& s : *sheets_) s->detach();
}

std::string Workbook::FullName() const { return path_.empty() ? name_ : path_ + "/" + name_; }

void Workbook::setFile(const std::string& path, const std::string& name) {
    path_ = path;
    name_ = name;
}

std::shared_ptr<Worksheet> Workbook::Sheets(const vb::Variant& index) { return sheets_->Item(index); }

std::shared_ptr<Worksheet> Workbook::ActiveSheet() const {
    auto s = active_.lock();
    // A deleted sheet that someone still holds would pass the lock, hence the second test.
    if (s && !s->isDeleted()) return s;
    return nullptr;
}

void Workbook::setActiveSheet(Worksheet& sheet) { active_ = sheet.self(); }

void Workbook::Activate() {
    application_.setActiveWorkbook(std::static_pointer_cast<Workbook>(shared_from_this()));
}

// A workbook has exactly one window, so 1 is the sole valid index.
host::Window& Workbook::Windows(int index) {
    if (index != 1) vb::raise(vb::Err::SubscriptOutOfRange, "Subscript out of range");
    return *window_;
}

std::shared_ptr<DocumentProperty> Workbook::BuiltinDocumentProperties(const std::string& name) {
    return properties_->Item(vb::Variant(name));
}

std::shared_ptr<DefinedName> Workbook::Names(const vb::Variant& index) { return names_->Item(index); }

// The switch is read on each call; even when it is on, the result is null until setProject() has
// supplied a project.
std::shared_ptr<vb::Object> Workbook::VBProject() const {
    if (!application_.TrustVBProjectAccess())
        vb::raise(vb::Err::HostError, "Programmatic access to Visual Basic Project is not trusted");
    return project_;
}

} // namespace host
