#!/usr/bin/env python3
"""Fails on mutable static state under src/ outside the allowed places.

Mutable static state is a variable of static or thread storage that is not
constant once initialised: a non-const variable at namespace scope (named or
unnamed namespace), a non-const static data member, a function-local static
that is not const or constexpr, and any thread_local that is not const.
Process-wide state belongs to Core::Runtime (GetOrCreate<T>()) or to the
object that uses it.

Usage: check-statics.py SOURCE_ROOT ALLOWED_LIST
The allowed ones are listed with their reasons ("path:name: reason", name
as printed); an entry that no longer matches fails too, so the list only
shrinks."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

WHERE = {"namespace": "at namespace scope", "anonymous": "in an unnamed namespace",
         "class": "a static data member", "function": "a function-local static"}


def mutable_statics(root):
    """(path, line, name, description) of every mutable static."""
    for path, relative in cpp_source.source_files(root):
        for v in cpp_source.static_variables(cpp_source.read_tokens(path)):
            if v.is_const():
                continue
            what = "thread_local" if v.is_thread_local() else WHERE[v.where]
            yield relative, v.line, v.name, what


def main(root, allowed_path):
    allowed = cpp_source.AllowList(allowed_path, r"(?P<key>[^:\s]+:[^:\s]+): (?P<reason>.+)",
                                   "path:name: reason")
    failures = list(allowed.errors)
    count = 0
    for relative, line, name, what in mutable_statics(root):
        count += 1
        key = f"{relative}:{name}"
        if key in allowed:
            allowed.use(key)
            continue
        failures.append(f"{relative}:{line}: {name} is mutable static state ({what}); "
                        "keep it in Core::Runtime or its owner")
    list_name = os.path.basename(allowed_path)
    failures += [f"{list_name}:{n}: \"{key}\" is no longer mutable static state; remove the entry"
                 for n, key in allowed.unused()]
    for line in failures:
        print(line)
    if not failures:
        print(f"statics: {count} mutable static(s) under src/, each allowed")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: check-statics.py SOURCE_ROOT ALLOWED_LIST")
    sys.exit(main(sys.argv[1], sys.argv[2]))
