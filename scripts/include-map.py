#!/usr/bin/env python3
"""The folder-level include map of src/: which library folder includes which.

usage: include-map.py BUILD/layering.txt SRC [--list] [--max-up N] [--max-back N] [--max-spanning N]

Each file belongs to the library whose folder is the longest prefix of its
path (layering.txt names every library's folder and floor). An include from
one library folder into another is one arrow of the map. Two counts:

- "up": arrows into a folder of a higher floor. The floors' order is the
  layering rule itself, so each such arrow is a wrong-way include.
- "back": arrows that run back up against the map's best order. Folders are
  ordered by floor, and inside a floor so that as few arrows as possible
  point from an earlier folder to a later one (a greedy order over each
  loop of the map: a folder that includes nothing left of the loop goes
  first). Without loops the count is 0; each loop needs at least one.

A third count: top folders of SRC whose libraries lie on more than one
floor, a library under a ui/ folder on the presentation floor not counted
(a top folder may keep its presentation in ui/).

--list prints each counted arrow with one include that makes it, and each
spanning folder with its floors.
--max-up / --max-back / --max-spanning make the script fail (exit 1) above
the given count.
"""

import argparse
import os
import re
import sys

# Programs are nodes of their own, above every library.
PROGRAM_FLOOR = "program"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_layering(path):
    """The floors in order, {library folder: (name, floor)} and {program
    file: program name}; a program sits above every floor."""
    floors, libraries, programs = [], {}, {}
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "floors":
                floors = parts[1:]
            elif parts[0] == "library" and len(parts) >= 5:
                libraries[os.path.realpath(parts[2])] = (parts[1], parts[3])
            elif parts[0] == "program" and len(parts) >= 3:
                for file in parts[2].split(","):
                    programs[os.path.realpath(file)] = parts[1]
    return floors, libraries, programs


def owner(path, folders):
    """The library folder that holds `path`, or None."""
    best = None
    for folder in folders:
        if (path == folder or path.startswith(folder + os.sep)) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def arrows_of(src, folders, programs):
    """{(from folder or program, to folder): first include seen}."""
    arrows = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.realpath(os.path.join(root, name))
            mine = programs.get(path) or owner(path, folders)
            if mine is None:
                continue
            with open(path, errors="replace") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                target = os.path.realpath(os.path.join(src, included))
                if not os.path.exists(target):
                    continue
                theirs = owner(target, folders)
                if theirs is not None and theirs != mine:
                    arrows.setdefault((mine, theirs), f"{os.path.relpath(path, src)} -> {included}")
    return arrows


def loops(nodes, edges):
    """Strongly connected components (Tarjan), each a list of nodes."""
    index, low, stack, on, out, counter = {}, {}, [], set(), [], [0]
    succ = {n: [b for (a, b) in edges if a == n] for n in nodes}

    def visit(n):
        index[n] = low[n] = counter[0]
        counter[0] += 1
        stack.append(n)
        on.add(n)
        for m in succ[n]:
            if m not in index:
                visit(m)
                low[n] = min(low[n], low[m])
            elif m in on:
                low[n] = min(low[n], index[m])
        if low[n] == index[n]:
            group = []
            while True:
                m = stack.pop()
                on.discard(m)
                group.append(m)
                if m == n:
                    break
            out.append(group)

    sys.setrecursionlimit(10000)
    for n in sorted(nodes):
        if n not in index:
            visit(n)
    return out


def back_arrows(group, edges):
    """Arrows of one loop that point back in a greedy order: the folder with
    the fewest includes into what is left goes first (it sits lowest)."""
    left, order = set(group), []
    while left:
        pick = min(sorted(left), key=lambda n: (sum(1 for m in left if (n, m) in edges and m != n),
                                                 -sum(1 for m in left if (m, n) in edges)))
        order.append(pick)
        left.discard(pick)
    place = {n: i for i, n in enumerate(order)}
    # Lower folders come first, so an arrow to a later folder runs back up.
    return [(a, b) for (a, b) in edges if a in place and b in place and place[b] > place[a]]


def spanning_folders(src, libraries):
    """{top folder: sorted floors} for the top folders on two or more floors."""
    tops = {}
    for folder, (_, floor) in libraries.items():
        parts = os.path.relpath(folder, src).split(os.sep)
        if floor == "presentation" and "ui" in parts[1:]:
            continue
        tops.setdefault(parts[0], set()).add(floor)
    return {top: sorted(f) for top, f in sorted(tops.items()) if len(f) > 1}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("layering")
    parser.add_argument("src")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--max-up", type=int)
    parser.add_argument("--max-back", type=int)
    parser.add_argument("--max-spanning", type=int)
    args = parser.parse_args(argv)
    floors, libraries, programs = read_layering(args.layering)
    if not libraries:
        print(f"include-map: {args.layering} names no library", file=sys.stderr)
        return 2
    rank = {f: i for i, f in enumerate(floors)}
    src = os.path.realpath(args.src)
    arrows = arrows_of(src, list(libraries), programs)
    floor = {folder: libraries[folder][1] for folder in libraries}
    floor.update({program: PROGRAM_FLOOR for program in programs.values()})
    rank[PROGRAM_FLOOR] = len(floors)
    up = sorted((a, b) for (a, b) in arrows if rank[floor[b]] > rank[floor[a]])
    # Loops are looked for among arrows of one floor: the others already
    # have their order from the floors.
    same = {(a, b) for (a, b) in arrows if floor[a] == floor[b]}
    back = []
    for group in loops({n for edge in same for n in edge}, same):
        if len(group) > 1:
            back += back_arrows(group, same)
    back.sort()

    def name(node):
        return os.path.relpath(node, src) if os.path.isabs(node) else f"program {node}"

    spanning = spanning_folders(src, libraries)
    print(f"include map: {len(arrows)} arrows between {len(libraries)} library folders; "
          f"{len(up)} into a higher floor, {len(back)} running back up inside a floor; "
          f"{len(spanning)} top folders on more than one floor (ui/ aside)")
    if args.list:
        for title, items in (("into a higher floor", up), ("running back up", back)):
            for a, b in items:
                print(f"  {title}: {name(a)} -> {name(b)} ({arrows[(a, b)]})")
        for top, on in spanning.items():
            print(f"  on more than one floor: {top}/ ({', '.join(on)})")
    failed = (args.max_up is not None and len(up) > args.max_up) or \
             (args.max_back is not None and len(back) > args.max_back) or \
             (args.max_spanning is not None and len(spanning) > args.max_spanning)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
