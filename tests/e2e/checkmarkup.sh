#!/usr/bin/env bash
# End to end on a real X server: type a broken tag, Check Markup, Enter on its message,
# and the caret stands on the fault: the next key typed lands there.
# Usage: checkmarkup.sh path/to/pageloom
set -euo pipefail
program=${1:?path to the pageloom binary}
source "$(dirname "$0")/xsession.sh"

cp "$program" "$work/pageloom"
refocus() { focus '^Pageloom$'; }

start
refocus
key ctrl+n
until_ok window_named '^Create a New File $'
key Tab
xdotool type --delay 50 'T'
key Return
until_ok no_window_named '^Create a New File $'
refocus
xdotool type --delay 50 '<P>one</I>'
sleep 0.3
# The caret leaves the fault before the check.
key Home
key F7
until_ok window_named '^Check Markup$'
focus '^Check Markup$'
key Return
refocus
key numbersign
key ctrl+s
until_ok test -s "$work/Untitle1.html"
grep -q '^<P>one#</I>' "$work/Untitle1.html" ||
  fail "the caret was not on the fault: $(cat "$work/Untitle1.html")"

file_menu
key x
until_ok window_named '^Exit Pageloom$'
key y
until_ok ended
echo "check markup passed"
