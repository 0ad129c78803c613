#!/usr/bin/env bash
# End to end on a real X server: New, type, Save, Exit (the settings file with the recent
# entry), start again, reopen the recent entry and see it counted as unsaved at Exit.
# Usage: session.sh path/to/pageloom
set -euo pipefail
program=${1:?path to the pageloom binary}
work=$(mktemp -d)
xvfb=""
editor=""
cleanup() {
  [ -n "$editor" ] && kill "$editor" 2>/dev/null || true
  # Waited for: a server still going away removes the socket of the next one on its display.
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  [ -s "$work/program.log" ] && { echo "what the program said:" >&2; cat "$work/program.log" >&2; }
  exit 1
}

# Waits up to 20 s for a command to succeed.
until_ok() {
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "timed out waiting for: $*"
}
window_named() { xdotool search --onlyvisible --name "$1"; }
no_window_named() { ! xdotool search --onlyvisible --name "$1"; }
ended() { ! kill -0 "$editor" 2>/dev/null; }

# Xvfb picks a free display itself and names it once it is ready, so two runs at once
# never share one. Without -noreset the server resets when its last client leaves, and
# a program starting in that moment cannot connect.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until_ok test -s "$work/display"
export DISPLAY=":$(head -1 "$work/display")"
export QT_QPA_PLATFORM=xcb  # the test command runs the others offscreen
export XDG_DATA_HOME="$work/data"  # the crash journal: never the user's own
until_ok xdpyinfo

# The program's own folder is where it keeps its settings: a fresh one.
cp "$program" "$work/pageloom"
start() {
  (cd "$work" && exec ./pageloom >>"$work/program.log" 2>&1) &
  editor=$!
  until_ok window_named '^Pageloom$'
  refocus
}
# Without a window manager nobody gives the focus back when a dialog closes.
refocus() {
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Pageloom$' | head -1)"
  sleep 0.2
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.2; }
# "&File" and "&Format" share their access key, so Alt+F alternates between them: the
# File menu is opened with the mouse, at the left end of the menu bar.
file_menu() {
  xdotool mousemove --window "$(xdotool search --onlyvisible --name '^Pageloom$' | head -1)" 15 8 click 1
  sleep 0.3
}

start
key ctrl+n
until_ok window_named '^Create a New File $'
key Return
until_ok no_window_named '^Create a New File $'
refocus
key a
# Keys typed in the modeless Configuration window stay there: Ctrl+S saves nothing.
key alt+s
key c
until_ok window_named '^Configuration$'
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Configuration$' | head -1)"
key ctrl+s
sleep 1
[ ! -e "$work/Untitle1.html" ] || fail "Ctrl+S in the Configuration window saved the document"
key Escape
until_ok no_window_named '^Configuration$'
refocus
key ctrl+s
until_ok test -s "$work/Untitle1.html"
# Exact bytes, final line breaks included.
same_bytes() { printf '%s' "$2" | cmp -s - "$1" || fail "$1 differs: $(od -c "$1")"; }
same_bytes "$work/Untitle1.html" $'<HTML>\r\n<HEAD>\r\n<META NAME=GENERATOR CONTENT="Pageloom 1.0 Win32 WebEditor">\r\n</HEAD>\r\n<BODY>\r\na\r\n\r\n</BODY>\r\n</HTML>\r\n'

file_menu
key x
until_ok window_named '^Exit Pageloom$'
key y
until_ok ended
same_bytes "$work/pageloom.ini" $'[CurrentFileList]\r\n1=Untitle1.html\r\n\r\n\r\n\r\n\r\n'

start
file_menu
key 1
file_menu
key x
until_ok window_named '^Exit Pageloom$'
key y
# The reopened recent entry counts as unsaved: its close asks.
until_ok window_named '^Save changes$'
key n
until_ok ended
echo "session passed"
