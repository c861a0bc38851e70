#!/usr/bin/env bash
# Cold start of kalvinor up to its first painted main window, against a minimal Qt Widgets
# window (bench/min_window.cpp), both whole processes under the offscreen platform.
# Usage: bench/cold_start.sh [build-folder]   (a Release build with -DKALVINOR_BUILD_BENCH=ON)
# RUNS (default 30): timed starts of each. The two programs take turns, three starts at a time,
# so that a busy spell of the machine falls on both alike; the medians and their ratio are
# printed.
set -euo pipefail
dir=${1:-build/h-app-rel}
runs=${RUNS:-30}
app="$dir/app/kalvinor"
floor="$dir/bench/min_window"
for p in "$app" "$floor"; do
  [ -x "$p" ] || { echo "no $p (build the targets kalvinor and min_window)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings folder of its own: the user's settings stay untouched. The warm-up runs write it,
# so the timed runs start as a user's usually does, with settings to read.
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen KALVINOR_QUIT_WHEN_SHOWN=1
# Each must quit by itself once shown; a hang would stall the loop.
for p in "$app" "$floor" "$app" "$floor" "$app" "$floor"; do
  timeout 60 "$p" 2>"$work/stderr.txt" || {
    cat "$work/stderr.txt" >&2
    echo "$p did not quit cleanly once shown" >&2
    exit 1
  }
done
# Rounds of three starts each, in turns; hyperfine starts the processes directly (no shell).
rounds=$(((runs + 2) / 3))
for ((i = 0; i < rounds; i++)); do
  if ((i % 2)); then order=("$floor" "$app"); else order=("$app" "$floor"); fi
  for p in "${order[@]}"; do
    hyperfine -N --runs 3 --export-json "$work/round.json" --style none "$p" >/dev/null 2>&1
    jq -r '.results[0].times[] * 1000000 | floor' "$work/round.json" >>"$work/$([ "$p" = "$app" ] && echo app || echo floor).txt"
  done
done
median_ms() { sort -n "$1" | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }
app_ms=$(median_ms "$work/app.txt")
floor_ms=$(median_ms "$work/floor.txt")
awk -v a="$app_ms" -v f="$floor_ms" -v n="$((rounds * 3))" \
  'BEGIN { printf "cold start: kalvinor %.1f ms, minimal Qt window %.1f ms, ratio %.2f (medians of %d starts each, taking turns)\n", a, f, a / f, n }'
