// Opening and saving workbooks: what every scripted run and every save costs, against the
// number of voucher sheets (each with its picture) and the size of a document.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/host/application.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/store/host_bridge.h"
#include "platform/store/workbook_document.h"
#include "platform/store/workbook_file.h"
#include "sized_workbooks.h"
#include "user/session.h"
#include "user/stage.h"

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

// As a person's `open` and `save` do it: the workbook's opening macro greets, then the whole
// workbook goes back to disk. The counter gives the time per voucher sheet.
void BM_OpenSaveSheets(benchmark::State& state) {
    const int sheets = static_cast<int>(state.range(0));
    qxbench::ScratchFolder folder;
    const auto path = folder.write(qxbench::voucherSheets(sheets), "sheets.json");
    qxbench::OpenSession open(kVoucher, folder.path() / "printouts");
    host::Application& app = open.session().application();
    for (auto _ : state) {
        open.session().stage().openWorkbook(path.string());
        auto book = app.ActiveWorkbook();
        store::saveWorkbook(*book, folder.path() / "saved.json");
        state.PauseTiming();
        app.Workbooks().remove(*book);
        state.ResumeTiming();
    }
    state.counters["per_sheet"] =
        benchmark::Counter(sheets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenSaveSheets)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// `qxrvch check` of a document of many cells: reading must stay linear in the document's size.
void BM_CheckCells(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    const auto path = folder.write(qxbench::withCells(qxbench::voucherSheets(1), static_cast<int>(state.range(0))), "cells.json");
    for (auto _ : state) {
        host::Application app;
        auto book = store::openWorkbook(app, path);
        benchmark::DoNotOptimize(store::summarize(store::captureWorkbook(*book)));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckCells)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// `qxrvch check` of one sheet of many fields with their event code.
void BM_CheckFields(benchmark::State& state) {
    qxbench::ScratchFolder folder;
    const auto path = folder.write(qxbench::voucherFields(static_cast<int>(state.range(0))), "fields.json");
    for (auto _ : state) {
        host::Application app;
        auto book = store::openWorkbook(app, path);
        benchmark::DoNotOptimize(store::summarize(store::captureWorkbook(*book)));
    }
}
BENCHMARK(BM_CheckFields)->Arg(200)->Arg(2000)->Arg(6000)->Unit(benchmark::kMillisecond);

} // namespace
