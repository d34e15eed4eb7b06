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
SETTLE_SECONDS = 0.6  # the board must look the same for this long to count as settled
# World distance by which the line of sight to a click point must pass every
# ball: the pick square reaches a pixel (about 0.05) beyond the cursor.
CLICK_CLEARANCE = 0.12


class Game:
    def __init__(self):
        self.process = subprocess.Popen([BINARY])
        self.window = player.Window.find("Velmoran")
        self.wait_until_painted()

    def wait_until_painted(self, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError("the game ended early with %s" % self.process.returncode)
            try:
                if player.read_board(self.window.screenshot()):
                    return
            except subprocess.CalledProcessError:
                pass
            time.sleep(0.1)
        raise AssertionError("the board never showed a ball")

    def settled_board(self, free_cells=97, timeout=60.0, ignored=()):
        """The board once balls have stopped appearing and vanishing, read
        without the `ignored` cells (those a bouncing ball keeps covering and
        uncovering). A wave looks for free cells at random, one try per
        frame: on a nearly full board a ball can take a long while to
        appear. On giving up, says which cells kept changing."""
        settle = SETTLE_SECONDS + 3.0 * (100.0 / max(free_cells - 3, 1)) / 60.0
        deadline = time.monotonic() + timeout
        last, since, changes = None, time.monotonic(), {}
        while time.monotonic() < deadline:
            board = {c: v for c, v in player.read_board(self.window.screenshot()).items()
                     if c not in ignored}
            if board != last:
                for cell in set(board) | set(last or {}):
                    if last is not None and board.get(cell) != last.get(cell):
                        changes[cell] = changes.get(cell, 0) + 1
                last, since = board, time.monotonic()
            elif time.monotonic() - since >= settle:
                return board
            time.sleep(0.05)
        raise AssertionError("the board never settled: changes per cell %s, last read %s"
                             % (sorted(changes.items(), key=lambda kv: -kv[1]), last))

    def first_board_where(self, condition, timeout=10.0):
        """The first board read that meets `condition`, polled as fast as
        screenshots come; None when none did before the timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            board = player.read_board(self.window.screenshot())
            if condition(board):
                return board
        return None

    def click_ball(self, cell):
        self.window.click(*player.ball_pixel(*cell))

    def click_cell(self, cell, board, bouncing=None):
        self.window.click(*player.board_pixel(*cell, board, bouncing))

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


class PlayTest(unittest.TestCase):
    def setUp(self):
        self.game = Game()

    def tearDown(self):
        self.game.close()

    def move(self, board, source, target):
        """Selects `source` and clicks `target`. The clicks are taken in
        order, so the second finds the ball selected. The move is judged
        from the frame of the jump, the ball on its target, or from a run
        removed with it: the old cell empty and at least five balls gone.
        Returns whether it was made."""
        self.game.click_ball(source)
        self.game.click_cell(target, board, bouncing=source)
        jumped = self.game.first_board_where(
            lambda b: b.get(target) == board[source] or
            (source not in b and len(b) <= len(board) - 5))
        return jumped is not None

    @staticmethod
    def choose_move(rng, board, options):
        """A move whose click point stays clear of every ball, the selected
        one over its whole bounce, so that the click lands on the board; when
        there is none, the clearest."""
        view = {n: player.board_point(*n, board)[1] for n in {n for _, n in options}}
        pool = [o for o in options if view[o[1]] > CLICK_CLEARANCE]
        rng.shuffle(pool)
        best, best_view = None, float("-inf")
        for source, target in pool + sorted(options, key=lambda o: -view[o[1]]):
            clearance = player.board_point(*target, board, bouncing=source)[1]
            if clearance > CLICK_CLEARANCE:
                return source, target
            if clearance > best_view:
                best, best_view = (source, target), clearance
        return best

    def test_first_move_to_a_free_neighbour(self):
        board = self.game.settled_board()
        self.assertEqual(len(board), 3, board)
        source, target = next((c, n) for c in sorted(board) for n in sorted(player.reachable(board, c))
                              if abs(n[0] - c[0]) + abs(n[1] - c[1]) == 1)
        self.game.click_ball(source)
        self.game.click_cell(target, board, bouncing=source)
        # The frame of the jump shows the old cell empty; a new ball of the
        # wave that follows may later grow there.
        jumped = self.game.first_board_where(lambda b: b.get(target) == board[source])
        self.assertIsNotNone(jumped, "the ball never showed on %s" % (target,))
        self.assertNotIn(source, jumped)
        after = self.game.settled_board()
        self.assertEqual(after.get(target), board[source], after)
        self.assertEqual(len(after), 6, after)

    def test_whole_game_to_the_end_and_a_new_start(self):
        rng = random.Random(int(os.environ.get("VELMORAN_PLAY_SEED", "1")))
        started = time.monotonic()
        board, moves, refused = self.game.settled_board(), 0, 0
        text = restart_text_pixel(self.game.window.screenshot())
        self.assertIsNone(text, "the restart text shows at the start of a game")
        while text is None:
            options = [(c, n) for c in board for n in player.reachable(board, c)]
            self.assertTrue(options, "no move left, yet the game goes on: %s" % board)
            source, target = self.choose_move(rng, board, options)
            if self.move(board, source, target):
                moves += 1
                board = self.game.settled_board(free_cells=100 - len(board))
            else:
                # The ball stays selected and bounces: read the board
                # without the cells it keeps covering and uncovering.
                refused += 1
                self.assertLess(refused, 20, "too many moves refused, the last %s -> %s on %s"
                                % (source, target, board))
                print("refused: %s -> %s" % (source, target), flush=True)
                hidden = player.hidden_by_bounce(board, source)
                seen = self.game.settled_board(free_cells=100 - len(board), ignored=hidden)
                seen.update({c: board[c] for c in hidden if c in board})
                board = seen
            text = restart_text_pixel(self.game.window.screenshot())
            if os.environ.get("VELMORAN_PLAY_TRACE"):
                print("%6.1f s  %s -> %s  %d balls" % (time.monotonic() - started, source, target,
                                                    len(board)), flush=True)
        duration = time.monotonic() - started
        print("\nwhole game: %d moves in %.1f s (%d refused clicks)" % (moves, duration, refused))
        self.assertGreaterEqual(len(board), 97, "the game ended before the board filled")
        self.game.window.click(*text)
        self.assertEqual(len(self.game.settled_board()), 3)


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
