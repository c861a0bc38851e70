// Typed-expression evaluation on a handful of typical texts, against reading one plain number
// with the lenient reader (the floor: every expression reads at least that much).
#include "calculator/CalcEngine.h"
#include "formatting/NumberText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ReadNumberFloor(benchmark::State& State) {
    const std::string Text = "3.5";
    for (auto _ : State) {
        long double V = 0;
        benchmark::DoNotOptimize(zarn::StrToFloatLenient(Text, V));
        benchmark::DoNotOptimize(V);
    }
}
BENCHMARK(BM_ReadNumberFloor);

void BM_EvaluateStr(benchmark::State& State, const char* Text) {
    zarn::TZarnCalcEngine Engine;
    Engine.SetAngleMode(zarn::TZarnAngleMode::amDegrees);
    const std::string S = Text;
    for (auto _ : State)
        benchmark::DoNotOptimize(Engine.EvaluateStr(S));
}
BENCHMARK_CAPTURE(BM_EvaluateStr, product, "2*3.5");
BENCHMARK_CAPTURE(BM_EvaluateStr, brackets_sqrt, "2*(3+4)/sqrt(2)");
BENCHMARK_CAPTURE(BM_EvaluateStr, sin_log, "sin 30 + log 1000");

} // namespace
