#!/usr/bin/env bash
# Cold start of kalvinor up to its first painted main window, against a minimal Qt Widgets
# window (bench/min_window.cpp), both whole processes under the offscreen platform.
# Usage: bench/cold_start.sh [build-folder]   (a Release build with -DKALVINOR_BUILD_BENCH=ON)
set -euo pipefail
dir=${1:-build/h-app-rel}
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
# Each must quit by itself once shown; a hang would stall hyperfine.
for p in "$app" "$floor"; do
  timeout 60 "$p" 2>"$work/stderr.txt" || {
    cat "$work/stderr.txt" >&2
    echo "$p did not quit cleanly once shown" >&2
    exit 1
  }
done
hyperfine -N --warmup 3 --runs 20 --export-json "$work/times.json" --style none \
  -n kalvinor "$app" -n minimal "$floor" >"$work/hyperfine.txt" 2>&1
read -r app_ms floor_ms < <(jq -r '[.results[].median * 1000] | @tsv' "$work/times.json")
awk -v a="$app_ms" -v f="$floor_ms" \
  'BEGIN { printf "cold start: kalvinor %.1f ms, minimal Qt window %.1f ms, ratio %.2f\n", a, f, a / f }'
# Processor time (user + system, means) moves less than wall time on a busy machine.
read -r app_cpu floor_cpu < <(jq -r '[.results[] | (.user + .system) * 1000] | @tsv' "$work/times.json")
awk -v a="$app_cpu" -v f="$floor_cpu" \
  'BEGIN { printf "processor time: kalvinor %.1f ms, minimal Qt window %.1f ms, ratio %.2f\n", a, f, a / f }'
