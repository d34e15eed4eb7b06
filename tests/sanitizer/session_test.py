# SPDX-License-Identifier: MIT
"""The game built with AddressSanitizer, UndefinedBehaviorSanitizer and
LeakSanitizer, in its window: the splash, the first wave, a move played by
xdotool, Escape. Passes when the game ends with status 0 and the sanitizers
report nothing (the leaks that system libraries keep for good are in
leaks.supp).

    session_test.py VELMORAN_BINARY LEAKS_SUPP"""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "play"))
import player  # noqa: E402

BINARY = None
SUPPRESSIONS = None
# The sanitized game is several times slower; every wait ends as soon as what
# it waits for is seen.
START_LIMIT = 300.0
STEP_LIMIT = 120.0


class SanitizedSessionTest(unittest.TestCase):
    def test_a_move_and_escape_with_no_report(self):
        environment = dict(os.environ,
                           ASAN_OPTIONS="detect_leaks=1",
                           LSAN_OPTIONS="suppressions=%s:print_suppressions=0" % SUPPRESSIONS,
                           UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        with tempfile.TemporaryDirectory() as scratch:
            errors_path = os.path.join(scratch, "stderr")
            with open(errors_path, "w") as errors:
                status = player.session_status([BINARY], START_LIMIT, STEP_LIMIT,
                                               env=environment, stderr=errors)
            with open(errors_path) as f:
                errors = f.read()
        print(errors, end="")
        self.assertEqual(status, 0, errors)
        self.assertEqual(errors, "")


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    SUPPRESSIONS = sys.argv.pop(1)
    unittest.main(verbosity=2)
