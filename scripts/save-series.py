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
  dc-kills, tournament-kills
              the same while a daily challenge day and a tournament game are
              won (through the developer menu's win): a result shown half a
              second before the kill must be there after the restart.
  damaged     each water-sort file (its progress, its common data) cut,
              flipped, emptied, random or a folder after a played level, then
              two starts: the first tells it once on screen and shows the
              progress its backup held, the second tells nothing. Then the
              same for every saved file of the board race, croco quest, the
              postcard, the holiday, the book, the daily challenge, the
              tournaments and rate-us, each after a play that writes it (the
              other events from a folder of scripts/sample-events.sh): both
              starts exit 0, and the bytes its backup held (a store's copy
              before the newest) answer for it afterwards.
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
import select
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
    """A saved state read as a fault against the states the play passes
    through (the board race's dice and cell, a tournament's pending score),
    or None."""
    if state in passed:
        return None
    if state is None:
        return "nothing saved"
    return f"{state}: not a state the play passes through"


def calendar_day(text, month, day):
    """The value `tallyrun-dc calendar` prints for a day, or None."""
    lines = text.splitlines()
    for at, line in enumerate(lines):
        if line.startswith(month + " "):
            for row in lines[at + 1:]:
                if not row.startswith(" "):
                    break
                cells = row.split()
                for number, value in zip(cells[::2], cells[1::2]):
                    if number == str(day):
                        return float(value)
    return None


def told(lines):
    """The save lines a run printed (failed saves, damaged files)."""
    return [line for line in lines if line.startswith(("[warning] save:", "[error] save:"))]


def shown_state(kind, state):
    if state is None:
        return "nothing"
    if kind == "ws":
        return f"{state[0]} moves, {'won' if state[1] else 'not won'}"
    if kind == "snl":
        return f"{state[0]} dice at cell {state[1]}"
    if kind == "dc":
        return "the day won" if state else "the day not won"
    return f"pending score {state}"


GAME_WINDOW = "WindowsCanvas/GameWindowView(Clone)/"
DEBUG_WIN = f"press {GAME_WINDOW}RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton"
DC_WIN_SCREEN = "WindowsCanvas/DailyChallengeWinScreen(Clone)/Buttons/ContinueButton"
DC_DAY = ("2024-03", 7)


class Kind:
    """What a series of kills plays: `begin` starts the window the kills
    fall in, `end` (or the last sound) closes it, and `shown` is the line
    after which the player has seen the result that must be kept."""

    def __init__(self, name, begin, end, shown):
        self.name, self.begin, self.end, self.shown = name, begin, end, shown


KINDS = {
    "ws": Kind("a water-sort level's pours and win", "sound WaterSortSelectFlask_1", "sound WaterSortWateringCan_1",
               "sound WaterSortWateringCan_1"),
    "snl": Kind("the board race's five rolls", "sound events_snl_dice_1", None, None),
    "dc": Kind("a daily challenge day won", "scene Game", "scene Menu", "sound CupScreenAnimation"),
    "tn": Kind("a tournament game won", "scene Game", None, "sound Win"),
}
# A result shown this long before the kill must be kept.
SHOWN_FOR = 0.5


class Game:
    def __init__(self, build, seed):
        self.build = os.path.abspath(build)
        src = os.path.join(build, "src")
        self.program = os.path.join(src, "app", "main", "tallyrun")
        self.tools = {
            "ws": os.path.join(src, "tools", "events", "water_sort", "tallyrun-watersort"),
            "snl": os.path.join(src, "tools", "events", "snakes_and_ladders", "tallyrun-snl"),
            "dc": os.path.join(src, "daily_challenge", "tools", "tallyrun-dc"),
            "tn": os.path.join(src, "tournaments", "tools", "tallyrun-tournaments"),
        }
        for tool in [self.program, *self.tools.values()]:
            if not os.access(tool, os.X_OK):
                print(f"save-series: {tool} is not built", file=sys.stderr)
                sys.exit(2)
        self.seed_arg = str(seed)
        ws = read_script("ws_screen.script")
        # Up to the first level's win and the can's fill.
        snl = read_script("snl_screen.script")
        rolls = [i for i, line in enumerate(snl) if line == SNL_ROLL]
        # The five paid rolls, each walk to its end; `snl_cut[k]` stops after k.
        self.snl_cut = [with_trees(snl[:at] + ["step 60"]) for at in rolls[:6]]
        self.plays = {
            "ws": with_trees(ws[:ws.index("tree ws_screen_filling.json")] + ["step 120", "step 120"]),
            "snl": self.snl_cut[5],
            # The developer menu's win, then the win screen's continue.
            "dc": with_trees(["step 400", DEBUG_WIN, f"await {DC_WIN_SCREEN}", "step 90", f"press {DC_WIN_SCREEN}",
                              "step 300"]),
            "tn": with_trees(["step 60", "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton",
                              "step 120", DEBUG_WIN, "step 240"]),
        }

    def run(self, kind, data, work, script):
        path = os.path.join(work, "run.script")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        more = ["--dc-day", f"{DC_DAY[0]}-{DC_DAY[1]:02}"] if kind == "dc" else []
        return subprocess.Popen([self.program, "--headless", "--frames", "1", "--data-dir", data, "--script", path,
                                 "--seed", self.seed_arg, *more],
                                cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def finish(self, data, work, script, kind=None):
        run = self.run(kind, data, work, script)
        lines = run.stdout.read().decode(errors="replace").splitlines()
        return lines, run.wait()

    def seed(self, kind, folder, work):
        """A data folder holding the event or tournament, past the game's
        first tutorial (water sort's own script passes it)."""
        if kind in ("ws", "snl"):
            source = os.path.join(DATA, "watersort" if kind == "ws" else "snl")
            subprocess.run([self.tools[kind], "seed", folder, "--from", source], check=True,
                           stdout=subprocess.DEVNULL)
        if kind == "ws":
            return
        lines, code = self.finish(folder, work, with_trees(read_script("skip_tutorial.script")))
        if code != 0:
            raise RuntimeError("the first start failed: " + "\n".join(lines[-5:]))
        if kind in ("dc", "tn"):
            with open(os.path.join(folder, "native", "remote_config.json"), "w", encoding="utf-8") as f:
                f.write('{"runtime_debug_menu": 1}')
        if kind == "tn":
            subprocess.run([self.tools["tn"], "seed", folder], check=True, stdout=subprocess.DEVNULL)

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
        return self.saved(kind, data), told(lines), code

    def saved(self, kind, data):
        """What the tools read of the saved files: the board race's (dice,
        cell), whether the day is won, the tournament's pending score."""
        if kind == "snl":
            dump = subprocess.run([self.tools["snl"], "dump", os.path.join(data, SNL_MODULE, "progresses", "1")],
                                  capture_output=True, text=True)
            if dump.returncode != 0:
                return None
            progress = json.loads(dump.stdout)["Progress"]
            return progress["Dices"], progress["CellPosition"]
        if kind == "dc":
            shown = subprocess.run([self.tools["dc"], "calendar", data, "--today", f"{DC_DAY[0]}-10"],
                                   capture_output=True, text=True)
            value = calendar_day(shown.stdout, *DC_DAY)
            return None if value is None else value >= 1.0
        status = subprocess.run([self.tools["tn"], "status", data], capture_output=True, text=True)
        for line in status.stdout.splitlines():
            if line.strip().startswith("pending score "):
                return int(line.split()[-1])
        return None


def lines_until(run, deadline):
    """The lines the run prints until `deadline` (monotonic seconds) or its
    end, each with when it came."""
    fd = run.stdout.fileno()
    pending, lines = b"", []
    while True:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return lines, False
        chunk = os.read(fd, 65536)
        if not chunk:
            return lines, True
        pending += chunk
        *whole, pending = pending.split(b"\n")
        now = time.monotonic()
        lines += [(now, line.decode(errors="replace")) for line in whole]


def calibrate(game, kind, scratch, seed_folder):
    """The window's length in seconds, from one whole run, and the states
    the play passes through (for the board race each roll's, else the start
    and the end)."""
    work = os.path.join(scratch, f"calibrate-{kind}")
    os.makedirs(work)
    series = KINDS[kind]
    data = os.path.join(work, "data")

    def fresh():
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(seed_folder, data, symlinks=True)

    passed = set()
    if kind == "snl":
        for cut in game.snl_cut:
            fresh()
            game.finish(data, work, cut)
            passed.add(game.saved(kind, data))
    elif kind != "ws":
        fresh()
        passed.add(game.saved(kind, data))
    fresh()
    run = game.run(kind, data, work, game.plays[kind])
    lines, _ = lines_until(run, time.monotonic() + 120)
    run.wait()
    begun = next((at for at, line in lines if line.startswith(series.begin)), None)
    after = [(at, line) for at, line in lines if begun is not None and at >= begun]
    closing = [at for at, line in after if (line.startswith(series.end) if series.end else line.startswith("sound"))]
    if run.returncode != 0 or begun is None or not closing:
        raise RuntimeError(f"the play of {series.name} did not reach its end")
    if kind not in ("ws", "snl"):
        passed.add(game.saved(kind, data))
    # The board race's last walk, the tournament's result card: a while after.
    return closing[0 if series.end else -1] - begun + (0.2 if series.end else 1.0), passed


def kill_at(game, kind, seed_folder, scratch, index, delay, passed):
    """One kill: the play started, killed `delay` seconds after its window's
    first line, then the restart read."""
    series = KINDS[kind]
    work = os.path.join(scratch, f"kill-{kind}{index}")
    data = os.path.join(work, "data")
    shutil.copytree(seed_folder, data, symlinks=True)
    run = game.run(kind, data, work, game.plays[kind])
    lines, ended, begun = [], False, None
    deadline = time.monotonic() + 120
    while not ended and time.monotonic() < deadline:
        more, ended = lines_until(run, min(deadline, time.monotonic() + 0.02))
        lines += more
        begun = next((at for at, line in lines if line.startswith(series.begin)), None)
        if begun is not None:
            deadline = min(deadline, begun + delay)
    killed = not ended
    if killed:
        run.send_signal(signal.SIGKILL)
    run.stdout.close()
    run.wait()
    killed_at = time.monotonic()
    shown = series.shown and any(line.startswith(series.shown) and killed_at - at >= SHOWN_FOR for at, line in lines)
    state, restart_lines, code = game.check(kind, data, work)
    if kind == "ws":
        faults = [level_verdict(state)]
        if shown and state and not state[1]:
            faults.append("the win shown before the kill lost")
    else:
        faults = [race_verdict(state, passed)]
        if shown and state == min(passed, key=lambda value: (value is not None, value)):
            faults.append("the result shown before the kill lost")
    if restart_lines:
        faults.append("told at the restart: " + restart_lines[0])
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
                lambda i: kill_at(game, kind, seed_folder, scratch, i, delays[i], passed), range(count)):
            states[state] = states.get(state, 0) + 1
            if fault:
                faults.append(f"kill {index} at {delay:.3f} s{'' if killed else ' (ran to its end)'}: {fault}")
    print(f"{SERIES_OF[kind]}: {count} kill -9 within {span:.2f} s of {KINDS[kind].name}")
    if passed:
        print("  the play passes through " + ", ".join(shown_state(kind, state) for state in sorted(passed, key=str)))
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
    run = game.run("ws", data, work, game.plays["ws"])
    lines = []
    for raw in run.stdout:
        line = raw.decode(errors="replace").rstrip("\n")
        lines.append(line)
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
        return harmed_run(game, data, os.path.join(scratch, "unwritable-run"), KINDS["ws"].begin, lock, unlock)
    finally:
        unlock()


HARMS = ["cut", "flipped", "emptied", "random", "folder"]


def inflict(path, harm):
    """Damages the file at `path` as a disk or a hand might between runs."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if harm == "folder":
        os.remove(path)
        os.makedirs(os.path.join(path, "inside"))
        return
    if harm == "cut":
        data = data[:len(data) // 2]
    elif harm == "flipped":
        data[len(data) // 2] ^= 0x21
    elif harm == "emptied":
        data = bytearray()
    else:
        data = bytearray(b"\x9c\x03\xf1 not a record")
    with open(path, "wb") as f:
        f.write(data)


def series_damaged(game, scratch):
    """Each water-sort file damaged each way after the level was played,
    then two starts: the first tells it once on screen and shows the
    progress its backup held, the second tells nothing."""
    played = os.path.join(scratch, "damaged-played")
    game.seed("ws", played, scratch)
    os.makedirs(os.path.join(scratch, "damaged"), exist_ok=True)
    lines, code = game.finish(played, os.path.join(scratch, "damaged"), game.plays["ws"])
    if code != 0:
        raise RuntimeError("the water-sort level did not play")
    files = [os.path.join(WS_MODULE, "progresses", "1"), os.path.join(WS_MODULE, "common_data")]
    opened = (f"step 120\ntree start.json\npress {MENU}WaterSortBanner/Default/Play\nstep 80\n"
              "tree after.json\n")
    faults = []
    print("damaged: each water-sort file damaged each way after a played level, then two starts")
    for name in files:
        for harm in HARMS:
            work = os.path.join(scratch, "damaged", f"{os.path.basename(name)}-{harm}")
            data = os.path.join(work, "data")
            shutil.copytree(played, data, symlinks=True)
            inflict(os.path.join(data, name), harm)
            seen = []
            for start in range(2):
                lines, code = game.finish(data, work, opened)
                trees = []
                for tree_name in ("start.json", "after.json"):
                    with open(os.path.join(work, tree_name), encoding="utf-8") as f:
                        trees.append(json.load(f))
                seen.append((level_state(trees[1]), (module_toast(trees), told(lines), code)))
            (first, _), (second, _) = seen
            wrong = told_once_verdict([starts for _, starts in seen])
            if first is None or first == (START_MOVES, False) or level_verdict(first):
                wrong.append(f"the first start shows {shown_state('ws', first)}")
            if second != first:
                wrong.append(f"the second start shows {shown_state('ws', second)}")
            print(f"  {name} {harm}: {shown_state('ws', first)}, then {shown_state('ws', second)}"
                  f"{': ' + '; '.join(wrong) if wrong else ''}")
            faults += wrong
            shutil.rmtree(work, ignore_errors=True)
    print(f"  faults: {len(faults)} of {len(files) * len(HARMS)} cases")
    return not faults


# The modules whose saved files the damaged series harms besides water
# sort's, by their folder under the ops saves ("com.corvane.<name>": the
# holiday's is "event.preparation"), and
# the play that writes them: the board race's rolls, the other events'
# starts (from a folder holding every sample event), a daily challenge day
# and a tournament game won.
MODULES = [
    ("snl", "events.snakes-and-ladders"),
    ("events", "events.crocoquest"),
    ("events", "events.postcard"),
    ("events", "event.preparation"),
    ("events", "events.bookstory"),
    ("dc", "dailychallenge"),
    ("tn", "tournaments"),
    ("tn", "rateus"),
]
OPS = os.path.join("persistent", "save", "ops")
# Two starts after the damage; the toast shows for a few seconds.
MODULE_STARTS = with_trees(["step 120", "step 120"])
MODULE_TOAST = "Event progress was damaged"


def backup_path(path):
    """Where the checked writer keeps a file's backup: "name.backup.ext", or
    "name.backup" for a name without an extension."""
    folder, name = os.path.split(path)
    dot = name.rfind(".")
    if dot <= 0:
        return os.path.join(folder, name + ".backup")
    return os.path.join(folder, name[:dot] + ".backup" + name[dot:])


def saved_files(data, module):
    """The saved files under `module` (relative to `data`), each as (name,
    the copy a damage goes to, the copy that must answer for it or None):
    a checked file and its backup, or a store's newest copy ("_backNN") and
    the one before it. Lists, set-aside and temporary files are not saved
    files."""
    found, stores = [], {}
    for folder, _, names in os.walk(os.path.join(data, module)):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), data)
            # An empty file is a mark that holds no record (a migration done).
            if (name.startswith(".") or name.endswith((".corrupt", ".tmp")) or ".backup" in name or
                    os.path.getsize(os.path.join(data, path)) == 0):
                continue
            if len(name) > 7 and name[-7:-2] == "_back" and name[-2:].isdigit():
                stores.setdefault(path[:-7], []).append(path)
                continue
            kept = backup_path(path)
            found.append((path, path, kept if os.path.isfile(os.path.join(data, kept)) else None))
    for base, copies in stores.items():
        copies.sort(key=lambda copy: os.stat(os.path.join(data, copy)).st_mtime_ns, reverse=True)
        found.append((base, copies[0], copies[1] if len(copies) > 1 else None))
    return sorted(found)


def module_toast(trees):
    """Whether the module's damage notice shows in any of the trees."""
    return any(entry.get("path", "").startswith("SaveFailureToast/") and entry.get("text") == MODULE_TOAST
               for tree in trees for entry in tree)


def told_once_verdict(seen):
    """Two starts after a damage, each (toast shown, save lines, exit code),
    read as faults: the first tells it once on screen and in one line, the
    second tells nothing, both exit 0."""
    (first_toast, first_told, first_code), (second_toast, second_told, second_code) = seen
    wrong = []
    if not first_toast or len(first_told) != 1:
        wrong.append(f"the first start told it {len(first_told)} time(s), toast "
                     f"{'shown' if first_toast else 'not shown'}")
    if second_toast or second_told:
        wrong.append("the second start told it again")
    if first_code != 0 or second_code != 0:
        wrong.append(f"exit {first_code}, {second_code}")
    return wrong


def module_verdict(seen, held, answered, rewritten=False, progress=None, before=None):
    """A damaged module file's two starts read as faults: the starts as
    told_once_verdict reads them, the bytes its backup held before the
    damage (None without a backup) and the bytes that answer for the file
    after the starts (None when nothing does). The bytes of the file before
    the damage lose nothing (a module that rebuilds the record from what
    is on disk). Other bytes than the
    backup's still keep its progress when the module's tool reads the same
    progress from both (`progress`, the pair, where a tool reads it), or
    when the starts rewrite the file without the damage too (`rewritten`:
    the board race's bots move on the clock, a flag is set)."""
    wrong = told_once_verdict(seen)
    if held is None or answered == held or (before is not None and answered == before):
        return wrong
    if answered is None:
        wrong.append("the progress its backup held lost")
    elif progress is not None:
        if progress[0] != progress[1]:
            wrong.append(f"the progress its backup held replaced: {progress[0]}, then {progress[1]}")
    elif not rewritten:
        wrong.append("the progress its backup held replaced")
    return wrong


def progress_of(game, name, content, work):
    """The progress a module's tool reads from a saved file's bytes, where
    one reads it: the board race's (dice, cell); else None."""
    if content is None or "snakes-and-ladders" not in name or "/progresses/" not in name:
        return None
    path = os.path.join(work, "progress-read", "com.corvane.events.snakes-and-ladders", "progresses", "1")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(content)
    dump = subprocess.run([game.tools["snl"], "dump", path], capture_output=True, text=True)
    if dump.returncode != 0:
        return "unreadable"
    progress = json.loads(dump.stdout)["Progress"]
    return progress["Dices"], progress["CellPosition"]


def read_bytes(path):
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def answering(data, name, target):
    """The bytes that now answer for a saved file: the checked file's own,
    or the store's newest copy's."""
    if name == target:
        return read_bytes(os.path.join(data, name))
    folder = os.path.dirname(os.path.join(data, name))
    prefix = os.path.basename(name) + "_back"
    copies = [os.path.join(folder, copy) for copy in os.listdir(folder)
              if copy.startswith(prefix) and len(copy) == len(prefix) + 2 and
              os.path.isfile(os.path.join(folder, copy))]
    return read_bytes(max(copies, key=lambda copy: os.stat(copy).st_mtime_ns)) if copies else None


def module_case(game, kind, played, work, case, harm, rewritten):
    """One module file damaged one way, then two starts; `rewritten` when
    the starts rewrite it without the damage too. The faults found, or None
    when the starts never read the file."""
    name, target, kept = case
    data = os.path.join(work, "data")
    shutil.copytree(played, data, symlinks=True)
    held = read_bytes(os.path.join(data, kept)) if kept else None
    undamaged = read_bytes(os.path.join(data, target))
    inflict(os.path.join(data, target), harm)
    damaged = read_bytes(os.path.join(data, target))
    seen = []
    for _ in range(2):
        lines, code = game.finish(data, work, MODULE_STARTS, kind)
        trees = []
        for tree_name in sorted(n for n in os.listdir(work) if n.startswith("tree") and n.endswith(".json")):
            with open(os.path.join(work, tree_name), encoding="utf-8") as f:
                trees.append(json.load(f))
            os.remove(os.path.join(work, tree_name))
        seen.append((module_toast(trees), told(lines), code))
    # Still where the damage put it and nothing told: the starts never read
    # the file (rate-us reads its record after a game, say).
    unread = not seen[0][1] and not seen[1][1] and (
        os.path.isdir(os.path.join(data, target)) if harm == "folder" else
        read_bytes(os.path.join(data, target)) == damaged)
    if unread and all(code == 0 for _, _, code in seen):
        shutil.rmtree(work, ignore_errors=True)
        return name, harm, kept is not None, None
    answered = answering(data, name, target)
    progress = None
    if held is not None and answered is not None and answered != held:
        held_progress = progress_of(game, name, held, work)
        if held_progress is not None:
            progress = (held_progress, progress_of(game, name, answered, work))
    wrong = module_verdict(seen, held, answered, rewritten, progress, undamaged)
    shutil.rmtree(work, ignore_errors=True)
    return name, harm, kept is not None, wrong


def played_folder(game, kind, scratch):
    """A data folder where `kind`'s play wrote its module files, each at
    least twice where it can (so that a backup holds a save)."""
    folder = os.path.join(scratch, f"modules-{kind}")
    work = os.path.join(scratch, f"modules-{kind}-work")
    if os.path.isfile(os.path.join(work, "played")):
        return folder  # from an earlier run kept with --keep
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(work, exist_ok=True)
    if kind == "events":
        subprocess.run([os.path.join(ROOT, "scripts", "sample-events.sh"), folder, game.build], check=True,
                       stdout=subprocess.DEVNULL)
        plays = [with_trees(["step 120"])] * 2
    else:
        game.seed(kind, folder, work)
        plays = [game.plays[kind]] * (1 if kind == "snl" else 2)
    for play in plays:
        lines, code = game.finish(folder, work, play, kind)
        if code != 0:
            raise RuntimeError(f"the play for the {kind} module files failed: " + "\n".join(lines[-5:]))
    open(os.path.join(work, "played"), "w").close()
    return folder


def series_module_damage(game, scratch, jobs):
    """Every other module file damaged each way, then two starts."""
    cases, faults, rows = [], [], {}
    for kind in dict.fromkeys(kind for kind, _ in MODULES):
        played = played_folder(game, kind, scratch)
        # The same two starts without a damage: which files they rewrite.
        control = os.path.join(scratch, f"modules-{kind}-control")
        shutil.rmtree(control, ignore_errors=True)
        shutil.copytree(played, control, symlinks=True)
        for _ in range(2):
            game.finish(control, os.path.join(scratch, f"modules-{kind}-work"), MODULE_STARTS, kind)
        for module in (os.path.join(OPS, "com.corvane." + name) for k, name in MODULES if k == kind):
            cases += [(kind, played, case, answering(control, case[0], case[1]) !=
                       answering(played, case[0], case[1])) for case in saved_files(played, module)]
    print(f"damaged: {len(cases)} other module files damaged each way after their play, then two starts",
          flush=True)
    work = os.path.join(scratch, "module-damage")
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = [(kind, played, case, harm, rewritten) for kind, played, case, rewritten in cases for harm in HARMS]
        for name, harm, backed, wrong in pool.map(
                lambda at: module_case(game, runs[at][0], runs[at][1], os.path.join(work, str(at)), runs[at][2],
                                       runs[at][3], runs[at][4]), range(len(runs))):
            rows.setdefault((name, backed), []).append((harm, wrong))
            faults += [f"{name} {harm}: {fault}" for fault in wrong or []]
            shown = "not read by the starts" if wrong is None else "; ".join(wrong) if wrong else "held"
            print(f"  {name} {harm}: {shown}", flush=True)
    print("damaged: per file")
    for (name, backed), results in sorted(rows.items()):
        held = sum(wrong == [] for _, wrong in results)
        unread = sum(wrong is None for _, wrong in results)
        print(f"  {name}{'' if backed else ' (no backup)'}: {held} of {len(results)} held"
              + (f", {unread} not read by the starts" if unread else "")
              + "".join(f"; {harm}: {', '.join(wrong)}" for harm, wrong in results if wrong))
    print(f"  faults: {len(faults)} in {len(rows) * len(HARMS)} cases")
    return not faults


SERIES_OF = {"ws": "kills", "snl": "snl-kills", "dc": "dc-kills", "tn": "tournament-kills"}
SERIES = [*SERIES_OF.values(), "damaged", "full-disk", "unwritable"]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("series", nargs="*", help="of " + ", ".join(SERIES) + " (all by default)")
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "dev"))
    parser.add_argument("--kills", type=int, default=150)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--seed", type=int, default=1, help="the kills' moments and the game's random draws")
    parser.add_argument("--keep", help="a folder to work in, kept afterwards (a temporary one by default)")
    args = parser.parse_args(argv)
    unknown = [name for name in args.series if name not in SERIES]
    if unknown:
        parser.error(f"no series {unknown[0]}: choose from " + ", ".join(SERIES))
    if args.kills < 1 or args.jobs < 1:
        parser.error("--kills and --jobs take 1 or more")
    game = Game(args.build, args.seed)
    scratch = args.keep or tempfile.mkdtemp(prefix="save-series-")
    os.makedirs(scratch, exist_ok=True)
    held = True
    try:
        for name in args.series or SERIES:
            kind = next((kind for kind, series in SERIES_OF.items() if series == name), None)
            if kind:
                held &= series_kills(game, kind, scratch, args.kills, args.jobs, random.Random(args.seed))
            elif name == "damaged":
                held &= series_damaged(game, scratch)
                held &= series_module_damage(game, scratch, args.jobs)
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
