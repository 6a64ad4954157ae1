#pragma once
// The host's built-in dialogs (`Application.Dialogs(n)`); the print dialog is number 8.

#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace host {

class Application;

class Dialog : public vb::Object {
public:
    Dialog(Application& application, int number) : application_(application), number_(number) {}
    std::string typeName() const override { return "Dialog"; }
    int number() const { return number_; }
    /// Shows the dialog to the user: True for OK. The print dialog prints the active sheet on
    /// OK. Dialogs this host does not have raise 1004.
    bool Show();
    /// Show with the dialog's arguments; the print dialog takes its page range first (1 all
    /// pages, 2 the pages from and to that follow) and prints all pages whichever is given,
    /// since a voucher is one page. A range other than 1 or 2 raises 1004.
    bool Show(const std::vector<vb::Variant>& arguments);

private:
    Application& application_;
    int number_;
};

} // namespace host
