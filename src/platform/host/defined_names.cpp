#include "platform/host/defined_names.h"

#include <algorithm>
#include <cctype>

#include "platform/host/address.h"
#include "platform/host/member_limits.h"
#include "platform/host/sheet_collection.h"
#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace host {

bool validDefinedName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    auto ascii = [](unsigned char ch) { return ch < 0x80; };
    unsigned char first = static_cast<unsigned char>(name[0]);
    // Bytes from 0x80 on belong to letters of other scripts (Chinese words are names).
    if (ascii(first) && !(std::isalpha(first) || first == '_' || first == '\\')) return false;
    for (unsigned char ch : name)
        if (ascii(ch) && !(std::isalnum(ch) || ch == '_' || ch == '.' || ch == '\\')) return false;
    // Full-width blanks are blanks too.
    if (name.find("\u3000") != std::string::npos) return false;
    return !looksLikeCellReference(name);
}

void DefinedName::setRefersTo(const std::string& refersTo) {
    std::string formula = !refersTo.empty() && refersTo[0] == '=' ? refersTo : "=" + refersTo;
    if (!limits::kRefersTo.holds(vb::countCodePoints(formula)))
        vb::raise(vb::Err::HostError, "Unable to set the RefersTo property of the Name class");
    refersTo_ = std::move(formula);
}

void DefinedName::Delete() { names_.remove(*this); }

std::shared_ptr<DefinedName> NameCollection::Add(const std::string& name, const std::string& refersTo) {
    if (!validDefinedName(name)) vb::raise(vb::Err::HostError, "The name that you entered is not valid.");
    if (auto existing = find(name)) {
        existing->setRefersTo(refersTo);
        return existing;
    }
    auto n = std::make_shared<DefinedName>(*this, name, "");
    n->setRefersTo(refersTo);
    names_.push_back(n);
    return n;
}

std::shared_ptr<DefinedName> NameCollection::Item(const vb::Variant& index) const {
    if (index.isString()) {
        if (auto n = find(index.stringValue())) return n;
    } else {
        int i = index.toLong();
        if (i >= 1 && i <= Count()) return names_[i - 1];
    }
    vb::raise(vb::Err::HostError, "Application-defined or object-defined error");
}

std::shared_ptr<DefinedName> NameCollection::find(const std::string& name) const {
    for (const auto& n : names_)
        if (sameName(n->Name(), name)) return n;
    return nullptr;
}

void NameCollection::remove(const DefinedName& name) {
    std::erase_if(names_, [&](const auto& n) { return n.get() == &name; });
}

} // namespace host
