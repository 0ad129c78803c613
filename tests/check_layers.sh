#!/usr/bin/env bash
# Fails on an include that runs against the layers: a folder may include only folders
# below it (and itself). Usage: check_layers.sh SOURCE_ROOT
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# The level of each folder; a higher one may include a lower one.
level() {
    case "$1" in
        core) echo 0 ;;  # the shared vocabulary: settings, markup, encodings
        host) echo 1 ;;
        files) echo 2 ;;
        dialogs) echo 3 ;;
        state) echo 4 ;;
        documents | editing | printing) echo 5 ;;
        tools) echo 6 ;;  # publish and browse build on the document and editing commands
        ui) echo 7 ;;
        qt) echo 8 ;;  # the Qt host builds the forms of ui/
        app) echo 9 ;;
        *) echo "" ;;
    esac
}

folder_of() { echo "${1%%/*}"; }

status=0
while IFS= read -r file; do
    rel="${file#"$src"/}"
    from=$(folder_of "$rel")
    from_level=$(level "$from")
    [ -n "$from_level" ] || { echo "$rel: folder $from has no layer"; status=1; continue; }
    while IFS= read -r included; do
        to=$(folder_of "$included")
        to_level=$(level "$to")
        [ -n "$to_level" ] || continue  # not one of ours
        if [ "$to" != "$from" ] && [ "$to_level" -ge "$from_level" ]; then
            echo "$rel includes $included: $from may not include $to"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)

[ "$status" -eq 0 ] && echo "layers: no include runs back up"
exit "$status"
