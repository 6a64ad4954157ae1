#pragma once
// A workbook: its sheets, window, document properties, defined names and macro project.

#include <memory>
#include <string>

#include "platform/vb/object.h"

namespace host {

class Application;
class DocumentProperties;
class DocumentProperty;
class DefinedName;
class NameCollection;
class SheetCollection;
class Window;
class Worksheet;

class Workbook : public vb::Object {
public:
    Workbook(host::Application& application, std::string name);
    ~Workbook() override;
    std::string typeName() const override { return "Workbook"; }

    /// "Book1" until saved, then the file's name.
    const std::string& Name() const { return name_; }
    /// The folder, empty until the workbook was saved or opened from a file.
    const std::string& Path() const { return path_; }
    /// Path and name joined by "/", or the name alone while unsaved.
    std::string FullName() const;
    /// Records where the workbook now lives (the store calls this when it saves or opens).
    void setFile(const std::string& path, const std::string& name);
    bool Saved() const { return saved_; }
    void setSaved(bool b) { saved_ = b; }
    /// The workbook's own code name ("ThisWorkbook").
    const std::string& CodeName() const { return codeName_; }
    void setCodeName(const std::string& c) { codeName_ = c; }

    SheetCollection& Sheets() { return *sheets_; }
    SheetCollection& Worksheets() { return *sheets_; }
    /// By position from 1 or by name; error 9 when missing.
    std::shared_ptr<Worksheet> Sheets(const vb::Variant& index);
    std::shared_ptr<Worksheet> Worksheets(const vb::Variant& index) { return Sheets(index); }
    /// The sheet the workbook's window shows.
    std::shared_ptr<Worksheet> ActiveSheet() const;
    /// Makes `sheet` the active sheet (Worksheet::Activate calls this).
    void setActiveSheet(Worksheet& sheet);
    /// Makes this the application's active workbook.
    void Activate();

    host::Window& Windows(int index = 1);
    host::Window& window() { return *window_; }

    DocumentProperties& BuiltinDocumentProperties() { return *properties_; }
    /// One property by name; error 5 for a name the host does not have.
    std::shared_ptr<DocumentProperty> BuiltinDocumentProperties(const std::string& name);
    NameCollection& Names() { return *names_; }
    std::shared_ptr<DefinedName> Names(const vb::Variant& index);

    /// The macro project; 1004 "Programmatic access to Visual Basic Project is not trusted"
    /// while the application's trust switch is off.
    std::shared_ptr<vb::Object> VBProject() const;
    /// The macro project for the platform's own use (event routing, the store), unchecked.
    const std::shared_ptr<vb::Object>& project() const { return project_; }
    void setProject(std::shared_ptr<vb::Object> project) { project_ = std::move(project); }

    host::Application& Application() const { return application_; }

private:
    host::Application& application_;
    std::string name_;
    std::string path_;
    std::string codeName_ = "ThisWorkbook";
    bool saved_ = true;
    std::shared_ptr<SheetCollection> sheets_;
    std::shared_ptr<host::Window> window_;
    std::shared_ptr<DocumentProperties> properties_;
    std::shared_ptr<NameCollection> names_;
    std::weak_ptr<Worksheet> active_;
    std::shared_ptr<vb::Object> project_;
};

} // namespace host
