#pragma once
// A workbook's built-in document properties ("Author", "Company", "Title" ...).

#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace host {

class DocumentProperty : public vb::Object {
public:
    explicit DocumentProperty(std::string name) : name_(std::move(name)) {}
    std::string typeName() const override { return "DocumentProperty"; }
    const std::string& Name() const { return name_; }
    /// Empty until something was stored.
    const vb::Variant& Value() const { return value_; }
    void setValue(const vb::Variant& v) { value_ = v; }

private:
    std::string name_;
    vb::Variant value_;
};

/// `BuiltinDocumentProperties`: the host's fixed list of properties, in its order.
class DocumentProperties : public vb::Object {
public:
    DocumentProperties();
    std::string typeName() const override { return "DocumentProperties"; }
    int Count() const { return static_cast<int>(properties_.size()); }
    /// By name (case ignored) or position from 1; error 5 for a name the host does not have.
    std::shared_ptr<DocumentProperty> Item(const vb::Variant& index) const;
    const std::vector<std::shared_ptr<DocumentProperty>>& all() const { return properties_; }

private:
    std::vector<std::shared_ptr<DocumentProperty>> properties_;
};

} // namespace host
