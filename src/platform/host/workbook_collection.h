#pragma once
// The application's open workbooks (`Workbooks`).

#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace host {

class Application;
class Workbook;

class WorkbookCollection : public vb::Object {
public:
    explicit WorkbookCollection(Application& application) : application_(application) {}
    std::string typeName() const override { return "Workbooks"; }

    int Count() const { return static_cast<int>(books_.size()); }
    /// By position from 1 or by name (case ignored); error 9 when missing.
    std::shared_ptr<Workbook> Item(const vb::Variant& index) const;
    /// A new workbook "BookN" with the application's number of sheets in a new workbook,
    /// made the active workbook.
    std::shared_ptr<Workbook> Add();
    /// A workbook without sheets for the store to fill when it opens a file; it must get at
    /// least one sheet before anyone else sees it.
    std::shared_ptr<Workbook> addBlank(const std::string& name);
    /// Closes a workbook (no questions: saving is the store's business).
    void remove(const Workbook& book);
    const std::vector<std::shared_ptr<Workbook>>& all() const { return books_; }

private:
    Application& application_;
    std::vector<std::shared_ptr<Workbook>> books_;
    int nextNumber_ = 1;
};

} // namespace host
