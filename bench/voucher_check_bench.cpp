// The add-in's work on a whole voucher: the legality check before printing, the capital amount
// written for every amount, and the printout itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/legality_check.h"
#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/variant.h"
#include "sized_workbooks.h"
#include "user/session.h"

namespace {

constexpr const char* kPayerName = "付款人全称_fkrmc_1";

void BM_LegalityCheck(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    qxbench::OpenSession open(folder.write(qxbench::voucherFields(static_cast<int>(state.range(0))), "fields.json"),
                              folder.path() / "printouts");
    open.field(qxbench::kVoucherSheet, kPayerName).setText("北京某某贸易有限公司");
    for (auto _ : state) benchmark::DoNotOptimize(core::legalityFindings());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LegalityCheck)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Amounts with cents, spread over every length a voucher takes.
std::vector<vb::Variant> sampleAmounts() {
    std::vector<vb::Variant> amounts;
    uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 100000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const uint64_t cents = x % (uint64_t{1} << (4 + i % 33));
        amounts.emplace_back(std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) + std::to_string(cents % 10));
    }
    return amounts;
}

void BM_CapitalAmount(benchmark::State& state) {
    const std::vector<vb::Variant> amounts = sampleAmounts();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QXRShare::MoneyToDx(amounts[i]));
        if (++i == amounts.size()) i = 0;
    }
}
BENCHMARK(BM_CapitalAmount);

// One voucher to PDF through the host's PrintOut: the first job of the process, then later ones.
void printVoucher(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    qxbench::OpenSession open(folder.write(qxbench::voucherSheets(1), "voucher.json"), folder.path() / "printouts");
    open.field(qxbench::kVoucherSheet, kPayerName).setText("北京某某贸易有限公司");
    auto sheet = open.session().application().ActiveWorkbook()->Sheets(vb::Variant(qxbench::kVoucherSheet));
    for (auto _ : state) {
        sheet->PrintOut();
        // Jobs of one second are numbered on; an empty folder keeps each job's naming alike.
        state.PauseTiming();
        std::filesystem::remove_all(folder.path() / "printouts");
        state.ResumeTiming();
    }
}

void BM_PrintFirstJob(benchmark::State& state) { printVoucher(state); }
BENCHMARK(BM_PrintFirstJob)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrintLaterJobs(benchmark::State& state) { printVoucher(state); }
BENCHMARK(BM_PrintLaterJobs)->Unit(benchmark::kMillisecond);

} // namespace
