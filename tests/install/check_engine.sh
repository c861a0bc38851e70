#!/usr/bin/env bash
# Installs the engine's component (zarn-dev) into a fresh prefix and builds the example in
# examples/engine against it as another project would: with find_package(zarn CONFIG), and
# with pkg-config. Both programs must print what the engine computes.
# Usage: check_engine.sh BUILD_DIR WORK_DIR SOURCE_DIR [EXTRA_CXX_FLAGS]
set -u
build=$1
work=$2
source=$3
flags=${4:-}
[ -n "$work" ] && [ "$work" != / ] || { echo "FAIL: no work folder" >&2; exit 1; }
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expected=$'7 Feet = 2.1336 Metres\n2*(3+4)/sqrt(4) = 7'

rm -rf "$work"
prefix=$work/prefix
if ! "${CMAKE:-cmake}" --install "$build" --component zarn-dev --prefix "$prefix" >"$work.log" 2>&1; then
  cat "$work.log" >&2
  echo "FAIL: cmake --install --component zarn-dev" >&2
  exit 1
fi
[ ! -e "$prefix/bin" ] || fail "the engine's component installs programs"
if grep -rlE '#include *[<"](Q[A-Za-z]*|qt[a-z]*/)' "$prefix/include" >/dev/null; then
  fail "installed headers include Qt: $(grep -rlE '#include *[<"](Q[A-Za-z]*|qt[a-z]*/)' "$prefix/include")"
fi

# find_package(zarn CONFIG) in a project of its own.
if ! "${CMAKE:-cmake}" -S "$source/examples/engine" -B "$work/example" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/configure.log" 2>&1 ||
  ! "${CMAKE:-cmake}" --build "$work/example" >"$work/build.log" 2>&1; then
  cat "$work/configure.log" "$work/build.log" >&2 2>/dev/null
  fail "the example does not build against the installed engine"
else
  out=$("$work/example/zarn-example" 2>&1)
  [ "$out" = "$expected" ] || fail "the example printed '$out'"
fi

# Every installed header together, as one translation unit.
{
  for h in $(cd "$prefix/include" && find zarn -name '*.h' | sort); do echo "#include <$h>"; done
} >"$work/all_headers.cpp"
c++ -std=c++20 -fsyntax-only -I"$prefix/include" -I"$prefix/include/zarn" "$work/all_headers.cpp" ||
  fail "the installed headers do not compile together"

# pkg-config, where it is installed.
if command -v pkg-config >/dev/null; then
  pc=$(find "$prefix" -name zarn.pc | head -n 1)
  if [ -z "$pc" ]; then
    fail "no zarn.pc installed"
  else
    export PKG_CONFIG_PATH=$(dirname "$pc")
    [ "$(pkg-config --modversion zarn)" = "${VERSION:-}" ] || [ -z "${VERSION:-}" ] ||
      fail "pkg-config gives version $(pkg-config --modversion zarn)"
    # shellcheck disable=SC2046
    if c++ $flags "$source/examples/engine/main.cpp" -o "$work/example-pc" $(pkg-config --cflags --libs zarn) \
      -Wl,-rpath,"$(pkg-config --variable=libdir zarn)" 2>"$work/pc.log"; then
      out=$("$work/example-pc" 2>&1)
      [ "$out" = "$expected" ] || fail "the example built with pkg-config printed '$out'"
    else
      cat "$work/pc.log" >&2
      fail "the example does not build with pkg-config's flags"
    fi
  fi
fi

[ $failures = 0 ] && echo "engine check passed: $prefix"
exit $((failures > 0))
