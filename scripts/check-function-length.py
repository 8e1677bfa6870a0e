#!/usr/bin/env python3
"""Fails when a function body under src/ is longer than 120 lines.

A body is counted from the line of its opening brace to that of its closing
brace: functions, methods (in or out of their class) and lambdas at
namespace or class scope; a lambda inside a function counts toward that
function. Comments, literals and preprocessor lines are left out before the
braces are matched, and class bodies are no functions.

Usage: check-function-length.py SOURCE_ROOT ALLOWED_LIST [--limit N]
The allowed functions are listed with their reasons in ALLOWED_LIST
("path:Function: reason", Function as the offenders are printed, for
example src/app/Foo.cpp:Foo::Start); an entry that no longer matches a
function over the limit fails too, so the list only shrinks."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

LIMIT = 120


def long_functions(root, limit):
    """(path, name, line, lines) of every function body over the limit."""
    for path, relative in cpp_source.source_files(root):
        functions, _ = cpp_source.structure(cpp_source.read_tokens(path))
        for f in functions:
            if f.lines() > limit:
                yield relative, f.name, f.open_line, f.lines()


def main(root, allowed_path, limit=LIMIT):
    allowed = cpp_source.AllowList(allowed_path, r"(?P<key>[^:\s]+:\S+): (?P<reason>.+)",
                                   "path:Function: reason")
    failures = list(allowed.errors)
    found = sorted(long_functions(root, limit), key=lambda f: -f[3])
    for relative, name, line, lines in found:
        key = f"{relative}:{name}"
        if key in allowed:
            allowed.use(key)
            continue
        failures.append(f"{relative}:{line}: {name} is {lines} lines long (at most {limit})")
    name = os.path.basename(allowed_path)
    failures += [f"{name}:{n}: \"{key}\" is no longer over {limit} lines; remove the entry"
                 for n, key in allowed.unused()]
    for line in failures:
        print(line)
    if found:
        print(f"functions over {limit} lines ({len(found)}):")
        for relative, name, line, lines in found:
            print(f"  {lines:5d}  {relative}:{line} {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("root")
    parser.add_argument("allowed")
    parser.add_argument("--limit", type=int, default=LIMIT)
    args = parser.parse_args()
    sys.exit(main(args.root, args.allowed, args.limit))
