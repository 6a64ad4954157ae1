#include "core/library.h"

#include <stdexcept>

#include "platform/host/application.h"

namespace core {

namespace {
Library* loaded = nullptr;
}

Library::Library(store::Settings settings) : settings_(std::move(settings)), previous_(loaded) { loaded = this; }

Library::~Library() { loaded = previous_; }

Library& Library::current() {
    if (!loaded) throw std::logic_error("the voucher library is not loaded");
    return *loaded;
}

bool Library::isLoaded() { return loaded != nullptr; }

} // namespace core
