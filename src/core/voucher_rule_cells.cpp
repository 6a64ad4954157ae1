/*
 * Reads the rule cells and matches names together with their bars, so "现金" is found in "|现金|转账|"
 * but not in "|现金汇票|".
 */
#include "core/voucher_rule_cells.h"

#include "core/voucher_field_access.h"
#include "platform/vb/like.h"
#include "platform/vb/string_functions.h"

namespace core {

RuleCells activeRuleCells() {
    return {activeCellText("A1"), activeCellText("A2"), activeCellText("A3"), activeCellText("A4"),
            activeCellText("A5")};
}

bool listsName(const std::string& cell, const std::string& name) { return vb::Like(cell, "*|" + name + "|*"); }

std::string shownList(const std::string& cell) {
    const int32_t length = vb::Len(cell);
    // "|现金|转账|" has 7 characters, so 5 from the second give "现金|转账"; "||" gives nothing.
    return length <= 2 ? std::string() : vb::Mid(cell, 2, length - 2);
}

} // namespace core
