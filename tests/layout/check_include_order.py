#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when a source file includes from a folder above its own, when one of
platform/'s folders includes from a folder above it, or when the rules include
a header of the window system, of OpenGL or of SDL.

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

Inside platform/ the same holds for its folders (PLATFORM_RANKS; a folder
that is not there is reported when it includes or is included):

    render/                  draws the scene graph's objects and their text
                             into the windows
    text/, window/           glyph meshes; windows, presenters and pictures
    scene/, runtime/, image/ the scene graph; the application, clock, ticker
                             and keys; the image codecs

The rules (form/, game/, ui/, scene/) include no header of the window system,
OpenGL or SDL (SYSTEM_HEADERS): they reach those only through FormHost and the
scene graph.

Each offending include is printed as file:line, and the exit status is 1.
"""
import os
import re
import sys

from source_lines import source_lines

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
PLATFORM_RANKS = {
    'scene': 0,
    'runtime': 0,
    'image': 0,
    'text': 1,
    'window': 1,
    'render': 2,
}
RULES = ('form', 'game', 'ui', 'scene')
# The headers of SDL, OpenGL (and its loaders and EGL), X11, Wayland, Windows
# and Emscripten, as they are included.
SYSTEM_HEADERS = re.compile(r'^(SDL2?/|SDL(_\w+)?\.h$|GL/|GLES\d*/|EGL/|KHR/|epoxy/|X11/|'
                            r'wayland-|xdg-|windows\.h$|emscripten)', re.IGNORECASE)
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


def platform_folder(path, root):
    """The folder of platform/ that `path` lies in, or None."""
    parts = os.path.relpath(os.path.normpath(path), root).split(os.sep)
    return parts[1] if len(parts) > 2 and parts[0] == 'platform' else None


def included_platform_folder(target, delimiter, including_dir, root):
    """The folder of platform/ an include names, like included_folder."""
    parts = target.split('/')
    if len(parts) > 2 and parts[0] == 'platform':
        return parts[1]
    beside = os.path.join(including_dir, target)
    if delimiter == '"' and os.path.isfile(beside):
        return platform_folder(beside, root)
    return None


def allowed(source, target, ranks=RANKS, sideways=SIDEWAYS):
    if source == target or source not in ranks or target not in ranks:
        return True
    if ranks[target] < ranks[source]:
        return True
    return ranks[target] == ranks[source] and (source, target) in sideways


def offence(folder, path, target, delimiter, directory, root):
    """What is wrong with one include, or None."""
    above = included_folder(target, delimiter, directory, root)
    if above is not None and not allowed(folder, above):
        return '%s/ includes from %s/, which is above it' % (folder, above)
    if folder == 'platform':
        source = platform_folder(path, root)
        inner = included_platform_folder(target, delimiter, directory, root)
        for unplaced in (source, inner):
            if unplaced is not None and unplaced not in PLATFORM_RANKS:
                return 'platform/%s/ has no place in the order inside platform/' % unplaced
        if inner is not None and not allowed(source, inner, PLATFORM_RANKS, set()):
            return 'platform/%s/ includes from platform/%s/, which is above it' % (source, inner)
    if folder in RULES and SYSTEM_HEADERS.match(target):
        return '%s/ is a folder of the rules and includes a system header' % folder
    return None


def offences(root):
    for folder, directory, path, number, line in source_lines(root, sorted(RANKS)):
        match = INCLUDE.match(line)
        if not match:
            continue
        wrong = offence(folder, path, match.group(2), match.group(1), directory, root)
        if wrong is not None:
            yield os.path.relpath(path, root), number, wrong, line.strip()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..'))
    found = list(offences(root))
    for path, number, wrong, line in found:
        print('%s:%d: %s: %s' % (path, number, wrong, line))
    if found:
        print('%d include(s) against the order; it is in %s' %
              (len(found), os.path.abspath(__file__)))
        return 1
    print('Every include in %s points down or sideways as allowed, and the rules include no '
          'system header.' % root)
    return 0


if __name__ == '__main__':
    sys.exit(main())
