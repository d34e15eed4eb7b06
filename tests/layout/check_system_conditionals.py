#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when a source outside platform/ asks the preprocessor which system
it is built for.

    check_system_conditionals.py [ROOT]  (ROOT: the repository, by default
                                          the one this script is in)

What differs between systems lives in platform/, in sibling files named for
the system (*_linux.cpp, *_windows.cpp, *_web.cpp, *_desktop.cpp,
*_default.cpp) that the build chooses; the game, the program, the tests and
the tools never test a system's macro (_WIN32, __EMSCRIPTEN__, __linux__,
SDL_VIDEO_DRIVER_X11 and the like) in an #if, #ifdef, #ifndef or #elif.

Each offending line is printed as file:line, and the exit status is 1.
"""
import os
import re
import sys

from source_lines import source_lines

FOLDERS = ('app', 'assets', 'form', 'game', 'scene', 'tests', 'tools', 'ui')
CONDITIONAL = re.compile(r'^\s*#\s*(if|ifdef|ifndef|elif)\b(.*)')
SYSTEM_MACRO = re.compile(r'\b(_WIN32|_WIN64|WIN32|__WIN32__|__CYGWIN__|__MINGW32__|__MINGW64__|'
                          r'_MSC_VER|__EMSCRIPTEN__|EMSCRIPTEN|__wasm__|__linux__|__linux|'
                          r'__unix__|__unix|__APPLE__|__MACH__|__ANDROID__|__FreeBSD__|'
                          r'SDL_VIDEO_DRIVER_\w+)\b')


def offences(root):
    for _, _, path, number, line in source_lines(root, FOLDERS):
        match = CONDITIONAL.match(line)
        if match and SYSTEM_MACRO.search(match.group(2)):
            yield os.path.relpath(path, root), number, line.strip()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..'))
    found = list(offences(root))
    for path, number, line in found:
        print('%s:%d: a system is chosen by the preprocessor outside platform/: %s' %
              (path, number, line))
    if found:
        print('%d system conditional(s) outside platform/; such differences go into sibling '
              'files of platform/' % len(found))
        return 1
    print('No source outside platform/ in %s tests which system it is built for.' % root)
    return 0


if __name__ == '__main__':
    sys.exit(main())
