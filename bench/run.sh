#!/usr/bin/env bash
# Runs every benchmark of a Release build folder (the in-process Google Benchmarks, the
# side-by-side comparison with GNU units and qalc, the cold start) and prints one table of the
# figures, their floors, the ratios and the budgets they must meet.
# Usage: bench/run.sh [build-folder]     Environment: REPETITIONS (default 5), and those of
# bench/compare.sh (RUNS, QALC_LINES, QALC_RUNS) and COMPARE_LINES (default 100000).
set -uo pipefail
dir=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
reps=${REPETITIONS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
summary="$work/summary.txt"
: > "$summary"
failed=0

# --- In-process benchmarks: medians of the CPU time, in nanoseconds ----------------------
for b in "$dir"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  if ! XDG_CONFIG_HOME="$work/config" "$b" --benchmark_min_time=0.2 \
      --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
      --benchmark_enable_random_interleaving=true \
      --benchmark_out="$work/$name.json" --benchmark_out_format=json; then
    echo "$name failed" >&2
    failed=1
    continue
  fi
  jq -r '.benchmarks[] | select(.aggregate_name == "median") |
         [.run_name, .cpu_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])] | @tsv' \
    "$work/$name.json" | awk -F'\t' '{ printf "ns %s %.6g\n", $1, $2 }' >> "$summary"
done

# --- Whole processes ------------------------------------------------------------------------
echo "== compare.sh"
SUMMARY="$summary" bash "$here/compare.sh" "$dir/cli/kalvinor-cli" "${COMPARE_LINES:-100000}" || failed=1
if [ -x "$dir/app/kalvinor" ] && [ -f "$here/cold_start.sh" ]; then
  echo "== cold_start.sh"
  line=$(bash "$here/cold_start.sh" "$dir") || failed=1
  echo "$line"
  # "cold start: kalvinor A ms, minimal Qt window B ms, ratio C"
  echo "$line" | awk '/^cold start:/ { printf "cold_start_ms %s\ncold_start_floor_ms %s\n", $4, $9 }' >> "$summary"
fi

# --- The table ----------------------------------------------------------------------------
echo
echo "Summary ($(date -u +%Y-%m-%d), $(nproc) cores; in-process figures are medians of $reps repetitions)"
awk '
  $1 == "ns" { ns[$2] = $3; next }
  { v[$1] = $2 }
  function row(what, figure, floor, ratio, budget, ok) {
    printf "%-46s %16s %16s %9s %10s  %s\n", what, figure, floor, ratio, budget, ok ? "ok" : "MISSED"
    if (!ok) missed++
  }
  function t(x) { return x >= 1e6 ? sprintf("%.2f ms", x / 1e6) : x >= 1e3 ? sprintf("%.2f us", x / 1e3) : sprintf("%.1f ns", x) }
  function pair(what, a, b, budget) {
    if (!(a in ns) || !(b in ns)) { printf "%-46s %16s\n", what, "not measured"; missed++; return }
    r = ns[a] / ns[b]; row(what, t(ns[a]), t(ns[b]), sprintf("%.2fx", r), "<= " budget "x", r <= budget)
  }
  END {
    printf "%-46s %16s %16s %9s %10s\n", "budget", "figure", "floor", "ratio", "budget"
    pair("DoConversion vs raw multiply-divide", "BM_DoConversionFactor", "BM_RawMultiplyDivide", 20)
    pair("DoubleToStr (grouped) vs std::to_chars", "BM_DoubleToStrGrouped", "BM_ToChars", 3)
    pair("StrToDouble vs std::from_chars", "BM_StrToDouble", "BM_FromChars", 3)
    pair("unknown unit name of 100 KB vs 1 KB", "BM_UnknownUnit/100000", "BM_UnknownUnit/1000", 2)
    pair("LoadUnits (Distance) vs plain QTableWidget fill", "BM_LoadUnitsDistance", "BM_PlainTableFill", 2)
    if ("BM_KeystrokeToResult" in ns)
      row("keystroke to new To text", t(ns["BM_KeystrokeToResult"]), "", "", "<= 1 ms", ns["BM_KeystrokeToResult"] <= 1e6)
    if ("BM_AllUnitsKeystroke" in ns)
      row("keystroke to All Units texts (Distance)", t(ns["BM_AllUnitsKeystroke"]), "", "", "<= 1 ms", ns["BM_AllUnitsKeystroke"] <= 1e6)
    if ("cold_start_ms" in v)
      row("cold start to first shown window", v["cold_start_ms"] " ms", v["cold_start_floor_ms"] " ms",
          sprintf("%.2fx", v["cold_start_ms"] / v["cold_start_floor_ms"]), "<= 1.5x",
          v["cold_start_ms"] <= 1.5 * v["cold_start_floor_ms"])
    if ("conv_speed_vs_units" in v) {
      row("convert --batch, conversions/s vs units", v["conv_per_s"] "/s", v["units_conv_per_s"] "/s",
          v["conv_speed_vs_units"] "x", ">= 20x", v["conv_speed_vs_units"] >= 20)
      row("convert --batch, peak memory vs units", v["memory_mb"] " MB", v["units_memory_mb"] " MB",
          v["memory_vs_units"] "x", "<= 2x", v["memory_vs_units"] <= 2)
      row("convert --batch, memory 1,000 vs all lines", v["memory_small_mb"] " MB", v["memory_mb"] " MB",
          sprintf("%.2fx", v["memory_mb"] / v["memory_small_mb"]), "flat", v["memory_mb"] <= 1.25 * v["memory_small_mb"])
      row("eval --batch, expressions/s vs units", v["expr_per_s"] "/s", v["units_expr_per_s"] "/s",
          v["expr_speed_vs_units"] "x", ">= 2x", v["expr_speed_vs_units"] >= 2)
      row("one conversion as a process vs units", v["one_conversion_ms"] " ms", v["one_conversion_units_ms"] " ms",
          sprintf("%.2fx", v["one_conversion_ms"] / v["one_conversion_units_ms"]), "<= 1x",
          v["one_conversion_units_over_ours"] >= 1)
    }
    print ""
    for (k in ns) if (k ~ /^BM_EvaluateStr|^BM_DoConversion(Formula|Mixed)|^BM_ComponentDouble/) printf "%-46s %16s\n", k, t(ns[k])
    if (missed) { printf "\n%d budget(s) missed\n", missed }
  }' "$summary"
exit $failed
