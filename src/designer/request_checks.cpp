#include "designer/request_checks.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/qxr_share.h"
#include "designer/field_generator.h"
#include "designer/field_request.h"
#include "designer/type_groups.h"
#include "platform/host/sheet_collection.h"
#include "platform/vb/conversions.h"
#include "platform/vb/interaction.h"
#include "platform/vb/like.h"
#include "platform/vb/variant.h"

namespace designer {

namespace {

// A password cell takes one digit, and a payment password has 16.
constexpr int kMostPasswordCells = 16;

void refuse(const std::string& message) { vb::MsgBox(message, vb::mb::OKOnly, "提示"); }

// Besides the host's rules for names, a display name must hold no "_", "." or "\": the parts
// of a field name are found by splitting it at "_", and the name of a procedure ends at "." or
// "\". A field whose type code came out wrong, or whose procedures have no name the language
// can call, would get no working event code.
bool badDisplayName(const std::string& text) {
    if (text.find_first_of("_.\\") != std::string::npos || QXRShare::IsBadName(text)) {
        refuse("【" + text + "】栏位名称非法！\r\n注：第一个字不能为数字，且不能含有如#,%,$,@,!,&等字符。");
        return true;
    }
    return false;
}

bool appending(const FieldRequest& r) { return r.mode == GenerateMode::Append; }

bool asked(const FieldRequest& r, const TypeGroup& g) {
    return std::any_of(g.ticks.begin(), g.ticks.end(), [&](const std::string& b) { return r.isTicked(b); });
}

int16_t highestNumber(const TypeGroup& g) {
    int16_t n = 0;
    for (const std::string& code : g.codes) n = std::max(n, QXRShare::TypeMaxNo(code, g.part));
    return n;
}

// Each group: its count (and a grid's size) given, and no more than six copies on the sheet
// once the new ones are added.
bool groupPasses(const FieldRequest& r, const TypeGroup& g) {
    if (r.value(g.countList).empty() || (!g.alsoNeeded.empty() && r.value(g.alsoNeeded).empty())) {
        refuse(g.missing);
        return false;
    }
    if (g.grid == Grid::Password && passwordCellCount(r) == 0) {
        refuse("支付密码网格的最大位数须为1到" + std::to_string(kMostPasswordCells) + "的整数，请重新输入！");
        return false;
    }
    const int n = highestNumber(g);
    if (appending(r) && vb::CInt(vb::Variant(r.value(g.countList))) + n > kMaxCopies) {
        refuse(g.overLimit);
        return false;
    }
    return true;
}

bool optionsPass(const FieldRequest& r) {
    for (size_t i = 0; i < r.options.size(); ++i) {
        const std::string& t = r.options[i];
        if (t.empty()) continue;
        if (badDisplayName(t)) return false;
        if (r.value("ComboBox12").empty()) {
            refuse("请选择单选项栏位的数量！");
            return false;
        }
        // The options of one copy differ only in their texts, and the host compares names
        // ignoring case: "Ab" beside "ab" would name one object twice.
        for (size_t j = 0; j < r.options.size(); ++j)
            if (j != i && host::sameName(r.options[j], t)) {
                refuse("名称不允许重复！");
                return false;
            }
    }
    // One run adds one radio group.
    if (appending(r) && QXRShare::TypeMaxNo("dx", 3) + 1 > kMaxCopies) {
        refuse("单选类型栏位总数超过6组，请重新选择数量！");
        return false;
    }
    return true;
}

bool listTypesPass(const FieldRequest& r) {
    int n = QXRShare::TypeMaxNo("list", 2);
    for (const std::string& t : r.listTypes) {
        if (t.empty()) continue;
        ++n;
        if (badDisplayName(t)) return false;
    }
    if (appending(r) && n > kMaxCopies) {
        refuse("常用信息栏位总数超过6个，请重新选择数量！");
        return false;
    }
    return true;
}

CheckOutcome checkPanel(const FieldRequest& request) {
    bool anything = false;
    for (const TypeGroup& g : typeGroups()) {
        if (!asked(request, g)) continue;
        anything = true;
        if (!groupPasses(request, g)) return CheckOutcome::Refused;
    }
    if (request.hasOptions()) {
        anything = true;
        if (!optionsPass(request)) return CheckOutcome::Refused;
    }
    if (request.hasListTypes()) {
        anything = true;
        if (!listTypesPass(request)) return CheckOutcome::Refused;
    }
    return anything ? CheckOutcome::Passed : CheckOutcome::NothingAsked;
}

} // namespace

int passwordCellCount(const FieldRequest& request) {
    const std::string text = request.value("Z16C");
    if (text.empty() || text.size() > 2 || !vb::Like(text, text.size() == 1 ? "#" : "##")) return 0;
    const int cells = std::stoi(text);
    return cells >= 1 && cells <= kMostPasswordCells ? cells : 0;
}

CheckOutcome checkRequest(const FieldRequest& request) {
    const CheckOutcome outcome = checkPanel(request);
    if (outcome != CheckOutcome::Passed) return outcome;
    if (lowestNewTop(request) > kLastPosition) {
        refuse("当前凭证下方已没有位置放置新栏位，请先删除或上移已有栏位，或减少新增栏位的数量！");
        return CheckOutcome::Refused;
    }
    return CheckOutcome::Passed;
}

} // namespace designer
