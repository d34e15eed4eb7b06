# SPDX-License-Identifier: MIT
"""The real program under Valgrind's memcheck: it starts under X, a move is
played by xdotool, Escape closes it. Fails on any invalid read or write (but
the system's own, in system.supp), and on memory definitely lost that our own
code allocated; what system libraries keep for good (fontconfig, D-Bus, Mesa)
is theirs.

    memcheck_test.py VELMORAN_BINARY SOURCE_DIR"""

import os
import re
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "play"))
import player  # noqa: E402

BINARY = None
SOURCE_DIR = None
# Under memcheck every frame is many times slower: the limits are generous,
# and every wait ends as soon as what it waits for is seen.
START_LIMIT = 600.0
STEP_LIMIT = 300.0


def error_blocks(log):
    """Memcheck's reports, each as its lines, without the '==pid==' prefix."""
    blocks, current = [], []
    for line in log.splitlines():
        text = re.sub(r"^==\d+== ?", "", line)
        if text.strip():
            current.append(text)
        elif current:
            blocks.append(current)
            current = []
    if current:
        blocks.append(current)
    return blocks


def allocated_by_us(block):
    """Whether the allocation of a leak report was made by our code: the first
    frame past the allocator and the C++ library lies in one of our sources
    (a leak inside a system library called from our code is that library's)."""
    for line in block[1:]:
        frame = re.match(r"\s+(at|by) 0x[0-9A-F]+: (.*)", line)
        if not frame:
            continue
        where = frame.group(2)
        if "vg_replace_malloc" in where or "/c++/" in where or "libstdc++" in where:
            continue
        return SOURCE_DIR in where and "/tests/" not in where
    return False


class MemcheckTest(unittest.TestCase):
    def test_a_move_and_the_close_under_memcheck(self):
        scratch = tempfile.TemporaryDirectory(prefix="velmoran-memcheck-")
        self.addCleanup(scratch.cleanup)
        log_path = os.path.join(scratch.name, "memcheck.log")
        status = player.session_status([
            "valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite",
            "--num-callers=40", "--fullpath-after=",
            "--suppressions=" + os.path.join(HERE, "system.supp"), "--log-file=" + log_path, BINARY],
            START_LIMIT, STEP_LIMIT)
        with open(log_path) as f:
            log = f.read()
        blocks = error_blocks(log)
        invalid = [b for b in blocks if b[0].startswith(("Invalid read", "Invalid write"))]
        lost = [b for b in blocks if "definitely lost" in b[0] and allocated_by_us(b)]
        for b in invalid + lost:
            print("\n".join(b) + "\n")
        print("memcheck: %d invalid reads or writes, %d definite leaks through our code"
              % (len(invalid), len(lost)))
        self.assertEqual(status, 0)
        self.assertIn("ERROR SUMMARY", log, "memcheck gave no summary")
        self.assertEqual(invalid, [])
        self.assertEqual(lost, [])


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    SOURCE_DIR = os.path.realpath(sys.argv.pop(1))
    unittest.main(verbosity=2)
