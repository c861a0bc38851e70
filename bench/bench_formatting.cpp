// DoubleToStr with grouping and StrToDouble beside std::to_chars / std::from_chars of the same
// values in the same run (budget: within 3x of the standard functions).
#include "formatting/FloatFormatter.h"
#include "formatting/Formatter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<double>& Values() {
    static const std::vector<double> V = [] {
        std::mt19937_64 Rng(42);
        std::uniform_real_distribution<double> M(1.0, 10.0);
        std::uniform_int_distribution<int> E(-3, 9);
        std::vector<double> Out(1024);
        for (auto& X : Out)
            X = M(Rng) * std::pow(10.0, E(Rng));
        return Out;
    }();
    return V;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> T = [] {
        std::vector<std::string> Out;
        for (double X : Values()) {
            char Buf[64];
            auto R = std::to_chars(Buf, Buf + sizeof(Buf), X, std::chars_format::fixed, 4);
            Out.emplace_back(Buf, R.ptr);
        }
        return Out;
    }();
    return T;
}

void BM_ToChars(benchmark::State& State) {
    const auto& V = Values();
    std::size_t I = 0;
    for (auto _ : State) {
        char Buf[64];
        auto R = std::to_chars(Buf, Buf + sizeof(Buf), V[I++ & 1023], std::chars_format::fixed, 4);
        std::string S(Buf, R.ptr); // the formatter returns a string too
        benchmark::DoNotOptimize(S);
    }
}
BENCHMARK(BM_ToChars);

void BM_DoubleToStrGrouped(benchmark::State& State) {
    const auto& V = Values();
    zarn::TZarnFloatFormatter F;
    F.SetShowThousands(true);
    std::size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(F.DoubleToStr(V[I++ & 1023]));
}
BENCHMARK(BM_DoubleToStrGrouped);

// Through the component, which hands each call a copy of its record.
void BM_ComponentDoubleToStrGrouped(benchmark::State& State) {
    const auto& V = Values();
    zarn::TZarnFormatter F;
    F.GetFloatSettings()->SetShowThousands(true);
    F.GetFloatSettings()->SetSciRange(true);
    std::size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(F.DoubleToStr(V[I++ & 1023]));
}
BENCHMARK(BM_ComponentDoubleToStrGrouped);

void BM_FromChars(benchmark::State& State) {
    const auto& T = Texts();
    std::size_t I = 0;
    for (auto _ : State) {
        const std::string& S = T[I++ & 1023];
        double X = 0;
        std::from_chars(S.data(), S.data() + S.size(), X);
        benchmark::DoNotOptimize(X);
    }
}
BENCHMARK(BM_FromChars);

void BM_StrToDouble(benchmark::State& State) {
    const auto& T = Texts();
    zarn::TZarnFloatFormatter F;
    std::size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(F.StrToDouble(T[I++ & 1023]));
}
BENCHMARK(BM_StrToDouble);

} // namespace
