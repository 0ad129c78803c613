# Sourced by the end-to-end scripts: a fresh folder, a private X server and the helpers
# that start, wait for and drive the program. Sets work, DISPLAY and XDG_DATA_HOME; the
# script copies the program into $work (its own folder keeps its settings).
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

# Starts the copy in $work with these arguments and waits for its main window.
start() { start_in "$work" "$@"; }
# The same from another current folder.
start_in() {
  local folder=$1
  shift
  (cd "$folder" && exec "$work/pageloom" "$@" >>"$work/program.log" 2>&1) &
  editor=$!
  until_ok window_named '^Pageloom$'
}
# Without a window manager nobody gives the focus back when a dialog closes.
focus() {
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "$1" | head -1)"
  sleep 0.2
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.2; }
# "&File" and "&Format" share their access key, so Alt+F alternates between them. The Edit
# menu's key is its own, and the File menu is the one left of it.
file_menu() {
  key alt+e
  key Left
}

# Xvfb picks a free display itself and names it once it is ready, so two runs at once
# never share one. Without -noreset the server resets when its last client leaves, and
# a program starting in that moment cannot connect.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until_ok test -s "$work/display"
export DISPLAY=":$(head -1 "$work/display")"
export QT_QPA_PLATFORM=xcb  # the test command runs the others offscreen
export XDG_DATA_HOME="$work/data"  # the crash journal: never the user's own
export XDG_CONFIG_HOME="$work/config"  # the window's place and last folder, likewise
until_ok xdpyinfo
