#pragma once
// QXRShare: the add-in's shared module. Its procedures live in the subsystem folders that use
// them; this header declares them all.

#include <memory>
#include <string>

namespace host {
class Application;
}

namespace QXRShare {

/// `xlApp`: the module's reference to the running host (empty until `GetApp` binds it).
std::shared_ptr<host::Application>& xlApp();

/// Binds `app` to the running host registered as "Excel.Application"; never starts one.
/// When none runs, shows "GetApp Error!" and leaves `app` as it was.
void GetApp(std::shared_ptr<host::Application>& app);

/// Stamps the host's caption and the running workbook's document properties; never reports.
void SetDocInfo();

} // namespace QXRShare
