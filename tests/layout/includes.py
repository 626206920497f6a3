#!/usr/bin/env python3
"""Checks the include lines of the source tree against the folder layout.

Usage: includes.py SOURCE_ROOT FOLDER_USES
FOLDER_USES is the file the build writes from its targets, a line for each product folder:
"folder: the folders its targets link".

- A folder includes only the folders it may use: those its targets link. No two folders
  may use each other, even through others.
- Inside a product folder, no units include each other in a cycle (a unit is a header and
  its source).
Prints each breach and exits 1 when there is any.
"""
import os
import re
import sys
from collections import defaultdict

# Folders that build no product: tests, benchmarks and tools may include any product folder;
# the fuzz targets only the engine and the clip ids it names.
Tools = {"fuzz": ["clips", "engine"], "bench": None, "tests": None, "tools": None}
Include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def FolderOf(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def ReadFolderUses(path):
    uses = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if ":" in line:
                folder, used = line.split(":", 1)
                uses[folder.strip()] = used.split()
    return uses


def Sources(root, MayUse):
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


def main(root, usesFile):
    breaches = []
    MayUse = ReadFolderUses(usesFile)
    Product = list(MayUse)
    for folder, used in Tools.items():
        MayUse[folder] = Product if used is None else used
    for cycle in StronglyConnected(defaultdict(list, {f: MayUse[f] for f in Product})):
        breaches.append("folders that use each other: " + " ".join(cycle))
    units = defaultdict(set)
    for path in Sources(root, MayUse):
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
        breaches.append("include cycle of %d units: %s" % (len(cycle), " ".join(cycle)))
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
