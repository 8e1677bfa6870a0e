#!/bin/sh
# One data folder OUT past the intro tutorial holding one sample of each of
# the six events, as if they had been downloaded, and the sample tournament:
# `BUILD/src/app/main/tallyrun --data-dir OUT` shows their banners and the
# daily challenge's on the main menu (`make sample-events` does both).
# usage: scripts/sample-events.sh OUT [BUILD]   (BUILD: build/release, as
# make build leaves it)
# Exit codes: 0 done, 1 a tool failed or is not built, 2 usage or an OUT
# that exists.
set -eu
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: scripts/sample-events.sh OUT [BUILD]" >&2; exit 2; }
out=$1
build=${2:-build/release}
cd "$(dirname "$0")/.."
bin=$build/src
game=$bin/app/main/tallyrun
events=$bin/tools/events/tallyrun-events
for tool in "$game" "$events" "$bin/tournaments/tools/tallyrun-tournaments" \
    "$bin/tools/events/snakes_and_ladders/tallyrun-snl" "$bin/tools/events/water_sort/tallyrun-watersort"; do
    [ -x "$tool" ] || { echo "sample-events: $tool is not built (make build)" >&2; exit 1; }
done
[ ! -e "$out" ] || { echo "sample-events: $out exists; give an OUT without it" >&2; exit 2; }
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The first start drops a cached config it did not fetch, so the events go
# in after it.
"$game" --headless --data-dir "$out" --script tests/data/skip_tutorial.script > "$out/first-start.log" 2>&1 ||
    { echo "sample-events: the first start failed (see $out/first-start.log)" >&2; exit 1; }
# The water sort's and the board race's seeds each write a config with
# their one event of id 1: the board race's goes through a folder of its
# own and takes id 2.
"$bin/tools/events/water_sort/tallyrun-watersort" seed "$out" --from tests/data/watersort
"$bin/tools/events/snakes_and_ladders/tallyrun-snl" seed "$scratch/snl" --from tests/data/snl > /dev/null
"$events" merge "$scratch/snl" --data-dir "$out" --id 2
for fixture in holiday/scorepoints book/one_chapter croco/race3 postcard/two_cards; do
    "$events" install "tests/data/events/$fixture" --data-dir "$out" --start now
done
"$bin/tournaments/tools/tallyrun-tournaments" seed "$out"
echo "sample-events: open it with $game --data-dir $out"
