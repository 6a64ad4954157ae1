#pragma once
// An administrator's session on the starter template, for tests that walk the designer's
// toolbar: the macro project open to code, the administrator password "Secret7", printouts into
// a folder of the test's own, and `new-template` building the starter workbook.

#include <filesystem>
#include <stdexcept>

#include "platform/store/settings.h"
#include "template/starter_workbook.h"
#include "user/session.h"

namespace qxtest {

/// The password the walks type into the password form.
inline constexpr const char* kDesignerPassword = "Secret7";

inline store::Settings designerSettings(const std::filesystem::path& printouts) {
    store::Settings settings = store::freshSettings();
    settings.trustMacroProjectAccess = true;
    settings.print = {store::PrintDestination::Kind::Folder, printouts.string()};
    if (store::addAdminPassword(settings, kDesignerPassword, store::AdminPasswords::Add, store::HashCost::Minimum) !=
        store::PasswordRefusal::None)
        throw std::logic_error("the designer's password was refused");
    return settings;
}

/// Makes `new-template` in the session's scripts build the starter workbook.
inline void buildStarterOnNewTemplate(user::Session& session) {
    session.stage().hooks().newTemplate = [](host::Application& app) { voucher_template::buildStarterWorkbook(app); };
}

} // namespace qxtest
