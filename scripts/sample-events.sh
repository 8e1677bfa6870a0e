#!/bin/sh
# One data folder per event under OUT, each holding that event as if it had
# been downloaded and the sample tournament, past the intro tutorial: open
# one with `BUILD/src/app/main/tallyrun --data-dir OUT/holiday` to see its
# banner, the tournament's and the daily challenge's on the main menu.
# usage: scripts/sample-events.sh OUT [BUILD]   (BUILD: build/release, as
# make build leaves it)
# Every event tool writes the folder's cached master config with its one
# event, so the six events take six folders.
set -eu
[ $# -ge 1 ] || { echo "usage: scripts/sample-events.sh OUT [BUILD]" >&2; exit 2; }
cd "$(dirname "$0")/.."
out=$1
bin=${2:-build/release}/src
game=$bin/app/main/tallyrun
for tool in "$game" "$bin/events/tools/tallyrun-events" "$bin/tournaments/tools/tallyrun-tournaments" \
    "$bin/tools/events/snakes_and_ladders/tallyrun-snl" "$bin/tools/events/water_sort/tallyrun-watersort"; do
    [ -x "$tool" ] || { echo "sample-events: $tool is not built (make build)" >&2; exit 1; }
done
for event in holiday book crocoquest postcard snakesandladders watersort; do
    dir=$out/$event
    [ ! -e "$dir" ] || { echo "sample-events: $dir exists; give an OUT without it" >&2; exit 2; }
    mkdir -p "$dir"
    # The first start: it drops a cached config it did not fetch, so the
    # event goes in after it.
    "$game" --headless --data-dir "$dir" --script tests/data/skip_tutorial.script > "$dir/first-start.log" 2>&1
    case $event in
    holiday) "$bin/events/tools/tallyrun-events" install tests/data/events/holiday/scorepoints --data-dir "$dir" --start now ;;
    book) "$bin/events/tools/tallyrun-events" install tests/data/events/book/one_chapter --data-dir "$dir" --start now ;;
    crocoquest) "$bin/events/tools/tallyrun-events" install tests/data/events/croco/race3 --data-dir "$dir" --start now ;;
    postcard) "$bin/events/tools/tallyrun-events" install tests/data/events/postcard/two_cards --data-dir "$dir" --start now ;;
    snakesandladders) "$bin/tools/events/snakes_and_ladders/tallyrun-snl" seed "$dir" ;;
    watersort) "$bin/tools/events/water_sort/tallyrun-watersort" seed "$dir" ;;
    esac
    "$bin/tournaments/tools/tallyrun-tournaments" seed "$dir"
done
echo "sample-events: open one with $game --data-dir $out/EVENT"
