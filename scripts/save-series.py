#!/usr/bin/env python3
"""Plays an event's level in the game many times and harms its saves on the
way, then restarts the game and reads what the player would see. A
maintainer's check, too slow for CI.

Series:
  kills       `kill -9` at a random moment (--kills times) while a water-sort
              level's three pours and its win are saved; each restart opens
              the event's screen and reads its moves and its can's gauge. A
              win is lost when the pours' moves are spent but the level is
              not won.
  snl-kills   the same while the board race's five rolls are saved; each
              restart's saved race must be one the rolls pass through (dice
              left and the player's cell), never a die spent without its
              walk or a walk without its die.
  full-disk   the data folder on a small tmpfs (needs root), full from when
              the menu shows, then the water-sort level played: the run must
              tell it (the toast, a log line) and exit 1; the restart shows a
              state the player had.
  unwritable  the level's progress file made immutable (chattr +i, needs
              root on ext4 or the like) once the level is on: the same.
In every series a restart that tells of a damaged file, or fails, is a fault.

Usage: scripts/save-series.py [--build DIR] [--kills N] [--jobs N]
                              [--seed N] [--keep DIR] [SERIES ...]
  (every series by default; BUILD is build/dev)
Example: taskset -c 6-7 scripts/save-series.py --kills 150 --jobs 2 kills
Exit codes: 0 every series held, 1 a series found a fault or a run failed,
2 usage or a tool that is not built.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "tests", "data")
MENU = "WindowsCanvas/MainMenuView(Clone)/Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/"
WS_SCREEN = "WindowsCanvas/WaterSortEventScreen(Clone)"
WS_MODULE = os.path.join("persistent", "save", "ops", "com.corvane.events.watersort")
SNL_MODULE = os.path.join("persistent", "save", "ops", "com.corvane.events.snakes-and-ladders")
SNL_ROLL = "press WindowsCanvas/SnakesAndLaddersEventScreen(Clone)/SafeArea/RollButton"
START_MOVES = 20
POURS = 3


def read_script(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return [line for line in f.read().splitlines() if line and not line.startswith("#")]


def with_trees(lines):
    """The script with a tree after each wait (a toast shows for a few
    seconds), "tree<N>.json" in the run's folder."""
    out = ""
    for i, line in enumerate(lines):
        if line.startswith(("tree", "screenshot")):
            continue
        out += line + "\n"
        if line.startswith("step"):
            out += f"tree tree{i}.json\n"
    return out


def level_state(tree):
    """What the water-sort screen shows after a restart: (moves, won), where
    won is whether the first level is behind (the second's fifth flask and
    the can's 1/2); None when the screen did not open."""
    shown = {entry.get("path"): entry for entry in tree}
    moves = shown.get(WS_SCREEN + "/Moves/Text")
    if moves is None:
        return None
    gauge = shown.get(WS_SCREEN + "/Garden/Gauge/Levels", {}).get("text", "")
    won = WS_SCREEN + "/Field/Flask4" in shown and gauge == "1/2"
    return int(moves.get("text", "-1")), won


def level_verdict(state):
    """A water-sort restart's state read as a fault, or None when the player
    lost nothing: moves spent with no win for them, moves paid again, or a
    win that spent no moves."""
    if state is None:
        return "the screen did not open"
    moves, won = state
    spent = START_MOVES - moves
    if spent < 0:
        return f"{moves} moves: the first moves paid again"
    if spent >= POURS and not won:
        return f"{moves} moves and no win: the win lost"
    if won and spent < POURS:
        return f"won with {moves} moves: the pours not kept"
    return None


def race_verdict(state, passed):
    """A board race's saved (dice, cell) read as a fault against the states
    the rolls pass through, or None."""
    if state in passed:
        return None
    if state is None:
        return "no saved race"
    return f"{state[0]} dice at cell {state[1]}: not a state the rolls pass through"


def told(lines):
    """The save lines a run printed (failed saves, damaged files)."""
    return [line for line in lines if line.startswith(("[warning] save:", "[error] save:"))]


def shown_state(kind, state):
    if state is None:
        return "nothing"
    if kind == "snl":
        return f"{state[0]} dice at cell {state[1]}"
    return f"{state[0]} moves, {'won' if state[1] else 'not won'}"


class Game:
    def __init__(self, build, seed):
        src = os.path.join(build, "src")
        self.program = os.path.join(src, "app", "main", "tallyrun")
        self.tools = {
            "ws": os.path.join(src, "tools", "events", "water_sort", "tallyrun-watersort"),
            "snl": os.path.join(src, "tools", "events", "snakes_and_ladders", "tallyrun-snl"),
        }
        for tool in [self.program, *self.tools.values()]:
            if not os.access(tool, os.X_OK):
                print(f"save-series: {tool} is not built", file=sys.stderr)
                sys.exit(2)
        self.seed_arg = str(seed)
        ws = read_script("ws_screen.script")
        # Up to the first level's win and the can's fill.
        self.ws_play = with_trees(ws[:ws.index("tree ws_screen_filling.json")] + ["step 120", "step 120"])
        snl = read_script("snl_screen.script")
        rolls = [i for i, line in enumerate(snl) if line == SNL_ROLL]
        # The five paid rolls, each walk to its end; `snl_cut[k]` stops after k.
        self.snl_cut = [with_trees(snl[:at] + ["step 60"]) for at in rolls[:6]]
        self.snl_play = self.snl_cut[5]

    def run(self, data, work, script):
        path = os.path.join(work, "run.script")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        return subprocess.Popen([self.program, "--headless", "--frames", "1", "--data-dir", data, "--script", path,
                                 "--seed", self.seed_arg],
                                cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1)

    def finish(self, data, work, script):
        run = self.run(data, work, script)
        lines = [line.rstrip("\n") for line in run.stdout]
        return lines, run.wait()

    def seed(self, kind, folder, work):
        """A data folder holding the event, past the game's first tutorial
        (water sort's own script passes it)."""
        source = os.path.join(DATA, "watersort" if kind == "ws" else "snl")
        subprocess.run([self.tools[kind], "seed", folder, "--from", source], check=True, stdout=subprocess.DEVNULL)
        if kind == "snl":
            lines, code = self.finish(folder, work, with_trees(read_script("skip_tutorial.script")))
            if code != 0:
                raise RuntimeError("the first start failed: " + "\n".join(lines[-5:]))

    def play_script(self, kind):
        return self.ws_play if kind == "ws" else self.snl_play

    def check(self, kind, data, work):
        """The restart: (state, save lines, exit code)."""
        if kind == "ws":
            lines, code = self.finish(data, work, f"step 120\npress {MENU}WaterSortBanner/Default/Play\nstep 80\n"
                                                  "tree after.json\n")
            tree_path = os.path.join(work, "after.json")
            state = None
            if os.path.exists(tree_path):
                with open(tree_path, encoding="utf-8") as f:
                    state = level_state(json.load(f))
                os.remove(tree_path)
            return state, told(lines), code
        lines, code = self.finish(data, work, "step 60\n")
        return self.race(data), told(lines), code

    def race(self, data):
        """The saved race's (dice, cell), or None."""
        dump = subprocess.run([self.tools["snl"], "dump", os.path.join(data, SNL_MODULE, "progresses", "1")],
                              capture_output=True, text=True)
        if dump.returncode != 0:
            return None
        progress = json.loads(dump.stdout)["Progress"]
        return progress["Dices"], progress["CellPosition"]


# What each kind's kills watch: the line that starts the window and the one
# that ends it.
WINDOWS = {
    "ws": ("sound WaterSortSelectFlask_1", "sound WaterSortWateringCan_1"),
    "snl": ("sound events_snl_dice_1", None),
}


def calibrate(game, kind, scratch, seed_folder):
    """The window's length in seconds, from one whole run, and for the board
    race the states its rolls pass through."""
    work = os.path.join(scratch, f"calibrate-{kind}")
    os.makedirs(work)
    begin, end = WINDOWS[kind]
    passed = set()
    if kind == "snl":
        for cut in game.snl_cut:
            data = os.path.join(work, "data")
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(seed_folder, data, symlinks=True)
            game.finish(data, work, cut)
            passed.add(game.race(data))
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(seed_folder, data, symlinks=True)
    run = game.run(data, work, game.play_script(kind))
    begun = ended = None
    for line in run.stdout:
        now = time.monotonic()
        if line.startswith(begin) and begun is None:
            begun = now
        if (end and line.startswith(end)) or (not end and line.startswith("sound")):
            ended = now
    if run.wait() != 0 or begun is None or ended is None:
        raise RuntimeError(f"the {kind} play did not reach its end")
    return ended - begun + 0.2, passed


def one_kill(game, kind, seed_folder, scratch, index, delay, passed):
    work = os.path.join(scratch, f"kill-{kind}{index}")
    data = os.path.join(work, "data")
    shutil.copytree(seed_folder, data, symlinks=True)
    run = game.run(data, work, game.play_script(kind))
    killed = False
    for line in run.stdout:
        if line.startswith(WINDOWS[kind][0]):
            time.sleep(delay)
            run.send_signal(signal.SIGKILL)
            killed = True
            break
    run.stdout.close()
    run.wait()
    state, lines, code = game.check(kind, data, work)
    faults = [level_verdict(state) if kind == "ws" else race_verdict(state, passed)]
    if lines:
        faults.append("told at the restart: " + lines[0])
    if code != 0:
        faults.append(f"the restart exited {code}")
    shutil.rmtree(work, ignore_errors=True)
    return index, delay, killed, state, "; ".join(fault for fault in faults if fault)


def series_kills(game, kind, scratch, count, jobs, rng):
    seed_folder = os.path.join(scratch, f"seed-{kind}")
    os.makedirs(scratch, exist_ok=True)
    game.seed(kind, seed_folder, scratch)
    span, passed = calibrate(game, kind, scratch, seed_folder)
    delays = [rng.uniform(0.0, span) for _ in range(count)]
    states = {}
    faults = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for index, delay, killed, state, fault in pool.map(
                lambda i: one_kill(game, kind, seed_folder, scratch, i, delays[i], passed), range(count)):
            states[state] = states.get(state, 0) + 1
            if fault:
                faults.append(f"kill {index} at {delay:.3f} s{'' if killed else ' (ran to its end)'}: {fault}")
    what = "a water-sort level's pours and win" if kind == "ws" else "the board race's five rolls"
    print(f"{'kills' if kind == 'ws' else 'snl-kills'}: {count} kill -9 within {span:.2f} s of {what}")
    if passed:
        print("  the rolls pass through " + ", ".join(shown_state(kind, state) for state in sorted(passed, key=str)))
    for state, seen in sorted(states.items(), key=lambda item: str(item[0])):
        print(f"  restart shows {shown_state(kind, state)}: {seen}")
    print(f"  faults: {len(faults)} of {count}")
    for fault in faults:
        print("  " + fault)
    return not faults


def harmed_run(game, data, work, trigger, harm, undo):
    """Plays the water-sort level, harming the saves at the first `trigger`
    line; then the restart."""
    os.makedirs(work, exist_ok=True)
    run = game.run(data, work, game.ws_play)
    lines = []
    for line in run.stdout:
        lines.append(line.rstrip("\n"))
        if line.startswith(trigger) and sum(x.startswith(trigger) for x in lines) == 1:
            harm()
    code = run.wait()
    toast = False
    for name in sorted(os.listdir(work)):
        if name.startswith("tree") and name.endswith(".json"):
            with open(os.path.join(work, name), encoding="utf-8") as f:
                toast = toast or any(entry.get("path", "").startswith("SaveFailureToast/") and
                                     entry.get("text") == "Progress not saved" for entry in json.load(f))
    failed = [line for line in told(lines) if "cannot write" in line]
    undo()
    state, restart_lines, restart_code = game.check("ws", data, work)
    faults = []
    if code != 1:
        faults.append(f"the run exited {code}, not 1")
    if not failed:
        faults.append("no log line told the failed save")
    if not toast:
        faults.append("no toast showed")
    if level_verdict(state):
        faults.append("the restart: " + level_verdict(state))
    if restart_lines:
        faults.append("the restart told: " + restart_lines[0])
    if restart_code != 0:
        faults.append(f"the restart exited {restart_code}")
    print(f"  exit {code}; {len(failed)} failed-save line(s){': ' + failed[0] if failed else ''}; "
          f"toast {'shown' if toast else 'not shown'}; the restart shows {shown_state('ws', state)}")
    for fault in faults:
        print("  fault: " + fault)
    return not faults


def series_full_disk(game, scratch):
    mount = os.path.join(scratch, "small-disk")
    os.makedirs(mount)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8m", "tmpfs", mount]).returncode != 0:
        print("full-disk: could not mount a tmpfs (needs root)")
        return False
    try:
        data = os.path.join(mount, "data")
        game.seed("ws", data, scratch)
        filler = os.path.join(mount, "filler")

        def fill():
            # Down to the last byte: a page left free would take a small save.
            with open(filler, "wb", buffering=0) as f:
                for chunk in (1 << 20, 1 << 12, 1):
                    try:
                        while True:
                            f.write(b"\0" * chunk)
                    except OSError:
                        pass

        # Full from when the menu shows, before the event opens: a full disk
        # still takes a save that rewrites a file of the same size in place
        # (the writer reuses the oldest copy's pages), so the event's files
        # must be new ones to meet it.
        print("full-disk: the data folder's disk full from when the menu shows, then the event's level played")
        return harmed_run(game, data, os.path.join(scratch, "full-disk"), "scene Menu", fill,
                          lambda: os.remove(filler))
    finally:
        subprocess.run(["umount", mount])


def series_unwritable(game, scratch):
    data = os.path.join(scratch, "unwritable")
    game.seed("ws", data, scratch)
    progress = os.path.join(data, WS_MODULE, "progresses", "1")

    def lock():
        subprocess.run(["chattr", "+i", progress], check=False)

    def unlock():
        subprocess.run(["chattr", "-i", progress], check=False)

    print(f"unwritable: {os.path.relpath(progress, data)} made immutable once the level is on")
    try:
        return harmed_run(game, data, os.path.join(scratch, "unwritable-run"), WINDOWS["ws"][0], lock, unlock)
    finally:
        unlock()


SERIES = ["kills", "snl-kills", "full-disk", "unwritable"]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("series", nargs="*", choices=SERIES, default=SERIES)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "dev"))
    parser.add_argument("--kills", type=int, default=150)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--seed", type=int, default=1, help="the kills' moments and the game's random draws")
    parser.add_argument("--keep", help="a folder to work in, kept afterwards (a temporary one by default)")
    args = parser.parse_args(argv)
    if args.kills < 1 or args.jobs < 1:
        parser.error("--kills and --jobs take 1 or more")
    game = Game(args.build, args.seed)
    scratch = args.keep or tempfile.mkdtemp(prefix="save-series-")
    os.makedirs(scratch, exist_ok=True)
    held = True
    try:
        for name in args.series or SERIES:
            if name in ("kills", "snl-kills"):
                kind = "ws" if name == "kills" else "snl"
                held &= series_kills(game, kind, scratch, args.kills, args.jobs, random.Random(args.seed))
            elif name == "full-disk":
                held &= series_full_disk(game, scratch)
            else:
                held &= series_unwritable(game, scratch)
    except (RuntimeError, subprocess.CalledProcessError) as error:
        print(f"save-series: {error}", file=sys.stderr)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(scratch, ignore_errors=True)
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
