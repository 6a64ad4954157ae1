// The standard look and behaviour of a new voucher field.
#include "designer/frm_model.h"

#include "core/qxr_share.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"

namespace {

// Raises when the object holds no field, so that the step which asked fails by itself instead of
// going through an empty pointer.
host::Field& textBoxOf(const host::OLEObject& o) {
    auto field = o.field();
    if (!field) vb::raise(vb::Err::NotSupported);
    return *field;
}

// Party and list fields wrap long names and addresses over several lines.
bool multiLineType(const std::string& code) {
    return code.find("sk") != std::string::npos || code.find("fk") != std::string::npos ||
           code.find("list") != std::string::npos;
}

// Only the date fields are limited here; a grid cell keeps the length of 1 it was made with.
int32_t maxLengthOf(const std::string& code) {
    if (code == "Dnian" || code == "Xnian") return 4;
    if (code == "Xyue" || code == "Xri") return 2;
    // No limit of its own: TxtBoxSet then skips setMaxLength and the field keeps the length it
    // has.
    return -1;
}

} // namespace

// Each step has its own guard and looks the object up anew, so a property that cannot be set is
// passed over and the others still apply. Without an active sheet each step fails this way, and
// the caller is not told.
void frmModel::TxtBoxSet(const std::string& name) {
    vb::ResumeNext onError;
    host::Worksheet* sheet = nullptr;
    onError([&] { sheet = &QXRShare::activeSheet(); });
    auto object = [&]() -> host::OLEObject& {
        if (!sheet) vb::raise(vb::Err::ObjectNotSet);
        return *sheet->OLEObjects().Item(name);
    };
    // The second part of the name is the type code: 来源_list_1 gives list, which makes the field
    // multi-line.
    const std::string code = QXRShare::NamePart(name, 1);
    onError([&] {
        if (!sheet) vb::raise(vb::Err::ObjectNotSet);
        sheet->Shapes().Item(name)->setLockAspectRatio(false);
    });
    onError([&] { object().setPlacement(static_cast<int>(host::Placement::FreeFloating)); });
    onError([&] { textBoxOf(object()).Font().setSize(11); });
    onError([&] { textBoxOf(object()).setSelectionMargin(false); });
    onError([&] { textBoxOf(object()).setBorderStyle(host::fmBorderStyleSingle); });
    // 1 is fully clear on a scale from 0 to 1. The shape's fill and the box's own background are
    // separate, so both are cleared.
    onError([&] { object().shape().setFillTransparency(1); });
    onError([&] { textBoxOf(object()).setBackStyle(host::fmBackStyleTransparent); });
    onError([&] { textBoxOf(object()).setMultiLine(multiLineType(code)); });
    if (const int32_t limit = maxLengthOf(code); limit >= 0)
        onError([&] { textBoxOf(object()).setMaxLength(limit); });
}
