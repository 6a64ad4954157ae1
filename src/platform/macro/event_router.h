#pragma once
// Routes the events of the controls on a workbook's sheets to its macros: `<control>_<event>`
// in the document module of the sheet's code name (nothing happens when there is no such
// procedure), a clicked shape's OnAction macro, and the workbook's own events to
// `Workbook_<event>` in its `ThisWorkbook` module. It is also the host's runner of macros by
// name (`Application.Run`).

#include <string>
#include <vector>

#include "platform/host/control_events.h"

namespace host {
class Application;
}

namespace macro {

class EventRouter : public host::ControlEvents {
public:
    /// Installs the router on `app` as its control-event sink and macro runner, for as long as
    /// the router lives; `app` must outlive it.
    explicit EventRouter(host::Application& app);
    ~EventRouter() override;
    EventRouter(const EventRouter&) = delete;
    EventRouter& operator=(const EventRouter&) = delete;

    void raise(host::Worksheet& sheet, const std::string& control, const std::string& event,
               const std::vector<vb::Variant*>& args) override;
    void runOnAction(host::Worksheet& sheet, const std::string& macro) override;
    /// `Workbook_<event>` in the workbook's own module (`ThisWorkbook`), when it has one.
    void raiseWorkbookEvent(host::Workbook& book, const std::string& event,
                            const std::vector<vb::Variant*>& args) override;

private:
    host::Application& app_;
};

} // namespace macro
