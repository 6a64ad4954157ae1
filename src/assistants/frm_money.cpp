#include "assistants/frm_money.h"

#include <utility>

#include "assistants/money_fields.h"
#include "assistants/money_grid.h"
#include "core/qxr_share.h"
#include "platform/forms/text_box.h"
#include "platform/vb/interaction.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/utf8.h"
#include "platform/vb/variant.h"

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr const char* kTooManyDigits = "输入金额不允许过亿！";

bool isDigit(const std::string& c) {
    const int32_t code = vb::AscW(c);
    return code >= '0' && code <= '9';
}

std::string withoutCharAt(const std::string& text, int32_t position) {
    return vb::Left(text, position - 1) + vb::Mid(text, position + 1);
}

void notice(const std::string& prompt) { vb::MsgBox(prompt, vb::mb::OKOnly, "提示"); }

} // namespace

frmMoney::frmMoney() : UserForm(frmMoneyDesign()) {
    bindEvents<frmMoney>({
        {"TextBox1", "Change", &frmMoney::TextBox1_Change},
        {"TextBox1", "DblClick", &frmMoney::TextBox1_DblClick},
        {"TextBox1", "KeyDown", &frmMoney::TextBox1_KeyDown},
        {"UserForm", "DblClick", &frmMoney::UserForm_DblClick},
    });
}

bool frmMoney::write(forms::TextBox& box, const std::string& text, const CheckedPart& checked) {
    const uint64_t before = runs_;
    checked_ = checked;
    box.setText(text);
    checked_.reset();
    return runs_ != before;
}

// Every removal re-enters this procedure at once and the nested run works over the shorter
// text, so characters that move into positions this run has passed are caught there, and the
// cut repeats until the limits hold. A later point is refused alone: what was typed around it
// stays.
//
// A paste of a long text nests a run for every character that goes, so each run must cost what
// its own change costs: the part of the text before the written place is left as it was by
// the write and was found clean by the writing run, so the nested run goes on from there; and
// once a nested run has cleaned the rest, what is left of this run's pass finds nothing more.
void frmMoney::TextBox1_Change() {
    ++runs_;
    const std::optional<CheckedPart> handed = std::exchange(checked_, std::nullopt);
    const int16_t n = QXRShare::X11Count();
    QXRShare::GetApp(QXRShare::xlApp());
    forms::TextBox& box = textBox("TextBox1");
    if (box.Text().empty()) assistants::clearAmountFields();

    std::string seen = box.Text();
    int32_t i = 1;
    size_t at = 0;
    int points = 0;
    if (handed && seen.size() >= handed->bytes && seen.compare(0, handed->bytes, *handed->text, 0, handed->bytes) == 0) {
        i = handed->characters + 1;
        at = handed->bytes;
        points = handed->points;
    }
    // Once a write went by without a run after it, the points counted no longer match the
    // text, and nothing is handed on.
    bool handOn = true;
    for (; at < seen.size(); ++i) {
        const size_t size = vb::characterLength(seen, at);
        const std::string c = seen.substr(at, size);
        bool wrote = false, nested = false;
        if (c == ".") {
            if (++points > 1) {
                nested = write(box, withoutCharAt(seen, i), handOn ? CheckedPart{&seen, at, i - 1, points - 1} : CheckedPart{&seen, 0, 0, 0});
                wrote = true;
            }
        } else if (!isDigit(c)) {
            nested = write(box, vb::Replace(seen, c, ""), handOn ? CheckedPart{&seen, at, i - 1, points} : CheckedPart{&seen, 0, 0, 0});
            wrote = true;
        }
        if (nested) break;
        if (wrote) {
            // No run followed the write: go on over the new text from the next place, as
            // reading it place by place would.
            seen = box.Text();
            at = vb::characterOffset(seen, static_cast<size_t>(i));
            handOn = false;
        } else {
            at += size;
        }
    }

    // At most n - 2 digits before the point and two after it.
    const std::string text = box.Text();
    const int32_t p = vb::InStr(text, ".");
    const int32_t len = vb::Len(text);
    if (len > 0 && ((p == 0 && len > n - 2) || p > n - 1 || (p > 0 && len - p > 2))) {
        // All of the text is clean by now; the cut keeps all but its last character.
        const std::string kept = vb::Left(text, len - 1);
        write(box, kept, {&text, kept.size(), len - 1, p > 0 && p < len ? 1 : 0});
    }

    ShowMoney();
}

void frmMoney::ShowMoney() {
    QXRShare::GetApp(QXRShare::xlApp());
    const int16_t n = QXRShare::X11Count();
    const std::string s = textBox("TextBox1").Text();
    if (s.empty() || s == ".") {
        toldGridTooSmall_ = false;
        return;
    }
    if (vb::Len(s) > n + 1) {
        notice(kTooManyDigits);
        return;
    }
    const int32_t p = vb::InStr(s, ".");
    if (p > 1 && vb::Len(s) - p > 2) notice("小数点后最多允许输入两位数字！");
    const std::vector<std::string> digits = assistants::amountDigits(s);
    // The change procedure's limits keep the digits within the grid; a text that breaks them
    // writes nothing rather than a shifted amount.
    if (digits.size() > static_cast<size_t>(n)) return;
    const std::string amount = assistants::gridAmount(assistants::digitGrid(digits, n));
    const assistants::GridFit fit = assistants::writeAmountFields(digits, amount, QXRShare::MoneyToDx(vb::Variant(amount)));
    // A smaller second grid is left empty; the person hears of it once, not on every key.
    if (fit == assistants::GridFit::AllGroups) {
        toldGridTooSmall_ = false;
    } else if (!toldGridTooSmall_) {
        toldGridTooSmall_ = true;
        notice(kTooManyDigits);
    }
}

void frmMoney::TextBox1_DblClick(vb::ReturnBoolean&) { textBox("TextBox1").setText(""); }

void frmMoney::UserForm_DblClick(vb::ReturnBoolean&) { textBox("TextBox1").setText(""); }

void frmMoney::TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
    if (KeyCode.Value() == kEscape) {
        unloadMe();
    } else if (KeyCode.Value() == kEnter) {
        if (textBox("TextBox1").Text().empty()) {
            QXRShare::GetApp(QXRShare::xlApp());
            assistants::clearAmountFields();
        }
        unloadMe();
    }
}
