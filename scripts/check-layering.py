#!/usr/bin/env python3
"""The layering test: checks the floors of the libraries under src/, what they
link and what their files include, and keeps README.md's folder map and the
layer table of docs/layers.md beside it.

Usage: check-layering.py BUILD/layering.txt SRC_DIR README.md [--write]

The layering file is written by CMake (tallyrun_add_library and
tallyrun_add_executable in cmake/Tallyrun.cmake): a line "floors F..." with
the floors bottom to top, then one line per target,
"library NAME DIR FLOOR static|interface DEPS..." or
"program NAME FILE,... engine|no_engine DEPS...", and "links HOLDER LIB..."
for the modules that plug into a table HOLDER holds (tallyrun_link_plug_ins).

It fails when
- a library links a library of a higher floor, an interface-only api/
  library too (an api/ library has the floor of its lowest user; an api/
  folder must be interface-only);
- the declared links form a loop;
- a file includes a header of a library that its library or program does not
  name directly (the interface-only libraries those name count as named);
- a library or program names one of our libraries and includes nothing of it;
- the engine, SDL2 or curl is in the closure of a storage or game model
  library, or of a program marked NO_ENGINE;
- a shell library (other than an interface) is in the closure of a library
  below the shell;
- a file of the UI, the economy, a module or a tool (a library on the
  presentation or tools floor, or in one of the folders of SESSION_API_ONLY)
  includes a header of the session other than its public session/api; the
  session's own libraries and the shell, which puts a game together, may
  include the rest, and so may a program's own files;
- a folder under src/ with libraries has no README.md, or README.md's
  folder map (each top folder of src/, its floors, its README's first
  sentence) or docs/layers.md's layer table (every library, its floor and
  folder) is not the one this script writes (--write rewrites them).
Same-floor links are allowed: a floor holds subsystems that build on each
other (core on base, the session on the board, the records on the session).
"""
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
# External targets that mean the engine is linked.
ENGINE_EXTERNALS = re.compile(r"SDL2|CURL|curl")
TABLE_BEGIN = "<!-- layer table: written by scripts/check-layering.py --write -->"
TABLE_END = "<!-- end of the layer table -->"
MAP_BEGIN = "<!-- folder map: written by scripts/check-layering.py --write -->"
MAP_END = "<!-- end of the folder map -->"
# The game session's public face (tallyrun_session_api, session/api/), and
# who may see nothing else of the session: the floors and the folders under
# src/ of the UI, the economy, the modules and the tools.
SESSION_FOLDER = "session"
SESSION_API = "tallyrun_session_api"
SESSION_API_ONLY_FLOORS = {"presentation", "tools"}
SESSION_API_ONLY = {"economy", "events", "daily_challenge", "tournaments", "avatars", "awards", "menus"}
FLOOR_TITLES = {
    "foundation": "foundation",
    "storage": "storage",
    "engine": "engine",
    "game_model": "game model",
    "game_services": "game services",
    "presentation": "presentation",
    "shell": "shell",
    "tools": "tools",
}


class Library:
    def __init__(self, name, where, floor, kind, deps):
        self.name, self.dir, self.floor, self.deps = name, where, floor, deps
        self.interface = kind == "interface"
        self.in_api_folder = os.path.basename(where) == "api"

    @property
    def is_api(self):
        return self.interface and self.in_api_folder


# The libraries each table holder links because they plug into its table.
PLUGGED = {}


def read_layering(path):
    floors, libraries, programs, plugged = [], {}, [], []
    PLUGGED.clear()
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "floors":
                floors = parts[1:]
            elif parts[0] == "library":
                name, where, floor, kind = parts[1:5]
                libraries[name] = Library(name, os.path.realpath(where), floor, kind, parts[5:])
            elif parts[0] == "program":
                name, files, mark = parts[1:4]
                programs.append((name, [os.path.realpath(p) for p in files.split(",") if p], mark == "no_engine",
                                 parts[4:]))
            elif parts[0] == "links":
                plugged.append((parts[1], parts[2:]))
    # A table's holder links the modules that plug into it as if it named them
    # (but need not include them: its table may be generated in the build tree).
    for holder, deps in plugged:
        PLUGGED.setdefault(holder, set()).update(deps)
        if holder in libraries:
            libraries[holder].deps += deps
        for i, (name, files, no_engine, own) in enumerate(programs):
            if name == holder:
                programs[i] = (name, files, no_engine, own + deps)
    return floors, libraries, programs


def plugged_modules(libraries, src):
    """The folders of the modules that plug into a table: found by their
    folder, not listed in the layer table, so adding one changes nothing
    outside it but its table line. A module's folder is the one that holds
    its plug-in's folder (a plug-in under the module's ui/, its installer or
    its gallery pages, names the folder above ui/); a plug-in straight under
    a top folder stands alone."""
    plug_ins = set().union(*PLUGGED.values()) if PLUGGED else set()

    def module_of(folder):
        up = os.path.dirname(folder)
        return os.path.dirname(up) if os.path.basename(up) == "ui" else up

    modules = {module_of(libraries[p].dir) for p in plug_ins if p in libraries}
    return {m for m in modules if os.path.dirname(m) != src} | {libraries[p].dir for p in plug_ins if p in libraries}


def layer_table(floors, libraries, src):
    """docs/layers.md's table: every library under src/ but the plugged
    modules', floor by floor, a row each."""
    modules = plugged_modules(libraries, src)

    def in_module(lib):
        return any(lib.dir == m or lib.dir.startswith(m + os.sep) for m in modules)

    lines = [TABLE_BEGIN, "", "| floor | library | folder under `src/` |", "|---|---|---|"]
    for floor in floors:
        names = sorted((lib for lib in libraries.values()
                        if lib.floor == floor and lib.dir.startswith(src + os.sep) and not in_module(lib)),
                       key=lambda lib: os.path.relpath(lib.dir, src))
        for lib in names:
            where = f"`{os.path.relpath(lib.dir, src)}/`" + (" (interface)" if lib.is_api else "")
            lines.append(f"| {FLOOR_TITLES.get(floor, floor)} | `{lib.name}` | {where} |")
    lines += ["", "The libraries of a module that plugs into a table (`PLUGS_INTO` in its CMakeLists.txt: the event "
              "modules, the gallery's pages) are linked by the table's holder and not listed here.", "", TABLE_END]
    return "\n".join(lines)


PURPOSE_LIMIT = 160


def purpose(readme):
    """The first sentence of a folder README's first paragraph, cut at its
    colon when longer than PURPOSE_LIMIT."""
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    paragraph = []
    for line in lines[1:] if lines and lines[0].startswith("#") else lines:
        if not line.strip():
            if paragraph:
                break
            continue
        paragraph.append(line.strip())
    text = " ".join(paragraph)
    m = re.search(r"\.(?:\s|$)", text)
    sentence = text[:m.start() + 1] if m else text
    # A long sentence names its subject before a colon; the map keeps that.
    if len(sentence) > PURPOSE_LIMIT and ": " in sentence:
        sentence = sentence[:sentence.index(": ")] + "."
    return sentence


def folder_map(floors, libraries, src):
    """README.md's folder map: each top folder under src/, the floors of its
    libraries (its plugged modules' too), what it is (its README's first
    sentence) and its README, from the lowest floor up."""
    rank = {floor: i for i, floor in enumerate(floors)}
    tops = {}
    for lib in libraries.values():
        if lib.dir.startswith(src + os.sep) and lib.floor in rank:
            top = os.path.relpath(lib.dir, src).split(os.sep)[0]
            tops.setdefault(top, set()).add(lib.floor)
    lines = [MAP_BEGIN, "", "| folder | floors | what it is | README |", "|---|---|---|---|"]
    for top in sorted(tops, key=lambda t: (min(rank[f] for f in tops[t]), t)):
        readme = os.path.join(src, top, "README.md")
        what = purpose(readme).replace("|", "\\|") if os.path.isfile(readme) else ""
        held = ", ".join(FLOOR_TITLES.get(f, f) for f in sorted(tops[top], key=rank.get))
        lines.append(f"| `src/{top}/` | {held} | {what} | [README](src/{top}/README.md) |")
    lines += ["", MAP_END]
    return "\n".join(lines)


def check_generated(path, begin_mark, end_mark, generated, what, write):
    """Keeps the part of `path` between the marks as generated (--write
    rewrites it, or writes the file)."""
    text = ""
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            text = f.read()
    begin, end = text.find(begin_mark), text.find(end_mark)
    if begin < 0 or end < begin:
        if write and not text:
            os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(f"# The layer table\n\n{generated}\n")
            print(f"layering: wrote the {what} of {path}")
            return []
        return [f"{path}: no {what} between \"{begin_mark}\" and \"{end_mark}\""]
    current = text[begin:end + len(end_mark)]
    if current == generated:
        return []
    if write:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text[:begin] + generated + text[end + len(end_mark):])
        print(f"layering: wrote the {what} of {path}")
        return []
    return [f"{path}: the {what} is stale; run scripts/check-layering.py with --write "
            f"(make layer-table) and commit it"]


def check_readme(readme, floors, libraries, src, write):
    """README.md's folder map and docs/layers.md's layer table, beside it."""
    layers = os.path.join(os.path.dirname(os.path.abspath(readme)), "docs", "layers.md")
    return (check_generated(readme, MAP_BEGIN, MAP_END, folder_map(floors, libraries, src), "folder map", write) +
            check_generated(layers, TABLE_BEGIN, TABLE_END, layer_table(floors, libraries, src), "layer table",
                            write))


def main(args):
    write = "--write" in args
    args = [a for a in args if a != "--write"]
    if len(args) != 3:
        print(__doc__.split("\n\n")[1])
        return 2
    layering_path, src, readme = args[0], os.path.realpath(args[1]), args[2]
    floors, libraries, programs = read_layering(layering_path)
    rank = {floor: i for i, floor in enumerate(floors)}
    errors = []

    for lib in libraries.values():
        if lib.floor not in rank:
            errors.append(f"{lib.name}: unknown floor \"{lib.floor}\"")
    if errors:
        print("\n".join(errors))
        return 1

    def ours(deps):
        return [d for d in deps if d in libraries]

    # Floors: links go down.
    for lib in libraries.values():
        if lib.in_api_folder and not lib.interface:
            errors.append(f"{lib.name}: an api/ library must be interface-only (headers only)")
        for dep in ours(lib.deps):
            other = libraries[dep]
            if rank[other.floor] > rank[lib.floor]:
                errors.append(f"{lib.name} ({lib.floor}) links {dep} of the higher floor {other.floor}")

    # Loops.
    state = {}

    def visit(name, path):
        state[name] = "open"
        for dep in ours(libraries[name].deps):
            if state.get(dep) == "open":
                loop = path[path.index(dep):] + [dep]
                errors.append("the links form a loop: " + " -> ".join(loop))
            elif dep not in state:
                visit(dep, path + [dep])
        state[name] = "done"

    for name in sorted(libraries):
        if name not in state:
            visit(name, [name])

    closure_cache = {}

    def closure(deps):
        key = tuple(deps)
        if key not in closure_cache:
            seen, stack = set(), list(deps)
            while stack:
                d = stack.pop()
                if d in seen:
                    continue
                seen.add(d)
                if d in libraries:
                    stack.extend(libraries[d].deps)
            closure_cache[key] = seen
        return closure_cache[key]

    def named(own, deps):
        """What a target's files may include: itself, what it names, and the
        interface libraries those name."""
        allowed = set(ours(deps)) | ({own} if own else set())
        for dep in ours(deps):
            allowed |= {d for d in ours(libraries[dep].deps) if libraries[d].is_api}
        return allowed

    # Includes.
    dirs = sorted(((lib.dir, lib.name) for lib in libraries.values()), key=lambda x: -len(x[0]))
    program_files = {f for _, files, _, _ in programs for f in files}

    def owner(path):
        for d, n in dirs:
            if path == d or path.startswith(d + os.sep):
                return n
        return None

    def top_folder(where):
        return os.path.relpath(where, src).split(os.sep)[0]

    def session_private(name):
        return name != SESSION_API and top_folder(libraries[name].dir) == SESSION_FOLDER

    def sees_only_session_api(own):
        if own is None:
            return False
        lib = libraries[own]
        return lib.floor in SESSION_API_ONLY_FLOORS or top_folder(lib.dir) in SESSION_API_ONLY

    def check_includes(path, user, own, deps, used):
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            return
        allowed = named(own, deps)
        api_only = sees_only_session_api(own)
        for match in INCLUDE.finditer(text):
            header = os.path.realpath(os.path.join(src, match.group(1)))
            if not os.path.isfile(header):
                continue
            lib = owner(header)
            if lib is None or lib == own:
                continue
            used.add(lib)
            if api_only and session_private(lib):
                line = text.count("\n", 0, match.start()) + 1
                errors.append(f"{os.path.relpath(path, src)}:{line}: includes \"{match.group(1)}\" of {lib}; "
                              f"{user} may use only session/api ({SESSION_API}) of the session")
            elif lib not in allowed:
                line = text.count("\n", 0, match.start()) + 1
                how = "links it only through other libraries" if lib in closure(deps) else "does not link it"
                errors.append(f"{os.path.relpath(path, src)}:{line}: includes \"{match.group(1)}\" of {lib}; "
                              f"{user} {how}")

    def check_unused(user, deps, used):
        for dep in ours(deps):
            if dep not in used and dep not in PLUGGED.get(user, ()):
                errors.append(f"{user} names {dep} but includes nothing of it")

    for lib in libraries.values():
        if not lib.dir.startswith(src + os.sep):
            continue
        used = set()
        for root, _, files in os.walk(lib.dir):
            for fn in sorted(files):
                path = os.path.join(root, fn)
                if fn.endswith((".h", ".cpp")) and path not in program_files and owner(path) == lib.name:
                    check_includes(path, lib.name, lib.name, lib.deps, used)
        check_unused(lib.name, lib.deps, used)
    for name, files, _, deps in programs:
        used = set()
        for path in files:
            if path.startswith(src + os.sep):
                check_includes(path, name, None, deps, used)
        check_unused(name, deps, used)

    # What may never be below what.
    def engine_in(deps):
        return sorted(d for d in closure(deps)
                      if (d in libraries and libraries[d].floor == "engine") or
                      (d not in libraries and ENGINE_EXTERNALS.search(d)))

    for lib in libraries.values():
        if lib.floor in ("storage", "game_model"):
            found = engine_in(lib.deps)
            if found:
                errors.append(f"{lib.name} ({lib.floor}) has the engine below it: {', '.join(found)}")
        if rank[lib.floor] < rank["shell"]:
            shell = sorted(d for d in closure(lib.deps)
                           if d in libraries and libraries[d].floor == "shell" and not libraries[d].is_api)
            if shell:
                errors.append(f"{lib.name} ({lib.floor}) has shell libraries below it: {', '.join(shell)}")
    for name, _, no_engine, deps in programs:
        if no_engine:
            found = engine_in(deps)
            if found:
                errors.append(f"{name} is marked NO_ENGINE but links {', '.join(found)}")

    for lib in libraries.values():
        if lib.dir.startswith(src + os.sep):
            folder = os.path.join(src, os.path.relpath(lib.dir, src).split(os.sep)[0])
            if not os.path.isfile(os.path.join(folder, "README.md")):
                errors.append(f"{os.path.relpath(folder, src)}/ has no README.md (its libraries, floor, entry points "
                              f"and screens)")
    errors = list(dict.fromkeys(errors))
    errors += check_readme(readme, floors, libraries, src, write)

    for e in errors:
        print(e)
    if errors:
        print(f"layering: {len(errors)} problem(s)")
        return 1
    print(f"layering: {len(libraries)} libraries on {len(floors)} floors and {len(programs)} programs "
          f"link downwards and include only what they name")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
