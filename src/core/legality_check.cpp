#include "core/legality_check.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "core/qxr_share.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/like.h"
#include "platform/vb/string_functions.h"

namespace core {

namespace {

constexpr const char* kTextBox = "Forms.TextBox.1";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kAmountMissing = "金额栏位未填写！";

// The rule cells A2 to A5 of a voucher sheet, in the order the check reads them.
enum RuleCell { A2, A3, A4, A5, kRuleCells };
constexpr const char* kRuleAddress[kRuleCells] = {"A2", "A3", "A4", "A5"};

/// What a field's type asks of it beyond the print area.
enum class TypeRule { None, GridCell, AmountInWords, RadioOption, WholePassword, PasswordCell, Mandatory };

struct TypeRow {
    const char* type;
    TypeRule rule;
};

// Types not listed here must be filled unless a rule cell excuses them.
constexpr TypeRow kTypeRules[] = {
    {"X11", TypeRule::GridCell},       {"xxje", TypeRule::None},
    {"dxje", TypeRule::AmountInWords}, {"dx", TypeRule::RadioOption},
    {"zfmm", TypeRule::WholePassword}, {"Z16", TypeRule::PasswordCell},
};

TypeRule ruleOf(const std::string& type) {
    for (const TypeRow& row : kTypeRules)
        if (type == row.type) return row.rule;
    return TypeRule::Mandatory;
}

/// An option of A2 (A4) chosen demands that some field of A3 be filled (every field of A5 be
/// empty).
struct PairRule {
    RuleCell chosen;
    RuleCell other;
    bool otherFilledBreaks;
    const char* tail;
};

constexpr PairRule kPairRules[] = {
    {A2, A3, false, "】栏位不允许为空！"},
    {A4, A5, true, "】栏位必须为空！"},
};

struct RuleCells {
    std::string text[kRuleCells];
    std::string trimmed[kRuleCells];  ///< read once per check, asked for every field

    bool lists(RuleCell cell, const std::string& name) const {
        return vb::Like(trimmed[cell], "*|" + name + "|*");
    }

    // A cell too short to hold a list shows an empty one rather than failing the check.
    std::string shown(RuleCell cell) const {
        const std::string& t = text[cell];
        int32_t length = vb::Len(t);
        return length < 2 ? std::string() : vb::Mid(t, 2, length - 2);
    }
};

/// One radio group: its options as the message lists them, and whether one is chosen.
struct RadioGroup {
    std::string options;
    bool chosen = false;
};

struct CheckState {
    std::string findings;
    bool flags[kRuleCells] = {};
    // Every group number met gets its row, so that a sixth group (or a stray number) is
    // checked like the first five.
    std::map<double, RadioGroup> groups;
    bool radioMet = false;
    bool passwordCellEmpty = false;
    // Per gridded-amount group: whether any of its cells shows something.
    std::map<std::string, bool> gridShows;

    void add(const std::string& finding) { findings += kCrLf + finding; }
};

/// The print area's edges, found once per check at the first field: top and bottom in
/// centimetres, left and right in points, as the field's own measures are compared with them.
struct AreaEdges {
    double top, bottom, left, right;
};

bool outsidePrintArea(const host::OLEObject& o, std::optional<AreaEdges>& edges) {
    using namespace QXRShare;
    if (!edges) edges = AreaEdges{AreaTop(), AreaBottom(), AreaLeft(), AreaRight()};
    const AreaEdges& area = *edges;
    // Both terms have two decimals, so the sum is rounded back to them: a field ending on the
    // bottom edge must not fall outside by the noise of the addition.
    const double top = PtToCm(o.Top());
    const double bottom = Round2(top + PtToCm(o.Height()));
    return area.top > top || bottom > area.bottom || o.Left() < area.left || o.Left() + o.Width() > area.right;
}

void checkField(host::OLEObject& o, const RuleCells& rules, std::optional<AreaEdges>& area, CheckState& state) {
    auto box = o.field();
    if (!box) vb::raise(vb::Err::ObjectRequired);
    box->setBorderStyle(host::fmBorderStyleNone);
    const std::string& name = o.Name();
    const std::string displayName = QXRShare::NamePart(name, 0);
    const std::string& text = box->Text();
    if (outsidePrintArea(o, area)) state.add("输入栏位【" + name + "】超出打印区域!");
    for (int cell = A2; cell < kRuleCells; ++cell)
        if (!text.empty() && rules.lists(static_cast<RuleCell>(cell), displayName)) state.flags[cell] = true;

    switch (ruleOf(QXRShare::NamePart(name, 1))) {
    case TypeRule::None: break;
    case TypeRule::GridCell: {
        bool& shows = state.gridShows[QXRShare::NamePart(name, 3)];
        shows = shows || !text.empty();
        break;
    }
    case TypeRule::AmountInWords:
        if (text.empty()) state.add(kAmountMissing);
        break;
    case TypeRule::RadioOption: {
        state.radioMet = true;
        RadioGroup& group = state.groups[vb::Val(QXRShare::NamePart(name, 3))];
        group.options += "【" + displayName + "】";
        if (!text.empty()) group.chosen = true;
        break;
    }
    case TypeRule::WholePassword:
        if (!text.empty() && vb::Len(text) != 16) state.add("【支付密码】长度不合法，必须为16位数字！");
        break;
    case TypeRule::PasswordCell:
        if (text.empty()) state.passwordCellEmpty = true;
        break;
    case TypeRule::Mandatory:
        if (text.empty() && !rules.lists(A3, displayName) && !rules.lists(A5, displayName))
            state.add("【" + displayName + "】栏位还未填写！");
        break;
    }
}

void checkVoucherRules(const RuleCells& rules, CheckState& state) {
    // A grid too small for the amount is left empty while a larger one shows it.
    const bool someGridShows = std::any_of(state.gridShows.begin(), state.gridShows.end(),
                                           [](const auto& group) { return group.second; });
    if (someGridShows)
        for (const auto& [group, shows] : state.gridShows)
            if (!shows) state.add(kAmountMissing);
    for (const PairRule& rule : kPairRules)
        if (state.flags[rule.chosen] && state.flags[rule.other] == rule.otherFilledBreaks)
            state.add("【" + rules.shown(rule.chosen) + "】栏位被选中时，【" + rules.shown(rule.other) + rule.tail);
    if (state.radioMet)
        for (const auto& [number, group] : state.groups)
            if (!group.options.empty() && !group.chosen) state.add("以下选项未做任何选择:" + group.options);
    if (state.passwordCellEmpty) state.add("【支付密码】未填写");
}

} // namespace

std::string legalityFindings() {
    auto& app = QXRShare::xlApp();
    QXRShare::GetApp(app);
    host::Worksheet& sheet = QXRShare::activeSheet();
    RuleCells rules;
    for (int cell = A2; cell < kRuleCells; ++cell) {
        rules.text[cell] = sheet.Range(kRuleAddress[cell])->Value().toString();
        rules.trimmed[cell] = vb::Trim(rules.text[cell]);
    }
    CheckState state;
    std::optional<AreaEdges> area;
    for (const auto& o : sheet.OLEObjects().items())
        if (o->ProgId() == kTextBox && o->Visible()) checkField(*o, rules, area, state);
    checkVoucherRules(rules, state);
    return state.findings;
}

} // namespace core
