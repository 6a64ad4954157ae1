#pragma once
// A workbook's sheets in their order (`Sheets`, `Worksheets`), with the host's naming rules.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace host {

class Workbook;
class Worksheet;

/// Where `Add` puts new sheets: before or after a sheet (neither: before the active sheet).
struct SheetAddOptions {
    Worksheet* Before = nullptr;
    Worksheet* After = nullptr;
    int Count = 1;
};

class SheetCollection : public vb::Object {
public:
    explicit SheetCollection(Workbook& workbook) : workbook_(workbook) {}
    std::string typeName() const override { return "Sheets"; }

    int Count() const { return static_cast<int>(sheets_.size()); }
    /// By position (from 1) or by name (case ignored); error 9 when there is none.
    std::shared_ptr<Worksheet> Item(const vb::Variant& index) const;
    /// The sheet of that name (case ignored), or null.
    std::shared_ptr<Worksheet> find(const std::string& name) const;
    /// Adds worksheets named as the host names them ("Sheet4" ...) and activates the last one.
    std::shared_ptr<Worksheet> Add(const SheetAddOptions& options = {});
    /// Appends a sheet with the given name and code name (restoring a saved workbook).
    std::shared_ptr<Worksheet> addRestored(const std::string& name, const std::string& codeName);

    const std::vector<std::shared_ptr<Worksheet>>& all() const { return sheets_; }
    auto begin() const { return sheets_.begin(); }
    auto end() const { return sheets_.end(); }

    /// Position of a sheet from 1, 0 when it is not in this workbook.
    int indexOf(const Worksheet& sheet) const;
    /// Raises the host's 1004 when `name` cannot be the name of `self` (null: a new sheet).
    void checkName(const std::string& name, const Worksheet* self) const;
    /// Raises 1004 when `codeName` is taken by another sheet or is no valid identifier.
    void checkCodeName(const std::string& codeName, const Worksheet* self) const;
    /// Takes a sheet out (Worksheet::Delete asks first and calls this).
    void remove(const Worksheet& sheet);
    /// Puts a sheet at a position from 1.
    void moveTo(const Worksheet& sheet, int position);

    /// Changes whenever a sheet comes or goes or a sheet's code name changes, so that what is
    /// kept per code name (the sheets' code modules) is brought in step only when it may be off.
    uint64_t codeNamesVersion() const { return codeNamesVersion_; }
    /// Worksheet::setCodeName tells the collection here.
    void codeNameChanged() { ++codeNamesVersion_; }

private:
    std::string freshName(const std::string& stem, bool codeName) const;

    Workbook& workbook_;
    std::vector<std::shared_ptr<Worksheet>> sheets_;
    uint64_t codeNamesVersion_ = 0;
};

/// Whether two names are the same to the host (letters compared ignoring case).
bool sameName(const std::string& a, const std::string& b);

} // namespace host
