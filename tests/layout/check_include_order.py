#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when a source file includes from a folder above its own.

    check_include_order.py [ROOT]      (ROOT: the repository, by default the
                                        one this script is in)

The code depends one way, downwards:

    tests/, tools/           use anything below; nothing includes them
    app/                     start-up, the splash, the SDL host
    form/, ui/, game/        the main form and the rules and interaction
                             that are its methods
    scene/, assets/          the stored layout; the built-in pictures
    platform/                our stand-ins for the toolkit and 3D library;
                             it knows nothing of the game

A file may include from its own folder and from any folder of a lower rank.
Within one rank only the pairs in SIDEWAYS may include each other: the form
holds the board state (form -> game), the rules are the form's methods and
ui/ its interaction (game -> form, ui -> form). Those are the only sideways
includes the tree has; the rules and the interaction stay apart, and
scene/ and assets/ know nothing of each other.

Each offending include is printed as file:line, and the exit status is 1.
"""
import os
import re
import sys

RANKS = {
    'platform': 0,
    'scene': 1,
    'assets': 1,
    'form': 2,
    'ui': 2,
    'game': 2,
    'app': 3,
    'tools': 4,
    'tests': 4,
}
SIDEWAYS = {('form', 'game'), ('game', 'form'), ('ui', 'form')}
SOURCE_ENDINGS = ('.h', '.hpp', '.c', '.cc', '.cpp', '.inl')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def top_folder(path, root):
    """The folder of the repository's top level that `path` lies in, or None."""
    relative = os.path.relpath(os.path.normpath(path), root)
    if relative.startswith(os.pardir):
        return None
    return relative.split(os.sep)[0]


def included_folder(target, delimiter, including_dir, root):
    """The top folder an include names: from the root (the include path every
    target has), or else beside the including file when it is there."""
    first = target.split('/')[0]
    if first in RANKS:
        return first
    beside = os.path.join(including_dir, target)
    if delimiter == '"' and os.path.isfile(beside):
        return top_folder(beside, root)
    return None


def allowed(source, target):
    if source == target or target not in RANKS:
        return True
    if RANKS[target] < RANKS[source]:
        return True
    return RANKS[target] == RANKS[source] and (source, target) in SIDEWAYS


def offences(root):
    for folder in sorted(RANKS):
        for directory, subdirs, files in os.walk(os.path.join(root, folder)):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = included_folder(match.group(2), match.group(1), directory, root)
                        if target is not None and not allowed(folder, target):
                            yield os.path.relpath(path, root), number, folder, target, line.strip()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..'))
    found = list(offences(root))
    for path, number, folder, target, line in found:
        print('%s:%d: %s/ includes from %s/, which is above it: %s' %
              (path, number, folder, target, line))
    if found:
        print('%d upward include(s); the order is in %s' % (len(found), os.path.abspath(__file__)))
        return 1
    print('Every include in %s points down or sideways as allowed.' % root)
    return 0


if __name__ == '__main__':
    sys.exit(main())
