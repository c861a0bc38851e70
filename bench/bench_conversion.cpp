// DoConversion for a factor unit, a formula unit and a mixed-unit index, beside the raw long
// double multiply-and-divide of the same values in the same run. Every benchmark also counts
// heap allocations per conversion: the conversion path must not allocate (expected 0).
#include "conversion/Distance.h"
#include "conversion/Temperature.h"
#include "conversion/UnitConversion.h"
#include "conversion/UnitLookup.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

namespace {

std::atomic<long> Allocations{0};

} // namespace

// Counts every allocation of the program; the benchmarks read the count around their loop.
// GCC takes the malloc/free pair of a replaced operator new/delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t Size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* P = std::malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
void operator delete(void* P) noexcept {
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept {
    std::free(P);
}

namespace {

using zarn::TZarnMeasurement;

// A few inputs walked in turn, so that nothing folds to a constant.
constexpr std::array<double, 8> Inputs = {1.0, 2.5, 7.0, 12.75, 100.0, 0.3, 42.0, 5.25};

template <typename F> void Run(benchmark::State& State, F&& Convert) {
    std::size_t I = 0;
    const long Before = Allocations.load();
    for (auto _ : State) {
        double X = Inputs[I++ & 7];
        benchmark::DoNotOptimize(X);
        double R = Convert(X);
        benchmark::DoNotOptimize(R);
    }
    const long After = Allocations.load();
    State.counters["allocs/conv"] = benchmark::Counter(static_cast<double>(After - Before) /
                                                       static_cast<double>(State.iterations()));
}

// Floor: feet to kilometres as one multiply and one divide in long double.
void BM_RawMultiplyDivide(benchmark::State& State) {
    volatile long double Factor = 0.3048L, Divisor = 1000.0L;
    const long double F = Factor, D = Divisor;
    Run(State, [&](double X) { return static_cast<double>(static_cast<long double>(X) * F / D); });
}
BENCHMARK(BM_RawMultiplyDivide);

// Feet (10) to kilometres (9).
void BM_DoConversionFactor(benchmark::State& State) {
    zarn::TZarnUnitConversion Converter;
    Run(State, [&](double X) {
        return Converter.DoConversion(TZarnMeasurement::ectDistance,
                                      static_cast<int>(zarn::TZarnDistance::edtFeet),
                                      static_cast<int>(zarn::TZarnDistance::edtKilometres), X);
    });
}
BENCHMARK(BM_DoConversionFactor);

// Celsius to Fahrenheit: two offset formulas through kelvin.
void BM_DoConversionFormula(benchmark::State& State) {
    zarn::TZarnUnitConversion Converter;
    Run(State, [&](double X) {
        return Converter.DoConversion(TZarnMeasurement::ectTemperature,
                                      static_cast<int>(zarn::TZarnTemperature::ettCelsius),
                                      static_cast<int>(zarn::TZarnTemperature::ettFahrenheit), X);
    });
}
BENCHMARK(BM_DoConversionFormula);

// Feet / Inches (122), mapped to feet, to kilometres.
void BM_DoConversionMixedIndex(benchmark::State& State) {
    zarn::TZarnUnitConversion Converter;
    Run(State, [&](double X) {
        return Converter.DoConversion(TZarnMeasurement::ectDistance, 122,
                                      static_cast<int>(zarn::TZarnDistance::edtKilometres), X);
    });
}
BENCHMARK(BM_DoConversionMixedIndex);

// An unknown unit name looked up in all forty measurements, and its closest names: only the
// start of the name is ranked, so 100 KB cost about what 1 KB does (once, 80 us per byte).
void BM_UnknownUnit(benchmark::State& State) {
    zarn::TZarnUnitConversion Converter;
    zarn::TZarnUnitLookup Lookup(Converter);
    const std::string Name(static_cast<std::size_t>(State.range(0)), 'x');
    for (auto _ : State) {
        auto Pair = Lookup.FindPair(std::nullopt, Name, "m");
        benchmark::DoNotOptimize(Pair);
        auto Closest = Lookup.ClosestUnitTexts(Name, std::nullopt);
        benchmark::DoNotOptimize(Closest);
    }
}
BENCHMARK(BM_UnknownUnit)->Arg(1000)->Arg(100000);

} // namespace
