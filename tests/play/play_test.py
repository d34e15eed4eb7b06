# SPDX-License-Identifier: MIT
"""The game played at the screen, as a person would: under X with a window
manager, judged from screenshots and the process's exit status.

    play_test.py VELMORAN_BINARY [unittest arguments]"""

import os
import random
import subprocess
import sys
import time
import unittest

import player

BINARY = None


class GameScreen:
    """The game's window, as long as its process runs: a game that has ended
    is said so, with its status, at the next picture or click, rather than
    seen as a window that import waits a minute for."""

    def __init__(self, process, window):
        self.process, self.window = process, window

    def running(self):
        if self.process.poll() is not None:
            raise AssertionError("the game ended with status %s" % self.process.returncode)

    def shot(self):
        self.running()
        return self.window.shot()

    def click(self, point):
        self.running()
        self.window.click(point)


class Game:
    """The game's process, and a player at its window."""

    def __init__(self):
        self.process = subprocess.Popen([BINARY])
        self.window = GameScreen(self.process, player.Window.find("Velmoran"))
        self.player = player.Player(self.window)
        self.wait_until_painted()

    def wait_until_painted(self, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if player.read_board(self.window.shot()):
                    return
            except subprocess.CalledProcessError:
                pass
            time.sleep(0.1)
        raise AssertionError("the board never showed a ball")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


class PlayTest(unittest.TestCase):
    def setUp(self):
        self.game = Game()
        self.player = self.game.player

    def tearDown(self):
        self.game.close()

    def move(self, board, source, target):
        """Plays `source` -> `target`; returns whether it was made."""
        self.player.click_move(board, source, target)
        return self.player.jumped(board, source, target) is not None

    def test_first_move_to_a_free_neighbour(self):
        board = self.player.settled_board()
        self.assertEqual(len(board), 3, board)
        source, target = player.first_neighbour_move(board)
        self.player.click_move(board, source, target)
        # The frame of the jump shows the old cell empty; a new ball of the
        # wave that follows may later grow there.
        jumped = self.player.jumped(board, source, target)
        self.assertIsNotNone(jumped, "the ball never showed on %s" % (target,))
        self.assertNotIn(source, jumped)
        after = self.player.settled_board()
        self.assertEqual(after.get(target), board[source], after)
        self.assertEqual(len(after), 6, after)

    def test_whole_game_to_the_end_and_a_new_start(self):
        rng = random.Random(int(os.environ.get("VELMORAN_PLAY_SEED", "1")))
        started = time.monotonic()
        board, moves, refused = self.player.settled_board(), 0, 0
        text = restart_text_pixel(self.game.window.shot())
        self.assertIsNone(text, "the restart text shows at the start of a game")
        # Moves whose click this board refused: on a nearly full board the
        # clearest click point of a far cell can still lie behind a ball in
        # front, and trying it again changes nothing, so another is tried
        # while there is one.
        refused_here = set()
        while text is None:
            options = [(c, n) for c in board for n in player.reachable(board, c)]
            self.assertTrue(options, "no move left, yet the game goes on: %s" % board)
            untried = [o for o in options if o not in refused_here] or options
            source, target = player.choose_move(rng, board, untried)
            if self.move(board, source, target):
                moves += 1
                refused_here.clear()
                board = self.player.settled_board(free_cells=100 - len(board))
            else:
                # The ball stays selected and bounces: read the board
                # without the cells it keeps covering and uncovering.
                refused += 1
                refused_here.add((source, target))
                self.assertLess(refused, 20, "too many moves refused, the last %s -> %s on %s"
                                % (source, target, board))
                print("refused: %s -> %s" % (source, target), flush=True)
                hidden = player.hidden_by_bounce(board, source)
                seen = self.player.settled_board(free_cells=100 - len(board), ignored=hidden)
                seen.update({c: board[c] for c in hidden if c in board})
                board = seen
            text = restart_text_pixel(self.game.window.shot())
            if os.environ.get("VELMORAN_PLAY_TRACE"):
                print("%6.1f s  %s -> %s  %d balls" % (time.monotonic() - started, source, target,
                                                    len(board)), flush=True)
        duration = time.monotonic() - started
        print("\nwhole game: %d moves in %.1f s (%d refused clicks)" % (moves, duration, refused))
        self.assertGreaterEqual(len(board), 97, "the game ended before the board filled")
        self.game.window.click(text)
        self.assertEqual(len(self.player.settled_board()), 3)


def restart_text_pixel(shot):
    """A pixel of a letter of the restart text, or None while it is hidden.
    The text is wider than the board: its first and last letters stand out
    against the blue background, left and right of the board, where nothing
    else is ever a light neutral grey (a lit white face)."""

    def lit_white(rgb):
        return min(rgb) > 150 and max(rgb) - min(rgb) <= 3

    for y in range(135, 178):
        for xs in (range(20, 125), range(460, 562)):
            for x in xs:
                if all(lit_white(player.pixel(shot, x + dx, y + dy))
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    return (x, y)
    return None


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main(verbosity=2)
