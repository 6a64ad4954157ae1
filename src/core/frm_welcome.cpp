#include "core/frm_welcome.h"

#include "core/start_picture.h"

// 7905 × 5280 twips of client area; the picture is aligned to the top left corner.
const forms::FormDesign& frmWelcomeDesign() {
    static const forms::FormDesign design{
        .name = "frmWelcome",
        .caption = "澜坤银行对公客户填单软件",
        .insideWidth = 7905.0 / 20,
        .insideHeight = 5280.0 / 20,
        .backColor = 0x8000000E,
        .font = {.name = "宋体", .size = 9},
        .picture = core::startPicture(),
        .pictureAlignment = 0,
    };
    return design;
}

frmWelcome::frmWelcome() : UserForm(frmWelcomeDesign()) {}
