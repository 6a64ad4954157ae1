// Typing into a voucher field: every character runs the field's generated change procedure
// through the macro interpreter, which forwards to the add-in's handler.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "assistants/frm_money.h"
#include "core/form_openers.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_form.h"
#include "platform/host/field.h"
#include "platform/vb/utf8.h"
#include "sized_workbooks.h"

namespace {

const std::filesystem::path kVoucher = std::filesystem::path(QX_SOURCE_DIR) / "examples" / "voucher.json";
constexpr const char* kPayerName = "付款人全称_fkrmc_1";

void BM_TypePayerName(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    qxbench::OpenSession open(kVoucher, folder.path() / "printouts");
    host::Field& field = open.field(qxbench::kVoucherSheet, kPayerName);
    for (auto _ : state) {
        field.setText("");
        field.userType("北京某某贸易有限公司");
    }
}
BENCHMARK(BM_TypePayerName)->Unit(benchmark::kMillisecond);

std::string longText(int characters) {
    const std::u32string piece = U"北京某某贸易有限公司 Trading Co. ";
    std::u32string text;
    while (static_cast<int>(text.size()) < characters) text += piece[text.size() % piece.size()];
    return vb::fromCodePoints(text);
}

// A long text typed key by key: each keystroke should cost a pass or two over the text.
void BM_TypeLongText(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    qxbench::OpenSession open(kVoucher, folder.path() / "printouts");
    host::Field& field = open.field(qxbench::kVoucherSheet, kPayerName);
    const std::string text = longText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        field.setText("");
        state.ResumeTiming();
        field.userType(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TypeLongText)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);

// A long text pasted into the amount form's box: every character to go is taken out by a change
// that re-enters the box's change procedure, so the nested runs must each stay cheap.
void BM_PasteIntoAmountBox(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    qxbench::OpenSession open(kVoucher, folder.path() / "printouts");
    open.field(qxbench::kVoucherSheet, kPayerName);
    // Shown without waiting, as no one is at the keyboard to close it.
    core::form<frmMoney>().Show(forms::ShowMode::Modeless);
    forms::TextBox& box = core::form<frmMoney>().textBox("TextBox1");
    std::string text;
    while (static_cast<int>(text.size()) < state.range(0)) text += "12.3a4.5b";
    text.resize(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        box.setText("");
        state.ResumeTiming();
        box.userPaste(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PasteIntoAmountBox)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
