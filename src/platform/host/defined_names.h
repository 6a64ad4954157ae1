#pragma once
// A workbook's defined names (`Names`), with the host's rules for what a name may be.

#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace host {

class Workbook;
class NameCollection;

/// Whether the host accepts `name` as a defined name: a letter (any script), "_" or "\" first;
/// then letters, digits, "_", "." or "\"; no blanks or other signs (`# % $ @ ! &` ...); not a
/// cell reference ("A1", "R1C1"); at most 255 characters.
bool validDefinedName(const std::string& name);

/// `Name`: one defined name.
class DefinedName : public vb::Object {
public:
    DefinedName(NameCollection& names, std::string name, std::string refersTo)
        : names_(names), name_(std::move(name)), refersTo_(std::move(refersTo)) {}
    std::string typeName() const override { return "Name"; }

    const std::string& Name() const { return name_; }
    /// The formula the name stands for, as "=Sheet1!$A$1".
    const std::string& RefersTo() const { return refersTo_; }
    void setRefersTo(const std::string& refersTo);
    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    void Delete();

private:
    NameCollection& names_;
    std::string name_;
    std::string refersTo_;
    bool visible_ = true;
};

class NameCollection : public vb::Object {
public:
    explicit NameCollection(Workbook& workbook) : workbook_(workbook) {}
    std::string typeName() const override { return "Names"; }

    int Count() const { return static_cast<int>(names_.size()); }
    /// Defines (or redefines) a name; 1004 "The name that you entered is not valid." when the
    /// host refuses it. `refersTo` is kept as given, with a leading "=" added when missing.
    std::shared_ptr<DefinedName> Add(const std::string& name, const std::string& refersTo);
    /// By position (from 1) or by name (case ignored); 1004 when there is none.
    std::shared_ptr<DefinedName> Item(const vb::Variant& index) const;
    std::shared_ptr<DefinedName> find(const std::string& name) const;
    const std::vector<std::shared_ptr<DefinedName>>& all() const { return names_; }
    void remove(const DefinedName& name);

private:
    Workbook& workbook_;
    std::vector<std::shared_ptr<DefinedName>> names_;
};

} // namespace host
