#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The include-order check on small trees of its own: which includes it lets
through, which it reports, and how it names them."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_include_order.py')


def write(root, path, text=''):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(text)


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class IncludeOrderTest(unittest.TestCase):
    # (including file, include line, reported?)
    CASES = [
        ('game/a.cpp', '#include "platform/x.h"', False),
        ('game/a.cpp', '#include "scene/x.h"', False),
        ('game/a.cpp', '#include "form/x.h"', False),
        ('ui/a.cpp', '#include "form/x.h"', False),
        ('app/a.cpp', '#include "ui/x.h"', False),
        ('tests/game/a.cpp', '#include "app/x.h"', False),
        ('platform/image/a.cpp', '#include <SDL.h>', False),
        ('game/a.cpp', '#include "beside.h"', False),
        ('game/a.cpp', '#include "app/x.h"', True),
        ('game/a.cpp', '#include "ui/x.h"', True),
        ('ui/a.cpp', '#include "game/x.h"', True),
        ('scene/a.cpp', '#include "assets/x.h"', True),
        ('scene/a.cpp', '  #  include <form/x.h>', True),
        ('platform/render/a.cpp', '#include "scene/x.h"', True),
        ('app/a.cpp', '#include "tools/x.h"', True),
        ('scene/a.cpp', '#include "../form/x.h"', True),
        # Inside platform/: down is fine, up or across is not.
        ('platform/render/a.cpp', '#include "platform/scene/x.h"', False),
        ('platform/render/a.cpp', '#include "platform/window/x.h"', False),
        ('platform/window/a.cpp', '#include "platform/runtime/x.h"', False),
        ('platform/text/a.cpp', '#include "platform/text/x.h"', False),
        ('platform/scene/a.cpp', '#include "platform/render/gl_viewer.h"', True),
        ('platform/window/a.cpp', '#include "platform/render/x.h"', True),
        ('platform/text/a.cpp', '#include "platform/window/x.h"', True),
        ('platform/runtime/a.cpp', '#include "platform/image/x.h"', True),
        ('platform/scene/a.cpp', '#include "../render/x.h"', True),
        ('platform/audio/a.cpp', '#include "platform/scene/x.h"', True),
        ('platform/render/a.cpp', '#include "platform/audio/x.h"', True),
        # The rules include no header of SDL, OpenGL or a window system;
        # app/ and platform/ may.
        ('app/a.cpp', '#include <SDL.h>', False),
        ('platform/render/a.cpp', '#include <epoxy/gl.h>', False),
        ('game/a.cpp', '#include <SDL.h>', True),
        ('ui/a.cpp', '#include <epoxy/gl.h>', True),
        ('form/a.h', '#include <SDL2/SDL_pixels.h>', True),
        ('scene/a.cpp', '#include <GL/gl.h>', True),
        ('game/a.cpp', '#include <GLES3/gl3.h>', True),
        ('ui/a.cpp', '#include <EGL/egl.h>', True),
        ('ui/a.cpp', '#include <X11/Xlib.h>', True),
        ('game/a.cpp', '#include <wayland-client.h>', True),
        ('form/a.cpp', '#include <windows.h>', True),
        ('scene/a.cpp', '#include <emscripten/html5.h>', True),
        ('game/a.cpp', '#include "SDL_video.h"', True),
        ('game/a.cpp', '#include <string>', False),
    ]

    def test_cases(self):
        for path, include, reported in self.CASES:
            with self.subTest(path=path, include=include), tempfile.TemporaryDirectory() as root:
                for header in ('platform/x.h', 'scene/x.h', 'assets/x.h', 'form/x.h', 'ui/x.h',
                               'game/x.h', 'game/beside.h', 'app/x.h', 'tools/x.h',
                               'platform/scene/x.h', 'platform/runtime/x.h', 'platform/image/x.h',
                               'platform/text/x.h', 'platform/window/x.h', 'platform/render/x.h',
                               'platform/audio/x.h'):
                    write(root, header)
                write(root, path, '// a file\n%s\n' % include)
                result = run_check(root)
                self.assertEqual(result.returncode, 1 if reported else 0, result.stdout)
                if reported:
                    self.assertIn('%s:2:' % path, result.stdout)

    def test_every_offence_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, 'scene/one.cpp', '#include "app/x.h"\n')
            write(root, 'platform/two.h', '#pragma once\n\n#include "game/x.h"\n')
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn('scene/one.cpp:1:', result.stdout)
            self.assertIn('platform/two.h:3:', result.stdout)

    def test_offences_say_what_is_wrong(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, 'platform/render/x.h')
            write(root, 'platform/scene/a.cpp', '#include "platform/render/x.h"\n')
            write(root, 'ui/b.cpp', '#include <SDL.h>\n')
            result = run_check(root)
            self.assertIn('platform/scene/ includes from platform/render/', result.stdout)
            self.assertIn('ui/ is a folder of the rules and includes a system header',
                          result.stdout)


if __name__ == '__main__':
    unittest.main()
