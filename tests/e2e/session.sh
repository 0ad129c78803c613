#!/usr/bin/env bash
# End to end on a real X server: New, type, Save, Exit (the settings file with the recent
# entry), start again, reopen the recent entry and see it counted as unsaved at Exit.
# Usage: session.sh path/to/pageloom
set -euo pipefail
program=${1:?path to the pageloom binary}
source "$(dirname "$0")/xsession.sh"

# The program's own folder is where it keeps its settings: a fresh one.
cp "$program" "$work/pageloom"
# The main window has the focus once started and after each dialog.
refocus() { focus '^Pageloom$'; }

start
refocus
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
key Escape
# The window handles its keys in order: once Escape has closed it, Ctrl+S has been handled.
until_ok no_window_named '^Configuration$'
[ ! -e "$work/Untitle1.html" ] || fail "Ctrl+S in the Configuration window saved the document"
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
refocus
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
