// The keyboard and focus handlers every field's event code calls, and the account-length check.
#include "core/qxr_voucher.h"

#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/string_functions.h"

namespace {

using core::textBoxOf;

enum Shift : int16_t { kShift = 1, kCtrl = 2, kAlt = 4 };
enum Arrow : int16_t { kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };

double fontSize(host::OLEObject& o) { return textBoxOf(o).Font().Size(); }
void setFontSize(host::OLEObject& o, double v) { textBoxOf(o).Font().setSize(v); }
double left(host::OLEObject& o) { return o.Left(); }
void setLeft(host::OLEObject& o, double v) { o.setLeft(v); }
double top(host::OLEObject& o) { return o.Top(); }
void setTop(host::OLEObject& o, double v) { o.setTop(v); }
double width(host::OLEObject& o) { return o.Width(); }
void setWidth(host::OLEObject& o, double v) { o.setWidth(v); }
double height(host::OLEObject& o) { return o.Height(); }
void setHeight(host::OLEObject& o, double v) { o.setHeight(v); }

/// One nudge: with this shift state and arrow, step the property while its value before the
/// step lies strictly on the allowed side of the bound (so it may end one step beyond it).
struct Nudge {
    int16_t shift;
    int16_t key;
    double (*get)(host::OLEObject&);
    void (*set)(host::OLEObject&, double);
    double bound;
    double step;  // a positive step grows the value while below the bound, a negative one
                  // shrinks it while above
};

constexpr Nudge kNudges[] = {
    {kCtrl, kRight, fontSize, setFontSize, 20, +1},
    {kCtrl, kLeft, fontSize, setFontSize, 6, -1},
    {kAlt, kRight, left, setLeft, 800, +1},
    {kAlt, kLeft, left, setLeft, 3, -1},
    {kAlt, kUp, top, setTop, 3, -1},
    {kAlt, kDown, top, setTop, 500, +1},
    {kShift, kRight, width, setWidth, 300, +2},
    {kShift, kLeft, width, setWidth, 3, -2},
    {kShift, kUp, height, setHeight, 3, -2},
    {kShift, kDown, height, setHeight, 100, +2},
};

bool guardHolds(const Nudge& n, double value) { return n.step > 0 ? value < n.bound : value > n.bound; }

} // namespace

void QXRVoucher::ManualFormat(const std::string& name, const vb::ReturnInteger& key, int16_t addkey) {
    QXRShare::SetDocInfo();  // takes the host reference too
    vb::ResumeNext onError;
    // The shift state must be exactly one of Ctrl, Alt or Shift: combinations nudge nothing.
    for (const Nudge& n : kNudges) {
        if (n.shift != addkey || n.key != key.Value()) continue;
        onError([&] {
            host::OLEObject& o = core::namedObject(name);
            if (guardHolds(n, n.get(o))) n.set(o, n.get(o) + n.step);
        });
    }
}

void QXRVoucher::InTxb(const std::string& name) {
    vb::ResumeNext onError;
    onError([] { QXRShare::GetApp(QXRShare::xlApp()); });
    onError([&] { core::namedTextBox(name).setBackColor(0xC0FFFF); });
}

void QXRVoucher::OutTxb(const std::string& name) {
    vb::ResumeNext onError;
    onError([] { QXRShare::GetApp(QXRShare::xlApp()); });
    onError([&] { core::namedTextBox(name).setBackStyle(host::fmBackStyleTransparent); });
    onError([&] { core::namedTextBox(name).setBackColor(0xFFFFFF); });
}

void QXRVoucher::ChkTxb(const std::string& name) {
    auto& app = QXRShare::xlApp();
    QXRShare::GetApp(app);
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    auto book = app->ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    const int32_t limit = vb::CLng(book->Sheets(vb::Variant("参数管理"))->Range("F5")->Value());
    const int32_t length = vb::Len(core::namedTextBox(name).Text());
    if (length > limit)
        vb::MsgBox("账号长度【" + std::to_string(length) + "】超过" + std::to_string(limit) + "位！", vb::mb::OKOnly);
}
