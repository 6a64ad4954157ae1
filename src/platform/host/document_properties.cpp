#include "platform/host/document_properties.h"

#include "platform/host/sheet_collection.h"
#include "platform/vb/error.h"

namespace host {

namespace {

// The host's built-in properties, in its order.
const char* const kBuiltinNames[] = {
    "Title", "Subject", "Author", "Keywords", "Comments", "Template", "Last author", "Revision number",
    "Application name", "Last print date", "Creation date", "Last save time", "Total editing time",
    "Number of pages", "Number of words", "Number of characters", "Security", "Category", "Format",
    "Manager", "Company", "Number of bytes", "Number of lines", "Number of paragraphs", "Number of slides",
    "Number of notes", "Number of hidden Slides", "Number of multimedia clips", "Hyperlink base",
    "Number of characters (with spaces)",
};

} // namespace

DocumentProperties::DocumentProperties() {
    for (const char* name : kBuiltinNames) properties_.push_back(std::make_shared<DocumentProperty>(name));
    Item(vb::Variant("Application name"))->setValue(vb::Variant("Microsoft Excel"));
}

std::shared_ptr<DocumentProperty> DocumentProperties::Item(const vb::Variant& index) const {
    if (index.isString()) {
        for (const auto& p : properties_)
            if (sameName(p->Name(), index.stringValue())) return p;
    } else {
        int i = index.toLong();
        if (i >= 1 && i <= Count()) return properties_[i - 1];
    }
    vb::raise(vb::Err::InvalidCall, "Invalid procedure call or argument");
}

} // namespace host
