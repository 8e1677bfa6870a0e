#!/usr/bin/env python3
"""The event modules' shape: every module under src/events/ is laid out the
same way, enters the framework only through its public folders, and is the
one place its event type id is written.

Usage: check-modules.py ROOT ALLOWED_LIST

A module is a folder of src/events/ other than the framework's own
(framework/, shared/, tools/). It fails when
- a module lacks one of the folders every module has (LAYOUT), or has a
  folder under another module's name for the same piece (HOMES: the root is
  in module/, never controller/; common data in module/, never data/ or
  common/; the processor in module/, never processor/), or keeps C++ files at
  its top (they go in module/);
- a file of a module includes a header of the framework's controller/ or
  binding/ (a module sees the framework through api/, contract/, common/,
  public/, ui/ and the other folders it offers modules);
- a module's type id (the EventTypeId its folder declares) is written as a
  number in a C++ file under src/ outside that module's folder and its tool's
  (src/tools/events/MODULE/), the game's table of game types
  (session/api/GameType.h) too;
- a test folder tests/events_NAME (or tests/events_NAME_ui) names no folder
  of src/events/.
The allowed entries ("KEY: reason") name what still breaks a rule: "layout
src/events/M/FOLDER", "homes src/events/M/FOLDER", "top src/events/M/FILE",
"include FILE HEADER", "id FILE NUMBER", "tests tests/FOLDER". An entry that
no longer matches fails too, so the list only shrinks.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

EVENTS = "src/events"
NOT_MODULES = {"framework", "shared", "tools"}
LAYOUT = ("module", "records", "event", "levels", "packages", "analytics", "ui/install", "ui/gallery", "ui/screen")
# Folders that name another home for a piece the layout puts elsewhere.
OTHER_HOMES = {"controller": "module", "data": "module", "common": "module", "processor": "module"}
CLOSED = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"(?P<header>events/framework/(?:controller|binding)/[^"]+)"', re.M)
TYPE_ID = re.compile(r"\bEventTypeId\s*=\s*(?P<id>\d+)\s*;")
# Words of a line that names an event type by its number.
ID_WORDS = re.compile(r"(?i)event|\bsubs|segment|gametype|\btype[ -]?\(?\d|type id|typeid|holiday|book|croco|postcard|"
                      r"water ?sort|snakes")
SOURCE_SUFFIXES = (".h", ".cpp", ".hpp", ".inl")


def modules(root):
    """The module folder names under src/events/, sorted."""
    events = os.path.join(root, EVENTS)
    return sorted(name for name in os.listdir(events)
                  if os.path.isdir(os.path.join(events, name)) and name not in NOT_MODULES)


def module_sources(root, module):
    """(path, relative path) of each C++ file of a module."""
    prefix = f"{EVENTS}/{module}/"
    return [(path, rel) for path, rel in cpp_source.source_files(root) if rel.startswith(prefix)]


def type_ids(root, module):
    """The event type ids a module's folder declares (its EventTypeId constants)."""
    ids = set()
    for path, _ in module_sources(root, module):
        with open(path, encoding="utf-8", errors="replace") as f:
            ids.update(m.group("id") for m in TYPE_ID.finditer(cpp_source.strip(f.read())))
    return ids


def layout_findings(root, module):
    """(key, message) of the module's layout faults."""
    base = os.path.join(root, EVENTS, module)
    where = f"{EVENTS}/{module}"
    for folder in LAYOUT:
        if not os.path.isdir(os.path.join(base, folder)):
            yield f"layout {where}/{folder}", f"{where}: no {folder}/ folder; every module has {', '.join(LAYOUT)}"
    for folder, home in OTHER_HOMES.items():
        if os.path.isdir(os.path.join(base, folder)):
            yield f"homes {where}/{folder}", f"{where}/{folder}/: what it holds goes in {home}/, as in every module"
    for name in sorted(os.listdir(base)):
        if name.endswith(SOURCE_SUFFIXES) and os.path.isfile(os.path.join(base, name)):
            yield f"top {where}/{name}", f"{where}/{name}: a module keeps no C++ file at its top; it goes in module/"


def include_findings(root, module):
    for path, rel in module_sources(root, module):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m in CLOSED.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            yield (f"include {rel} {m.group('header')}",
                   f"{rel}:{line}: a module includes {m.group('header')}; the framework's controller/ and "
                   "binding/ are its own: hand the module what it needs through api/ or contract/")


def id_findings(root, ids_by_module):
    owner = {number: module for module, ids in ids_by_module.items() for number in ids}
    if not owner:
        return
    number = re.compile(r"(?<![\w.])(" + "|".join(sorted(owner)) + r")(?![\w.])")
    for path, rel in cpp_source.source_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        lines = text.splitlines()
        for n, line in enumerate(lines, 1):
            for m in number.finditer(line):
                module = owner[m.group(1)]
                if rel.startswith((f"{EVENTS}/{module}/", f"src/tools/events/{module}/")):
                    continue
                # A number is a type id where its line speaks of events, or
                # where it is a case of a switch over an event's type; elsewhere
                # it is a size or a field number that happens to be the same.
                case = re.match(r"\s*case\s+\d+\s*:", line) and any(
                    re.search(r"(?i)event", above) for above in lines[max(0, n - 7):n - 1])
                if not case and not ID_WORDS.search(line):
                    continue
                yield (f"id {rel} {m.group(1)}",
                       f"{rel}:{n}: {m.group(1)} is the {module} module's type id; read it from the module "
                       "(its identity or constants) instead of writing it here")


def test_findings(root, names):
    tests = os.path.join(root, "tests")
    if not os.path.isdir(tests):
        return
    known = set(names) | NOT_MODULES
    for folder in sorted(os.listdir(tests)):
        m = re.fullmatch(r"events_(?P<name>\w+?)(?:_ui)?", folder)
        if m and os.path.isdir(os.path.join(tests, folder)) and m.group("name") not in known:
            yield (f"tests tests/{folder}",
                   f"tests/{folder}: a module's tests are named as its folder (tests/events_MODULE)")


def findings(root):
    names = modules(root)
    ids = {module: type_ids(root, module) for module in names}
    for module in names:
        yield from layout_findings(root, module)
        yield from include_findings(root, module)
    yield from id_findings(root, ids)
    yield from test_findings(root, names)


def main(root, allowed_path):
    allowed = cpp_source.AllowList(allowed_path, r"(?P<key>[^:]+): (?P<reason>.+)", "rule path...: reason")
    failures = list(allowed.errors)
    kept = 0
    for key, message in findings(root):
        if key in allowed:
            allowed.use(key)
            kept += 1
            continue
        failures.append(message)
    list_name = os.path.basename(allowed_path)
    failures += [f"{list_name}:{n}: \"{key}\" no longer breaks its rule; remove the entry"
                 for n, key in allowed.unused()]
    for line in failures:
        print(line)
    if not failures:
        print(f"modules: {len(modules(root))} event modules; {kept} allowed finding(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: check-modules.py ROOT ALLOWED_LIST")
    sys.exit(main(sys.argv[1], sys.argv[2]))
