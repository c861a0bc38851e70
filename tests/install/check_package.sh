#!/usr/bin/env bash
# Builds the Debian packages with CPack, unpacks them into a throw-away root and checks their
# control fields, their files, and that the packaged kalvinor-cli converts.
# Usage: check_package.sh BUILD_DIR WORK_DIR SOURCE_DIR VERSION
# Exit 77 (skipped) where dpkg-deb is missing.
set -u
build=$1
work=$2
source=$3
version=$4
APP_ID=${APP_ID:?the application id}
if ! command -v dpkg-deb >/dev/null; then
  echo "skipped: dpkg-deb is missing"
  exit 77
fi
[ -n "$work" ] && [ "$work" != / ] || { echo "FAIL: no work folder" >&2; exit 1; }
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/kalvinor_${version}_$arch.deb
dev=$work/libzarn-dev_${version}_$arch.deb
[ -s "$deb" ] || { ls "$work" >&2; echo "FAIL: $deb was not made" >&2; exit 1; }
[ -s "$dev" ] || fail "$dev was not made"

# Control fields; the dependencies are computed from the binaries.
info=$(dpkg-deb --info "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = kalvinor ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
case "$(field Section)" in utils | science) ;; *) fail "Section is '$(field Section)'" ;; esac
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Homepage)" ] || fail "no Homepage"
[ "$(field Description)" = "unit converter with a scientific calculator" ] ||
  fail "the synopsis is '$(field Description)'"
depends=$(field Depends)
for lib in libqt6widgets6 libc6 libsimpleini1; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: '$depends'"
done

# The files, unpacked as the package manager would.
root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x $deb"
for f in usr/bin/kalvinor usr/bin/kalvinor-cli; do
  [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
[ -s "$root/usr/lib/kalvinor/kalvinor-services.so" ] || fail "the services module is missing"
for f in usr/share/applications/$APP_ID.desktop usr/share/metainfo/$APP_ID.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/kalvinor.svg usr/share/icons/hicolor/48x48/apps/kalvinor.png \
  usr/share/man/man1/kalvinor-cli.1.gz usr/share/man/man1/kalvinor.1.gz usr/share/kalvinor/whatsnew.txt \
  usr/share/doc/kalvinor/help/index.html usr/share/doc/kalvinor/copyright \
  usr/share/doc/kalvinor/changelog.gz; do
  [ -s "$root/$f" ] || fail "$f is missing from the package"
done
[ ! -e "$root/usr/include" ] || fail "the program's package carries the engine's headers"
out=$("$root/usr/bin/kalvinor-cli" convert 7 ft m 2>/dev/null)
[ "$out" = 2.1336 ] || fail "the packaged kalvinor-cli convert 7 ft m printed '$out'"

# The engine's package.
if [ -s "$dev" ]; then
  devroot=$work/devroot
  dpkg -x "$dev" "$devroot" || fail "dpkg -x $dev"
  [ "$(dpkg-deb --field "$dev" Package)" = libzarn-dev ] || fail "the engine's package is misnamed"
  for f in usr/include/zarn/conversion/UnitConversion.h usr/include/zarn/formatting/Formatter.h \
    usr/include/zarn/calculator/Calculator.h; do
    [ -s "$devroot/$f" ] || fail "$f is missing from the engine's package"
  done
  for pattern in 'usr/lib/*/libzarn.so.*' 'usr/lib/*/cmake/zarn/zarnConfig.cmake' \
    'usr/lib/*/pkgconfig/zarn.pc'; do
    compgen -G "$devroot/$pattern" >/dev/null || compgen -G "$devroot/${pattern/\/\*\//\/}" >/dev/null ||
      fail "nothing like $pattern in the engine's package"
  done
  [ ! -e "$devroot/usr/bin" ] || fail "the engine's package carries programs"
fi

# Debian's own checker, where it is installed: no error.
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  if grep -q '^E:' "$work/lintian.log"; then
    cat "$work/lintian.log" >&2
    fail "lintian reports errors"
  fi
  grep '^W:' "$work/lintian.log" || true
fi

[ $failures = 0 ] && echo "package check passed: $deb"
exit $((failures > 0))
