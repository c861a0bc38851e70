#!/usr/bin/env bash
# Installs every Debian/Ubuntu package the build, the tests or the benchmarks need and that is
# missing. Usage: install-deps.sh [build|test|bench|package]. Stops naming a package that cannot be had.
set -u
what=${1:-build}

packages=(g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libsimpleini-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
          qtkeychain-qt6-dev)
case "$what" in
  test) packages+=(poppler-utils xvfb xauth desktop-file-utils groff-base python3 clang-format
                   dpkg-dev appstream lintian) ;;
  package) packages+=(dpkg-dev appstream lintian desktop-file-utils) ;;
  bench) packages+=(units qalc hyperfine jq time) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; elif command -v sudo >/dev/null; then sudo="sudo"; else
  echo "error: these packages are missing and there is no root or sudo to install them: ${missing[*]}" >&2
  exit 1
fi
if ! command -v apt-get >/dev/null; then
  echo "error: apt-get not found; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || echo "warning: apt-get update failed; trying the package lists at hand" >&2
for p in "${missing[@]}"; do
  if ! $sudo apt-get install -y -qq --no-install-recommends "$p" >/dev/null; then
    echo "error: could not install the package '$p'" >&2
    exit 1
  fi
done
