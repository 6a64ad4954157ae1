/*
 * Defines the words a script line may begin with, in one table for plain lines and one for `in
 * FORM` lines, and the functions that carry them out. A table row ties a verb to its argument
 * counts, the dialog it answers, a check of its arguments and its action. Checks and actions parse
 * with the same helpers, so a word that passes the check reads the same when the line runs. Verbs
 * that answer a dialog have no action, because the waiting dialog takes them. Actions find their
 * target through the Stage, which raises a LineFault when it cannot be reached.
 */
#include "user/verbs.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/control.h"
#include "platform/forms/user_form.h"
#include "platform/host/application.h"
#include "platform/host/command_bar_controls.h"
#include "platform/host/field.h"
#include "platform/host/shape.h"
#include "platform/vb/message_text.h"
#include "platform/vb/user.h"
#include "user/key_codes.h"
#include "user/script.h"
#include "user/script_error.h"
#include "user/stage.h"

namespace user {

namespace {

// Passing both ends of both ranges makes texts of different length unequal, so "ok" does not match
// "okay". The casts matter because std::tolower is undefined for a negative char, which a UTF-8
// byte can be.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// --- checks made before the run -----------------------------------------------------------------

int16_t keyCodeOf(const Word& w) {
    auto code = parseKeyCode(w.text);
    if (!code) throw LineFault(vb::quoted(w.text) + " is no key code (a number 0-255 or a name such as Enter)");
    return *code;
}

int16_t shiftOf(const std::vector<Word>& args, size_t i) {
    // The shift word is optional: `key Amount Enter` has only arguments 0 and 1, so index 2 is
    // absent and no shift key is held.
    if (args.size() <= i) return 0;
    auto shift = parseShiftState(args[i].text);
    if (!shift) throw LineFault(vb::quoted(args[i].text) + " is no shift state (0-7, or Shift, Ctrl, Alt joined by +)");
    return *shift;
}

// Called only for the LineFault a bad word raises; the parsed values are dropped. Reading args[1]
// relies on the tables demanding at least two arguments for `key`.
void checkKey(const std::vector<Word>& args) {
    keyCodeOf(args[1]);
    shiftOf(args, 2);
}

/// A scroll line's direction and amount: rows down (negative up), points right (negative left).
struct ScrollStep {
    // A step moves in one direction only, so one of the two stays 0.
    int rows = 0;
    int points = 0;
};

ScrollStep scrollStepOf(const std::vector<Word>& args) {
    // Without a third word the step is a single row or point.
    int amount = 1;
    if (args.size() > 2) {
        const std::string& n = args[2].text;
        // The order of these tests matters: length and digits come first, so std::stoi can neither
        // fail nor overflow. "-3" stops at the digit test, "000" parses to 0 and is refused, and
        // "007" gives 7.
        if (n.empty() || n.size() > 6 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(n) == 0)
            throw LineFault("\"" + n + "\" is no amount to scroll by (a whole number from 1 to 999999)");
        amount = std::stoi(n);
    }
    const std::string& d = args[1].text;
    // The sign carries the direction: `up` with 5 gives {-5, 0} and `right` with 5 gives {0, 5}.
    if (sameIgnoringCase(d, "down")) return {amount, 0};
    if (sameIgnoringCase(d, "up")) return {-amount, 0};
    if (sameIgnoringCase(d, "right")) return {0, amount};
    if (sameIgnoringCase(d, "left")) return {0, -amount};
    throw LineFault("\"" + d + "\" is no direction to scroll in (up, down, left or right)");
}

void checkScroll(const std::vector<Word>& args) { scrollStepOf(args); }

/// The character a click puts the caret before: a whole number from 0.
std::optional<int32_t> caretOf(const std::vector<Word>& args, size_t i) {
    // No word means a click without a stated place, which is not the same as 0, the place before
    // the first character.
    if (args.size() <= i) return std::nullopt;
    const std::string& n = args[i].text;
    // Nine digits reach at most 999999999, which fits an int32_t, so the conversion below cannot
    // overflow.
    if (n.empty() || n.size() > 9 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw LineFault(vb::quoted(n) + " is no place in the text (the number of characters before the caret, from 0)");
    return std::stoi(n);
}

// Index 1 suits both tables, since the field or control name comes first. A form click without
// arguments has nothing to check and passes.
void checkFieldClick(const std::vector<Word>& args) { caretOf(args, 1); }

void checkAnswer(const std::vector<Word>& args) {
    // Tests only whether the word names a button at all; whether the box shown offers that button
    // cannot be known from the arguments.
    if (!parseAnswer(args[0].text)) throw LineFault(vb::quoted(args[0].text) + " is no button (OK, Cancel, Yes or No)");
}

void checkPrint(const std::vector<Word>& args) {
    if (!parsePrintAnswer(args[0].text)) throw LineFault(vb::quoted(args[0].text) + " is no print answer (ok or cancel)");
}

// --- sheet and workbook lines -----------------------------------------------------------------

void doActivate(Stage& s, const ScriptLine& l) { s.activateSheet(l.arg(0)); }
void doNewSheet(Stage& s, const ScriptLine&) { s.insertSheet(); }
void doCell(Stage& s, const ScriptLine& l) { s.typeIntoCell(l.arg(0), l.arg(1)); }
void doRenameSheet(Stage& s, const ScriptLine& l) { s.renameSheet(l.arg(0), l.arg(1)); }
void doClose(Stage& s, const ScriptLine&) { s.closeWorkbook(); }
void doType(Stage& s, const ScriptLine& l) { s.field(l.arg(0)).userType(l.arg(1)); }
void doPaste(Stage& s, const ScriptLine& l) { s.field(l.arg(0)).userPaste(l.arg(1)); }
// Reads the words again with the helpers checkKey uses; the row's minimum of two arguments covers
// args[1], and shiftOf copes with a missing third.
void doKey(Stage& s, const ScriptLine& l) { s.field(l.arg(0)).userKeyDown(keyCodeOf(l.args[1]), shiftOf(l.args, 2)); }
void doDblClick(Stage& s, const ScriptLine& l) { s.field(l.arg(0)).userDblClick(); }
void doClick(Stage& s, const ScriptLine& l) { s.field(l.arg(0)).userClick(caretOf(l.args, 1)); }
void doFocus(Stage& s, const ScriptLine& l) { s.field(l.arg(0)).userTabInto(); }
void doLeave(Stage& s, const ScriptLine& l) { s.field(l.arg(0)).userLeave(); }
void doMenu(Stage& s, const ScriptLine& l) { s.menuCommand(l.arg(0)).Execute(); }
void doShape(Stage& s, const ScriptLine& l) { s.shape(l.arg(0)).userClick(); }
void doMacro(Stage& s, const ScriptLine& l) { s.application().Run(l.arg(0)); }
void doOpen(Stage& s, const ScriptLine& l) { s.openWorkbook(l.arg(0)); }
void doSave(Stage& s, const ScriptLine& l) { s.saveWorkbook(l.arg(0)); }
void doNewTemplate(Stage& s, const ScriptLine&) { s.newTemplate(); }

// --- form lines: `in FORM verb ...` -----------------------------------------------------------

forms::UserForm& formOf(Stage& s, const ScriptLine& l) { return s.openForm(l.form); }
// The form is looked up afresh for each line, so one that has closed, or that a newer modal form
// now blocks, is noticed before its control is touched.
forms::Control& controlOf(Stage& s, const ScriptLine& l) { return s.control(formOf(s, l), l.arg(0)); }

// Without a control the form itself takes the click or the mouse.
void doFormClick(Stage& s, const ScriptLine& l) {
    // The empty case must come first, because controlOf needs the control's name. The next test
    // asks whether a caret was given, not its value, so caret 0 still goes to userClickAt.
    if (l.args.empty()) formOf(s, l).userClick();
    else if (auto caret = caretOf(l.args, 1)) controlOf(s, l).userClickAt(*caret);
    else controlOf(s, l).userClick();
}
void doFormFocus(Stage& s, const ScriptLine& l) { controlOf(s, l).userTabInto(); }
void doFormDblClick(Stage& s, const ScriptLine& l) {
    if (l.args.empty()) formOf(s, l).userDblClick();
    else controlOf(s, l).userDblClick();
}
void doFormMouseMove(Stage& s, const ScriptLine& l) {
    if (l.args.empty()) formOf(s, l).userMouseMove();
    else controlOf(s, l).userMouseMove();
}
void doFormMouseDown(Stage& s, const ScriptLine& l) {
    if (l.args.empty()) formOf(s, l).userMouseDown();
    else controlOf(s, l).userMouseDown();
}
void doFormType(Stage& s, const ScriptLine& l) { controlOf(s, l).userType(l.arg(1)); }
void doFormPaste(Stage& s, const ScriptLine& l) { controlOf(s, l).userPaste(l.arg(1)); }
void doFormKey(Stage& s, const ScriptLine& l) { controlOf(s, l).userKeyDown(keyCodeOf(l.args[1]), shiftOf(l.args, 2)); }
void doFormCheck(Stage& s, const ScriptLine& l) { controlOf(s, l).userCheck(true); }
void doFormUncheck(Stage& s, const ScriptLine& l) { controlOf(s, l).userCheck(false); }
void doFormPick(Stage& s, const ScriptLine& l) { controlOf(s, l).userPick(l.arg(1)); }
void doFormDropDown(Stage& s, const ScriptLine& l) { controlOf(s, l).userOpenDropDown(); }
void doFormCloseUp(Stage& s, const ScriptLine& l) { controlOf(s, l).userCloseDropDown(); }
void doFormSet(Stage& s, const ScriptLine& l) { controlOf(s, l).userSet(l.arg(1)); }
void doFormClose(Stage& s, const ScriptLine& l) { formOf(s, l).userClose(); }
void doFormScroll(Stage& s, const ScriptLine& l) {
    // The step comes from arguments 1 and 2; argument 0 names the control.
    const ScrollStep step = scrollStepOf(l.args);
    controlOf(s, l).userScroll(step.rows, step.points);
}

// At most eight digits, so std::stoi in doFormSelect cannot overflow. Quoting decides the meaning:
// a bare 12 is row index 12, a quoted "12" is the text of a row.
bool isIndex(const Word& w) {
    return !w.quoted && !w.text.empty() && w.text.size() < 9 &&
           std::all_of(w.text.begin(), w.text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Rows written as bare numbers are indices; any quoted or other word makes them all texts.
void doFormSelect(Stage& s, const ScriptLine& l) {
    forms::Control& control = controlOf(s, l);
    std::vector<Word> rows(l.args.begin() + 1, l.args.end());
    // The control's name has been left out of `rows`. `select List 0 2` selects the indices 0 and
    // 2, while `select List 0 Total` looks for the texts "0" and "Total". An empty list would pass
    // this test as well, but the table asks for at least one row.
    if (std::all_of(rows.begin(), rows.end(), isIndex)) {
        std::vector<int> indices;
        for (const Word& w : rows) indices.push_back(std::stoi(w.text));
        control.userSelectIndex(indices);
        return;
    }
    std::vector<std::string> texts;
    for (const Word& w : rows) texts.push_back(w.text);
    control.userSelect(texts);
}

// A multi-select list left with no row selected, as Ctrl+click on its last selected row leaves it.
void doFormSelectNone(Stage& s, const ScriptLine& l) { controlOf(s, l).userSelectIndex({}); }

// Marks the verbs that act by themselves instead of answering a dialog.
constexpr Dialog kActs = Dialog::None;

// A row holds the name, the argument words, the fewest and most arguments, the dialog answered,
// the check and the action. Keep the fewest count in step with the functions: they read required
// arguments by index without testing the size, and test only for optional ones. A row needs an
// action exactly when its dialog is kActs. Verbs such as `input` and `input-cancel` share a
// dialog, so either can answer it.
const Verb kVerbs[] = {
    {"activate", "SHEET", 1, 1, kActs, nullptr, doActivate},
    {"cell", "ADDRESS TEXT", 2, 2, kActs, nullptr, doCell},
    {"new-sheet", "", 0, 0, kActs, nullptr, doNewSheet},
    {"rename-sheet", "SHEET NAME", 2, 2, kActs, nullptr, doRenameSheet},
    {"type", "FIELD TEXT", 2, 2, kActs, nullptr, doType},
    {"paste", "FIELD TEXT", 2, 2, kActs, nullptr, doPaste},
    {"key", "FIELD CODE [SHIFT]", 2, 3, kActs, checkKey, doKey},
    {"dblclick", "FIELD", 1, 1, kActs, nullptr, doDblClick},
    {"click", "FIELD [CARET]", 1, 2, kActs, checkFieldClick, doClick},
    {"focus", "FIELD", 1, 1, kActs, nullptr, doFocus},
    {"leave", "FIELD", 1, 1, kActs, nullptr, doLeave},
    {"menu", "CAPTION", 1, 1, kActs, nullptr, doMenu},
    {"shape", "NAME", 1, 1, kActs, nullptr, doShape},
    {"macro", "NAME", 1, 1, kActs, nullptr, doMacro},
    {"open", "FILE", 1, 1, kActs, nullptr, doOpen},
    {"save", "FILE", 1, 1, kActs, nullptr, doSave},
    {"new-template", "", 0, 0, kActs, nullptr, doNewTemplate},
    {"close", "", 0, 0, kActs, nullptr, doClose},
    {"answer", "OK|Cancel|Yes|No", 1, 1, Dialog::MessageBox, checkAnswer, nullptr},
    {"input", "TEXT", 1, 1, Dialog::InputBox, nullptr, nullptr},
    {"input-cancel", "", 0, 0, Dialog::InputBox, nullptr, nullptr},
    {"print", "ok|cancel", 1, 1, Dialog::PrintDialog, checkPrint, nullptr},
    {"file", "PATH", 1, 1, Dialog::FileDialog, nullptr, nullptr},
    {"file-cancel", "", 0, 0, Dialog::FileDialog, nullptr, nullptr},
};

// The counts here leave out the form's name, which the line keeps apart in `form`; a minimum of 0
// therefore lets a verb address the form itself. Some names stand in both tables with different
// targets: `close` closes the active workbook there and the form here.
const Verb kFormVerbs[] = {
    {"click", "[CONTROL [CARET]]", 0, 2, kActs, checkFieldClick, doFormClick},
    {"focus", "CONTROL", 1, 1, kActs, nullptr, doFormFocus},
    {"dblclick", "[CONTROL]", 0, 1, kActs, nullptr, doFormDblClick},
    {"mousemove", "[CONTROL]", 0, 1, kActs, nullptr, doFormMouseMove},
    {"mousedown", "[CONTROL]", 0, 1, kActs, nullptr, doFormMouseDown},
    {"type", "CONTROL TEXT", 2, 2, kActs, nullptr, doFormType},
    {"paste", "CONTROL TEXT", 2, 2, kActs, nullptr, doFormPaste},
    {"key", "CONTROL CODE [SHIFT]", 2, 3, kActs, checkKey, doFormKey},
    {"check", "CONTROL", 1, 1, kActs, nullptr, doFormCheck},
    {"uncheck", "CONTROL", 1, 1, kActs, nullptr, doFormUncheck},
    {"pick", "CONTROL ITEM", 2, 2, kActs, nullptr, doFormPick},
    {"dropdown", "CONTROL", 1, 1, kActs, nullptr, doFormDropDown},
    {"closeup", "CONTROL", 1, 1, kActs, nullptr, doFormCloseUp},
    {"select", "CONTROL ROW...", 2, kAnyNumber, kActs, nullptr, doFormSelect},
    {"select-none", "CONTROL", 1, 1, kActs, nullptr, doFormSelectNone},
    {"set", "CONTROL VALUE", 2, 2, kActs, nullptr, doFormSet},
    {"scroll", "CONTROL up|down|left|right [N]", 2, 3, kActs, checkScroll, doFormScroll},
    {"close", "", 0, 0, kActs, nullptr, doFormClose},
};

// The table's size is deduced, so rows can be added without keeping a count. The pointer returned
// refers to a static table and stays valid for the whole run; null means an unknown verb.
template <size_t N>
const Verb* findIn(const Verb (&table)[N], std::string_view name) {
    for (const Verb& v : table)
        if (sameIgnoringCase(v.name, name)) return &v;
    return nullptr;
}

} // namespace

std::string dialogName(Dialog dialog) {
    switch (dialog) {
    case Dialog::MessageBox: return "message box";
    case Dialog::InputBox: return "input box";
    case Dialog::PrintDialog: return "print dialog";
    case Dialog::FileDialog: return "file dialog";
    // None names no dialog and gets the general word after the switch.
    case Dialog::None: break;
    }
    return "dialog";
}

const Verb* findVerb(std::string_view name) { return findIn(kVerbs, name); }

const Verb* findFormVerb(std::string_view name) { return findIn(kFormVerbs, name); }

// Compares with the names answerName gives, so a script accepts the same words the transcript
// writes, in either case: "yes" gives Yes. A further button needs an entry in this list and a case
// in answerName.
std::optional<vb::MsgResult> parseAnswer(std::string_view word) {
    for (vb::MsgResult r : {vb::MsgResult::OK, vb::MsgResult::Cancel, vb::MsgResult::Yes, vb::MsgResult::No})
        if (sameIgnoringCase(answerName(r), word)) return r;
    return std::nullopt;
}

std::string answerName(vb::MsgResult result) {
    switch (result) {
    case vb::MsgResult::OK: return "OK";
    case vb::MsgResult::Cancel: return "Cancel";
    case vb::MsgResult::Yes: return "Yes";
    case vb::MsgResult::No: return "No";
    }
    // Reached for a result without a case above; buttonNames would then show that button as "?".
    return "?";
}

// The outer optional says whether the word was understood, the inner bool what was chosen:
// "cancel" gives a present false, "no" gives nullopt. Testing the optional alone, as checkPrint
// does, accepts both answers.
std::optional<bool> parsePrintAnswer(std::string_view word) {
    if (sameIgnoringCase(word, "ok")) return true;
    if (sameIgnoringCase(word, "cancel")) return false;
    return std::nullopt;
}

} // namespace user
