#!/usr/bin/env python3
"""Checks the include lines of the source tree against the folder layout.

- A folder includes only the folders it may use (the table below), so no two folders
  include each other.
- Inside a product folder, no units include each other in a cycle (a unit is a header and
  its source), but for the known cycles below.
Prints each breach and exits 1 when there is any.
"""
import os
import re
import sys
from collections import defaultdict

# What each product folder may include besides itself. Tests, benchmarks and tools may
# include any product folder; the fuzz targets only the engine.
Product = ["clips", "engine", "platform/text", "platform/audio", "platform/widgets",
           "platform/windowmenu", "voice", "render", "components", "dialogs", "ui", "desktop"]
MayUse = {
    "clips": [],
    "engine": ["clips"],
    "platform/text": [],
    "platform/audio": [],
    "platform/widgets": [],
    "platform/windowmenu": ["platform/widgets"],
    "voice": ["clips", "platform/audio"],
    "render": ["platform/text"],
    "components": ["platform/widgets", "platform/windowmenu"],
    "dialogs": ["platform/widgets", "components"],
    "ui": ["clips", "engine", "platform/text", "platform/audio", "platform/widgets",
           "platform/windowmenu", "voice", "render", "components", "dialogs"],
    "desktop": ["ui"],
    "fuzz": ["clips", "engine"],
    "bench": Product,
    "tools": Product,
    "tests": Product,
}
# Cycles that are one idea each: a form and its controls; the window menu and its standard
# entries.
AllowedCycles = [
    ["platform/widgets/Form", "platform/widgets/GraphicControl"],
    ["platform/windowmenu/SystemMenu", "platform/windowmenu/SystemMenuCommands"],
    # The main window and its helpers: still one cycle, to be cut by giving each helper only
    # the controls or data it uses. Not a model to follow.
    ["ui/AccessibleNames", "ui/KeyMap", "ui/KeypadRoll", "ui/MainLayout", "ui/Unit1"],
]
Include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def FolderOf(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def Sources(root):
    for top in MayUse:
        folder = os.path.join(root, top)
        for directory, _, files in os.walk(folder):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(directory, name), root)


def StronglyConnected(graph):
    """Tarjan's algorithm: the components of more than one node."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def Visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in graph[node]:
            if other not in index:
                Visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                component.append(other)
                if other == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in list(graph):
        if node not in index:
            Visit(node)
    return found


def main(root):
    breaches = []
    units = defaultdict(set)
    for path in Sources(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            included = Include.findall(source.read())
        folder = FolderOf(path)
        owner = max((top for top in MayUse if path.startswith(top + "/")), key=len)
        for target in included:
            if "/" not in target:
                continue  # a file of the same folder
            used = FolderOf(target)
            if used != folder and not used.startswith(owner) and used not in MayUse[owner]:
                breaches.append(f"{path} includes {target}: {owner} may not use {used}")
            if owner in Product and used == folder:
                units[os.path.splitext(path)[0]].add(os.path.splitext(target)[0])
    for unit in list(units):
        units[unit].discard(unit)
    for cycle in StronglyConnected(units):
        if cycle not in AllowedCycles:
            breaches.append("include cycle of %d units: %s" % (len(cycle), " ".join(cycle)))
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
