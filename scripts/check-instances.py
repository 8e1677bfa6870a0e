#!/usr/bin/env python3
"""Fails on a new caller of a static `::Instance()` accessor under src/ and
on any `static std::function` variable there.

Dependencies reach a class through its constructor or a services struct;
`::Instance()` stays at the edges (a static accessor a design names, the
crash path, the engine's own host). Each file with such lines is listed with
their count and a reason in the allowed list ("path xN: reason"); a file
with more lines than listed, or not listed, fails, and so does one with
fewer (lower its count), so the list only shrinks. Lines are counted with
comments left out.

Usage: check-instances.py SOURCE_ROOT ALLOWED_LIST [--write]
--write rewrites the list from the sources: existing reasons are kept, a
new file gets "TODO reason", a file without callers is dropped."""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

INSTANCE = re.compile(r"::\s*Instance\s*\(\s*\)")
ENTRY = r"(?P<key>[^:\s]+) x(?P<count>[1-9]\d*): (?P<reason>.+)"
HEADER = """\
# Files under src/ that call a static ::Instance() accessor, with the number
# of lines that do and why, one a line:
#   path xN: reason
# scripts/check-instances.py fails on a file not listed or with more lines,
# and on a listed count that is higher than what is left, so the list only
# shrinks; `check-instances.py . scripts/instance-allowed.txt --write`
# rewrites it after callers are removed. Pass the service instead of adding
# a line here.
"""


def instance_lines(root):
    """{path: number of code lines with ::Instance()} and the places of
    static std::function variables."""
    counts, functions = {}, []
    for path, relative in cpp_source.source_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = cpp_source.strip(f.read()).splitlines()
        count = sum(1 for line in lines if INSTANCE.search(line))
        if count:
            counts[relative] = count
        for v in cpp_source.static_variables(cpp_source.read_tokens(path)):
            words = v.words
            if "static" in words and any(words[i:i + 3] == ["std", "::", "function"]
                                         for i in range(len(words))):
                functions.append((relative, v.line, v.name))
    return counts, functions


def write(allowed, counts, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER)
        for relative in sorted(counts):
            old = allowed.entries.get(relative)
            reason = old[1].group("reason") if old else "TODO reason"
            f.write(f"{relative} x{counts[relative]}: {reason}\n")


def main(root, allowed_path, rewrite=False):
    allowed = cpp_source.AllowList(allowed_path if os.path.exists(allowed_path) or not rewrite else None,
                                   ENTRY, "path xN: reason")
    counts, functions = instance_lines(root)
    if rewrite:
        write(allowed, counts, allowed_path)
        print(f"{allowed_path}: {len(counts)} file(s), {sum(counts.values())} line(s)")
        return 0
    failures = list(allowed.errors)
    name = os.path.basename(allowed_path)
    for relative, count in sorted(counts.items()):
        entry = allowed.entries.get(relative)
        allowed.use(relative)
        listed = int(entry[1].group("count")) if entry else 0
        if count > listed:
            failures.append(f"{relative}: {count} line(s) call ::Instance(), {listed} allowed; "
                            "pass the service through the constructor or a services struct")
        elif count < listed:
            failures.append(f"{name}:{entry[0]}: {relative} has {count} line(s) calling ::Instance(), "
                            f"not {listed}; lower the count")
    failures += [f"{name}:{n}: {key} no longer calls ::Instance(); remove the entry"
                 for n, key in allowed.unused()]
    failures += [f"{relative}:{line}: {var} is a static std::function; "
                 "hand the function to its owner instead" for relative, line, var in functions]
    for line in failures:
        print(line)
    if not failures:
        print(f"instances: {sum(counts.values())} line(s) in {len(counts)} file(s) call ::Instance(), "
              "each allowed")
    return 1 if failures else 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("root")
    parser.add_argument("allowed")
    parser.add_argument("--write", action="store_true", help="rewrite the list from the sources")
    args = parser.parse_args()
    sys.exit(main(args.root, args.allowed, args.write))
