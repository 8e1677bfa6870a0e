#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a library that its own
library (or program) does not link, directly or through the libraries it
links. Header-only libraries count like any other.

Usage: check-layering.py BUILD/layering.txt SRC_DIR
The layering file is written by CMake (tallyrun_enable_layering_check): one
line per target, "library NAME DIR DEPS..." or "program NAME FILE,... DEPS...".
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def main(layering_path, src):
    src = os.path.realpath(src)
    libraries = {}  # name -> (dir, deps)
    programs = []  # (name, files, deps)
    with open(layering_path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 3:
                continue
            kind, name, where, deps = parts[0], parts[1], parts[2], parts[3:]
            if kind == "library":
                libraries[name] = (os.path.realpath(where), deps)
            elif kind == "program":
                programs.append((name, [os.path.realpath(p) for p in where.split(",") if p], deps))

    dirs = sorted(((d, n) for n, (d, _) in libraries.items()), key=lambda x: -len(x[0]))
    program_files = {f for _, files, _ in programs for f in files}

    def owner(path):
        for d, n in dirs:
            if path == d or path.startswith(d + os.sep):
                return n
        return None

    closure_cache = {}

    def closure(deps):
        seen = set()
        stack = [d for d in deps if d in libraries]
        while stack:
            d = stack.pop()
            if d in seen:
                continue
            seen.add(d)
            stack.extend(x for x in libraries[d][1] if x in libraries)
        return seen

    def allowed_of_library(name):
        if name not in closure_cache:
            closure_cache[name] = closure(libraries[name][1]) | {name}
        return closure_cache[name]

    errors = []

    def check(path, user, allowed):
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            return
        for match in INCLUDE.finditer(text):
            header = os.path.realpath(os.path.join(src, match.group(1)))
            if not os.path.isfile(header):
                continue
            lib = owner(header)
            if lib is not None and lib not in allowed:
                line = text.count("\n", 0, match.start()) + 1
                errors.append(f"{os.path.relpath(path, src)}:{line}: includes \"{match.group(1)}\" of "
                              f"{lib}, which {user} does not link")

    for name, (d, _) in libraries.items():
        if not d.startswith(src + os.sep):
            continue
        for root, _, files in os.walk(d):
            for fn in files:
                path = os.path.join(root, fn)
                if not fn.endswith((".h", ".cpp")) or path in program_files or owner(path) != name:
                    continue
                check(path, name, allowed_of_library(name))
    for name, files, deps in programs:
        allowed = closure(deps)
        for path in files:
            if path.startswith(src + os.sep):
                check(path, name, allowed)

    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} include(s) of libraries not linked")
        return 1
    print(f"layering: {len(libraries)} libraries and {len(programs)} programs include only what they link")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
