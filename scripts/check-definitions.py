#!/usr/bin/env python3
"""Fails when one concept has two definitions under src/:
- a type name (class, struct, union, enum, using alias or typedef at
  namespace scope) is defined twice in one namespace, or
- an interface name (a class or struct named I[A-Z]...) is defined in two
  namespaces.

Forward declarations, template specializations and members of classes do
not count. Each unnamed namespace is a namespace of its own file.

Usage: check-definitions.py SRC_DIR [ALLOW_LIST]
The allow list names the duplicates that are meant, one a line, as
"NAME: reason" (NAME is Namespace::Type for a type defined twice in one
namespace, the bare name for an interface in several namespaces). An entry
without a reason, or one that matches nothing, is an error too.
"""
import os
import re
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpp_source import (SOURCE_SUFFIXES, skip_balanced, skip_template_parameters,  # noqa: E402
                        strip, tokens)

INTERFACE = re.compile(r"I[A-Z]\w*$")


def definitions(path, rel):
    """Yields (namespace, name, line) for every type named at namespace scope."""
    with open(path, encoding="utf-8", errors="replace") as f:
        toks = list(tokens(strip(f.read())))
    stack = []  # one entry per open brace: a namespace name list, or None
    i = 0

    def scope():
        if any(entry is None for entry in stack):
            return None
        return "::".join(part for entry in stack for part in entry)

    while i < len(toks):
        t, line = toks[i]
        if t == "{":
            stack.append(None)
            i += 1
            continue
        if t == "}":
            if stack:
                stack.pop()
            i += 1
            continue
        ns = scope()
        if ns is None:
            i += 1
            continue
        if t == "extern" and i + 2 < len(toks) and toks[i + 1][0] == '""' and toks[i + 2][0] == "{":
            stack.append([])
            i += 3
            continue
        if t == "namespace":
            j = i + 1
            names = []
            while j < len(toks) and toks[j][0] not in ("{", ";", "="):
                if toks[j][0] not in ("::", "inline"):
                    names.append(toks[j][0])
                j += 1
            if j < len(toks) and toks[j][0] == "{":
                stack.append(names or [f"(unnamed in {rel})"])
                i = j + 1
            else:
                i = j  # a namespace alias
            continue
        if t == "template" and i + 1 < len(toks) and toks[i + 1][0] == "<":
            i = skip_template_parameters(toks, i + 1)
            continue
        if t == "using" and i + 2 < len(toks) and re.match(r"[A-Za-z_]", toks[i + 1][0]) \
                and toks[i + 2][0] in ("=", "[["):
            if toks[i + 1][0] != "namespace":
                yield ns, toks[i + 1][0], line
            i += 2
            continue
        if t == "typedef":
            j = i + 1
            name = None
            while j < len(toks) and toks[j][0] not in (";", "{"):
                j += 1
            if j < len(toks) and toks[j][0] == ";":
                body = [x[0] for x in toks[i + 1:j]]
                for k in range(len(body) - 2):
                    if body[k] == "(" and body[k + 1] == "*" and re.match(r"[A-Za-z_]\w*$", body[k + 2]):
                        name = body[k + 2]
                        break
                else:
                    words = [w for w in body if re.match(r"[A-Za-z_]\w*$", w)]
                    name = words[-1] if words else None
                if name:
                    yield ns, name, line
                i = j + 1
                continue
            i += 1  # typedef struct {...} Name; leaves the name after the body
            continue
        if t in ("class", "struct", "union", "enum"):
            j = i + 1
            if t == "enum" and j < len(toks) and toks[j][0] in ("class", "struct"):
                j += 1
            # Attributes and alignment before the name.
            while j < len(toks) and toks[j][0] in ("[[", "alignas", "__attribute__", "__declspec"):
                if toks[j][0] == "[[":
                    j = skip_balanced(toks, j, "[[", "]]")
                else:
                    j = skip_balanced(toks, j + 1, "(", ")") if j + 1 < len(toks) and toks[j + 1][0] == "(" else j + 1
            if j >= len(toks) or not re.match(r"[A-Za-z_]\w*$", toks[j][0]):
                i = j  # unnamed class or enum
                continue
            name, name_line = toks[j]
            j += 1
            if j < len(toks) and toks[j][0] in ("::", "<"):
                i = j  # an out-of-line nested class or a specialization
                continue
            # What follows the name decides: a body is a definition; a ';',
            # a declarator or a parameter list is only a use of the name.
            while j < len(toks) and toks[j][0] in ("final", "sealed"):
                j += 1
            if j < len(toks) and toks[j][0] == ":":
                while j < len(toks) and toks[j][0] not in ("{", ";"):
                    if toks[j][0] == "<":
                        j = skip_balanced(toks, j, "<", ">")
                        continue
                    if toks[j][0] == "(":
                        j = skip_balanced(toks, j, "(", ")")
                        continue
                    j += 1
            if j < len(toks) and toks[j][0] == "{":
                yield ns, name, name_line
                i = j  # the brace opens the body
                continue
            i = j
            continue
        i += 1


def read_allow_list(path):
    """Entries are "NAME: reason"; NAME may hold "::" but no blank."""
    entries, errors = {}, []
    if not path:
        return entries, errors
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            m = re.match(r"(\S+?)(?<!:):(?!:)\s*(.*)$", text)
            name, reason = (m.group(1), m.group(2).strip()) if m else (text, "")
            if not reason:
                errors.append(f"{os.path.basename(path)}:{number}: entry \"{name}\" gives no reason")
            entries[name] = number
    return entries, errors


def main(src, allow_path=None):
    src = os.path.realpath(src)
    found = defaultdict(list)  # (namespace, name) -> [(file, line)]
    files = 0
    for root, dirs, names in os.walk(src):
        dirs.sort()
        for fn in sorted(names):
            if not fn.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, fn)
            rel = os.path.relpath(path, src)
            files += 1
            for ns, name, line in definitions(path, rel):
                found[(ns, name)].append((rel, line))

    allowed, errors = read_allow_list(allow_path)
    used = set()

    def where(places):
        return ", ".join(f"{f}:{l}" for f, l in places)

    for (ns, name), places in sorted(found.items()):
        if len(places) < 2:
            continue
        key = f"{ns}::{name}" if ns else name
        if key in allowed:
            used.add(key)
            continue
        errors.append(f"{places[0][0]}:{places[0][1]}: {key} is defined {len(places)} times: {where(places)}")

    by_name = defaultdict(dict)  # interface name -> namespace -> places
    for (ns, name), places in found.items():
        if INTERFACE.match(name):
            by_name[name][ns] = places
    for name, spaces in sorted(by_name.items()):
        if len(spaces) < 2:
            continue
        if name in allowed:
            used.add(name)
            continue
        listing = "; ".join(f"{ns or '(global)'} at {where(p)}" for ns, p in sorted(spaces.items()))
        first = min(p[0] for p in spaces.values())
        errors.append(f"{first[0]}:{first[1]}: interface {name} is defined in {len(spaces)} namespaces: {listing}")

    for key, number in sorted(allowed.items(), key=lambda x: x[1]):
        if key not in used:
            errors.append(f"{os.path.basename(allow_path)}:{number}: entry \"{key}\" matches no duplicate; remove it")

    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} problem(s) with duplicated definitions")
        return 1
    print(f"definitions: {len(found)} type names in {files} files, each defined once "
          f"({len(used)} allowed duplicate(s))")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().split("\n\n")[2], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
