#!/bin/sh
# Fails when a C++ file differs from .clang-format, naming each file.
# usage: check-format.sh [BASE]   with BASE, only the files changed since
# that commit (e.g. main); without, every file under src tests bench fuzz.
# The scripts' fixtures under tests/data are inputs whose lines the scripts'
# tests count: they stay as they are.
set -eu
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
    files=$(git diff --name-only --diff-filter=d "$1" -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
        'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' | grep -v '^tests/data/' || true)
else
    files=$(find src tests bench fuzz -path tests/data -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
[ -n "$files" ] || { echo "format: no C++ file to check"; exit 0; }
bad=$(printf '%s\n' $files | xargs -P "$(nproc)" -n 50 clang-format --dry-run 2>&1 | \
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
    printf '%s\n' "$bad" | sed 's/^/format: differs from .clang-format: /'
    echo "format: $(printf '%s\n' "$bad" | wc -l) file(s); 'make format' rewrites them"
    exit 1
fi
echo "format: $(printf '%s\n' $files | wc -l) file(s) match .clang-format"
