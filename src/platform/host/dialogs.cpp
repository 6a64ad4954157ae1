#include "platform/host/dialogs.h"

#include "platform/host/application.h"
#include "platform/host/worksheet.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/error.h"
#include "platform/vb/user.h"

namespace host {

bool Dialog::Show() {
    if (number_ != DialogPrint) vb::raise(vb::Err::HostError, "Show method of Dialog class failed");
    auto sheet = application_.ActiveSheet();
    if (!sheet) vb::raise(vb::Err::HostError, "Show method of Dialog class failed");
    if (!vb::currentUser().printDialog(sheet->Name())) return false;
    application_.printSheet(*sheet);
    return true;
}

bool Dialog::Show(const std::vector<vb::Variant>& arguments) {
    if (number_ == DialogPrint && !arguments.empty()) {
        int range = arguments.front().toInteger();
        if (range != 1 && range != 2) vb::raise(vb::Err::HostError, "Show method of Dialog class failed");
    }
    return Show();
}

} // namespace host
