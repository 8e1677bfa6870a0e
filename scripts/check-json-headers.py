#!/usr/bin/env python3
"""Fails when a header under src/ includes the whole JSON library.

A header includes <nlohmann/json_fwd.hpp>; only src/core/json/JsonForm.h
includes <nlohmann/json.hpp>, and only .cpp files include JsonForm.h. The
library is the costliest header of the tree: one header that pulls it in
makes every unit that includes that header parse it.

Usage: check-json-headers.py ROOT ALLOWED_LIST
ROOT holds src/. The allowed headers are listed with their reasons
("src/path/File.h: reason"); an entry that no longer includes the library
fails too, so the list only shrinks."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

# The one header that may include the library, and the spellings that pull it in.
FORM = "src/core/json/JsonForm.h"
WHOLE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"](?P<name>nlohmann/json\.hpp|core/json/JsonForm\.h)[>"]', re.M)
HEADER_SUFFIXES = (".h", ".hpp", ".inl")


def without_comments(text):
    """The text with its comments blanked, lines kept, so that a commented
    include does not count."""
    return re.sub(r"//[^\n]*|/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


def whole_library_includes(root):
    """(relative path, line, included name) of each header that includes the
    whole library."""
    for path, relative in cpp_source.source_files(root):
        if not relative.endswith(HEADER_SUFFIXES) or relative == FORM:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = without_comments(f.read())
        for m in WHOLE.finditer(text):
            yield relative, text.count("\n", 0, m.start()) + 1, m.group("name")


def main(root, allowed_path):
    allowed = cpp_source.AllowList(allowed_path, r"(?P<key>[^:\s]+): (?P<reason>.+)", "path: reason")
    failures = list(allowed.errors)
    count = 0
    for relative, line, name in whole_library_includes(root):
        if relative in allowed:
            allowed.use(relative)
            count += 1
            continue
        failures.append(f"{relative}:{line}: a header includes {name}; include <nlohmann/json_fwd.hpp> "
                        "and move the JSON work into the .cpp")
    list_name = os.path.basename(allowed_path)
    failures += [f"{list_name}:{n}: \"{key}\" no longer includes the JSON library; remove the entry"
                 for n, key in allowed.unused()]
    for line in failures:
        print(line)
    if not failures:
        print(f"json headers: {count} allowed header(s) under src/ include the whole JSON library")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: check-json-headers.py ROOT ALLOWED_LIST")
    sys.exit(main(sys.argv[1], sys.argv[2]))
