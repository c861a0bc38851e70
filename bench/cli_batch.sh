#!/usr/bin/env bash
# Whole-process batch benchmark of kalvinor-cli: generates N varied conversions (lengths,
# masses, temperatures, pressures, volumes, speeds, energies; values 1e-2 to 1e5), runs
# `kalvinor-cli convert --batch` on them under /usr/bin/time -v, and prints conversions per
# second and peak resident memory. Also runs N expressions through `eval --batch`.
# Usage: bench/cli_batch.sh [path/to/kalvinor-cli] [N]
set -euo pipefail
cli=${1:-build/bench/cli/kalvinor-cli}
n=${2:-100000}
[ -x "$cli" ] || { echo "no kalvinor-cli at $cli (build it with -DCMAKE_BUILD_TYPE=Release)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fixed linear congruential sequence, so every run converts the same lines.
awk -v n="$n" 'BEGIN {
  split("distance|Metres|Feet;distance|Kilometres|Miles;distance|Inches|Centimetres;" \
        "mass|Kilograms|Pounds;mass|Grams|Ounces;temperature|Celsius|Fahrenheit;" \
        "temperature|Kelvin|Celsius;pressure|Pascals|Atmospheres;pressure|Bars|Pascals;" \
        "volume|Litres|Gallons (US);volume|Cubic Metres|Litres;velocity|Metres per Second|Kilometres per Hour;" \
        "energy|Joules|Calories (IT);energy|Kilowatt Hours|Joules", pairs, ";");
  np = length(pairs); seed = 12345;
  for (i = 0; i < n; i++) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    split(pairs[seed % np + 1], p, "|");
    seed = (seed * 1103515245 + 12345) % 2147483648;
    value = 10 ^ (-2 + 7 * seed / 2147483648);
    printf "%s\t%.6g\t%s\t%s\n", p[1], value, p[2], p[3];
  }
}' > "$work/conversions.tsv"
awk -v n="$n" 'BEGIN { seed = 777;
  for (i = 0; i < n; i++) {
    seed = (seed * 1103515245 + 12345) % 2147483648; a = seed % 10000 / 100;
    seed = (seed * 1103515245 + 12345) % 2147483648; b = seed % 1000 / 10 + 1;
    op = substr("+-*/", seed % 4 + 1, 1);
    printf "(%s%s%s)*2.5-sqrt(%s)\n", a, op, b, b;
  }
}' > "$work/expressions.txt"

run() { # name, input, command...
  local name=$1 input=$2; shift 2
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -v -o "$work/time.txt" "$@" < "$input" 2>/dev/null | cat > "$work/out.txt" || true
  end=$(date +%s.%N)
  local lines errors rss
  lines=$(wc -l < "$work/out.txt")
  errors=$(grep -c '^error:' "$work/out.txt" || true)
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  awk -v name="$name" -v n="$lines" -v e="$errors" -v s="$start" -v t="$end" -v rss="$rss" 'BEGIN {
    d = t - s; printf "%-22s %8d lines  %6d errors  %7.3f s  %10.0f per second  peak RSS %.1f MB\n",
    name, n, e, d, n / d, rss / 1024 }'
}

echo "kalvinor-cli batch benchmark: $n lines each ($cli)"
run "convert --batch" "$work/conversions.tsv" "$cli" convert --batch
run "eval --batch" "$work/expressions.txt" "$cli" eval --batch
head -n 1000 "$work/conversions.tsv" > "$work/small.tsv"
run "convert --batch (1000)" "$work/small.tsv" "$cli" convert --batch
