// The system's own submenu at the top of the host's cell right-click menu.
#include "core/qxr_voucher.h"

#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/command_bar_controls.h"
#include "platform/host/command_bars.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/variant.h"

namespace {

constexpr const char* kMenuCaption = "澜坤银行";

struct MenuButton {
    const char* caption;
    int faceId;
    const char* macro;  // a workbook macro that forwards to the class method of that name
};

const MenuButton kMenuButtons[] = {
    {"界面锁定", 225, "LockS"},
    {"界面解锁", 277, "UnlockS"},
    {"界面设计", 583, "AddTxb"},
    {"隐藏背景", 178, "HidePic"},
    {"显示背景", 218, "ShowPic"},
};

// An object variable that a failed step left unset: using it is the runtime's error 91, which
// the caller's error trap passes over like any other failure.
template <class T>
T& objectOf(const std::shared_ptr<T>& p) {
    if (!p) vb::raise(vb::Err::ObjectNotSet);
    return *p;
}

} // namespace

// A host that refuses a step leaves the menu incomplete without a word: the menu is a
// convenience, and every command in it is also reachable from the workbook itself.
void QXRVoucher::MouseRKey() {
    QXRShare::SetDocInfo();
    auto& app = QXRShare::xlApp();
    QXRShare::GetApp(app);
    {
        vb::ResumeNext onError;
        std::shared_ptr<host::CommandBar> cell;
        std::shared_ptr<host::CommandBarControl> popup;
        onError([&] { cell = objectOf(app).CommandBars("cell"); });
        // Removing the previous submenu first keeps exactly one, however often this runs.
        onError([&] { objectOf(cell).Controls().Item(vb::Variant(kMenuCaption))->Delete(); });
        onError([&] { popup = objectOf(cell).Controls().Add({.Type = host::ControlType::Popup, .Before = 1}); });
        onError([&] { objectOf(popup).setCaption(kMenuCaption); });
        for (const MenuButton& b : kMenuButtons) {
            std::shared_ptr<host::CommandBarControl> button;
            onError([&] { button = objectOf(popup).Controls().Add({.Type = host::ControlType::Button}); });
            onError([&] { objectOf(button).setCaption(b.caption); });
            onError([&] { objectOf(button).setFaceId(b.faceId); });
            onError([&] { objectOf(button).setOnAction(b.macro); });
        }
    }
    // Let go of the host: the next method that needs it takes it again.
    app.reset();
}
