#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks its file list and dependencies,
# runs the desktop and AppStream validators on what it installs, and starts the program
# from the unpacked package on a private X server to see Help > Contents find the guide
# that came with it.
# Usage: checkpackage.sh BUILD_DIR CPACK
set -euo pipefail
build=${1:?build folder}
cpack=${2:?cpack program}
source "$(dirname "$0")/../e2e/xsession.sh"

(cd "$build" && "$cpack" -G DEB -B "$work/cpack") >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

# Every file, with its mode and owner; folders aside.
listing=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
expected="-rw-r--r-- root/root ./usr/share/applications/pageloom.desktop
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/pageloom.svg
-rw-r--r-- root/root ./usr/share/metainfo/org.pageloom.Pageloom.metainfo.xml
-rw-r--r-- root/root ./usr/share/pageloom/pageloom.html
-rwxr-xr-x root/root ./usr/bin/pageloom"
[ "$listing" = "$expected" ] || fail "package files differ:
$listing"

[ "$(dpkg-deb -f "$deb" Package)" = pageloom ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
# Found by dpkg-shlibdeps in the binary, versions and all.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libqt6dbus6 libqscintilla2-qt6; do
  grep -Eq "(^|, )$library[^,]* \(>= " <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The icon engine is a plugin, out of dpkg-shlibdeps' sight.
grep -Eq "(^|, )libqt6svg6(,|$| )" <<<"$depends" || fail "Depends lacks libqt6svg6: $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/pageloom.desktop"
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$work/desktop.log")"
grep -qx 'Exec=pageloom %F' "$desktop" || fail "the entry does not take files"
grep -qx 'MimeType=text/html;' "$desktop" || fail "the entry does not offer to open HTML"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.pageloom.Pageloom.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || fail "appstreamcli validate: $(cat "$work/appstream.log")"
cmp -s "$root/usr/bin/pageloom" "$build/pageloom" &&
  fail "the packaged binary was not stripped"

# The desktop's viewer stands in as a script that records what it was asked to show.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/opened.tmp" && mv "%s/opened.tmp" "%s/opened"\n' \
  "$work" "$work" "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
# No system data folders: the guide can come only from the unpacked tree.
export XDG_DATA_DIRS="$work/no-data"
export XDG_CONFIG_HOME="$work/config"
(cd "$work" && exec "$root/usr/bin/pageloom" --new-instance >>"$work/program.log" 2>&1) &
editor=$!
until_ok window_named '^Pageloom$'
focus '^Pageloom$'
key alt+h
key c
until_ok test -s "$work/opened"
[ "$(cat "$work/opened")" = "file://$root/usr/share/pageloom/pageloom.html" ] ||
  fail "Help opened: $(cat "$work/opened")"
echo "package passed"
