#!/usr/bin/env python3
"""Checks the include structure against the design.

Usage: check_includes.py SOURCE_DIR layers|circles|graph

layers   every include between areas follows ALLOWED below, and the Qt-free areas include no Qt
circles  no include circle among the file pairs of app/ (X.h and X.cpp count as one)
graph    prints the include graph between areas as it is today
"""
import re
import sys
from pathlib import Path

# Which other areas each area may include. lib/<name> is an area; app/ and cli/ are one each.
# Lower layers first: platform, foundation, formatting, conversion and calculator (side by side),
# settings and controls (side by side), then the two front ends.
ALLOWED = {
    "platform": set(),
    "foundation": {"platform"},
    "formatting": {"foundation", "platform"},
    "conversion": {"formatting", "foundation", "platform"},
    "calculator": {"formatting", "foundation", "platform"},
    "settings": {"conversion", "calculator", "formatting", "foundation", "platform"},
    "controls": {"calculator", "formatting", "foundation", "platform"},
    "app": {"controls", "settings", "conversion", "calculator", "formatting", "foundation",
            "platform"},
    "cli": {"settings", "conversion", "calculator", "formatting", "foundation", "platform"},
}
# Areas that must build without Qt: the engine library and the command line.
QT_FREE = {"platform", "foundation", "formatting", "conversion", "calculator", "settings", "cli"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# <QString>, <QtWidgets/QWidget>, <QtCore>
QT_HEADER = re.compile(r"^(Qt\w*(/|$)|Q[A-Za-z0-9_]+$)")
SOURCE_SUFFIXES = {".h", ".cpp"}


def area_of(root, path):
    rel = path.relative_to(root).parts
    if rel[0] == "lib" and len(rel) > 2:
        return rel[1]
    if rel[0] in ("app", "cli"):
        return rel[0]
    return None


def sources(root):
    for top in ("lib", "app", "cli"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def includes(path):
    """(line number, quote or bracket, name) for each include of the file."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def resolve(root, path, kind, name):
    """The file an include names, searched as the build does: beside the including file for
    quoted includes, then app/, lib/ and cli/; None for anything outside the tree."""
    folders = [path.parent] if kind == '"' else []
    folders += [root / "app", root / "lib", root / "cli"]
    for folder in folders:
        candidate = folder / name
        if candidate.is_file():
            return candidate.resolve()
    return None


def check_layers(root):
    faults = []
    for path in sources(root):
        area = area_of(root, path)
        if area is None:
            continue
        rel = path.relative_to(root)
        for number, kind, name in includes(path):
            if area in QT_FREE and QT_HEADER.match(name):
                faults.append(f"{rel}:{number}: Qt header <{name}> in the Qt-free area '{area}'")
                continue
            target = resolve(root, path, kind, name)
            if target is None:
                continue
            to = area_of(root, target)
            if to is not None and to != area and to not in ALLOWED[area]:
                faults.append(f"{rel}:{number}: '{area}' must not include '{to}' ({name})")
    return faults


def area_graph(root):
    edges = {}
    for path in sources(root):
        area = area_of(root, path)
        for _, kind, name in includes(path):
            target = resolve(root, path, kind, name)
            to = area_of(root, target) if target else None
            if area and to and to != area:
                edges.setdefault(area, set()).add(to)
    return edges


def app_pairs(root):
    """Include edges between the file pairs of app/: {"folder/Name": {"folder/Other": [why]}}."""
    app = root / "app"
    edges = {}
    for path in sorted(app.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        node = path.relative_to(app).with_suffix("").as_posix()
        edges.setdefault(node, {})
        for number, kind, name in includes(path):
            target = resolve(root, path, kind, name)
            if target is None or app not in target.parents:
                continue
            to = target.relative_to(app).with_suffix("").as_posix()
            if to != node:
                why = f"{path.relative_to(root)}:{number} includes {name}"
                edges[node].setdefault(to, []).append(why)
    return edges


def strongly_connected(edges):
    """Tarjan's algorithm; returns the components of more than one node."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for to in sorted(edges.get(node, {})):
            if to not in index:
                visit(to)
                low[node] = min(low[node], low[to])
            elif to in on_stack:
                low[node] = min(low[node], index[to])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def check_circles(root):
    edges = app_pairs(root)
    faults = []
    for component in strongly_connected(edges):
        members = set(component)
        lines = [f"include circle in app/ among: {', '.join(component)}"]
        for node in component:
            for to in sorted(edges[node]):
                if to in members:
                    lines += [f"    {why}" for why in edges[node][to]]
        faults.append("\n".join(lines))
    return faults


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("layers", "circles", "graph"):
        print(__doc__, file=sys.stderr)
        return 2
    root = Path(sys.argv[1]).resolve()
    if sys.argv[2] == "graph":
        for area, targets in sorted(area_graph(root).items()):
            print(f"{area}: {' '.join(sorted(targets))}")
        return 0
    faults = check_layers(root) if sys.argv[2] == "layers" else check_circles(root)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
