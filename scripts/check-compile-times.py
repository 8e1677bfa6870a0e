#!/usr/bin/env python3
"""Fails when a translation unit of src/ took longer than the limit to
compile in a finished build.

Reads BUILD_DIR/compile_cpu.log when the tree was built through
scripts/compile-cpu-launcher.py (make build COMPILE_CPU=ON): each unit's
compile CPU seconds, which do not depend on the machine's load. Otherwise
BUILD_DIR/.ninja_log (format 5 or 6: start ms, end ms, mtime, output, hash),
whose durations are wall times: build with few jobs on an otherwise idle
machine so that they approximate the compile CPU. Either way the last entry
of each output counts, and the build must be without ccache hits, which take
no time.

Usage: check-compile-times.py BUILD_DIR [--limit SECONDS] [--allowed FILE] [--source-root DIR]
The allowed units are listed with their reasons ("path: reason", the
source's path as in src/app/Foo.cpp); an entry under the limit fails too,
so the list only shrinks. Prints the ten slowest units of src/.

With --recheck, a unit over the limit in the build is compiled again on its
own (from BUILD_DIR/compile_commands.json, no launcher, the object thrown
away) and its smaller figure counts: a parallel build's compiles share the
cores' caches and hyperthreads, which can nearly double a unit's CPU
seconds, and that is the machine's load, not the unit's cost."""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

LIMIT = 15.0
# src/app/CMakeFiles/tallyrun_app.dir/context/Foo.cpp.o is src/app/context/Foo.cpp
OBJECT = re.compile(r"(?:^|/)(?P<folder>src(?:/[^/]+)*?)/CMakeFiles/[^/]+\.dir/(?P<file>.+)\.o$")


def read_log(path):
    """{output: seconds} from a .ninja_log, the last entry of each output."""
    durations = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        first = f.readline().strip()
        if not re.fullmatch(r"# ninja log v[56]", first):
            raise ValueError(f"{path}: expected a ninja log of version 5 or 6, found {first!r}")
        for number, line in enumerate(f, 2):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 5:
                raise ValueError(f"{path}:{number}: expected start, end, mtime, output and hash")
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            durations[output] = (end - start) / 1000.0
    return durations


def read_cpu_log(path):
    """{output: seconds} from compile-cpu-launcher.py's log, the last entry of each output."""
    durations = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            fields = line.rstrip("\n").split("\t")
            try:
                if len(fields) != 2:
                    raise ValueError
                durations[fields[0]] = float(fields[1])
            except ValueError:
                raise ValueError(f"{path}:{number}: expected an output and its CPU seconds") from None
    return durations


def source_units(durations):
    """(source path, seconds) of the object files of src/."""
    for output, seconds in durations.items():
        m = OBJECT.search(output.replace(os.sep, "/"))
        if m:
            yield f"{m.group('folder')}/{m.group('file')}", seconds


# Dependency-file options, and those of them that take a value.
DEPENDENCY_FLAGS = {"-MD", "-MMD", "-MP"}
DEPENDENCY_VALUES = {"-MT", "-MF", "-MQ"}


def compile_command(entry, output):
    """The compile of a compile_commands.json entry, writing `output`, with no
    launcher and no dependency file."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    # A launcher (ccache, the CPU recorder) runs the compiler that follows it.
    while args and (os.path.basename(args[0]).startswith(("ccache", "python")) or args[0].endswith(".py")):
        args = args[1:]
    command = []
    skip = False
    for i, arg in enumerate(args):
        if skip:
            skip = False
        elif arg in DEPENDENCY_VALUES or arg == "-o":
            skip = True
            if arg == "-o":
                command += ["-o", output]
        elif arg not in DEPENDENCY_FLAGS:
            command.append(arg)
    return command


def cpu_seconds(command, directory):
    """CPU seconds (user and system) of running `command`, or None when it fails."""
    process = subprocess.Popen(command, cwd=directory, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        return None
    return usage.ru_utime + usage.ru_stime


def alone_measure(build_dir, runs=2):
    """A function giving a unit's smallest CPU seconds over `runs` compiles
    on its own, or None when the tree has no command for it."""
    path = os.path.join(build_dir, "compile_commands.json")
    try:
        with open(path, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError):
        entries = []

    def measure(source):
        suffix = "/" + source
        entry = next((e for e in entries if e.get("file", "").replace(os.sep, "/").endswith(suffix)), None)
        if entry is None:
            return None
        with tempfile.TemporaryDirectory() as scratch:
            command = compile_command(entry, os.path.join(scratch, "unit.o"))
            figures = [cpu_seconds(command, entry.get("directory", build_dir)) for _ in range(runs)]
        figures = [f for f in figures if f is not None]
        return min(figures) if figures else None

    return measure


def main(build_dir, limit=LIMIT, allowed_path=None, source_root=None, measure_alone=None):
    cpu_log = os.path.join(build_dir, "compile_cpu.log")
    log = os.path.join(build_dir, ".ninja_log")
    measure = "CPU" if os.path.exists(cpu_log) else "wall"
    if measure == "wall" and not os.path.exists(log):
        print(f"{log}: not found; build the tree first")
        return 2
    try:
        durations = read_cpu_log(cpu_log) if measure == "CPU" else read_log(log)
        units = sorted(source_units(durations), key=lambda u: -u[1])
        # A unit whose source is gone (moved or split since) still has its
        # old line in the log of a tree that was built before.
        if source_root is not None:
            units = [u for u in units if os.path.isfile(os.path.join(source_root, u[0]))]
    except ValueError as e:
        print(e)
        return 2
    allowed = cpp_source.AllowList(allowed_path, r"(?P<key>[^:\s]+): (?P<reason>.+)", "path: reason")
    failures = list(allowed.errors)
    rechecked = []
    for source, seconds in units:
        if seconds <= limit:
            continue
        alone = measure_alone(source) if measure_alone else None
        if alone is not None:
            rechecked.append(f"{source}: {seconds:.1f} s in the build, {alone:.1f} s compiled alone")
            if alone <= limit:
                continue
            seconds = alone
        if source in allowed:
            allowed.use(source)
            continue
        failures.append(f"{source}: {seconds:.1f} s to compile (at most {limit:g} s)")
    if allowed_path:
        name = os.path.basename(allowed_path)
        failures += [f"{name}:{n}: {key} compiles within {limit:g} s or was not built; remove the entry"
                     for n, key in allowed.unused()]
    print(f"slowest of {len(units)} unit(s) of src/ ({measure} seconds):")
    for source, seconds in units[:10]:
        print(f"  {seconds:6.1f}  {source}")
    for line in rechecked:
        print(line)
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--limit", type=float, default=LIMIT, help="seconds a unit may take (15)")
    parser.add_argument("--allowed", help="the allowed slow units, 'path: reason' a line")
    parser.add_argument("--source-root", default=".",
                        help="the tree's sources; units whose source is gone are left out (.)")
    parser.add_argument("--recheck", action="store_true",
                        help="compile a unit over the limit again on its own; its smaller figure counts")
    args = parser.parse_args()
    measure = alone_measure(args.build_dir) if args.recheck else None
    sys.exit(main(args.build_dir, args.limit, args.allowed, args.source_root, measure))
