// One keystroke into a voucher field with its whole change chain (key-down, change, the
// generated event code, the add-in's handlers), against the size of the sheet and of the
// workbook: a keystroke should cost the same however many other sheets the workbook holds.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/host/field.h"
#include "sized_workbooks.h"

namespace {

constexpr const char* kPayerName = "付款人全称_fkrmc_1";

void typeKeystrokes(benchmark::State& state, const store::Json& document) {
    qxbench::ScratchFolder folder;
    qxbench::OpenSession open(folder.write(document, "sized.json"), folder.path() / "printouts");
    host::Field& field = open.field(qxbench::kVoucherSheet, kPayerName);
    int typed = 0;
    for (auto _ : state) {
        field.userType("某");
        // A payer's name stays short: start again every twenty characters.
        if (++typed == 20) {
            state.PauseTiming();
            field.setText("");
            typed = 0;
            state.ResumeTiming();
        }
    }
}

void BM_KeystrokeFields(benchmark::State& state) {
    typeKeystrokes(state, qxbench::voucherFields(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_KeystrokeFields)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeSheets(benchmark::State& state) {
    typeKeystrokes(state, qxbench::voucherSheets(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_KeystrokeSheets)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

// The first keystroke after opening a workbook: the sheet's code is read then. A workbook opened
// again in the same process finds it read already.
void BM_FirstKeystrokeAfterOpen(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    const auto path = folder.write(qxbench::voucherFields(static_cast<int>(state.range(0))), "fields.json");
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<qxbench::OpenSession>(path, folder.path() / "printouts");
        host::Field& field = open->field(qxbench::kVoucherSheet, kPayerName);
        state.ResumeTiming();
        field.userType("某");
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstKeystrokeAfterOpen)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
