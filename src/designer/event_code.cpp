/*
 * Writes the VBA event procedures that belong to a field, working from the field's name alone. The
 * second part of the name picks a template from a table; EventLines fills in its placeholders line
 * by line, and EventText joins the result into one block. The templates are put together from
 * shared blocks on first use and kept for the life of the program, so the table can refer to them
 * instead of copying them.
 */
#include "designer/event_code.h"

#include <map>
#include <string_view>

namespace designer {

namespace {

// A template is a list of lines in which "{name}", "{group}" and "{call}" are filled in.
// The odd blanks (`Call SyncText ("…") `, `Private sub`, `"{name}" , KeyCode`) are part of the
// text the sheets carry and must stay exactly as they are.
using Lines = std::vector<std::string_view>;

// Only the opening line: a template that uses it must add the body and "End Sub" itself.
const Lines kDblClickHead = {"Private Sub {name}_DblClick(ByVal Cancel As MSForms.ReturnBoolean)"};
// Left open after the ManualFormat call so that a template can add its own key handling before
// "End Sub".
const Lines kKeyDownHead = {
    "Private Sub {name}_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)",
    "Call ManualFormat(\"{name}\", KeyCode, Shift)"};
// This block and the two focus blocks are complete procedures. A template may hold just one
// procedure per event, because VBA rejects two of the same name in one module.
const Lines kChange = {"Private Sub {name}_Change()", "Call SyncText (\"{name}\") ", "End Sub"};
const Lines kGotFocus = {"Private Sub {name}_GotFocus()", "Call InTxb(\"{name}\") ", "End Sub"};
const Lines kLostFocus = {"Private Sub {name}_LostFocus()", "Call OutTxb(\"{name}\") ", "End Sub"};

// Copies only views; the text behind them is string literals, which last as long as the program.
Lines join(std::initializer_list<Lines> blocks) {
    Lines all;
    for (const Lines& b : blocks) all.insert(all.end(), b.begin(), b.end());
    return all;
}

// Spells out its own heads instead of using the shared ones, whose capitals and blanks differ. Key
// code 13 is Enter, which opens the calendar just as a double-click does.
const Lines& dateTemplate() {
    static const Lines t = join({{"Private sub {name}_DblClick(ByVal Cancel As MSForms.ReturnBoolean)",
                                  "Call CaldShow", "End Sub",
                                  "Private sub {name}_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)",
                                  "Call ManualFormat(\"{name}\" , KeyCode, Shift)",
                                  "If KeyCode = 13 Then Call CaldShow", "End Sub"},
                                 kChange, kGotFocus, kLostFocus});
    return t;
}

// The same "{call}" runs on Enter and on double-click. The change procedure is passed in because
// the account fields need a further step there. "Cancel = True" suppresses the control's own
// double-click handling, and the caret then goes to the start.
Lines partyTemplate(const Lines& change) {
    return join({kKeyDownHead, {"If KeyCode = 13 Then", "{call}", "End If", "End Sub"}, kDblClickHead,
                 {"{call}", "Cancel = True", "{name}.SelStart = 0 ", "End Sub"}, change, kGotFocus,
                 kLostFocus});
}

const Lines& partyNameTemplate() {
    static const Lines t = partyTemplate(kChange);
    return t;
}

const Lines& accountTemplate() {
    static const Lines t = partyTemplate(
        {"Private Sub {name}_Change()", "Call SyncText (\"{name}\") ", "Call ChkTxb (\"{name}\") ", "End Sub"});
    return t;
}

const Lines& digitAmountTemplate() {
    static const Lines t = join({kDblClickHead, {"Call MoneyShow", "End Sub"}, kKeyDownHead, {"End Sub"},
                                 kChange, kGotFocus, kLostFocus});
    return t;
}

const Lines& capitalAmountTemplate() {
    static const Lines t = join({kDblClickHead, {"Call MoneyShow", "End Sub"}, kKeyDownHead,
                                 {"If KeyCode = 13 Then", "Call MoneyShow", "End If", "End Sub"}, kChange,
                                 kGotFocus, kLostFocus});
    return t;
}

// Changes go to SumAmount instead of SyncText, which would copy this line's amount into the other
// fields of the same display name and type.
const Lines& detailAmountTemplate() {
    static const Lines t = join({{"Private Sub {name}_Change()", "Call SumAmount(\"{name}\")", "End Sub"},
                                 kKeyDownHead, {"End Sub"}, kGotFocus, kLostFocus});
    return t;
}

const Lines& totalAmountTemplate() {
    static const Lines t = join({kKeyDownHead, {"End Sub"}, kChange, kGotFocus, kLostFocus});
    return t;
}

// "{group}" is the fourth name part: the cell "支付密码1_Z16_3_2" gets "FillZfmm (2)", which refills
// the password from any of its cells.
const Lines& passwordCellTemplate() {
    static const Lines t = join({kDblClickHead, {"FillZfmm ({group})", "End Sub"}, kKeyDownHead, {"End Sub"},
                                 kChange, kGotFocus, kLostFocus});
    return t;
}

// Mode 0 runs on each change and warns only above 16 characters; mode 1 runs on leaving the field
// and warns at any length but 0 and 16. The LostFocus procedure is written out here for that
// second check, so kLostFocus must not be joined as well.
const Lines& wholePasswordTemplate() {
    static const Lines t = join({{"Private Sub {name}_Change()", "Call CheckZfmm(\"{name}\", 0)",
                                  "Call SyncText (\"{name}\") ", "End Sub", "Private Sub {name}_LostFocus()",
                                  "Call OutTxb(\"{name}\") ", "Call CheckZfmm(\"{name}\", 1)", "End Sub"},
                                 kKeyDownHead, {"End Sub"}, kGotFocus});
    return t;
}

const Lines& radioTemplate() {
    static const Lines t = join({kDblClickHead, {"Call Radio(\"{name}\")", "End Sub"}, kKeyDownHead,
                                 {"End Sub"}, kChange, kGotFocus, kLostFocus});
    return t;
}

// The change lines are written out because their SyncText call has other blanks than kChange.
const Lines& listTemplate() {
    static const Lines t = join({kDblClickHead, {"Call ListShow (\"{name}\")", "End Sub"}, kKeyDownHead,
                                 {"End Sub"}, {"Private Sub {name}_Change()", "Call SyncText(\"{name}\")", "End Sub"},
                                 kGotFocus, kLostFocus});
    return t;
}

struct TypeTemplate {
    // A reference, so it must be bound to a template that outlives the table, as the static ones
    // above do.
    const Lines& lines;
    std::string_view call;  // what "{call}" stands for, for the party and account templates
};

// Keys are matched whole and by case. A type without an entry here gets no event code.
const std::map<std::string, TypeTemplate, std::less<>>& templates() {
    static const std::map<std::string, TypeTemplate, std::less<>> table = {
        {"Xnian", {dateTemplate(), ""}},
        {"Xyue", {dateTemplate(), ""}},
        {"Xri", {dateTemplate(), ""}},
        {"Dnian", {dateTemplate(), ""}},
        {"Dyue", {dateTemplate(), ""}},
        {"Dri", {dateTemplate(), ""}},
        {"fkrmc", {partyNameTemplate(), "Call AcctShow (\"fk\")"}},
        {"skrmc", {partyNameTemplate(), "Call AcctShow (\"sk\")"}},
        {"fkhmc", {partyNameTemplate(), "Call BankShow (\"fk\")"}},
        {"fkhh", {partyNameTemplate(), "Call BankShow (\"fk\")"}},
        {"skhmc", {partyNameTemplate(), "Call BankShow (\"sk\")"}},
        {"skhh", {partyNameTemplate(), "Call BankShow (\"sk\")"}},
        {"fkrzh", {accountTemplate(), "Call AcctShow (\"fk\")"}},
        {"skrzh", {accountTemplate(), "Call AcctShow (\"sk\")"}},
        {"X11", {digitAmountTemplate(), ""}},
        {"xxje", {digitAmountTemplate(), ""}},
        {"dxje", {capitalAmountTemplate(), ""}},
        {"mxje", {detailAmountTemplate(), ""}},
        {"hjje", {totalAmountTemplate(), ""}},
        {"Z16", {passwordCellTemplate(), ""}},
        {"zfmm", {wholePasswordTemplate(), ""}},
        {"dx", {radioTemplate(), ""}},
        {"list", {listTemplate(), ""}},
    };
    return table;
}

// Part i of a field name split at every "_", or "" when the name has fewer parts.
std::string namePart(const std::string& name, size_t i) {
    size_t start = 0;
    for (size_t k = 0; k < i; ++k) {
        size_t at = name.find('_', start);
        if (at == std::string::npos) return {};
        start = at + 1;
    }
    // For the last part find gives npos; the count is then huge and substr stops at the end of the
    // name. Part 3 of "支付密码1_Z16_3_2" is "2".
    return name.substr(start, name.find('_', start) - start);
}

void replaceAll(std::string& text, std::string_view token, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the token is not
    // expanded again and the loop ends.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

} // namespace

std::vector<std::string> EventLines(const std::string& name) {
    auto it = templates().find(namePart(name, 1));
    // An unknown type, or a name without a second part, gives an empty list, not an error.
    if (it == templates().end()) return {};
    const std::string group = namePart(name, 3);
    std::vector<std::string> out;
    for (std::string_view pattern : it->second.lines) {
        std::string line(pattern);
        replaceAll(line, "{call}", it->second.call);
        replaceAll(line, "{group}", group);
        // The name goes in last, so braces inside it are never taken for the other placeholders.
        replaceAll(line, "{name}", name);
        out.push_back(std::move(line));
    }
    return out;
}

std::string EventText(const std::string& name) {
    std::string text;
    // The break comes before each line: the text starts with one, ends without one, and is empty
    // for an unknown type.
    for (const std::string& line : EventLines(name)) text += "\r\n" + line;
    return text;
}

} // namespace designer
