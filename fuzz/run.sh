#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build one after another, each for SECONDS, and prints each
# one's final libFuzzer figures. Usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# New inputs go to BUILD_DIR/corpus/<target> (the seeds in fuzz/corpus stay as they are), a
# finding to BUILD_DIR/findings/<target>/, the whole output to BUILD_DIR/logs/<target>.log.
set -u
build=${1:?build folder}
seconds=${2:-60}
shift 2 || shift $#
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in "$here"/corpus/*/; do targets+=("$(basename "$d")"); done
fi

status=0
summary=()
for t in "${targets[@]}"; do
  exe="$build/fuzz/fuzz_$t"
  if [ ! -x "$exe" ]; then
    echo "error: no fuzz target '$t' ($exe)" >&2
    status=1
    continue
  fi
  work="$build/corpus/$t"
  findings="$build/findings/$t"
  log="$build/logs/$t.log"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  dict=()
  [ -f "$here/dict/$t.dict" ] && dict=(-dict="$here/dict/$t.dict")
  seeds=("$here/corpus/$t")
  [ -d "$here/regressions/$t" ] && seeds+=("$here/regressions/$t")
  echo "== $t: ${seconds}s"
  # -timeout: an input that takes seconds is a finding too (hostile input must stay cheap).
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
      "$work" "${seeds[@]}" >"$log" 2>&1
  rc=$?
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1)
  if [ $rc -ne 0 ]; then
    status=1
    summary+=("$t: FINDING (exit $rc), see $log and $findings/")
    grep -E 'ERROR|property does not hold|SUMMARY|Test unit written' "$log" | head -5
  else
    summary+=("$t: $done_line")
  fi
done
echo
echo "== fuzzing summary"
printf '%s\n' "${summary[@]}"
if [ $status -ne 0 ]; then
  echo "A finding's input is in $build/findings/<target>/: mend the fault, then copy the input" \
       "into fuzz/regressions/<target>/ so that make test replays it." >&2
fi
exit $status
