#include "platform/forms/events.h"

#include <stdexcept>

namespace forms {

namespace {
template <class T>
T& need(T* p, const char* what) {
    if (!p) throw std::logic_error(std::string("this event passes no ") + what + " to its handler");
    return *p;
}
} // namespace

vb::ReturnInteger& EventArgs::needKeyCode() const { return need(keyCode, "key code"); }
vb::ReturnBoolean& EventArgs::needCancel() const { return need(cancel, "cancel holder"); }
int16_t& EventArgs::needQueryCancel() const { return need(queryCancel, "Cancel argument"); }
Node& EventArgs::needNode() const { return need(node, "node"); }
ListItem& EventArgs::needItem() const { return need(item, "list item"); }
ColumnHeader& EventArgs::needColumn() const { return need(column, "column header"); }

} // namespace forms
