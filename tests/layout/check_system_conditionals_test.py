#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The system-conditional check on small trees of its own: which lines it
lets through, which it reports, and how it names them."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_system_conditionals.py')


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class SystemConditionalsTest(unittest.TestCase):
    # (file, line, reported?)
    CASES = [
        ('game/a.cpp', '#if defined(_WIN32)', True),
        ('ui/a.cpp', '#ifdef __EMSCRIPTEN__', True),
        ('app/a.cpp', '#ifndef __linux__', True),
        ('scene/a.h', '#  elif defined(__APPLE__)', True),
        ('form/a.cpp', '#if defined(SDL_VIDEO_DRIVER_X11)', True),
        ('tests/e2e/a.cpp', '#if _MSC_VER >= 1900', True),
        ('tools/assets/a.cpp', '#ifdef EMSCRIPTEN', True),
        ('platform/render/a.h', '#if defined(__EMSCRIPTEN__)', False),
        ('platform/window/a_linux.cpp', '#if defined(SDL_VIDEO_DRIVER_X11)', False),
        ('game/a.cpp', '#if defined(NDEBUG)', False),
        ('game/a.cpp', '#ifdef WIN32_LEAN', False),
        ('game/a.cpp', '// #ifdef _WIN32 is not how we do it', False),
        ('game/a.txt', '#ifdef _WIN32', False),
    ]

    def test_cases(self):
        for path, line, reported in self.CASES:
            with self.subTest(path=path, line=line), tempfile.TemporaryDirectory() as root:
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full))
                with open(full, 'w') as f:
                    f.write('// a file\n%s\n#endif\n' % line)
                result = run_check(root)
                self.assertEqual(result.returncode, 1 if reported else 0, result.stdout)
                if reported:
                    self.assertIn('%s:2:' % path, result.stdout)


if __name__ == '__main__':
    unittest.main()
