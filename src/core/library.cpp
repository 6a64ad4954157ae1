/*
 * Tracks the live Library through one file-local pointer: constructing an instance shadows the one
 * loaded before, and destroying it brings that one back.
 */
#include "core/library.h"

#include <stdexcept>

#include "platform/forms/form_set.h"
#include "platform/host/application.h"

namespace core {

namespace {
Library* loaded = nullptr;
}

Library::Library(store::Settings settings)
    : settings_(std::move(settings)), forms_(std::make_unique<forms::FormSet>()), previous_(loaded) {
    forms_->setOwner(*this);
    loaded = this;
}

// Nested instances must end in reverse order of construction, since this restores whatever was
// loaded before.
Library::~Library() { loaded = previous_; }

Library& Library::current() {
    if (!loaded) throw std::logic_error("the voucher library is not loaded");
    return *loaded;
}

bool Library::isLoaded() { return loaded != nullptr; }

} // namespace core
