#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when the build hands a source of the rules the include path of SDL
or of a window system.

    check_rules_include_path.py ROOT COMPILE_COMMANDS LIBRARY DIR...

ROOT is the repository, COMPILE_COMMANDS the build's compile_commands.json,
LIBRARY the target the rules are built in (velmoran_game) and each DIR an
include folder of SDL, OpenGL or a window system (the build passes the ones
pkg-config names). The rules (form/, game/, ui/, scene/) include no such
header (check_include_order.py); this makes sure that their library's link,
too, gives them none to include: a header reached through a library's public
include path would compile without anyone seeing it. (Tests that build a
source of the rules into a program of their own are their own business.)

Each offending compile is printed with the folder it is handed, and the exit
status is 1.
"""
import json
import os
import shlex
import sys

RULES = ('form', 'game', 'ui', 'scene')


def include_dirs(arguments, directory):
    """The folders -I, -isystem and -iquote name in one compile's arguments."""
    dirs = []
    for i, argument in enumerate(arguments):
        for flag in ('-I', '-isystem', '-iquote'):
            if argument == flag and i + 1 < len(arguments):
                dirs.append(arguments[i + 1])
            elif argument.startswith(flag) and len(argument) > len(flag):
                dirs.append(argument[len(flag):])
    return [os.path.normpath(os.path.join(directory, d)) for d in dirs]


def rules_folder(path, root):
    relative = os.path.relpath(os.path.normpath(path), root)
    first = relative.split(os.sep)[0]
    return first if first in RULES else None


def output_of(arguments):
    """The object file one compile writes."""
    for i, argument in enumerate(arguments):
        if argument == '-o' and i + 1 < len(arguments):
            return arguments[i + 1]
    return ''


def offences(root, commands, library, forbidden):
    forbidden = [os.path.normpath(d) for d in forbidden]
    for entry in commands:
        directory = entry.get('directory', '.')
        path = os.path.join(directory, entry['file'])
        if rules_folder(path, root) is None:
            continue
        arguments = entry.get('arguments') or shlex.split(entry['command'])
        if '%s.dir/' % library not in entry.get('output', output_of(arguments)):
            continue
        for d in include_dirs(arguments, directory):
            if d in forbidden:
                yield os.path.relpath(os.path.normpath(path), root), d


def main():
    # Without a folder to look for, the check could not fail.
    forbidden = [d for d in sys.argv[4:] if d]
    if len(sys.argv) < 4 or not forbidden:
        print(__doc__)
        return 2
    root = os.path.abspath(sys.argv[1])
    with open(sys.argv[2]) as f:
        commands = json.load(f)
    found = sorted(set(offences(root, commands, sys.argv[3], forbidden)))
    for path, d in found:
        print('%s: the build hands a source of the rules the include folder %s' % (path, d))
    if found:
        return 1
    print('No source of the rules is handed an include folder of %s.' % ', '.join(forbidden))
    return 0


if __name__ == '__main__':
    sys.exit(main())
