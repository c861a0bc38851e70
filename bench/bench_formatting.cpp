// DoubleToStr with grouping and StrToDouble beside std::to_chars / std::from_chars of the same
// values in the same run (budget: within 3x of the standard functions).
#include "formatting/FloatFormatter.h"
#include "formatting/Formatter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

// Counts heap allocations, so the readers can show they make none.
namespace {
// Every operator new call in the program increments this counter. BM_StrToDouble and
// BM_StrToDoubleGrouped read it before their loop and subtract that value afterwards.
long GAllocations = 0;
}
// Replacing the global operator new sends every allocation, including those made by the benchmark
// library, through the counter. A zero-byte request asks malloc for one byte so the result is a
// distinct pointer, and a failed malloc throws std::bad_alloc.
void* operator new(std::size_t Size) {
    ++GAllocations;
    if (void* P = std::malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
// GCC cannot see that these pair with the malloc above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* P) noexcept {
    std::free(P);
}
// The sized form ignores its size and frees the block the same way, since every block came from
// malloc.
void operator delete(void* P, std::size_t) noexcept {
    std::free(P);
}
#pragma GCC diagnostic pop

namespace {

// Built once, on first call, from the fixed seed 42, so every run and every benchmark sees the
// same 1024 values. Each value is a mantissa in [1, 10) times a power of ten from 10^-3 to 10^9;
// for example, 3.7 and exponent 5 give 370000.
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

// The fixed-point texts of Values(), in the same order and with four decimals each, so 370000
// becomes "370000.0000".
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
        // I++ & 1023 wraps the index over the 1024 values without a division.
        auto R = std::to_chars(Buf, Buf + sizeof(Buf), V[I++ & 1023], std::chars_format::fixed, 4);
        std::string S(Buf, R.ptr); // the formatter returns a string too
        benchmark::DoNotOptimize(S);
    }
}
BENCHMARK(BM_ToChars);

void BM_DoubleToStrGrouped(benchmark::State& State) {
    const auto& V = Values();
    zarn::TZarnFloatFormatter F;
    // Grouping is switched on so that the formatter inserts thousands separators, which to_chars
    // never does.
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
        // The result code is not checked, because every text was written by to_chars.
        std::from_chars(S.data(), S.data() + S.size(), X);
        benchmark::DoNotOptimize(X);
    }
}
BENCHMARK(BM_FromChars);

// kAvgIterations divides the count by the number of iterations, so the counter shows allocations
// per call, and 0 means none were made during the loop.
void AllocationsPerCall(benchmark::State& State, long Before) {
    State.counters["allocs"] = benchmark::Counter(static_cast<double>(GAllocations - Before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_StrToDouble(benchmark::State& State) {
    const auto& T = Texts();
    zarn::TZarnFloatFormatter F;
    std::size_t I = 0;
    // Taken after Texts() and the formatter are built, so their own allocations stay out of the
    // count.
    const long Before = GAllocations;
    for (auto _ : State)
        benchmark::DoNotOptimize(F.StrToDouble(T[I++ & 1023]));
    AllocationsPerCall(State, Before);
}
BENCHMARK(BM_StrToDouble);

// The same values grouped and padded with blanks, as people type them (compare BM_FromChars).
void BM_StrToDoubleGrouped(benchmark::State& State) {
    // Every text from Texts() has a point, because it was written with four decimals, so Point is
    // never npos. Only the integer part passes through InsertThousands; the point and decimals are
    // appended unchanged, and a blank goes on each side.
    static const std::vector<std::string> T = [] {
        std::vector<std::string> Out;
        for (const std::string& S : Texts()) {
            const std::size_t Point = S.find('.');
            std::string G(1, ' ');
            G.append(zarn::InsertThousands(S.substr(0, Point), false)).append(S, Point);
            Out.push_back(G.append(1, ' '));
        }
        return Out;
    }();
    const zarn::TFormatSettings FS = zarn::NeutralFormatSettings();
    std::size_t I = 0;
    // Taken after the static texts are built, so building them is not counted.
    const long Before = GAllocations;
    for (auto _ : State)
        benchmark::DoNotOptimize(zarn::StrToFloatLenient(FS, T[I++ & 1023]));
    AllocationsPerCall(State, Before);
}
BENCHMARK(BM_StrToDoubleGrouped);

} // namespace
