#!/usr/bin/env bash
# Fails when a C++ file of ours differs from what .clang-format makes of it.
# Usage: check_format.sh CLANG_FORMAT SOURCE_ROOT
set -euo pipefail
format=${1:?clang-format}
root=${2:?source root}
cd "$root"
find src tests bench -name '*.h' -o -name '*.cpp' | sort |
    xargs "$format" --style=file --dry-run -Werror
echo "format: every file as .clang-format has it"
