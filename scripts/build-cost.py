#!/usr/bin/env python3
"""What a finished build of src/ cost: its units' compile CPU, that CPU per
1,000 lines of code of src/ (neither blank nor only a comment), and how many units parse the costliest headers (the
JSON library, the record traits), with their share of the CPU. CI prints it
after the Release build, so a change that makes the build dearer shows in
its own log.

Usage: build-cost.py BUILD_DIR [--source-root DIR] [--max-json-units N]
BUILD_DIR is a Ninja tree built through scripts/compile-cpu-launcher.py
(make build COMPILE_CPU=ON) and without ccache hits, which take no time.
The units that parse a header come from Ninja's dependency log
(ninja -t deps). With --max-json-units the script fails when more units of
src/ than N parse nlohmann/json.hpp."""
import argparse
import importlib.util
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The headers whose reach is reported, by the end of their path.
WATCHED = (("json.hpp", "/nlohmann/json.hpp"), ("RecordTraits.h", "/storage/serialization/RecordTraits.h"))
LINE_SUFFIXES = (".cpp", ".h")


def _compile_times():
    spec = importlib.util.spec_from_file_location("check_compile_times", os.path.join(HERE, "check-compile-times.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def read_deps(text):
    """{object: [dependency, ...]} from `ninja -t deps` output: an object's
    line at the start of a line, its dependencies indented under it."""
    deps = {}
    current = None
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line[0].isspace():
            current = line.split(":", 1)[0]
            deps[current] = []
        elif current is not None:
            deps[current].append(line.strip().replace(os.sep, "/"))
    return deps


def reaching(deps, suffix):
    """The objects whose dependencies include a file ending in `suffix`."""
    return {obj for obj, files in deps.items() if any(f.endswith(suffix) for f in files)}


def code_lines(text):
    """Lines of C++ text that are neither blank nor only a // comment."""
    return sum(1 for line in text.splitlines() if line.strip() and not line.lstrip().startswith("//"))


def source_lines(root):
    """Lines of code of the .cpp and .h files under root/src."""
    total = 0
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in names:
            if name.endswith(LINE_SUFFIXES):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    total += code_lines(f.read())
    return total


def report(units, deps, lines):
    """The report's lines and the number of units of src/ parsing json.hpp.
    `units` is {output: (source, seconds)} of src/'s units."""
    total = sum(seconds for _, seconds in units.values())
    out = [f"{len(units)} units of src/: {total:.0f} s of compile CPU, "
           f"{1000 * total / max(lines, 1):.1f} s per 1,000 lines of code ({lines} lines)"]
    json_units = 0
    for name, suffix in WATCHED:
        hit = [o for o in reaching(deps, suffix) if o in units]
        seconds = sum(units[o][1] for o in hit)
        if name == "json.hpp":
            json_units = len(hit)
        out.append(f"{len(hit)} units parse {name}: {seconds:.0f} s, "
                   f"{100 * seconds / max(total, 1e-9):.0f} % of the compile CPU")
    return out, json_units


def main(build_dir, source_root, max_json_units=None):
    times = _compile_times()
    log = os.path.join(build_dir, "compile_cpu.log")
    if not os.path.exists(log):
        print(f"{log}: not found; build with make build COMPILE_CPU=ON first")
        return 2
    try:
        durations = times.read_cpu_log(log)
    except ValueError as e:
        print(e)
        return 2
    units = {}
    for output, seconds in durations.items():
        found = list(times.source_units({output: seconds}))
        if found and os.path.isfile(os.path.join(source_root, found[0][0])):
            units[output] = found[0]
    result = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], capture_output=True, text=True)
    if result.returncode != 0:
        print(f"ninja -t deps failed in {build_dir}: {result.stderr.strip()}")
        return 2
    lines, json_units = report(units, read_deps(result.stdout), source_lines(source_root))
    print("build cost:")
    for line in lines:
        print(f"  {line}")
    if max_json_units is not None and json_units > max_json_units:
        print(f"{json_units} units of src/ parse nlohmann/json.hpp (at most {max_json_units}): "
              "a header that includes it, or a .cpp that uses no JSON, spreads it")
        return 1
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--source-root", default=".", help="the tree holding src/ (.)")
    parser.add_argument("--max-json-units", type=int, help="fail above this many units parsing json.hpp")
    args = parser.parse_args()
    sys.exit(main(args.build_dir, args.source_root, args.max_json_units))
