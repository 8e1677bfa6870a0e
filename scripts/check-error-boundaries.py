#!/usr/bin/env python3
"""Fails when library code under src/ catches everything or prints to
standard error outside the files allowed to.

`catch (...)` belongs in Base::Capture and the named boundary handlers; a
program's own files (under a tools/, main/ or demo/ folder) may print, library
code logs through core/log. The allowed files are listed with their reasons
in scripts/error-boundaries-allowed.txt ("catch path: reason" or
"stderr path: reason"); an entry that no longer matches fails too, so the
list only shrinks."""
import os
import re
import sys

CATCH_ALL = re.compile(r"catch\s*\(\s*\.\.\.\s*\)")
STDERR = re.compile(r"std::cerr|std::clog|\bstderr\b")
PROGRAM_FOLDERS = {"tools", "main", "demo"}


def code_lines(text):
    """The lines without their // comments (string contents are kept)."""
    for line in text.splitlines():
        yield line.split("//", 1)[0]


def scan(root):
    found = {"catch": set(), "stderr": set()}
    src = os.path.join(root, "src")
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                lines = list(code_lines(f.read()))
            if any(CATCH_ALL.search(line) for line in lines):
                found["catch"].add(relative)
            program = PROGRAM_FOLDERS & set(relative.split("/")[:-1])
            if not program and any(STDERR.search(line) for line in lines):
                found["stderr"].add(relative)
    return found


def read_allowed(path):
    allowed = {"catch": set(), "stderr": set()}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            match = re.fullmatch(r"(catch|stderr) (\S+): (.+)", line)
            if not match:
                raise SystemExit(f"{path}:{number}: expected 'catch|stderr path: reason'")
            allowed[match.group(1)].add(match.group(2))
    return allowed


def main(root, allowed_path):
    found = scan(root)
    allowed = read_allowed(allowed_path)
    failures = []
    for kind, what in (("catch", "catch (...) outside a boundary helper"),
                       ("stderr", "prints to standard error instead of the log")):
        failures += [f"{path}: {what}" for path in sorted(found[kind] - allowed[kind])]
        failures += [f"{path}: allowed for {kind} but no longer needs it; remove the entry"
                     for path in sorted(allowed[kind] - found[kind])]
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: check-error-boundaries.py SOURCE_ROOT ALLOWED_LIST")
    sys.exit(main(sys.argv[1], sys.argv[2]))
