// The payment password: the whole-password field's checks and the one-box entry that fills the
// password cells.
#include "core/qxr_voucher.h"

#include <vector>

#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace {

using QXRShare::NamePart;

constexpr int32_t kUsualLength = 16;
constexpr const char* kTitle = "支付密码";

bool isDigit(const std::string& c) {
    const int32_t code = vb::AscW(c);
    return code >= '0' && code <= '9';
}

/// Position (from 1) of the last character of `s` that is not a digit; 0 when all are digits.
int32_t lastNonDigit(const std::string& s) {
    int32_t last = 0;
    for (int32_t i = 1; i <= vb::Len(s); ++i)
        if (!isDigit(vb::Mid(s, i, 1))) last = i;
    return last;
}

/// What the box offers first: the digits group `grpid` already holds, one per cell position,
/// "0" where a cell gives no number.
std::string digitsOfGroup(int16_t grpid, int16_t cells) {
    std::vector<int16_t> slots(static_cast<size_t>(cells), 0);
    vb::ResumeNext onError;
    for (const auto& o : core::sheetObjects()) {
        if (!core::isInputField(*o) || NamePart(o->Name(), 1) != "Z16") continue;
        if (vb::Val(NamePart(o->Name(), 3)) != grpid) continue;
        // A cell without a number, or past the first group's length, leaves its slot as it is.
        onError([&] {
            const int16_t position = vb::CInt(vb::Variant(NamePart(o->Name(), 2)));
            const int16_t digit = vb::CInt(core::textBoxOf(*o).Value());
            if (position < 1 || position > cells) vb::raise(vb::Err::SubscriptOutOfRange);
            slots[static_cast<size_t>(position - 1)] = digit;
        });
    }
    std::string text;
    for (int16_t slot : slots) text += vb::CStr(vb::Variant(slot));
    return text;
}

} // namespace

void QXRVoucher::CheckZfmm(const std::string& name, int16_t iType) {
    vb::ResumeNext onError;
    onError([] { QXRShare::SetDocInfo(); });
    int32_t length = 0;
    onError([&] { length = vb::Len(core::namedTextBox(name).Text()); });
    if (iType == 0 && length > kUsualLength)
        onError([&] {
            vb::MsgBox("已输入【" + std::to_string(length) + "】位，输入超长，支付密码一般为16位！", vb::mb::OKOnly, "警告");
        });
    if (iType == 1 && length != kUsualLength && length != 0)
        onError([&] {
            vb::MsgBox("已输入【" + std::to_string(length) + "】位，输入长度非法，支付密码一般为16位！", vb::mb::OKOnly,
                       "警告");
        });
    int32_t end = 0;
    if (!onError([&] { end = vb::Len(core::namedTextBox(name).Text()); })) return;
    // Each removal runs the field's change procedure, and so this check, again on the shorter
    // text; the nested runs catch what moved into positions passed here.
    for (int32_t i = 1; i <= end; ++i)
        onError([&] {
            host::Field& field = core::namedTextBox(name);
            const std::string c = vb::Mid(field.Text(), i, 1);
            if (!c.empty() && !isDigit(c)) field.setText(vb::Replace(field.Text(), c, ""));
        });
}

void QXRVoucher::FillZfmm(int16_t grpid) {
    QXRShare::SetDocInfo();
    const int16_t cells = QXRShare::Z16Count(1);
    if (cells < 1) vb::raise(vb::Err::SubscriptOutOfRange);
    const std::string grp = vb::CStr(vb::Variant(grpid));
    std::string offered;
    if (!core::namedTextBox("支付密码1_Z16_1_" + grp).Text().empty()) offered = digitsOfGroup(grpid, cells);

    std::string s = vb::InputBox("请输入支付密码：", kTitle, offered);
    while (!s.empty()) {
        const int32_t bad = lastNonDigit(s);
        if (bad != 0)
            s = vb::InputBox("第【" + std::to_string(bad) + "】位不是数字！请重新输入：", kTitle, s);
        else if (vb::Len(s) != cells)
            s = vb::InputBox("您输入的长度为【" + std::to_string(vb::Len(s)) + "】！请重新输入【" +
                                 std::to_string(cells) + "】位支付密码：",
                             kTitle, s);
        else
            break;
    }

    for (const auto& o : core::sheetObjects()) {
        const std::string type = NamePart(o->Name(), 1);
        if (type == "Z16")
            core::textBoxOf(*o).setText(vb::Mid(s, vb::CInt(vb::Variant(NamePart(o->Name(), 2))), 1));
        else if (type == "zfmm")
            core::textBoxOf(*o).setText(s);
    }
}
