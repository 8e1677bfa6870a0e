#!/bin/sh
# Fails when one of the given programs loads SDL2 or curl: the command-line
# tools run where there is no display and no network library (the test "ldd"
# passes the programs marked NO_ENGINE in their CMakeLists.txt).
status=0
for program in "$@"; do
    if ! libraries=$(ldd "$program" 2>&1); then
        echo "$program: ldd failed: $libraries"
        status=1
        continue
    fi
    found=$(printf '%s\n' "$libraries" | grep -E 'libSDL2|libcurl' | sed 's/^[[:space:]]*//; s/ =>.*//')
    if [ -n "$found" ]; then
        echo "$(basename "$program") loads $(echo $found | sed 's/ /, /g')"
        status=1
    fi
done
if [ $status -eq 0 ]; then
    echo "ldd: $# programs load neither SDL2 nor curl"
fi
exit $status
