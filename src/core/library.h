#pragma once
// The add-in library's loaded state: everything the library keeps between calls from the
// workbook (the module variables, the form instances). The host loads the library once; a test
// makes a fresh one for each case.

#include <memory>
#include <string>

#include "platform/com/module_usage.h"
#include "platform/store/settings.h"

namespace host {
class Application;
}
namespace forms {
class FormSet;
}

namespace core {

class Library {
public:
    /// Loads the library with its settings and makes it the one the add-in's code works with.
    explicit Library(store::Settings settings);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The loaded library; a logic error when none is loaded.
    static Library& current();
    static bool isLoaded();

    const store::Settings& settings() const { return settings_; }
    store::Settings& settings() { return settings_; }

    /// `xlApp`: the module's one reference to the host, written only by `GetApp`.
    std::shared_ptr<host::Application>& xlApp() { return xlApp_; }

    /// The form instances, one default instance per form class.
    forms::FormSet& forms() { return *forms_; }

    /// Live objects and server locks, for `DllCanUnloadNow`.
    com::ModuleUsage& usage() { return usage_; }

private:
    store::Settings settings_;
    std::shared_ptr<host::Application> xlApp_;
    std::unique_ptr<forms::FormSet> forms_;
    com::ModuleUsage usage_;
    Library* previous_;
};

} // namespace core
