// Opening and saving the demo voucher workbook: what every scripted run and every save costs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/host/application.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/store/workbook_file.h"

namespace {

const std::filesystem::path kVoucher = std::filesystem::path(QX_SOURCE_DIR) / "examples" / "voucher.json";

void BM_OpenVoucherWorkbook(benchmark::State& state) {
    for (auto _ : state) {
        host::Application app;
        benchmark::DoNotOptimize(store::openWorkbook(app, kVoucher));
    }
}
BENCHMARK(BM_OpenVoucherWorkbook)->Unit(benchmark::kMillisecond);

void BM_WorkbookText(benchmark::State& state) {
    host::Application app;
    auto book = store::openWorkbook(app, kVoucher);
    for (auto _ : state) benchmark::DoNotOptimize(store::workbookText(*book));
}
BENCHMARK(BM_WorkbookText)->Unit(benchmark::kMillisecond);

} // namespace
