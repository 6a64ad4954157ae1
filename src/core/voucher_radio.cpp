// Radio options: choosing one in all its copies, and the rules the choice brings with it.
#include "core/qxr_voucher.h"

#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "core/voucher_rule_cells.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/like.h"
#include "platform/vb/string_functions.h"

namespace {

using core::RuleCells;
using QXRShare::NamePart;

constexpr const char* kChosen = "√";

void notice(const std::string& prompt) { vb::MsgBox(prompt, vb::mb::OKOnly, "提示"); }

bool hasCashPrefix(const std::string& text) { return vb::Left(text, 2) == core::kCashPrefix; }

/// Applies the rule cells for one chosen copy of `option` to every input field of the sheet.
/// `mandatoryHits` counts over the whole call, so the sheet-name notice comes once per call.
void ruleWalk(const std::string& option, const RuleCells& rules, int& mandatoryHits) {
    const bool cash = core::listsName(vb::Trim(rules.a1), option);
    const bool mandatory = core::listsName(vb::Trim(rules.a2), option);
    const bool mustBeEmpty = core::listsName(vb::Trim(rules.a4), option);
    for (const auto& o : core::sheetObjects()) {
        if (!core::isInputField(*o)) continue;
        host::Field& field = core::textBoxOf(*o);
        const std::string display = NamePart(o->Name(), 0);
        const bool capitalAmount = NamePart(o->Name(), 1) == "dxje";
        // Each text is read where it is tested: the change procedures of earlier writes have
        // already copied prefixes into the other copies of a capital amount.
        if (cash && capitalAmount && !field.Text().empty() && !hasCashPrefix(field.Text()))
            field.setText(core::kCashPrefix + field.Text());
        if (mandatory) {
            const std::string& sheetName = QXRShare::activeSheet().Name();
            if (++mandatoryHits == 1 && vb::Like(sheetName, "*申请书*") && vb::Like(sheetName, "*汇*"))
                notice("提示：申请人或者收款人为单位的，不得签发现金银行汇票！");
            if (core::listsName(rules.a3, display) && field.Text().empty())
                notice("提示：【" + core::shownList(vb::Trim(rules.a2)) + "】栏位被选中时，【" +
                       core::shownList(rules.a3) + "】栏位不允许为空！");
        }
        if (mustBeEmpty) {
            if (core::listsName(rules.a5, display)) {
                field.setText("");
                notice("提示：【" + core::shownList(vb::Trim(rules.a4)) + "】栏位被选中时，【" +
                       core::shownList(rules.a5) + "】栏位必须为空！");
            }
            if (capitalAmount && !field.Text().empty() && hasCashPrefix(field.Text()))
                field.setText(vb::Mid(field.Text(), 3));
        }
    }
}

bool anyRule(const RuleCells& rules) {
    for (const std::string* cell : {&rules.a1, &rules.a2, &rules.a3, &rules.a4})
        if (!vb::Trim(*cell).empty()) return true;
    return false;
}

} // namespace

void QXRVoucher::Radio(const std::string& strRadio) {
    QXRShare::GetApp(QXRShare::xlApp());
    const auto chosen = vb::Split(strRadio, "_");
    if (chosen.size() < 4) vb::raise(vb::Err::SubscriptOutOfRange);
    int mandatoryHits = 0;
    for (const auto& o : core::sheetObjects()) {
        const auto parts = vb::Split(o->Name(), "_");
        if (parts.size() < 4 || parts[1] != "dx") continue;
        const bool sameGroup = parts[3] == chosen[3];
        if (sameGroup && parts[0] == chosen[0] && parts[1] == chosen[1]) {
            core::textBoxOf(*o).setValue(vb::Variant(kChosen));
            const RuleCells rules = core::activeRuleCells();
            if (anyRule(rules)) ruleWalk(chosen[0], rules, mandatoryHits);
        } else if (sameGroup && parts[0] != chosen[0]) {
            core::textBoxOf(*o).setValue(vb::Variant(""));
        }
    }
}
