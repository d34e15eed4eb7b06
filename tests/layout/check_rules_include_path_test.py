#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The include-path check on compile commands of its own: which compiles it
lets through, which it reports, and how it names them."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_rules_include_path.py')
SDL = '/usr/include/SDL2'


def run_check(root, entries, *dirs):
    commands = os.path.join(root, 'compile_commands.json')
    with open(commands, 'w') as f:
        json.dump(entries, f)
    return subprocess.run([sys.executable, CHECK, root, commands, 'velmoran_game', *dirs],
                          capture_output=True, text=True)


def compile_of(root, path, flags, target='velmoran_game'):
    return {'directory': os.path.join(root, 'build'), 'file': os.path.join(root, path),
            'command': '/usr/bin/c++ %s -o CMakeFiles/%s.dir/%s.o -c %s' %
                       (flags, target, path, os.path.join(root, path))}


class RulesIncludePathTest(unittest.TestCase):
    # (compiled file, its flags, reported?)
    CASES = [
        ('game/a.cpp', '-I/src -I%s' % SDL, True),
        ('ui/a.cpp', '-isystem %s' % SDL, True),
        ('form/a.cpp', '-isystem%s' % SDL, True),
        ('scene/a.cpp', '-I %s/' % SDL, True),
        ('game/a.cpp', '-I/src -isystem /usr/include/freetype2', False),
        ('app/a.cpp', '-I%s' % SDL, False),
        ('platform/runtime/a.cpp', '-I%s' % SDL, False),
    ]

    def test_cases(self):
        for path, flags, reported in self.CASES:
            with self.subTest(path=path, flags=flags), tempfile.TemporaryDirectory() as root:
                result = run_check(root, [compile_of(root, path, flags)], SDL)
                self.assertEqual(result.returncode, 1 if reported else 0, result.stdout)
                if reported:
                    self.assertIn('%s: the build hands' % path, result.stdout)
                    self.assertIn(SDL, result.stdout)

    def test_a_test_program_building_a_source_of_the_rules_is_its_own_business(self):
        with tempfile.TemporaryDirectory() as root:
            entry = compile_of(root, 'scene/a.cpp', '-I%s' % SDL, target='test_render')
            self.assertEqual(run_check(root, [entry], SDL).returncode, 0)

    def test_arguments_as_a_list(self):
        with tempfile.TemporaryDirectory() as root:
            entry = compile_of(root, 'game/a.cpp', '')
            entry['arguments'] = ['/usr/bin/c++', '-I', SDL, '-o',
                                  'CMakeFiles/velmoran_game.dir/a.o', '-c', entry['file']]
            del entry['command']
            self.assertEqual(run_check(root, [entry], SDL).returncode, 1)

    def test_no_folder_to_look_for_is_an_error(self):
        with tempfile.TemporaryDirectory() as root:
            result = run_check(root, [compile_of(root, 'game/a.cpp', '-I%s' % SDL)], '')
            self.assertEqual(result.returncode, 2)


if __name__ == '__main__':
    unittest.main()
