#!/usr/bin/env python3
"""The docs test: keeps the README files true and readable.

It fails when
- a Markdown line is over 400 characters (a table cell that long is a page
  no one reads; make it a list or move it to the folder's README);
- a README or a comment says that something is not there yet ("not built
  yet", "to come", "comes later", "empty today", "for now the placeholder")
  without naming, in the same sentence, the issue or the Part it waits for
  ("issue 170"): such a line goes stale the day the work lands;
- the top README.md is over 200 lines (a newcomer reads it in a minute;
  the detail goes to docs/ or a folder's README), or names a file that is
  not there: a path in backticks or a link from src/, scripts/, docs/ or
  tests/, and a file name in backticks (name.cpp, .h, .md, .py, .sh) after
  such a path in the same paragraph or row, read in the path's folder (an
  all-capitals step such as MODULE is a stand-in);
- a fuzz target (tallyrun_add_fuzzer(NAME ...) in a CMakeLists.txt under
  fuzz/) is not named in backticks in docs/contributing.md's fuzz table.

Usage: check-docs.py ROOT ALLOWED_LIST
The Markdown files are those under ROOT but build trees, hidden folders and
tests/data/ (the checks' fixtures); the comments those of the C++ sources
under src/, tests/, bench/ and fuzz/. ALLOWED_LIST names files that may
still break a rule, "path:rule: reason" (rule "long", "stale", "top" or "fuzz"); an entry
that no longer matches fails too, so the list only shrinks."""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

LIMIT = 400
STALE = re.compile(r"""
    \bnot\s+built\s+yet\b
  | \bempty\s+today\b
  | (?<!\bstill\s)\bto\s+come\b(?!\s+back\b)
  | (?<!\bmay\s)(?<!\bit\s)\bcomes?\s+later\b(?!\s+(?:in|than)\b)
  | \bfor\s+now\b[^.]*\bplaceholder | \bplaceholder\b[^.]*\bfor\s+now\b
""", re.X | re.I)
WAITS_FOR = re.compile(r"\b(?:issue|Part)\s+#?\d+", re.I)
CODE_FOLDERS = ("src", "tests", "bench", "fuzz")
TOP_README = "README.md"
TOP_LIMIT = 200
TOP_ROOTS = ("src/", "scripts/", "docs/", "tests/")
TOP_NAME = re.compile(r"`([^`\s]+)`|\]\(([^)\s#]+)")
TOP_FILE = re.compile(r"[\w.-]+\.(?:cpp|h|md|py|sh)")
FUZZ_GUIDE = "docs/contributing.md"
FUZZER = re.compile(r"tallyrun_add_fuzzer\(\s*(\w+)")


def markdown_files(root):
    """Path relative to root of every Markdown file the rules hold for, sorted."""
    for folder, dirs, names in os.walk(root):
        relative = os.path.relpath(folder, root).replace(os.sep, "/")
        # Build trees sit at the top (/build*/ in .gitignore).
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and
                         not (relative == "tests" and d == "data") and not (relative == "." and d.startswith("build")))
        for name in sorted(names):
            if name.endswith(".md"):
                yield os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/")


def code_files(root):
    for top in CODE_FOLDERS:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            relative = os.path.relpath(folder, root).replace(os.sep, "/")
            dirs[:] = sorted(d for d in dirs if not (relative == "tests" and d == "data"))
            for name in sorted(names):
                if name.endswith(cpp_source.SOURCE_SUFFIXES):
                    yield f"{relative}/{name}"


def markdown_blocks(text):
    """(first line number, lines) of each paragraph, list item run or table
    row: the text a sentence may run over."""
    block, first = [], 0
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("|"):
            if block:
                yield first, block
            block = []
            if line.strip():
                yield number, [line]
            continue
        if not block:
            first = number
        block.append(line)
    if block:
        yield first, block


def comment_blocks(text):
    """(first line number, lines) of each comment, runs of // lines joined."""
    runs = []
    for m in cpp_source.STRIPPED.finditer(text):
        if m.lastgroup != "comment":
            continue
        line = text.count("\n", 0, m.start()) + 1
        lines = [re.sub(r"^\s*(?://+|/\*+|\*+/?)", "", part).removesuffix("*/") for part in m.group(0).split("\n")]
        gap = text[runs[-1][2]:m.start()] if runs else None
        if m.group(0).startswith("//") and runs and runs[-1][3] and re.fullmatch(r"[ \t]*\n[ \t]*", gap):
            runs[-1][1].extend(lines)
            runs[-1][2] = m.end()
        else:
            runs.append([line, lines, m.end(), m.group(0).startswith("//")])
    for first, lines, _, _ in runs:
        yield first, lines


def stale_lines(first, lines):
    """(line number, phrase) of each claim that something is missing, its
    sentence not naming what it waits for."""
    text, starts = "", []
    for line in lines:
        starts.append(len(text))
        text += line.strip() + " "
    for m in STALE.finditer(text):
        begin = max(text.rfind(". ", 0, m.start()), text.rfind("; ", 0, m.start()))
        end = min((i for i in (text.find(". ", m.end()), text.find("; ", m.end())) if i >= 0), default=len(text))
        if WAITS_FOR.search(text[begin + 1:end]):
            continue
        index = max(i for i, s in enumerate(starts) if s <= m.start())
        yield first + index, " ".join(m.group(0).split())


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def fuzz_table_errors(root):
    """The fuzz targets that docs/contributing.md does not name."""
    guide = os.path.join(root, FUZZ_GUIDE)
    if not os.path.isfile(guide):
        return []
    named = set(re.findall(r"`(\w+)`", read(guide)))
    errors = []
    for folder, dirs, names in sorted(os.walk(os.path.join(root, "fuzz"))):
        dirs.sort()
        if "CMakeLists.txt" in names:
            path = os.path.join(folder, "CMakeLists.txt")
            for target in FUZZER.findall(read(path)):
                if target not in named:
                    errors.append(f"{os.path.relpath(path, root)}: the fuzz target {target} is not in "
                                  f"{FUZZ_GUIDE}'s fuzz table")
    return errors


def top_readme_errors(root):
    """What the top README.md gets wrong: its length, the files it names."""
    path = os.path.join(root, TOP_README)
    if not os.path.isfile(path):
        return []
    text = read(path)
    errors = []
    count = len(text.splitlines())
    if count > TOP_LIMIT:
        errors.append(f"{TOP_README}: {count} lines (at most {TOP_LIMIT}); move the detail to docs/ or a "
                      f"folder's README")
    for first, lines in markdown_blocks(text):
        folder = None
        for number, line in enumerate(lines, first):
            for m in TOP_NAME.finditer(line):
                name = m.group(1) or m.group(2)
                if name.startswith(TOP_ROOTS):
                    if any(step.isupper() for step in name.split("/")):
                        continue
                    place = name
                    folder = name if name.endswith("/") else os.path.dirname(name) + "/"
                elif m.group(1) and folder and TOP_FILE.fullmatch(name):
                    place = folder + name
                else:
                    continue
                if not os.path.exists(os.path.join(root, place)):
                    errors.append(f"{TOP_README}:{number}: {place} is not there")
    return errors


def problems(root):
    """(path, rule, message) of every broken rule."""
    for path in markdown_files(root):
        text = read(os.path.join(root, path))
        for number, line in enumerate(text.splitlines(), 1):
            if len(line) > LIMIT:
                yield path, "long", f"{path}:{number}: a line of {len(line)} characters (at most {LIMIT})"
        for first, lines in markdown_blocks(text):
            for number, phrase in stale_lines(first, lines):
                yield path, "stale", (f"{path}:{number}: \"{phrase}\" without the issue it waits for; "
                                      f"say what is there, or name the issue")
    for path in code_files(root):
        for first, lines in comment_blocks(read(os.path.join(root, path))):
            for number, phrase in stale_lines(first, lines):
                yield path, "stale", (f"{path}:{number}: \"{phrase}\" without the issue it waits for; "
                                      f"say what is there, or name the issue")
    for message in top_readme_errors(root):
        yield TOP_README, "top", message
    for message in fuzz_table_errors(root):
        yield FUZZ_GUIDE, "fuzz", message


def main(root, allowed_path):
    allowed = cpp_source.AllowList(allowed_path, r"(?P<key>[^:\s]+:(?:long|stale|top|fuzz)): (?P<reason>.+)",
                                   "path:long|stale|top|fuzz: reason")
    failures = list(allowed.errors)
    count = 0
    for path, rule, message in problems(root):
        count += 1
        key = f"{path}:{rule}"
        if key in allowed:
            allowed.use(key)
            continue
        failures.append(message)
    name = os.path.basename(allowed_path) if allowed_path else "the list"
    failures += [f"{name}:{n}: \"{key}\" breaks the rule no longer; remove the entry" for n, key in allowed.unused()]
    for line in failures:
        print(line)
    if failures:
        print(f"docs: {len(failures)} problem(s)")
        return 1
    print(f"docs: every README is readable and says only what is there ({count} allowed)")
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("root")
    parser.add_argument("allowed")
    args = parser.parse_args()
    sys.exit(main(args.root, args.allowed))
