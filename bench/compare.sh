#!/usr/bin/env bash
# kalvinor-cli side by side with GNU units and qalc, each as a whole process.
#
# Generates one set of N varied conversions and N arithmetic expressions, writes them in each
# program's own input form, checks that the programs agree (1e-6 relative), then times each
# program over several runs with hyperfine (output through a pipe for all alike) and measures
# peak memory with /usr/bin/time. qalc gets the first QALC_LINES lines only: it waits about
# 20 ms per line.
#
# Usage: bench/compare.sh [path/to/kalvinor-cli] [N]
# Environment: RUNS (timed runs per program, default 5), QALC_LINES (default 1000),
#              QALC_RUNS (default 2), SUMMARY (a file to append "key value" figures to).
set -euo pipefail
cli=${1:-build/bench/cli/kalvinor-cli}
n=${2:-100000}
runs=${RUNS:-5}
nq=${QALC_LINES:-1000}
qruns=${QALC_RUNS:-2}
summary=${SUMMARY:-/dev/null}
[ -x "$cli" ] || { echo "no kalvinor-cli at $cli (build it in Release first)" >&2; exit 2; }
for tool in units qalc hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make bench installs it)" >&2; exit 2; }
done
[ "$nq" -le "$n" ] || nq=$n
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- Inputs ------------------------------------------------------------------------------
# measurement | From | To (our names) | units' have | units' want | qalc's from | qalc's to.
# "%v" is the value; "-" before qalc's target unit keeps its answer in that one unit.
awk -v n="$n" -v dir="$work" 'BEGIN {
  FS = "|";
  k = 0;
  pair[++k] = "distance|Metres|Feet|%v m|ft|%v m|ft";
  pair[++k] = "distance|Kilometres|Miles|%v km|mile|%v km|mi";
  pair[++k] = "distance|Inches|Centimetres|%v inch|cm|%v in|cm";
  pair[++k] = "mass|Kilograms|Pounds|%v kg|lb|%v kg|lb";
  pair[++k] = "mass|Grams|Ounces|%v g|oz|%v g|oz";
  pair[++k] = "temperature|Celsius|Fahrenheit|tempC(%v)|tempF|%v celsius|fahrenheit";
  pair[++k] = "temperature|Kelvin|Celsius|tempK(%v)|tempC|%v K|celsius";
  pair[++k] = "temperature|Fahrenheit|Kelvin|tempF(%v)|tempK|%v fahrenheit|K";
  pair[++k] = "pressure|Pascals|Atmospheres|%v Pa|atm|%v Pa|atm";
  pair[++k] = "pressure|Bars|Pascals|%v bar|Pa|%v bar|Pa";
  pair[++k] = "volume|Litres|Gallons (US)|%v liter|usgallon|%v L|gal";
  pair[++k] = "volume|Cubic Metres|Litres|%v m^3|liter|%v m^3|L";
  pair[++k] = "velocity|Metres per Second|Kilometres per Hour|%v m/s|km/hr|%v m/s|km/h";
  pair[++k] = "energy|Joules|Calories (IT)|%v J|calorie_IT|%v J|cal";
  pair[++k] = "energy|Kilowatt Hours|Joules|%v kWh|J|%v kWh|J";
  seed = 12345;
  for (i = 0; i < n; i++) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    split(pair[seed % k + 1], p);
    seed = (seed * 1103515245 + 12345) % 2147483648;
    v = sprintf("%.6g", 10 ^ (-2 + 7 * seed / 2147483648));
    have = p[4]; sub(/%v/, v, have);
    from = p[6]; sub(/%v/, v, from);
    printf "%s\t%s\t%s\t%s\n", p[1], v, p[2], p[3] > (dir "/conv.kalvinor");
    printf "%s\n%s\n", have, p[5] > (dir "/conv.units");
    printf "%s to -%s\n", from, p[7] > (dir "/conv.qalc");
  }
}'

# Expressions of a few shapes, operands 0.01 to 999.99, no implicit products.
awk -v n="$n" -v dir="$work" 'BEGIN {
  seed = 777;
  for (i = 0; i < n; i++) {
    for (j = 1; j <= 4; j++) {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      x[j] = sprintf("%.2f", 0.01 + (seed % 99999) / 100);
    }
    s = i % 6;
    if (s == 0) e = "(" x[1] "+" x[2] ")*" x[3];
    else if (s == 1) e = x[1] "/" x[2] "+" x[3];
    else if (s == 2) e = x[1] "*" x[2] "-" x[3] "/" x[4];
    else if (s == 3) e = "sqrt(" x[1] ")+" x[2] "^2";
    else if (s == 4) e = "(" x[1] "-" x[2] ")/(" x[3] "+" x[4] ")";
    else e = "(" x[1] "+" x[2] "/" x[3] ")*2.5-sqrt(" x[4] ")";
    print e > (dir "/expr.kalvinor");
    printf "%s\n\n", e > (dir "/expr.units");
    print e > (dir "/expr.qalc");
  }
}'
head -n "$nq" "$work/conv.qalc" > "$work/conv.qalc.head"
head -n "$nq" "$work/expr.qalc" > "$work/expr.qalc.head"
head -n "$nq" "$work/conv.kalvinor" > "$work/conv.kalvinor.head"
head -n "$nq" "$work/expr.kalvinor" > "$work/expr.kalvinor.head"

# The three command lines of each task; every one reads a file and writes into a pipe.
k_conv="$cli convert --batch < $work/conv.kalvinor"
k_expr="$cli eval --batch < $work/expr.kalvinor"
u_conv="units -t < $work/conv.units"
u_expr="units -t < $work/expr.units"
q_conv="qalc -t -f $work/conv.qalc.head < /dev/null"
q_expr="qalc -t -f $work/expr.qalc.head < /dev/null"
k_conv_q="$cli convert --batch < $work/conv.kalvinor.head"
k_expr_q="$cli eval --batch < $work/expr.kalvinor.head"

# --- Agreement ---------------------------------------------------------------------------
first_numbers() { sed 's/−/-/g' | awk '{ print ($1 ~ /^error:/) ? "error" : $1 }'; }
bash -c "$k_conv" 2>/dev/null | first_numbers > "$work/r.k.conv" || true
bash -c "$k_expr" 2>/dev/null | first_numbers > "$work/r.k.expr" || true
bash -c "$u_conv" 2>&1 | first_numbers > "$work/r.u.conv"
bash -c "$u_expr" 2>&1 | first_numbers > "$work/r.u.expr"
bash -c "$q_conv" 2>&1 | first_numbers > "$work/r.q.conv"
bash -c "$q_expr" 2>&1 | first_numbers > "$work/r.q.expr"

disagreements=0
agree() { # label, our results, their results, input file (one line a case)
  local out
  out=$(paste "$2" "$3" "$4" | awk -F'\t' -v label="$1" '
    function abs(x) { return x < 0 ? -x : x }
    { a = $1 + 0; b = $2 + 0; m = abs(a) > abs(b) ? abs(a) : abs(b);
      if ($1 == "error" || $2 == "" || abs(a - b) > 1e-6 * m + 1e-12) {
        bad++; if (bad <= 5) printf "  %s disagree on line %d (%s): %s vs %s\n", label, NR, $3, $1, $2 } }
    END { printf "%s: %d of %d agree\n", label, NR - bad, NR; if (bad) exit 1 }') || disagreements=$((disagreements + 1))
  echo "$out"
}
# Our conversions file holds one case a line; build one-line labels for the others alike.
cut -f1-4 "$work/conv.kalvinor" | tr '\t' ' ' > "$work/labels.conv"
cp "$work/expr.kalvinor" "$work/labels.expr"
[ "$(wc -l < "$work/r.u.conv")" -eq "$n" ] || echo "units gave $(wc -l < "$work/r.u.conv") conversion lines for $n"
[ "$(wc -l < "$work/r.u.expr")" -eq "$n" ] || echo "units gave $(wc -l < "$work/r.u.expr") expression lines for $n"
echo "Agreement (1e-6 relative):"
agree "kalvinor-cli vs units, conversions" "$work/r.k.conv" "$work/r.u.conv" "$work/labels.conv"
agree "kalvinor-cli vs units, expressions" "$work/r.k.expr" "$work/r.u.expr" "$work/labels.expr"
head -n "$nq" "$work/r.k.conv" > "$work/r.k.conv.head"
head -n "$nq" "$work/r.k.expr" > "$work/r.k.expr.head"
head -n "$nq" "$work/labels.conv" > "$work/labels.conv.head"
head -n "$nq" "$work/labels.expr" > "$work/labels.expr.head"
agree "kalvinor-cli vs qalc, conversions" "$work/r.k.conv.head" "$work/r.q.conv" "$work/labels.conv.head"
agree "kalvinor-cli vs qalc, expressions" "$work/r.k.expr.head" "$work/r.q.expr" "$work/labels.expr.head"

# --- Timing ------------------------------------------------------------------------------
median() { # hyperfine JSON -> the median of result N (0-based), in seconds
  grep -o '"median": *[0-9.eE+-]*' "$1" | sed -n "$(($2 + 1))p" | sed 's/.*: *//'
}
time_pair() { # json, runs, command A, command B
  hyperfine --style none --output pipe --warmup 1 --runs "$2" --export-json "$1" \
    -- "$3 | cat" "$4 | cat" > /dev/null 2>&1
}
peak_mb() { # the peak resident memory of a whole command, in MB
  /usr/bin/time -f '%M' -o "$work/mem" bash -c "exec $1" 2>/dev/null | cat > /dev/null || true
  awk '{ printf "%.1f", $1 / 1024 }' "$work/mem"
}

echo "Timing: $runs runs against units ($n lines), $qruns against qalc ($nq lines)..."
time_pair "$work/conv-units.json" "$runs" "$k_conv" "$u_conv"
time_pair "$work/expr-units.json" "$runs" "$k_expr" "$u_expr"
time_pair "$work/conv-qalc.json" "$qruns" "$k_conv_q" "$q_conv"
time_pair "$work/expr-qalc.json" "$qruns" "$k_expr_q" "$q_expr"
hyperfine --style none --output pipe -N --warmup 5 --runs 50 --export-json "$work/one.json" \
  -- "$cli convert 5 ft m" "units -t '5 ft' m" "qalc -t '5 ft to -m'" > /dev/null 2>&1

mk_conv=$(peak_mb "$k_conv")
mk_conv_small=$(peak_mb "$k_conv_q")
mk_expr=$(peak_mb "$k_expr")
mu_conv=$(peak_mb "$u_conv")
mu_expr=$(peak_mb "$u_expr")
mq_conv=$(peak_mb "$q_conv")

awk -v n="$n" -v nq="$nq" \
    -v kc="$(median "$work/conv-units.json" 0)" -v uc="$(median "$work/conv-units.json" 1)" \
    -v ke="$(median "$work/expr-units.json" 0)" -v ue="$(median "$work/expr-units.json" 1)" \
    -v kcq="$(median "$work/conv-qalc.json" 0)" -v qc="$(median "$work/conv-qalc.json" 1)" \
    -v keq="$(median "$work/expr-qalc.json" 0)" -v qe="$(median "$work/expr-qalc.json" 1)" \
    -v k1="$(median "$work/one.json" 0)" -v u1="$(median "$work/one.json" 1)" \
    -v q1="$(median "$work/one.json" 2)" \
    -v mkc="$mk_conv" -v mkcs="$mk_conv_small" -v mke="$mk_expr" -v muc="$mu_conv" \
    -v mue="$mu_expr" -v mqc="$mq_conv" -v summary="$summary" 'BEGIN {
  printf "\n%-44s %14s %14s %14s %9s %9s\n", "whole process (median)", "kalvinor-cli", "units", "qalc", "vs units", "vs qalc";
  printf "%-44s %14.0f %14.0f %14s %8.1fx %9s\n", "conversions per second (" n ")", n / kc, n / uc, "", uc / kc, "";
  printf "%-44s %14.0f %14.0f %14s %8.1fx %9s\n", "expressions per second (" n ")", n / ke, n / ue, "", ue / ke, "";
  printf "%-44s %14.0f %14s %14.1f %9s %8.0fx\n", "conversions per second (" nq ")", nq / kcq, "", nq / qc, "", qc / kcq;
  printf "%-44s %14.0f %14s %14.1f %9s %8.0fx\n", "expressions per second (" nq ")", nq / keq, "", nq / qe, "", qe / keq;
  printf "%-44s %11.2f ms %11.2f ms %11.2f ms %8.2fx %8.2fx\n", "one conversion (convert 5 ft m)", k1 * 1000, u1 * 1000, q1 * 1000, u1 / k1, q1 / k1;
  printf "%-44s %11.1f MB %11.1f MB %11.1f MB %8.2fx %9s\n", "peak memory, conversions (" n ")", mkc, muc, mqc, mkc / muc, "";
  printf "%-44s %11.1f MB %14s %14s %9s %9s\n", "peak memory, conversions (" nq ")", mkcs, "", "", "", "";
  printf "%-44s %11.1f MB %11.1f MB %14s %8.2fx %9s\n", "peak memory, expressions (" n ")", mke, mue, "", mke / mue, "";
  printf "conv_speed_vs_units %.2f\nexpr_speed_vs_units %.2f\none_conversion_units_over_ours %.3f\n", uc / kc, ue / ke, u1 / k1 >> summary;
  printf "one_conversion_ms %.2f\none_conversion_units_ms %.2f\nmemory_vs_units %.2f\nmemory_mb %.1f\nmemory_small_mb %.1f\nunits_memory_mb %.1f\n", k1 * 1000, u1 * 1000, mkc / muc, mkc, mkcs, muc >> summary;
  printf "conv_per_s %.0f\nunits_conv_per_s %.0f\nexpr_per_s %.0f\nunits_expr_per_s %.0f\n", n / kc, n / uc, n / ke, n / ue >> summary;
}'
[ "$disagreements" -eq 0 ] || { echo "$disagreements comparisons disagree (see above)"; exit 1; }
