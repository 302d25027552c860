#!/usr/bin/env python3
"""Checks the shape of the sources: no include cycle between units (a .h and
its .cpp count as one), Win32 constants only in the platform and the engine,
Qt's screen list only in the windows and the entry point. Prints what breaks
a rule and exits 1; run by CTest."""
import os
import re
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src')
root = os.path.normpath(root)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

units = {}  # unit -> set of units it includes
files = {}
for folder, _, names in os.walk(root):
    for name in names:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        rel = os.path.relpath(path, root)
        unit = os.path.splitext(rel)[0]
        text = open(path, encoding='utf-8').read()
        files[rel] = text
        targets = units.setdefault(unit, set())
        for target in include.findall(text):
            if os.path.exists(os.path.join(root, target)):
                other = os.path.splitext(target)[0]
                if other != unit:
                    targets.add(other)

problems = []

# Cycles: depth-first search with colours.
WHITE, GREY, BLACK = 0, 1, 2
colour = {unit: WHITE for unit in units}
stack = []
def visit(unit):
    colour[unit] = GREY
    stack.append(unit)
    for other in sorted(units.get(unit, ())):
        if other not in colour:
            continue
        if colour[other] == GREY:
            cycle = stack[stack.index(other):] + [other]
            problems.append('include cycle: ' + ' -> '.join(cycle))
        elif colour[other] == WHITE:
            visit(other)
    stack.pop()
    colour[unit] = BLACK
sys.setrecursionlimit(10000)
for unit in sorted(units):
    if colour[unit] == WHITE:
        visit(unit)

for rel, text in sorted(files.items()):
    top = rel.split(os.sep)[0]
    if 'platform/win32_constants.h' in text and top in ('ui', 'utils', 'app', 'tools') :
        problems.append(rel + ': includes platform/win32_constants.h')
    if 'platform/win32_constants.h' in text and top == 'core' and not rel.startswith(os.path.join('core', 'engine')):
        problems.append(rel + ': includes platform/win32_constants.h outside the engine')
    if re.search(r'\b(screens|primaryScreen)\(\)', text) and top not in ('ui', 'app'):
        problems.append(rel + ': reads Qt\'s screens below the windows')

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
