#!/usr/bin/env bash
# End to end on a real X server: type into a new document, see a second instance leave
# its journal alone, kill the program, start it again, answer Yes to the recovery
# question, and find the text and the caption back.
# Usage: recovery.sh path/to/pageloom
set -euo pipefail
program=${1:?path to the pageloom binary}
source "$(dirname "$0")/xsession.sh"
journal_entries() { find "$work/data" -name '*.entry' 2>/dev/null; }
journalled() { [ -n "$(journal_entries)" ]; }
two_main_windows() { [ "$(xdotool search --onlyvisible --name '^Pageloom$' | wc -l)" -ge 2 ]; }

cp "$program" "$work/pageloom"

start
focus '^Pageloom$'
key ctrl+n
until_ok window_named '^Create a New File $'
key Return
until_ok no_window_named '^Create a New File $'
# Nothing to recover: no question at a first start. It would be asked as the first frame
# is drawn, before the window takes keys: a window that has answered Ctrl+N is past it.
no_window_named '^Recover documents$' || fail "recovery offered with nothing to recover"
focus '^Pageloom$'
xdotool type --delay 50 'hello'
until_ok journalled
# A second instance leaves the journal of a running one alone.
first=$editor
(cd "$work" && exec ./pageloom --new-instance >>"$work/program.log" 2>&1) &
second=$!
until_ok two_main_windows
# Past its start-up once it has answered Ctrl+N, as the first start above.
xdotool windowfocus --sync "$(xdotool search --all --onlyvisible --pid "$second" --name '^Pageloom$' | head -1)"
key ctrl+n
until_ok xdotool search --onlyvisible --pid "$second" --name '^Create a New File $'
key Escape
until_ok no_window_named '^Create a New File $'
no_window_named '^Recover documents$' || fail "a running instance's journal was offered"
kill -TERM "$second"
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "SIGTERM did not end the second instance"
editor=$first
kill -KILL "$editor"
until_ok ended

start
until_ok window_named '^Recover documents$'
focus '^Recover documents$'
key y
until_ok no_window_named '^Recover documents$'
focus '^Pageloom$'
# Save writes the recovered window under its caption.
key ctrl+s
until_ok test -s "$work/Untitle1.html"
printf '%s' $'<HTML>\r\n<HEAD>\r\n<META NAME=GENERATOR CONTENT="Pageloom 1.0 Win32 WebEditor">\r\n</HEAD>\r\n<BODY>\r\nhello\r\n\r\n</BODY>\r\n</HTML>\r\n' |
  cmp -s - "$work/Untitle1.html" || fail "recovered text differs: $(od -c "$work/Untitle1.html")"
# The file is in place before the folder's sync returns, and the entry goes after it.
for _ in $(seq 50); do journalled || break; sleep 0.1; done
journalled && fail "a saved document is still in the journal"

file_menu
key x
until_ok window_named '^Exit Pageloom$'
key y
until_ok ended
[ -z "$(find "$work/data" -mindepth 4 2>/dev/null)" ] || fail "the journal outlived a normal exit: $(find "$work/data")"
echo "recovery passed"
