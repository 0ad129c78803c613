#!/usr/bin/env bash
# Fails on an include that runs against the layers: a folder may include only folders
# below it (and itself). Usage: check_layers.sh SOURCE_ROOT
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# The level of each folder; a higher one may include a lower one.
level() {
    case "$1" in
        host) echo 0 ;;
        files) echo 1 ;;
        dialogs) echo 2 ;;
        state) echo 3 ;;
        documents | editing | printing) echo 4 ;;
        tools) echo 5 ;;  # publish and browse build on the document and editing commands
        ui) echo 6 ;;
        host/qt) echo 7 ;;  # the Qt host builds the forms of ui/
        app) echo 8 ;;
        *) echo "" ;;
    esac
}

folder_of() {
    case "$1" in
        host/qt/*) echo host/qt ;;
        *) echo "${1%%/*}" ;;
    esac
}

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
