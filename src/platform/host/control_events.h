#pragma once
// Where the controls on a sheet report their events, and a workbook what a person did to it
// through the host's window. The macro layer installs a sink on the Application and routes
// `<control>_<event>` to the sheet's document module and `Workbook_<event>` to the workbook's;
// with no sink installed nobody listens and events are dropped.

#include <string>
#include <vector>

namespace vb {
class Variant;
}

namespace host {

class Workbook;
class Worksheet;

/// The receiver of control events ("Change", "KeyDown", "DblClick", "GotFocus", "LostFocus",
/// "Click"). KeyDown passes a `vb::ReturnInteger` object (the key code, which a handler may
/// change) and the shift state as a 16-bit integer; DblClick passes a `vb::ReturnBoolean`
/// cancel holder; the others pass nothing.
class ControlEvents {
public:
    virtual ~ControlEvents() = default;

    /// Delivers `event` of the control named `control` on `sheet`; runs synchronously.
    virtual void raise(Worksheet& sheet, const std::string& control, const std::string& event,
                       const std::vector<vb::Variant*>& args) = 0;

    /// A person clicked a shape whose OnAction names `macro`: run that workbook macro.
    /// Sinks that run no macros leave it as it is.
    virtual void runOnAction(Worksheet& /*sheet*/, const std::string& /*macro*/) {}

    /// A person did something to `book` through the host's window (window_actions.h): its
    /// event ("SheetActivate", "NewSheet", "SheetRename", "BeforeClose") with the arguments
    /// the workbook's event procedure takes. Sinks that run no macros leave it as it is.
    virtual void raiseWorkbookEvent(Workbook& /*book*/, const std::string& /*event*/,
                                    const std::vector<vb::Variant*>& /*args*/) {}
};

} // namespace host
