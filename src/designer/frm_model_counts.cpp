// The count rules: a ticked field type has a count, an unticked one none. Each rule runs on
// every change of its tick, whether the person or another rule changed it.
#include "designer/frm_model.h"

#include <algorithm>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/text_box.h"

namespace {

struct Default {
    const char* list;
    const char* value;
};

struct CountRule {
    const char* box;
    /// Each list given its value when it is empty (or always, with `replaces`).
    std::vector<Default> defaults;
    /// The boxes that share the lists; the lists empty only when none of them is ticked.
    std::vector<const char*> sharers;
    /// The lists emptied then.
    std::vector<const char*> emptied;
    /// A box given this box's tick between the two steps (the total follows the details).
    const char* follower = nullptr;
    /// Ticking gives the default whatever was picked before.
    bool replaces = false;
};

const std::vector<const char*> kPayer = {"fkrmc", "fkrzh", "fkhmc", "fkhh"};
const std::vector<const char*> kPayee = {"skrmc", "skrzh", "skhmc", "skhh"};

CountRule own(const char* box, const char* list) { return {box, {{list, "1"}}, {box}, {list}}; }

CountRule shared(const char* box, const std::vector<const char*>& sharers, const char* list) {
    return {box, {{list, "1"}}, sharers, {list}};
}

const std::vector<CountRule>& countRules() {
    static const std::vector<CountRule> rules = {
        {.box = "Xnian", .defaults = {{"ComboBox1", "1"}}, .sharers = {"Xnian"}, .emptied = {"ComboBox1"}, .replaces = true},
        own("Dnian", "ComboBox2"),
        shared("fkrmc", kPayer, "ComboBox3"),
        shared("fkrzh", kPayer, "ComboBox3"),
        shared("fkhmc", kPayer, "ComboBox3"),
        shared("fkhh", kPayer, "ComboBox3"),
        shared("skrmc", kPayee, "ComboBox4"),
        shared("skrzh", kPayee, "ComboBox4"),
        shared("skhmc", kPayee, "ComboBox4"),
        shared("skhh", kPayee, "ComboBox4"),
        {.box = "X11", .defaults = {{"X11C", "亿"}, {"ComboBox5", "1"}}, .sharers = {"X11"}, .emptied = {"X11C", "ComboBox5"}},
        own("dxje", "ComboBox6"),
        // Details come with their total: the total's count is set with theirs, and the total's
        // tick follows theirs.
        {.box = "mxje",
         .defaults = {{"ComboBox7", "1"}, {"ComboBox8", "1"}},
         .sharers = {"mxje"},
         .emptied = {"ComboBox7"},
         .follower = "hjje"},
        {.box = "hjje", .defaults = {{"ComboBox7", "1"}, {"ComboBox8", "1"}}, .sharers = {"hjje"}, .emptied = {"ComboBox8"}},
        own("xxje", "ComboBox9"),
        own("Z16", "ComboBox10"),
        own("zfmm", "ComboBox11"),
    };
    return rules;
}

} // namespace

void frmModel::tickChanged(const std::string& box) {
    const auto& rules = countRules();
    auto rule = std::find_if(rules.begin(), rules.end(), [&](const CountRule& r) { return box == r.box; });
    if (rule == rules.end()) return;
    const bool ticked = checkBox(box).Value();
    if (!rule->replaces || ticked)
        for (const Default& d : rule->defaults)
            if (rule->replaces || comboBox(d.list).Text().empty()) comboBox(d.list).setText(d.value);
    if (rule->follower) checkBox(rule->follower).setValue(ticked);
    const bool anyTicked =
        std::any_of(rule->sharers.begin(), rule->sharers.end(), [&](const char* b) { return checkBox(b).Value(); });
    if (!anyTicked)
        for (const char* list : rule->emptied) comboBox(list).setText("");
}

void frmModel::optionChanged() {
    forms::ComboBox& count = comboBox("ComboBox12");
    if (count.Text().empty()) count.setText("1");
    for (int i = 1; i <= 9; ++i)
        if (!textBox("单选_dx_" + std::to_string(i)).Text().empty()) return;
    count.setText("");
}

void frmModel::Xnian_Click() { tickChanged("Xnian"); }
void frmModel::Dnian_Click() { tickChanged("Dnian"); }
void frmModel::fkrmc_Click() { tickChanged("fkrmc"); }
void frmModel::fkrzh_Click() { tickChanged("fkrzh"); }
void frmModel::fkhmc_Click() { tickChanged("fkhmc"); }
void frmModel::fkhh_Click() { tickChanged("fkhh"); }
void frmModel::skrmc_Click() { tickChanged("skrmc"); }
void frmModel::skrzh_Click() { tickChanged("skrzh"); }
void frmModel::skhmc_Click() { tickChanged("skhmc"); }
void frmModel::skhh_Click() { tickChanged("skhh"); }
void frmModel::X11_Click() { tickChanged("X11"); }
void frmModel::dxje_Click() { tickChanged("dxje"); }
void frmModel::mxje_Click() { tickChanged("mxje"); }
void frmModel::hjje_Click() { tickChanged("hjje"); }
void frmModel::xxje_Click() { tickChanged("xxje"); }
void frmModel::Z16_Click() { tickChanged("Z16"); }
void frmModel::zfmm_Click() { tickChanged("zfmm"); }
void frmModel::单选_dx_1_Change() { optionChanged(); }
void frmModel::单选_dx_2_Change() { optionChanged(); }
void frmModel::单选_dx_3_Change() { optionChanged(); }
void frmModel::单选_dx_4_Change() { optionChanged(); }
void frmModel::单选_dx_5_Change() { optionChanged(); }
void frmModel::单选_dx_6_Change() { optionChanged(); }
void frmModel::单选_dx_7_Change() { optionChanged(); }
void frmModel::单选_dx_8_Change() { optionChanged(); }
void frmModel::单选_dx_9_Change() { optionChanged(); }
