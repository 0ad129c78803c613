#!/usr/bin/env bash
# Counts how often an idle editor with one unsaved document wakes up, once its crash
# journal is written: context switches of all its threads over 10 seconds, with the
# focus on another window. Needs Xvfb and xdotool.
# Usage: bench/idle-wakeups.sh path/to/pageloom
# Runs on the X server named by DISPLAY; without one it starts Xvfb on a free display.
set -euo pipefail
program=${1:?path to the pageloom binary}
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
  exec 3< <(Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 2>/dev/null)
  xvfb=$!
  read -r number <&3
  export DISPLAY=":$number"
fi
sleep 1
work=$(mktemp -d)
export XDG_DATA_HOME="$work/data"
cp "$program" "$work/pageloom"
"$work/pageloom" >/dev/null 2>&1 &
editor=$!
other=""
trap 'kill $editor $other $xvfb 2>/dev/null; [ -n "$xvfb" ] && wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1.5
window=$(xdotool search --pid "$editor" --name '^Pageloom$' | head -1)
xdotool windowfocus "$window"; sleep 0.2
xdotool key ctrl+n; sleep 0.5; xdotool key Return; sleep 0.5
# One change: the journal is written a few seconds later, then nothing is armed.
xdotool key a; sleep 4
entries=$(find "$XDG_DATA_HOME" -name '*.entry' | wc -l)
echo "journal entries written: $entries"
# Give the focus to another program's window.
cp "$program" "$work/other"
"$work/other" >/dev/null 2>&1 &
other=$!
sleep 1.5
# Some of the windows found are not mapped and refuse the focus.
for w in $(xdotool search --pid "$other" --name '^Pageloom$'); do
  [ "$w" = "$window" ] || xdotool windowfocus "$w" 2>/dev/null || true
done
sleep 1
count() { cat /proc/"$editor"/task/*/status | awk '/ctxt_switches/ {s += $2} END {print s}'; }
before=$(count)
sleep 10
after=$(count)
echo "context switches in 10 s: $((after - before)) ($(( (after - before) / 10 )) per second)"
