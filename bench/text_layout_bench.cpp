// The wrapping model runs at every font-fitting step and for every printed field.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/host/text_layout.h"

namespace {

void BM_WrapBankName(benchmark::State& state) {
    const std::string text = "中国工商银行股份有限公司北京分行营业部 Account 0200001009200012345";
    for (auto _ : state) benchmark::DoNotOptimize(host::lineCount(text, 11, 120, host::WrapMode::Wrap));
}
BENCHMARK(BM_WrapBankName);

// The text is the same 11-character piece repeated, so 512 repeats make 5632 characters. The
// complexity is fitted against the number of repeats, not characters.
void BM_WrapLongText(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += "货款 payment ";
    for (auto _ : state) benchmark::DoNotOptimize(host::layoutLines(text, 10.5, 200, host::WrapMode::Wrap));
    state.SetComplexityN(state.range(0));
}
// The range grows by the library's default factor of 8: 8, 64 and 512 repeats.
BENCHMARK(BM_WrapLongText)->Range(8, 512)->Complexity();

} // namespace
