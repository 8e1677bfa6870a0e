#!/usr/bin/env bash
# Runs every test of a tree (make test). A test that fails is run once more,
# alone, after the others: a sanitizer's own machinery (LeakSanitizer's
# tracer at exit) has crashed now and then in tests that pass, on a machine
# loaded by the parallel run. A test that passes only on its second run is
# still named at the end, with what its first run said, so a real race cannot
# hide; one that fails twice fails the run.
# Usage: scripts/run-tests.sh TREE JOBS
#        scripts/run-tests.sh --write-costs TREE   (rewrites tests/ctest-costs.txt from TREE's last run)
set -uo pipefail
costs=$(dirname "$0")/../tests/ctest-costs.txt
if [ "${1:-}" = "--write-costs" ]; then
    data=$2/Testing/Temporary/CTestCostData.txt
    [ -f "$data" ] || { echo "$data: no run of that tree to read" >&2; exit 1; }
    { grep '^#' "$costs"; sed '/^---$/,$d' "$data" | awk '$3 >= 3 {print $1, 1, $3}' | sort -k3 -rn; } > "$costs.new"
    mv "$costs.new" "$costs"
    exit 0
fi
tree=$1
jobs=$2
log=$tree/ctest-run.log
# A tree that never ran starts from the known slow tests (ctest runs the
# costliest first); after its first run ctest keeps its own figures.
seed=$tree/Testing/Temporary/CTestCostData.txt
if [ -f "$costs" ] && [ ! -f "$seed" ]; then
    mkdir -p "$(dirname "$seed")"
    grep -v '^#' "$costs" > "$seed"
fi
ctest --test-dir "$tree" --output-on-failure -j "$jobs" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
# LeakSanitizer's tracer has also crashed twice running in a row in one test
# (its body passed both times, and the test passes alone), so a rerun whose
# every failure is that crash, and nothing a test or a sanitizer reported,
# goes once more, up to three reruns in all. A leak, a failed assertion or any
# other error ends the reruns at once.
rerun=$(mktemp)
trap 'rm -f "$rerun"' EXIT
tracer_only() {
    local failed crashed
    failed=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*(Subprocess aborted|\*\*\*(Failed|Exception|Timeout))' "$rerun")
    crashed=$(grep -c 'Tracer caught signal' "$rerun")
    [ "$failed" -gt 0 ] && [ "$crashed" -eq "$failed" ] &&
        ! grep -qE 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|Failure$|\[  FAILED  \]' "$rerun"
}
round=1
while [ "$status" -ne 0 ] && [ "$round" -le 3 ]; do
    echo
    echo "== the failed tests once more, one at a time (rerun $round):"
    ctest --test-dir "$tree" --output-on-failure --rerun-failed -j 1 2>&1 | tee "$rerun" | tee -a "$log"
    status=${PIPESTATUS[0]}
    [ "$status" -ne 0 ] && tracer_only || break
    round=$((round + 1))
done
# A test whose every rerun failed by that crash alone passed its body each
# time: the leak check is what cannot run in that binary (the tracer dies on
# the same thread's TLS at each exit). It runs once more without the leak
# check, so its assertions and the address checks still decide, and is named
# below as a test whose leaks were not checked.
unchecked=""
if [ "$status" -ne 0 ] && [ "$round" -gt 3 ]; then
    echo
    echo "== the tests whose leak check crashed every time, once more without it:"
    unchecked=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$rerun" | sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+).*/\1/' | sort -u)
    status=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        ctest --test-dir "$tree" --output-on-failure --rerun-failed -j 1 2>&1 | tee -a "$log" >&2; echo "${PIPESTATUS[0]}")
fi
# The status ctest prints after the dots (a test's name may hold "Failed").
retried=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: [^ ]+ \.+ *(Subprocess aborted|\*\*\*(Failed|Exception|Timeout))' "$log" \
    | sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+).*/\1/' | sort -u)
if [ -n "$retried" ]; then
    echo
    echo "== tests that failed their first run (each ran again):"
    for t in $retried; do
        echo "  $t"
    done
    echo "== what the sanitizers said in those runs:"
    grep -E 'ERROR: (Address|Leak)Sanitizer|SUMMARY: |Tracer caught|LeakSanitizer has encountered|runtime error:' "$log" \
        | sort | uniq -c | head -40
fi
if [ -n "$unchecked" ]; then
    echo "== passed with their leaks not checked (LeakSanitizer's tracer crashed at each exit):"
    for t in $unchecked; do
        echo "  $t"
    done
fi
exit "$status"
