// The voucher picture behind the fields, shown and hidden from the cell menu.
#include "core/qxr_voucher.h"

#include "core/qxr_share.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"

namespace {

// Every picture counts, whatever its name: a sheet whose picture was inserted twice, or
// linked instead of embedded, shows and hides them all together.
void showPictures(bool visible) {
    QXRShare::GetApp(QXRShare::xlApp());
    for (const auto& shape : QXRShare::activeSheet().Shapes().items()) {
        const host::ShapeType type = shape->Type();
        if (type == host::ShapeType::Picture || type == host::ShapeType::LinkedPicture) shape->setVisible(visible);
    }
}

} // namespace

void QXRVoucher::ShowPic() { showPictures(true); }

void QXRVoucher::HidePic() { showPictures(false); }
