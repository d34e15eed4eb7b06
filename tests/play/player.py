# SPDX-License-Identifier: MIT
"""A player at the screen, shared by every test that plays the game from its
pictures (tests/play, tests/memcheck, tests/sanitizer, tests/web): reads the
board from screenshots, chooses a move and clicks it as a person would, and
waits for what it shows. The screen is the only difference between them: a
window under X (Window: xdotool, ImageMagick import here) or the page in
Chromium (tests/web), anything with shot() and click(point).

Knows only what a player sees: where the cells lie in the picture (from the
camera's stored view) and which colours the balls have."""

import colorsys
import functools
import math
import os
import re
import subprocess
import time

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)


def _numbers_in_source(path, pattern):
    """The numbers in the first group of `pattern` in the game's source file
    `path`: the board's tables, the view's size, the camera's start and the
    bounce are read where the game keeps them, never copied."""
    with open(os.path.join(SOURCE, path)) as f:
        match = re.search(pattern, f.read())
    if match is None:
        raise LookupError("no %r in %s" % (pattern, path))
    return [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", match.group(1))]


def _number_in_source(path, name):
    return _numbers_in_source(path, r"\b%s\s*=\s*([^;]+);" % name)[0]


WIDTH = int(_number_in_source("scene/main_form_layout.h", "kMainFormWidth"))
HEIGHT = int(_number_in_source("scene/main_form_layout.h", "kMainFormHeight"))
X_CENTRES = _numbers_in_source("scene/board_geometry.cpp", r"XCentres\(\{([^}]*)\}\)")
Z_CENTRES = _numbers_in_source("scene/board_geometry.cpp", r"ZCentres\(\{([^}]*)\}\)")
EYE = tuple(_numbers_in_source("scene/main_form_layout.h", r"kCameraStart\{([^}]*)\}"))
BALL_HEIGHT = _number_in_source("game/board_state.h", "kBallRestHeight")
# The highest a selected ball's centre rises: a step from below the top.
BOUNCE_TOP = (_number_in_source("game/board_state.h", "kBounceTop") +
              _number_in_source("game/board_state.h", "kBounceStep"))
TOP_FACE = 0.5


def _sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def _dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def _cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def _unit(a):
    n = math.sqrt(_dot(a, a))
    return [v / n for v in a]


def view_point(point):
    """Where in the view, in pixels and not rounded, a world point shows, for
    the camera at EYE looking at the board's centre with a 50 mm lens on a
    582 x 431 view."""
    eye = EYE
    forward = _unit(_sub((0.0, 0.0, 0.0), eye))
    side = _unit(_cross(forward, (0.0, 1.0, 0.0)))
    up = _cross(side, forward)
    d = _sub(point, eye)
    xe, ye, ze = _dot(side, d), _dot(up, d), _dot(forward, d)
    m = max(WIDTH, HEIGHT)
    near = 50.0 * 2 * 96 / (25.4 * m)
    ndc_x = (near * xe / ze) / (WIDTH / (2 * m))
    ndc_y = (near * ye / ze) / (HEIGHT / (2 * m))
    return ((ndc_x + 1) / 2 * WIDTH, (1 - ndc_y) / 2 * HEIGHT)


def project(point):
    """The pixel (x, y) in the view of a world point."""
    x, y = view_point(point)
    return (round(x), round(y))


def ball_pixel(x, z):
    return project((X_CENTRES[x - 1], BALL_HEIGHT, Z_CENTRES[z - 1]))


BALL_RADIUS = 0.48


def _distance_to_segment(eye_dir, a, b):
    """How far the line of sight from EYE along the unit `eye_dir` passes from
    the segment between the points a and b (sampled every 0.08 or so)."""
    nearest = float("inf")
    samples = 1 if a == b else 5
    for i in range(samples):
        c = [a[k] + (b[k] - a[k]) * i / max(samples - 1, 1) for k in range(3)]
        v = _sub(c, EYE)
        t = _dot(v, eye_dir)
        w = _sub(v, [t * e for e in eye_dir])
        nearest = min(nearest, math.sqrt(_dot(w, w)))
    return nearest


def clearance(point, board, bouncing=None):
    """How far the line of sight to `point` passes from the nearest ball. A
    ball that is `bouncing` counts at every height of its bounce."""
    d = _unit(_sub(point, EYE))
    nearest = float("inf")
    for (x, z) in board:
        centre = (X_CENTRES[x - 1], BALL_HEIGHT, Z_CENTRES[z - 1])
        top = (centre[0], BOUNCE_TOP if (x, z) == bouncing else BALL_HEIGHT, centre[2])
        nearest = min(nearest, _distance_to_segment(d, centre, top) - BALL_RADIUS)
    return nearest


def _bands(name):
    n = _numbers_in_source("scene/board_geometry.h", r"\b%s = \{\{([^;]*)\}\};" % name)
    return [(n[i], n[i + 1]) for i in range(0, len(n), 2)]


def _grid_lines():
    """Where the grid's lines cross the board, in world X and Z alike: its
    X and Z scales, each (from, to, step, 0)."""
    scales = _numbers_in_source("scene/main_form_layout.cpp", r"SetScales\(([^;]*)\);")
    lines = set()
    for start, end, step, _ in (scales[0:4], scales[8:12]):
        lines.update(start + k * step for k in range(int((end - start) / step) + 1))
    return sorted(lines)


# A click names a cell only inside its click bands (uneven, narrower than
# the cells, with gaps between them), and one on a line of the grid, drawn
# just above the board, picks the grid: neither moves a ball.
X_BANDS = _bands("kXBands")
Z_BANDS = _bands("kZBands")
GRID_LINES = _grid_lines()
# Pixels by which a click point keeps from those edges and lines: the pick
# reads a square reaching a pixel beyond the cursor, and the page's scaling
# and the rounding to whole pixels may move a click by most of another.
EDGE_CLEARANCE = 3.0


def _pixels_to_line(point, a, b):
    """How far apart in the view `point` and the line through the world
    points a and b show."""
    (px, py), (ax, ay), (bx, by) = view_point(point), view_point(a), view_point(b)
    return abs((bx - ax) * (ay - py) - (ax - px) * (by - ay)) / math.hypot(bx - ax, by - ay)


def edge_clearance(x, z, point):
    """How far in pixels `point` on the top face of cell (x, z) shows from
    the nearest edge of the cell's click bands or line of the grid."""
    px, _, pz = point
    return min([_pixels_to_line(point, (v, TOP_FACE, pz - 1), (v, TOP_FACE, pz + 1))
                for v in list(X_BANDS[x - 1]) + GRID_LINES] +
               [_pixels_to_line(point, (px - 1, TOP_FACE, v), (px + 1, TOP_FACE, v))
                for v in list(Z_BANDS[z - 1]) + GRID_LINES])


@functools.lru_cache(maxsize=None)
def click_candidates(x, z):
    """The points of cell (x, z) that a click may take, those a few pixels
    clear of the edges of its click bands and the grid's lines; where none
    is, the clearest."""
    cx, cz = X_CENTRES[x - 1], Z_CENTRES[z - 1]
    points = [(cx + dx, TOP_FACE, cz + dz) for dx in (-0.4, -0.2, 0.0, 0.2, 0.4)
              for dz in (-0.55, -0.4, -0.3, -0.15, 0.0, 0.15, 0.3)]
    clear = [p for p in points if edge_clearance(x, z, p) >= EDGE_CLEARANCE]
    return clear or [max(points, key=lambda p: edge_clearance(x, z, p))]


def plain(shot, x, y, reach=4, tolerance=12):
    """Whether the picture shows one plain surface round pixel (x, y), as far
    as the pick reaches and some pixels beyond (a scaled page moves the
    click): no edge of a text or a ball."""
    centre = pixel(shot, x, y)
    return all(max(abs(a - b) for a, b in zip(pixel(shot, x + dx, y + dy), centre)) <= tolerance
               for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))


def board_point(x, z, board, bouncing=None, shot=None):
    """The point of the free cell (x, z) that the balls hide least, and how
    clear the view of it is: balls on the cells in front can hide much of a
    far cell, and a selected ball bounces up into the view of the cells
    behind it. Points keep clear of the edges of the cell's click bands and
    the grid's lines, and, where a `shot` of the board shows them, of the
    texts, which a click would pick instead of the board."""
    candidates = click_candidates(x, z)
    if shot is not None:
        candidates = [p for p in candidates if plain(shot, *project(p))] or candidates
    return max(((p, clearance(p, board, bouncing)) for p in candidates), key=lambda pc: pc[1])


def hidden_by_bounce(board, bouncing):
    """The cells whose sampled pixel the `bouncing` ball covers at some height
    of its bounce: their reading changes with every bounce."""
    hidden = set()
    for x in range(1, 11):
        for z in range(1, 11):
            if (x, z) == bouncing:
                continue
            point = (X_CENTRES[x - 1], BALL_HEIGHT, Z_CENTRES[z - 1])
            # Its own ball, or the board under an empty cell: the sample
            # lies near the centre, within a few pixels (0.2 in the world).
            if clearance(point, {bouncing: None}, bouncing) < 0.2:
                hidden.add((x, z))
    return hidden


def board_pixel(x, z, board, bouncing=None, shot=None):
    return project(board_point(x, z, board, bouncing, shot)[0])


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


class Window:
    def __init__(self, window_id):
        self.id = window_id

    @staticmethod
    def find(name, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            out = run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % name, check=False)
            ids = out.split()
            if ids:
                return Window(ids[0])
            time.sleep(0.05)
        raise TimeoutError("no visible window named %r" % name)

    def geometry(self):
        out = run("xdotool", "getwindowgeometry", "--shell", self.id)
        values = dict(re.findall(r"(\w+)=(\d+)", out))
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def shot(self):
        """The window's pixels as (width, height, bytes of RGB). Once the
        window is gone, import says so and then waits for a click that picks
        another: that wait is given up after a minute, with what it said."""
        try:
            data = subprocess.run(["import", "-window", self.id, "-depth", "8", "ppm:-"],
                                  check=True, capture_output=True, timeout=60).stdout
        except subprocess.TimeoutExpired as e:
            raise AssertionError("no picture of window %s: %s" % (
                self.id, (e.stderr or b"").decode(errors="replace").strip())) from None
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        w, h = int(header.group(1)), int(header.group(2))
        return w, h, data[header.end():]

    def click(self, point):
        x, y = point
        run("xdotool", "mousemove", "--window", self.id, str(x), str(y), "click", "1")


def pixel(shot, x, y):
    w, _, rgb = shot
    i = (y * w + x) * 3
    return rgb[i], rgb[i + 1], rgb[i + 2]


# Hues of the seven ball colours; white has no hue.
BALL_HUES = {"red": 0, "yellow": 60, "lime": 120, "aqua": 180, "blue": 240, "fuchsia": 300}


def classify(rgb):
    """The ball colour of a pixel, or None for the board."""
    r, g, b = (c / 255.0 for c in rgb)
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    if s < 0.12:
        return "white" if v > 0.9 else None
    if s < 0.45:
        return None
    # Lighting adds the same grey to every channel, so a ball keeps its hue;
    # the blue of the background (hue 211) matches none.
    hue = h * 360
    for name, ball_hue in BALL_HUES.items():
        if min(abs(hue - ball_hue), 360 - abs(hue - ball_hue)) <= 12:
            return name
    return None


def read_board(shot):
    """{(x, z): colour} of every cell whose ball the picture shows."""
    board = {}
    for x in range(1, 11):
        for z in range(1, 11):
            px, py = ball_pixel(x, z)
            votes = [classify(pixel(shot, px + dx, py + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            colours = [c for c in votes if c]
            if len(colours) >= 6:
                board[(x, z)] = max(set(colours), key=colours.count)
    return board


def reachable(board, source):
    """Free cells joined to `source` by side steps through free cells."""
    seen, todo = set(), [source]
    while todo:
        x, z = todo.pop()
        for n in ((x - 1, z), (x + 1, z), (x, z - 1), (x, z + 1)):
            if 1 <= n[0] <= 10 and 1 <= n[1] <= 10 and n not in board and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def neighbour_moves(board):
    """Every ball with a free cell beside it, and that cell, in cell order."""
    return [(c, n) for c in sorted(board) for n in sorted(reachable(board, c))
            if abs(n[0] - c[0]) + abs(n[1] - c[1]) == 1]


def first_neighbour_move(board):
    """The first ball, in cell order, with a free cell beside it, and that cell."""
    return neighbour_moves(board)[0]


def clickable_neighbour_move(board, shot):
    """The first move to a free neighbour whose target, in `shot` of the
    board, can be clicked clear of every ball (the selected one over its
    whole bounce) and text; when none can, the first move."""
    return next((m for m in neighbour_moves(board)
                 if board_point(*m[1], board, bouncing=m[0], shot=shot)[1] > CLICK_CLEARANCE),
                first_neighbour_move(board))


# World distance by which the line of sight to a click point must pass every
# ball: the pick square reaches a pixel (about 0.05) beyond the cursor.
CLICK_CLEARANCE = 0.12


def choose_move(rng, board, options):
    """A move of `options` whose click point stays clear of every ball, the
    selected one over its whole bounce, so that the click lands on the board;
    when there is none, the clearest."""
    view = {n: board_point(*n, board)[1] for n in {n for _, n in options}}
    pool = [o for o in options if view[o[1]] > CLICK_CLEARANCE]
    rng.shuffle(pool)
    best, best_view = None, float("-inf")
    for source, target in pool + sorted(options, key=lambda o: -view[o[1]]):
        clearance = board_point(*target, board, bouncing=source)[1]
        if clearance > CLICK_CLEARANCE:
            return source, target
        if clearance > best_view:
            best, best_view = (source, target), clearance
    return best


SETTLE_SECONDS = 0.6  # the board must look the same for this long to count as settled


class Player:
    """Plays on `screen` (shot() and click(point)) from what its pictures show."""

    def __init__(self, screen):
        self.screen = screen

    def first_shot_where(self, condition, limit, pause=0.0):
        """(whether one met `condition`, the last screenshot): screenshots
        taken as fast as they come (or `pause` seconds apart) until one
        meets it or `limit` seconds have passed."""
        deadline = time.monotonic() + limit
        shot = None
        while time.monotonic() < deadline:
            shot = self.screen.shot()
            if condition(shot):
                return True, shot
            time.sleep(pause)
        return False, shot

    def first_board_where(self, condition, limit=10.0, pause=0.0):
        """The first board read that meets `condition`; None when none did
        within `limit` seconds."""
        met, shot = self.first_shot_where(lambda s: condition(read_board(s)), limit, pause)
        return read_board(shot) if met else None

    def settled_board(self, free_cells=97, limit=60.0, ignored=()):
        """The board once balls have stopped appearing and vanishing, read
        without the `ignored` cells (those a bouncing ball keeps covering and
        uncovering). A wave looks for free cells at random, one try per
        frame: on a nearly full board a ball can take a long while to
        appear. On giving up, says which cells kept changing."""
        settle = SETTLE_SECONDS + 3.0 * (100.0 / max(free_cells - 3, 1)) / 60.0
        deadline = time.monotonic() + limit
        last, since, changes = None, time.monotonic(), {}
        while time.monotonic() < deadline:
            board = {c: v for c, v in read_board(self.screen.shot()).items() if c not in ignored}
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

    def click_move(self, board, source, target, press=None, shot=None):
        """Selects `source` and clicks `target` (or `press`es them: taps,
        say) at the point of the cell that the balls, the selected one at
        every height of its bounce, hide least (and, where a `shot` of the
        board is given, clear of what it shows there). The clicks are taken
        in order, so the second finds the ball selected."""
        press = press or self.screen.click
        press(ball_pixel(*source))
        press(board_pixel(*target, board, bouncing=source, shot=shot))

    def jumped(self, board, source, target, limit=10.0, pause=0.0):
        """The frame of the jump of the move `source` -> `target` on `board`:
        the first board that shows the ball on its target, or a run removed
        with it (the old cell empty and at least five balls gone); None when
        none did within `limit` seconds."""
        return self.first_board_where(
            lambda b: b.get(target) == board[source] or
            (source not in b and len(b) <= len(board) - 5), limit, pause)


# The keyboard cursor's first key shows it on this cell.
CURSOR_START = (5, 5)


def cursor_keys(source, target):
    """The keys ("w", "a", "s", "d") that take the keyboard cursor from cell
    `source` to cell `target`."""
    (sx, sz), (tx, tz) = source, target
    return (["d" if tx > sx else "a"] * abs(tx - sx) +
            ["s" if tz > sz else "w"] * abs(tz - sz))


def keyboard_move(source, target):
    """Every key of a move made with the keyboard cursor in a game where it
    has not been shown yet: one that shows it, the way to `source`, Space
    (select), the way to `target`, Space (move)."""
    return (["d"] + cursor_keys(CURSOR_START, source) + ["space"] + cursor_keys(source, target) +
            ["space"])


def play_a_move_and_escape(start_limit, step_limit):
    """A short session in the game's window: the first three balls, one of
    them moved to a free neighbour (waiting until it shows there), then
    Escape. The pictures are taken a fifth of a second apart: the game may
    run many times slower (under memcheck, say)."""
    player = Player(Window.find("Velmoran", timeout=start_limit))
    board = player.first_board_where(lambda b: len(b) == 3, start_limit, pause=0.2)
    if board is None:
        raise AssertionError("gave up waiting for the first three balls")
    source, target = first_neighbour_move(board)
    player.click_move(board, source, target)
    if player.jumped(board, source, target, step_limit, pause=0.2) is None:
        raise AssertionError("gave up waiting for the ball on %s" % (target,))
    # The keys count while the window has the focus: the pointer is on it.
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True)


def session_status(command, start_limit, step_limit, **popen_arguments):
    """Starts `command` (the game, under a tool perhaps), plays a move in its
    window and presses Escape (play_a_move_and_escape); the exit status.
    Whatever fails, the process does not outlive the session."""
    process = subprocess.Popen(command, **popen_arguments)
    try:
        play_a_move_and_escape(start_limit, step_limit)
        return process.wait(timeout=step_limit)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
