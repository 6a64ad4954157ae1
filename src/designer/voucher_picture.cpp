#include "designer/voucher_picture.h"

#include <memory>
#include <string>

#include "core/qxr_share.h"
#include "designer/frm_model.h"
#include "designer/tool_button_copy.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/variant.h"

namespace designer {

namespace {

constexpr const char* kPictureName = "凭证影像";
constexpr int kShadowType = 21;
// A click on the picture runs the workbook's macro of the class method that switches the
// fields' frames, which is named after the picture.
constexpr const char* kPictureClick = "凭证影像_Click";
constexpr double kButtonGap = 25;

bool isPicture(const host::Shape& shape) {
    return shape.Type() == host::ShapeType::Picture || shape.Type() == host::ShapeType::LinkedPicture;
}

host::Application& hostOf(const std::shared_ptr<host::Application>& app) {
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    return *app;
}

} // namespace

void replaceVoucherPicture(frmModel& designer) {
    designer.collapse();
    host::Application& app = hostOf(QXRShare::xlApp());
    host::Worksheet& sheet = QXRShare::activeSheet();
    if (QXRShare::isSpecialSheet(sheet.Name())) {
        vb::MsgBox("该工作表不允许添加凭证影像，请重新选择凭证！", vb::mb::OKOnly + vb::mb::Critical, "添加凭证影像");
        return;
    }
    if (vb::MsgBox("确定后将清空当前页凭证影像", vb::mb::YesNo + vb::mb::Question, "确认清空") != vb::MsgResult::Yes)
        return;

    vb::ResumeNext onError;
    onError([&] { app.setScreenUpdating(false); });
    vb::Variant file;
    onError([&] { file = app.GetOpenFilename("jpg(*.jpg),*.jpg", 1, "请选择凭证影像", "", false); });
    if (!file.isString() || file.stringValue().empty()) {
        onError([&] { app.setScreenUpdating(true); });
        return;
    }

    // The new picture goes in before the old ones go: a file the host cannot read must not
    // leave the voucher without its background.
    std::shared_ptr<host::Shape> picture;
    onError([&] { picture = sheet.Shapes().AddPicture(file.stringValue(), false, true, 0, 0, -1, -1); });
    if (!picture) {
        onError([&] { app.setScreenUpdating(true); });
        vb::MsgBox("所选文件无法作为凭证影像插入，原凭证影像保持不变！", vb::mb::OKOnly + vb::mb::Critical, "添加凭证影像");
        return;
    }
    const auto shapes = sheet.Shapes().items();  // a copy: deleting changes the sheet's own list
    for (const auto& shape : shapes)
        if (shape != picture && isPicture(*shape)) onError([&] { shape->Delete(); });
    onError([&] { picture->Select(); });
    onError([&] { picture->setName(kPictureName); });
    onError([&] { picture->setOnAction(kPictureClick); });
    onError([&] { picture->setShadowType(kShadowType); });
    onError([&] { picture->setPrintObject(false); });
    onError([&] { picture->setPlacement(host::Placement::FreeFloating); });
    onError([&] { picture->ZOrder(host::msoSendToBack); });

    copyToolButtons(app, sheet, picture->Width() + kButtonGap);

    onError([&] { app.setScreenUpdating(true); });
    onError([&] { sheet.Range("A1")->Select(); });
}

} // namespace designer
