#!/usr/bin/env bash
# Installs the build into a fresh folder and checks what a desktop and a shell need from it:
# programs, release notes, help pages, desktop entry, icons and the man page.
# Usage: check_install.sh BUILD_DIR STAGE_DIR SOURCE_DIR
set -u
build=$1
stage=$2
source=$3
APP_ID=${APP_ID:?the application id}
[ -n "$stage" ] && [ "$stage" != / ] || { echo "FAIL: no stage folder" >&2; exit 1; }
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$stage"
if ! "${CMAKE:-cmake}" --install "$build" --prefix "$stage" >"$stage.log" 2>&1; then
  cat "$stage.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

for f in bin/kalvinor bin/kalvinor-cli; do
  [ -x "$stage/$f" ] || fail "$f is missing or not executable"
done
for f in share/kalvinor/whatsnew.txt share/applications/$APP_ID.desktop \
  share/metainfo/$APP_ID.metainfo.xml \
  share/icons/hicolor/scalable/apps/kalvinor.svg share/man/man1/kalvinor-cli.1.gz \
  share/man/man1/kalvinor.1.gz; do
  [ -s "$stage/$f" ] || fail "$f is missing or empty"
done
for page in "$source"/app/help/*.html; do
  [ -s "$stage/share/doc/kalvinor/help/$(basename "$page")" ] ||
    fail "help page $(basename "$page") is not installed"
done

# Each PNG must be a PNG of the size its folder promises.
for size in 48 128 256; do
  png=$stage/share/icons/hicolor/${size}x${size}/apps/kalvinor.png
  if [ ! -s "$png" ]; then
    fail "$png is missing"
    continue
  fi
  magic=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  width=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  height=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$magic" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done

# The services module: where the program looks for it, exporting its entry, with every library
# it needs found. The program itself must not need those libraries, or each start loads them.
module=$stage/bin/${SERVICES_FROM_BIN:-../lib/kalvinor}/kalvinor-services.so
if [ ! -f "$module" ]; then
  fail "$module, where the program looks for its services, is missing"
else
  nm -D --defined-only "$module" | grep -qw kalvinor_services ||
    fail "$module does not export kalvinor_services"
  ! ldd "$module" | grep -q "not found" || fail "$module needs libraries that are missing"
fi
if [ -x "$stage/bin/kalvinor" ]; then
  needed=$(ldd "$stage/bin/kalvinor" | grep -oiE 'libQt6(Network|PrintSupport)[^ ]*|lib[a-z0-9]*keychain[^ ]*')
  [ -z "$needed" ] || fail "kalvinor loads at every start what only the services need: $needed"
fi

desktop=$stage/share/applications/$APP_ID.desktop
if [ -s "$desktop" ]; then
  [ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "the desktop entry has no group header"
  for line in "Type=Application" "Name=Kalvinor Pro" "Exec=kalvinor" "Icon=kalvinor" \
    "Categories=Utility;Calculator;" "Keywords=unit;convert;converter;calculator;measurement;"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
  done
  grep -qE '^Comment=.+' "$desktop" || fail "the desktop entry has no Comment"
  # Exec and Icon must name what was installed.
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$stage/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  # Clean means no error, no warning and no hint.
  if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] ||
      fail "desktop-file-validate: $report"
  fi
fi

metainfo=$stage/share/metainfo/$APP_ID.metainfo.xml
if [ -s "$metainfo" ]; then
  grep -qF "<id>$APP_ID</id>" "$metainfo" || fail "the AppStream file does not carry the id $APP_ID"
  grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the AppStream file does not name the desktop entry"
  # Each release of the release notes, and each README picture, is in it.
  for version in $(sed -n 's/^Version \([^ ]*\) (.*/\1/p' "$source/app/whatsnew.txt"); do
    grep -qF "<release version=\"$version\"" "$metainfo" || fail "the AppStream file lacks release $version"
  done
  for picture in $(sed -n 's/^!\[[^]]*\](\(docs\/[^)]*\)).*/\1/p' "$source/README.md"); do
    [ -f "$source/$picture" ] || fail "the README shows $picture, which is missing"
    grep -qF "/$picture</image>" "$metainfo" || fail "the AppStream file lacks the screenshot $picture"
  done
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$stage/appstream.log" 2>&1 ||
      { cat "$stage/appstream.log" >&2; fail "appstreamcli validate rejects the AppStream file"; }
  fi
fi

if [ -x "$stage/bin/kalvinor-cli" ]; then
  out=$("$stage/bin/kalvinor-cli" convert 5 ft m 2>/dev/null)
  [ "$out" = 1.524 ] || fail "installed kalvinor-cli convert 5 ft m printed '$out'"
  # The man page gives every subcommand and every option the program's help shows an entry
  # of its own (a .TP heading), not merely a mention.
  man_page=$stage/kalvinor-cli.1
  gzip -dc "$stage/share/man/man1/kalvinor-cli.1.gz" >"$man_page" 2>/dev/null
  if [ -s "$man_page" ]; then
    headings=$(awk 'previous == ".TP" { print } { previous = $0 }' "$man_page" | sed 's/\\-/-/g')
    for sub in convert list eval; do
      grep -qE -- "^\.B[IR]? $sub( |$)" <<<"$headings" || fail "the man page has no entry for $sub"
      for opt in $("$stage/bin/kalvinor-cli" "$sub" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qE -- "$opt([^a-z-]|\$)" <<<"$headings" || fail "the man page has no entry for $sub $opt"
      done
    done
    if command -v groff >/dev/null; then
      for page in "$stage"/share/man/man1/*.1.gz; do
        warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
        [ -z "$warnings" ] || fail "groff warns about $(basename "$page"): $warnings"
      done
    fi
  fi
fi

# The installed program starts and keeps running (timeout's 124) instead of failing at once.
if [ -x "$stage/bin/kalvinor" ]; then
  mkdir -p "$stage/config"
  XDG_CONFIG_HOME=$stage/config QT_QPA_PLATFORM=offscreen timeout 4 "$stage/bin/kalvinor" \
    >"$stage/kalvinor.log" 2>&1
  status=$?
  [ $status = 124 ] || { cat "$stage/kalvinor.log" >&2; fail "the installed kalvinor exited with $status"; }
fi

[ $failures = 0 ] && echo "install check passed: $stage"
exit $((failures > 0))
