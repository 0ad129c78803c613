#!/usr/bin/env bash
# End to end on a real X server and a private session bus (run under dbus-run-session):
# files named on the command line open, a later start hands its file to the running
# editor and ends while that editor comes to the front, --new-instance starts another,
# and without a session bus every start runs on its own.
# Usage: dbus-run-session -- instance.sh path/to/pageloom
set -euo pipefail
program=${1:?path to the pageloom binary}
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "needs a session bus (dbus-run-session)" >&2; exit 1; }
source "$(dirname "$0")/xsession.sh"
main_windows_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Pageloom$'; }
count_main_windows() { [ "$(xdotool search --onlyvisible --name '^Pageloom$' | wc -l)" -eq "$1" ]; }
# Without a window manager the focus is the X server's own.
active_is() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
exit_by_menu() {
  focus_window "$1"
  file_menu
  key x
  until_ok window_named '^Exit Pageloom$'
  key y
}
focus_window() { xdotool windowfocus --sync "$1"; sleep 0.2; }

cp "$program" "$work/pageloom"
mkdir "$work/pages"
printf '<P>first</P>' >"$work/pages/first.html"
printf '<P>second</P>' >"$work/pages/second.html"

# Without a display, as a terminal would ask.
version=$(env -u DISPLAY "$work/pageloom" --version) || fail "--version failed"
[ "$version" = "Pageloom 1.0" ] || fail "--version said: $version"
env -u DISPLAY "$work/pageloom" --help | grep -q -- '--new-instance' || fail "--help lacks --new-instance"
if "$work/pageloom" --no-such-option 2>"$work/wrong.txt"; then fail "a wrong option started"; fi
grep -q "no-such-option" "$work/wrong.txt" || fail "a wrong option was not named: $(cat "$work/wrong.txt")"

# Names relative to the folder the program starts in, not to its own folder.
start_in "$work/pages" first.html gone.html
first=$editor
until_ok window_named '^Open Error$'
focus '^Open Error$'  # with no window manager a new box need not have the keys
key Return
until_ok no_window_named '^Open Error$'
first_window=$(main_windows_of "$first")

# Another editor anyway, with its own journal; it gets the focus.
(cd "$work" && exec ./pageloom --new-instance >>"$work/program.log" 2>&1) &
other=$!
until_ok count_main_windows 2
other_window=$(main_windows_of "$other")
focus_window "$other_window"
active_is "$other_window" || fail "the other editor did not get the focus"

# A plain start hands its file to the first editor, which comes to the front.
(cd "$work/pages" && exec "$work/pageloom" second.html >>"$work/program.log" 2>&1) &
handing=$!
for _ in $(seq 100); do kill -0 "$handing" 2>/dev/null || break; sleep 0.1; done
kill -0 "$handing" 2>/dev/null && fail "the start that handed its file over did not end"
wait "$handing" || fail "the start that handed its file over failed"
until_ok active_is "$first_window"
count_main_windows 2 || fail "the start that handed its file over showed a window"

kill -TERM "$other"
for _ in $(seq 100); do kill -0 "$other" 2>/dev/null || break; sleep 0.1; done
exit_by_menu "$first_window"
until_ok ended
# Both files were opened as Open would: in the recent list, first to last.
grep -aqx "1=$work/pages/first.html"$'\r' "$work/pageloom.ini" || fail "first.html not opened: $(cat -A "$work/pageloom.ini")"
grep -aqx "2=$work/pages/second.html"$'\r' "$work/pageloom.ini" || fail "second.html not opened: $(cat -A "$work/pageloom.ini")"

# No session bus: each start runs on its own.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
start
lone=$editor
start
until_ok count_main_windows 2
kill -TERM "$lone" "$editor"
# Both gone before their folder is removed: one still ending writes into it.
gone() { ! kill -0 "$1" 2>/dev/null; }
until_ok gone "$lone"
until_ok gone "$editor"
echo "instance passed"
