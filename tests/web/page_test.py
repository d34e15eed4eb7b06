# SPDX-License-Identifier: MIT
"""The web page played in a browser, as a person would: the page is served
from 127.0.0.1, clicked, tapped and typed at through browser.js on screens
of many sizes, and judged from screenshots of the view, from the boxes of
its elements and from the text the page shows.

    page_test.py PAGE_FOLDER NODE_FOLDER ENGINE [unittest arguments]

ENGINE is chromium (headless), firefox or webkit (these two on the X
display that DISPLAY names); what an engine's driver cannot do (a touch
screen, a device pixel ratio, the console) is left out there. NODE_FOLDER
holds browser.js with puppeteer-core installed beside it. Every browser
writes only into a scratch folder of its own: its profile, caches, HOME,
TMPDIR and XDG folders."""

import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "play"))
import player  # noqa: E402

PAGE_FOLDER = NODE_FOLDER = ENGINE = None
# What each engine's driver offers: browser.js's arguments for it, device
# pixel ratios other than 1, a touch screen (Firefox's driver fails to touch
# under Xvfb; elsewhere a screen's touch is left out where not offered),
# the page's console (and its alert boxes), Chromium's installability check.
ENGINES = {
    "chromium": {"arguments": [], "scales": True, "touch": True, "console": True,
                 "installable": True},
    "firefox": {"arguments": ["--firefox"], "scales": True, "touch": False, "console": True,
                "installable": False},
    "webkit": {"arguments": ["--webkit"], "scales": False, "touch": False, "console": False,
               "installable": False},
}
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
SPLASH_JPEG = os.path.join(ASSETS, "splash.jpg")
SPLASH_2X_JPEG = os.path.join(ASSETS, "splash_2x.jpg")
BACKGROUND = (58, 110, 165)
SPLASH_WIDTH, SPLASH_HEIGHT = 390, 138
END_TEXT = "The game has ended."
# Words of a browser's or a program's own that the page must never show.
TECHNICAL = re.compile(r"Error\b|Exception|ExitStatus|exit status|fetch|wasm|WebAssembly|"
                       r"\bstatus \d|\(\d+\)")
# How puppeteer reports an error that nothing caught (its 'pageerror').
UNCAUGHT = "uncaught: "
# The slow network: a fifth of the program's files a second, each answer
# late by a round trip.
SLOW_RATE = 500_000
SLOW_LATENCY = 0.15
BAND_HEIGHT = 60  # the top band: the caption, the score and the spinning symbols
MARGIN = 8  # the page's margin round the view and its controls, in CSS pixels


def decode(data, kind, changes=()):
    """(width, height, RGB bytes) of a PNG or JPEG picture, after ImageMagick's
    `changes`."""
    ppm = subprocess.run(["convert", kind + ":-", *changes, "-depth", "8", "ppm:-"], input=data,
                         check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
    return int(header.group(1)), int(header.group(2)), ppm[header.end():]


@functools.lru_cache(maxsize=None)
def splash_picture():
    with open(SPLASH_JPEG, "rb") as f:
        return decode(f.read(), "jpg")


def splash_difference(shot):
    """Mean difference per channel between the middle of the view and the
    splash picture drawn there at its natural size."""
    picture = splash_picture()
    left = (player.WIDTH - SPLASH_WIDTH) // 2
    top = (player.HEIGHT - SPLASH_HEIGHT) // 2
    total, count = 0, 0
    for y in range(0, SPLASH_HEIGHT, 3):
        for x in range(0, SPLASH_WIDTH, 3):
            a, b = player.pixel(shot, left + x, top + y), player.pixel(picture, x, y)
            total += sum(abs(a[i] - b[i]) for i in range(3))
            count += 3
    return total / count


def mean_difference(a, b):
    """Mean difference per channel of two decoded pictures of one size."""
    return sum(abs(x - y) for x, y in zip(a[2], b[2])) / len(a[2])


def shows_splash(shot):
    return splash_difference(shot) < 10


def near(rgb, expected, tolerance=2):
    return all(abs(rgb[i] - expected[i]) <= tolerance for i in range(3))


def on_background(shot):
    """Whether the view's corners show the background colour."""
    w, h = player.WIDTH, player.HEIGHT
    return all(near(player.pixel(shot, x, y), BACKGROUND)
               for x, y in ((2, 2), (w - 3, 2), (2, h - 3), (w - 3, h - 3)))


def symbol_pixel(shot, left, right):
    """A pixel well inside the symbol drawn in columns left..right of the
    top band, or None while it turns edge-on: the symbols spin."""
    solid = []
    for y in range(4, 44):
        for x in range(left, right):
            if all(not near(player.pixel(shot, x + dx, y + dy), BACKGROUND, 12)
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                solid.append((x, y))
    if len(solid) < 40:
        return None
    cx = sum(p[0] for p in solid) / len(solid)
    cy = sum(p[1] for p in solid) / len(solid)
    return min(solid, key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)


def close_symbol_pixel(shot):
    return symbol_pixel(shot, 530, 578)


def minimize_symbol_pixel(shot):
    return symbol_pixel(shot, 490, 530)


def ball_coloured_pixels(shot):
    """How many pixels of the view (every other one) have a ball's colour."""
    return sum(1 for y in range(0, player.HEIGHT, 2) for x in range(0, player.WIDTH, 2)
               if player.classify(player.pixel(shot, x, y)) not in (None, "white"))


def balls_centre_x(shot):
    """The mean column of the ball-coloured pixels below the top band (every
    other pixel): the camera's sideways moves shift it one way or the other."""
    columns = [x for y in range(BAND_HEIGHT, player.HEIGHT, 2) for x in range(0, player.WIDTH, 2)
               if player.classify(player.pixel(shot, x, y)) is not None]
    return sum(columns) / len(columns) if columns else None


def side_of(centre, start):
    """-1 or 1 for the side of `start` that `centre` lies on, 0 within a pixel."""
    if centre is None or abs(centre - start) <= 1:
        return 0
    return 1 if centre > start else -1


def describe(shot):
    return "board %s, splash difference %.1f, corners %s" % (
        player.read_board(shot), splash_difference(shot),
        [player.pixel(shot, x, y) for x, y in ((2, 2), (player.WIDTH - 3, player.HEIGHT - 3))])


def fit_faults(geometry, size, scale):
    """What keeps the page's geometry from fitting viewport `size` (CSS
    pixels) at device pixel ratio `scale`; empty when it fits."""
    faults = []
    if geometry["viewport"] != list(size) or geometry["ratio"] != scale:
        return ["the viewport is still %s at %s" % (geometry["viewport"], geometry["ratio"])]
    width, height = size
    x, y, w, h = geometry["view"]
    boxes = [geometry["view"]] + geometry["controls"]
    if any(bx < 0 or by < 0 or bx + bw > width + 0.5 or by + bh > height + 0.5
           for bx, by, bw, bh in boxes):
        faults.append("a box beyond the viewport")
    if geometry["scrolled"] != list(size):
        faults.append("the page scrolls")
    if abs(w * player.HEIGHT / player.WIDTH - h) > 1:
        faults.append("the view out of proportion")
    if any(cx < x + w and x < cx + cw and cy < y + h and y < cy + ch
           for cx, cy, cw, ch in geometry["controls"]):
        faults.append("a control over the view")
    # As large as it can be: the view and the controls together take the
    # viewport's whole width or height, but for the page's margins.
    left = min(b[0] for b in boxes)
    top = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    if right - left < width - 2 * MARGIN - 1 and bottom - top < height - 2 * MARGIN - 1:
        faults.append("room left around the view")
    if geometry["drawing"] != physical_size(geometry):
        faults.append("not drawn at physical resolution")
    return faults


def physical_size(geometry):
    """The view's size in physical pixels, to the pixel."""
    return [int(geometry["view"][2] * geometry["ratio"] + 0.5),
            int(geometry["view"][3] * geometry["ratio"] + 0.5)]


# The game's words for the colours the player reads off the view.
SPOKEN = {"red": "red", "yellow": "yellow", "blue": "blue", "aqua": "cyan", "fuchsia": "magenta",
          "lime": "green", "white": "white"}


class Network:
    """How the server's connection behaves: at full speed; or at `rate`
    bytes a second shared by all its answers, each `latency` seconds late;
    or cutting the answer for the file `cut` off halfway, after headers that
    promise all of it."""

    CHUNK = 16384

    def __init__(self, rate=None, latency=0.0, cut=None):
        self.rate, self.latency, self.cut = rate, latency, cut
        self.lock = threading.Lock()
        self.free_at = 0.0  # when the shared line has sent what it took on
        self.sent = 0  # bytes of files sent so far

    def send(self, name, source, output):
        if self.latency:
            time.sleep(self.latency)
        data = source.read()
        if name == self.cut:
            data = data[:len(data) // 2]
        with self.lock:
            self.sent += len(data)
        if name == self.cut:
            output.write(data)
            return
        for start in range(0, len(data), self.CHUNK):
            chunk = data[start:start + self.CHUNK]
            if self.rate:
                with self.lock:
                    self.free_at = max(self.free_at, time.monotonic()) + len(chunk) / self.rate
                    due = self.free_at
                time.sleep(max(0.0, due - time.monotonic()))
            output.write(chunk)


class Server:
    """The page's folder served over HTTP on 127.0.0.1, on a free port,
    through `network`."""

    def __init__(self, folder, network=None):
        handler = functools.partial(QuietHandler, directory=folder, network=network or Network())
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, network, **kwargs):
        self.network = network
        super().__init__(*args, **kwargs)

    def copyfile(self, source, outputfile):
        try:
            self.network.send(os.path.basename(self.path.split("?")[0]), source, outputfile)
        except ConnectionError:
            pass  # the browser has gone, or stopped the download

    def log_message(self, *args):
        pass


class Browser:
    """The engine's browser behind browser.js, with WebGL or without, its
    HOME and XDG folders in a scratch folder of its own. Its temporary files
    stay in the test's TMPDIR (tests/in_scratch.sh gives each test its own):
    a folder nested deeper would push Chromium's singleton socket past the
    length a socket's path may have."""

    def __init__(self, webgl=True):
        self.scratch = tempfile.mkdtemp(prefix="velmoran-browser-")
        environment = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                     "XDG_STATE_HOME", "XDG_RUNTIME_DIR"):
            environment[name] = os.path.join(self.scratch, name.lower())
            os.mkdir(environment[name], 0o700)
        arguments = ENGINES[ENGINE]["arguments"] + ([] if webgl else ["--no-webgl"])
        self.process = subprocess.Popen(["node", os.path.join(NODE_FOLDER, "browser.js"),
                                         *arguments],
                                        cwd=NODE_FOLDER, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, env=environment)

    def ask(self, **request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError("the browser ended with %s" % self.process.wait())
        answer = json.loads(line)
        if "error" in answer:
            raise AssertionError("the browser failed: %s" % answer["error"])
        return answer["ok"]

    def shot(self):
        """The view's pixels, one for each of its layout pixels, whatever
        its size on the screen: the nearest screen pixel of each."""
        shot = self.ask(shot=True)
        crop = ["-crop", "%dx%d+%d+%d" % tuple(shot["crop"][2:] + shot["crop"][:2]), "+repage"
                ] if shot["crop"] else []
        return decode(base64.b64decode(shot["png"]), "png",
                      crop + ["-sample", "%dx%d!" % (player.WIDTH, player.HEIGHT)])

    def click(self, point):
        self.ask(click=list(point))

    def tap(self, point):
        self.ask(tap=list(point))

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process.stdout.close()
        shutil.rmtree(self.scratch, ignore_errors=True)


class Hearing:
    """What a screen reader hears from the page open in self.browser."""

    def heard(self):
        """The lines of the page's polite live region, as Chromium's
        accessibility tree holds them for a screen reader."""
        return [n["name"] for n in self.browser.ask(heard=True)
                if n["live"] == "polite" and n["role"] == "StaticText"]

    def hear_until(self, lines, what, timeout=30.0):
        """Waits until the live region holds every one of `lines`."""
        deadline = time.monotonic() + timeout
        heard = []
        while time.monotonic() < deadline:
            heard = self.heard()
            if all(line in heard for line in lines):
                return heard
            time.sleep(0.05)
        self.fail("a screen reader never heard %s: %s; it heard %s" % (what, lines, heard))


class PageTest(Hearing, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(PAGE_FOLDER)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.browser = Browser()
        self.opened = time.monotonic()
        self.browser.ask(open=self.server.url)

    def tearDown(self):
        if any(error for _, error in self._outcome.result.failures + self._outcome.result.errors):
            print("\nthe page's console:\n" + "\n".join(self.browser.ask(console=True)))
        self.browser.close()

    @property
    def player(self):
        """A player at the page, as the desktop tests have at the window."""
        return player.Player(self.browser)

    def first_shot_where(self, condition, what, timeout=30.0):
        """The first screenshot that meets `condition`, taken as fast as they
        come; fails saying what the last one showed."""
        met, shot = self.player.first_shot_where(condition, timeout)
        if not met:
            self.fail("the view never showed %s; last seen: %s" % (what, describe(shot)))
        return shot

    def settled_board(self):
        return self.player.settled_board(limit=30.0)

    def look_until(self, condition, what, timeout=30.0):
        deadline = time.monotonic() + timeout
        seen = None
        while time.monotonic() < deadline:
            seen = self.browser.ask(look=True)
            if condition(seen):
                return seen
            time.sleep(0.05)
        self.fail("the page never showed %s; last seen: %s" % (what, seen))

    def started_game(self):
        """The board of the first game once the view shows it (and the
        splash, which a small view cuts off, has gone)."""
        self.look_until(lambda p: p["viewVisible"] and not p["splashShows"], "the view alone")
        self.first_shot_where(lambda s: not shows_splash(s) and player.read_board(s),
                              "the board with its balls")
        board = self.settled_board()
        self.assertEqual(len(board), 3, board)
        # A wave takes no clicks on balls until its last ball has grown,
        # which, on a busy machine, can be well after the board looks
        # settled; the game says each ball once it has grown.
        self.say_until(lambda lines: sum(line.startswith("new ") for line in lines) >= 3,
                       "the three new balls")
        return board

    def said(self):
        """The lines of the page's live region, read from the page itself
        (in every engine)."""
        return self.browser.ask(evaluate="[...document.querySelectorAll('#announcements p')]"
                                ".map(line => line.textContent)")

    def say_until(self, condition, what, timeout=30.0):
        """The lines of the page's live region once they meet `condition`."""
        deadline = time.monotonic() + timeout
        said = []
        while time.monotonic() < deadline:
            said = self.said()
            if condition(said):
                return said
            time.sleep(0.05)
        self.fail("the page never said %s; it said %s" % (what, said))

    def move_to_a_free_neighbour(self, board, press=None):
        """Moves a ball to a free neighbouring cell, by clicks or by `press`
        (taps, say); the board after the three new balls have grown."""
        shot = self.browser.shot()
        source, target = player.clickable_neighbour_move(board, shot)
        self.player.click_move(board, source, target, press, shot)
        jumped = self.player.jumped(board, source, target, limit=30.0)
        self.assertIsNotNone(jumped, "the ball from %s never showed on %s; last seen: %s; "
                             "the page said %s" % (source, target, describe(self.browser.shot()),
                                                   self.said()))
        # A frame taken late may show the wave's first ball already growing
        # on the cell the ball left.
        if len(jumped) <= len(board):
            self.assertNotIn(source, jumped)
        # The wave grows its balls one after the other, a tick per step.
        self.first_shot_where(lambda s: len(player.read_board(s)) == 6, "six balls")
        after = self.settled_board()
        self.assertEqual(after.get(target), board[source], after)
        self.assertEqual(len(after), 6, after)
        return after

    def press(self, keys):
        """Presses and releases each of the player's `keys` on the view."""
        for key in keys:
            name = "Space" if key == "space" else "Key" + key.upper()
            self.browser.ask(key=name, down=True)
            self.browser.ask(key=name, down=False)

    def test_keys_play_and_a_screen_reader_hears_it(self):
        board = self.started_game()
        canvas = [n for n in self.browser.ask(heard=True) if n["role"] == "application"]
        self.assertEqual([n["name"] for n in canvas], ["Velmoran, the game"])
        self.assertIn("W, A, S and D move the cursor", canvas[0]["description"])
        # The loading bar, gone once the game runs, had a name, and its status
        # was said at the quarters: it ends on the last of them.
        self.assertEqual(self.browser.ask(evaluate="""[
            document.getElementById('progress').getAttribute('aria-label'),
            document.getElementById('loading-status').textContent]"""),
            ["Loading the game", "Loaded; the game starts"])
        for (x, z), colour in board.items():
            self.hear_until(["new %s ball at column %d, row %d" % (SPOKEN[colour], x, z)],
                            "the first balls")
        source, target = player.first_neighbour_move(board)
        colour = SPOKEN[board[source]]
        start = board.get(player.CURSOR_START)
        # A click where nothing is drawn gives the view the keyboard.
        self.browser.click((3, player.HEIGHT - 4))
        keys = player.keyboard_move(source, target)
        selecting = keys.index("space") + 1
        self.press(keys[:selecting])
        self.hear_until(["column %d, row %d: %s" % (player.CURSOR_START + (
                            "%s ball" % SPOKEN[start] if start else "free",)),
                         "%s ball at column %d, row %d selected" % ((colour,) + source)],
                        "the cursor and the selection")
        self.press(keys[selecting:])
        jumped = self.player.jumped(board, source, target, limit=30.0)
        self.assertIsNotNone(jumped, "the ball from %s never showed on %s; last seen: %s; "
                             "the page said %s" % (source, target, describe(self.browser.shot()),
                                                   self.said()))
        self.hear_until(["column %d, row %d: free" % target,
                         "%s ball moved to column %d, row %d" % ((colour,) + target)],
                        "the move")
        # The close symbol: back past the last row to minimize, then right.
        self.press(["w"] * target[1] + ["d", "space"])
        self.look_until(lambda p: END_TEXT in p["text"] and not p["viewVisible"], "its end text")

    def test_start_splash_then_three_balls(self):
        network = Network()
        server = Server(PAGE_FOLDER, network)
        self.addCleanup(server.stop)
        self.opened = time.monotonic()
        self.browser.ask(open=server.url)
        self.first_shot_where(shows_splash, "the splash picture")
        splash_seen = time.monotonic() - self.opened
        first = self.first_shot_where(lambda s: not shows_splash(s) and player.read_board(s),
                                      "the board after the splash")
        print("\n%s: splash after %.2f s, first picture of the board after %.2f s, "
              "%d bytes of files fetched by then" %
              (ENGINE, splash_seen, time.monotonic() - self.opened, network.sent))
        self.assertTrue(on_background(first), describe(first))
        # The first wave has grown before the view is first shown.
        self.assertEqual(len(player.read_board(first)), 3, describe(first))
        self.assertEqual(len(self.settled_board()), 3)

    def test_move_to_a_free_neighbour_grows_three(self):
        self.move_to_a_free_neighbour(self.started_game())

    def test_camera_keys_turn_and_return(self):
        board = self.started_game()
        start = balls_centre_x(self.browser.shot())
        # A click on the empty band along the top gives the view the keyboard.
        self.browser.click((player.WIDTH // 2, 4))
        self.hold_until("ArrowLeft", lambda s: player.read_board(s) != board, "the balls moved away")
        self.settled_board()
        left_side = side_of(balls_centre_x(self.browser.shot()), start)
        self.assertNotEqual(left_side, 0, "Left did not move the balls sideways")
        # Right turns the camera back across where it started. Screenshots
        # come far slower than ticks on a busy machine, so the hold is judged
        # by which side of the start the balls stand on, and then single
        # presses, each a tick of the camera, bring it to the start itself.
        self.hold_until("ArrowRight",
                        lambda s: side_of(balls_centre_x(s), start) != left_side,
                        "the balls back across their start")
        settled, presses = self.settled_board(), 0
        while settled != board and presses < 120:
            side = side_of(balls_centre_x(self.browser.shot()), start)
            key = "ArrowRight" if side == left_side else "ArrowLeft"
            self.browser.ask(key=key, down=True)
            self.browser.ask(key=key, down=False)
            settled, presses = self.settled_board(), presses + 1
        print("\nsingle presses after the hold of Right: %d" % presses)
        self.assertEqual(settled, board)

    def hold_until(self, key, condition, what):
        self.browser.ask(key=key, down=True)
        try:
            self.first_shot_where(condition, what)
        finally:
            self.browser.ask(key=key, down=False)

    # The splash at 100, 150 and 200 %: its element has the screen's pixels
    # and holds the picture drawn for them: the rendition made for the
    # density, or at 150 % the one of twice the size scaled down. There the
    # browser's smoothing and ImageMagick's differ by 1.2 on average; the
    # smaller picture stretched would stray by 3.6.
    SPLASH_DENSITIES = [(1, SPLASH_JPEG, [], 1.0),
                        (1.5, SPLASH_2X_JPEG, ["-resize", "585x207!"], 2.0),
                        (2, SPLASH_2X_JPEG, [], 1.0)]

    def test_splash_shows_the_picture_drawn_for_the_density(self):
        for scale, jpeg, changes, tolerance in self.SPLASH_DENSITIES:
            with self.subTest(scale=scale):
                self.browser.ask(open=self.server.url, scale=scale)
                with open(jpeg, "rb") as f:
                    expected = decode(f.read(), "jpg", changes)
                deadline = time.monotonic() + 30
                seen = None
                while seen is None and time.monotonic() < deadline:
                    seen = self.browser.ask(picture="TitleForm")
                self.assertIsNotNone(seen, "the splash never showed")
                self.assertEqual(seen["box"], [SPLASH_WIDTH, SPLASH_HEIGHT])
                drawn = decode(base64.b64decode(seen["png"]), "png", ["-alpha", "off"])
                self.assertEqual(drawn[:2], expected[:2])
                difference = mean_difference(drawn, expected)
                print("\nthe splash at %s: %.2f from the picture drawn for it"
                      % (scale, difference))
                self.assertLess(difference, tolerance)

    def test_high_density_screen_draws_at_full_resolution(self):
        if not ENGINES[ENGINE]["scales"]:
            self.skipTest("%s's driver has no device pixel ratio but 1" % ENGINE)
        self.browser.ask(open=self.server.url, scale=2)
        self.started_game()
        geometry = self.browser.ask(geometry=True)
        self.assertEqual(geometry["drawing"], physical_size(geometry), geometry)

    # Screens as (what, viewport in CSS pixels, device pixel ratio, touch,
    # whether the page is opened anew or the screen changes while playing).
    SCREENS = [
        ("phone, portrait", (390, 844), 3, True, "open"),
        ("the phone turned to landscape", (844, 390), 3, True, "change"),
        ("small phone", (320, 568), 2, True, "open"),
        ("small desktop window", (400, 300), 1, False, "open"),
        ("the window made large", (1920, 1080), 1, False, "change"),
        ("the window moved to a high-density screen", (1280, 720), 2, False, "change"),
        ("4K monitor", (3840, 2160), 1, False, "open"),
    ]

    def test_view_fits_every_screen(self):
        engine = ENGINES[ENGINE]
        for what, size, scale, touch, how in self.SCREENS:
            with self.subTest(what):
                if scale != 1 and not engine["scales"]:
                    self.skipTest("%s's driver has no device pixel ratio but 1" % ENGINE)
                if how == "open":
                    self.browser.ask(open=self.server.url, size=list(size), scale=scale,
                                     touch=touch)
                    board = self.started_game()
                else:
                    self.browser.ask(resize=list(size), scale=scale)
                viewport = self.browser.ask(geometry=True)["viewport"]
                if ENGINE == "webkit" and viewport != list(size):
                    # Its browser window has a least size, toolbar included.
                    self.skipTest("WebKit's viewport is %s at the least" % viewport)
                geometry = self.look_until_fitted(size, scale)
                # Nothing of the view is cut off: the board and the symbols
                # in the corner of the top band show.
                shot = self.first_shot_where(
                    lambda s: player.read_board(s) == board and close_symbol_pixel(s),
                    "the board and the close symbol")
                self.assertTrue(on_background(shot), describe(shot))
                print("\n%s: view %s" % (what, geometry["view"]))

    def look_until_fitted(self, size, scale):
        """The page's geometry once it fits the viewport `size` at `scale`:
        the view whole, in the layout's proportions, drawn at physical
        resolution, as large as the room beside or below the controls
        allows, no control over it, nothing beyond the viewport."""
        deadline = time.monotonic() + 30
        while True:
            geometry = self.browser.ask(geometry=True)
            faults = fit_faults(geometry, size, scale)
            if not faults:
                return geometry
            if time.monotonic() > deadline:
                self.fail("the page does not fit %s at %s: %s; %s" % (size, scale, faults,
                                                                      geometry))
            time.sleep(0.05)

    def test_touch_taps_move_and_controls_turn_and_end(self):
        if not ENGINES[ENGINE]["touch"]:
            self.skipTest("%s's driver has no touch screen" % ENGINE)
        self.browser.ask(open=self.server.url, size=[390, 844], scale=2, touch=True)
        board = self.move_to_a_free_neighbour(self.started_game(), press=self.browser.tap)
        self.browser.ask(touch="Turn the camera left", down=True)
        try:
            self.first_shot_where(lambda s: player.read_board(s) != board, "the camera turned")
        finally:
            self.browser.ask(touch="Turn the camera left", down=False)
        self.browser.ask(touch="End the game", down=True)
        self.browser.ask(touch="End the game", down=False)
        self.look_until(lambda p: END_TEXT in p["text"] and not p["viewVisible"], "its end text")

    def test_failures_are_said_on_the_page(self):
        scratch = tempfile.mkdtemp(prefix="velmoran-page-")
        self.addCleanup(shutil.rmtree, scratch)
        # A copy of the page whose program is cut short, as by a download
        # that ended early while the server said it was whole.
        broken = os.path.join(scratch, "broken")
        shutil.copytree(PAGE_FOLDER, broken)
        with open(os.path.join(broken, "velmoran.wasm"), "r+b") as wasm:
            wasm.truncate(4096)
        servers = {"whole": self.server.url, "truncated": Server(broken),
                   "aborted": Server(PAGE_FOLDER, Network(cut="velmoran.wasm"))}
        for server in list(servers.values())[1:]:
            self.addCleanup(server.stop)
        servers = {name: getattr(server, "url", server) for name, server in servers.items()}
        folder = os.path.abspath(PAGE_FOLDER)
        download_failed = ["could not be loaded: the download failed", "Try again"]
        # (what, WebGL offered, the page's address, what to do once the
        # board shows, words the page says, whether the game has ended)
        failures = [
            ("no WebGL 2", False, servers["whole"], None,
             ["could not start", "WebGL 2", "hardware acceleration", "Try again"], True),
            ("the graphics taken away", True, servers["whole"], "lose",
             ["taken the game's graphics away", "Start again"], False),
            ("opened as a file", True, "file://" + os.path.join(folder, "index.html"), None,
             ["must come from a web server", "python3 -m http.server -d '%s/' 8000" % folder],
             True),
            ("the .wasm truncated", True, servers["truncated"], None, download_failed, True),
            ("the .wasm aborted", True, servers["aborted"], None, download_failed, True),
            ("a normal end", True, servers["whole"], "Escape", [END_TEXT, "Play again"], True),
        ]
        for what, webgl, url, action, words, ended in failures:
            with self.subTest(what):
                self.browser.close()
                self.browser = Browser(webgl=webgl)
                self.browser.ask(open=url)
                board = self.started_game() if action else None
                if action == "lose":
                    self.browser.ask(graphics=action)
                elif action:
                    self.browser.click((player.WIDTH // 2, 4))
                    self.browser.ask(key=action, down=True)
                    self.browser.ask(key=action, down=False)
                seen = self.look_until(lambda p: all(w in p["text"] for w in words),
                                       "the words %s" % words)
                # What the browser or the program said stays on the console.
                self.assertFalse(TECHNICAL.findall(seen["text"]), seen["text"])
                self.assertEqual(seen["controlsShown"], not ended, seen)
                self.assertFalse(seen["loading"]["shown"], seen)
                if ENGINES[ENGINE]["console"]:
                    self.assertEqual(seen["dialogs"], 0, seen)
                    uncaught = [line for line in self.browser.ask(console=True)
                                if line.startswith(UNCAUGHT)]
                    self.assertEqual(uncaught, [])
                if action == "lose":
                    # Given back, the graphics show the game where it was.
                    self.browser.ask(graphics="restore")
                    self.look_until(lambda p: words[0] not in p["text"], "the notice gone")
                    self.assertEqual(self.settled_board(), board)

    def test_slow_network_shows_the_bar_until_the_game(self):
        """Sampled once a second from the first paint until the game shows:
        the bar, filling with the bytes of all the program's files."""
        server = Server(PAGE_FOLDER, Network(rate=SLOW_RATE, latency=SLOW_LATENCY))
        self.addCleanup(server.stop)
        total = sum(os.path.getsize(os.path.join(PAGE_FOLDER, name))
                    for name in ("velmoran.js", "velmoran.wasm", "velmoran.data"))
        self.browser.ask(open=server.url)
        opened, samples = time.monotonic(), []
        while True:
            seen = self.browser.ask(look=True)
            samples.append(seen["loading"])
            if seen["gameShows"]:
                break
            bar = seen["loading"]
            self.assertTrue(bar["shown"], "no bar and no game after %.0f s: %s"
                            % (time.monotonic() - opened, seen["text"]))
            self.assertIn("of %.1f MB" % (total / 1e6), bar["text"])
            self.assertGreaterEqual(bar["value"], max(s["value"] for s in samples[:-1] or [bar]))
            self.assertLess(time.monotonic() - opened, 120, samples)
            time.sleep(1.0 - (time.monotonic() - opened) % 1.0)
        print("\nthe bar at each second: %s; the game after %.1f s"
              % (["%.2f" % s["value"] for s in samples[:-1]], time.monotonic() - opened))
        # Slow enough that the bar was seen filling, at the start and later.
        self.assertGreaterEqual(len(samples), 3, samples)
        self.assertFalse(self.browser.ask(look=True)["loading"]["shown"])

    def test_starts_offline_after_one_load(self):
        network = Network()
        server = Server(PAGE_FOLDER, network)
        self.browser.ask(open=server.url)
        self.started_game()
        self.look_until(lambda p: p["served"], "the page served by its service worker")
        print("\n%s: %d bytes of files fetched until the page was kept for offline play"
              % (ENGINE, network.sent))
        if ENGINES[ENGINE]["installable"]:
            self.assertEqual(self.browser.ask(installable=True), [])
        kept = self.browser.ask(caches=True)
        self.assertEqual(len(kept), 1, kept)
        server.stop()
        # With the server gone, the game ends and starts again.
        self.browser.click((player.WIDTH // 2, 4))
        self.browser.ask(key="Escape", down=True)
        self.browser.ask(key="Escape", down=False)
        self.look_until(lambda p: END_TEXT in p["text"], "its end text")
        self.browser.ask(button="Play again", loads=True)
        self.started_game()

    def test_close_symbol_ends_the_game(self):
        board = self.started_game()
        # Minimizing changes nothing: the game plays on in the view.
        self.browser.click(minimize_symbol_pixel(
            self.first_shot_where(minimize_symbol_pixel, "the minimize symbol")))
        self.assertTrue(self.browser.ask(look=True)["viewVisible"])
        self.move_to_a_free_neighbour(board)

        self.browser.click(close_symbol_pixel(
            self.first_shot_where(close_symbol_pixel, "the close symbol")))
        ended = self.look_until(lambda p: END_TEXT in p["text"] and not p["viewVisible"],
                                "its end text")
        self.assertNotIn("error", ended["text"].lower(), ended)
        self.assertEqual(ball_coloured_pixels(self.browser.shot()), 0)
        console = self.browser.ask(console=True)
        self.assertFalse([line for line in console if "cannot be painted" in line], console)
        # The page offers a new game, which starts as the first did.
        self.browser.ask(button="Play again", loads=True)
        self.started_game()


class SpokenGameTest(Hearing, unittest.TestCase):
    """A scripted game (tests/web/spoken_game.cpp) saying what happens in
    the page's live region, heard from Chromium's accessibility tree."""

    # What each step of the script makes the game say.
    STEPS = [
        ["column 5, row 5: free", "column 5, row 1: red ball",
         "red ball at column 5, row 1 selected"],
        ["column 10, row 10: free",
         "No free path from column 5, row 1 to column 10, row 10: the red ball stays selected"],
        ["column 5, row 9: free", "red ball moved to column 5, row 9",
         "5 balls removed, 5 points: score 5"],
        ["magenta ball at column 2, row 1 selected", "magenta ball moved to column 1, row 1",
         "Game over with 0 points. To play again, choose S t a r t now above the board: W from "
         "the back row, then Space, or click it"],
        ["S t a r t now: starts a new game", "New game", "Score 0"],
    ]

    def setUp(self):
        self.server = Server(os.path.join(os.path.dirname(PAGE_FOLDER), "spoken_game"))
        self.browser = Browser()
        self.browser.ask(open=self.server.url + "spoken_game.html")

    def tearDown(self):
        if any(error for _, error in self._outcome.result.failures + self._outcome.result.errors):
            print("\nthe page's console:\n" + "\n".join(self.browser.ask(console=True)))
        self.browser.close()
        self.server.stop()

    def test_a_screen_reader_hears_a_scripted_game(self):
        deadline = time.monotonic() + 30
        while not self.browser.ask(evaluate="Boolean(window.spokenGameReady)"):
            self.assertLess(time.monotonic(), deadline, "the scripted game never started")
            time.sleep(0.05)
        for step, lines in enumerate(self.STEPS):
            with self.subTest(step=step):
                self.assertEqual(self.browser.ask(evaluate="Module._PlayScriptedStep(%d)" % step), 1)
                self.hear_until(lines, "step %d" % step)
        # Between the new game and its score, its first three balls.
        heard = self.heard()
        start = len(heard) - 1 - heard[::-1].index("New game")
        grown = heard[start + 1:heard.index("Score 0", start)]
        self.assertEqual(len([line for line in grown if line.startswith("new ")]), 3, heard)


class PageFolderTest(unittest.TestCase):
    def test_lists_the_game_for_installing(self):
        with open(os.path.join(PAGE_FOLDER, "manifest.webmanifest")) as f:
            manifest = json.load(f)
        self.assertEqual(manifest["id"], manifest["start_url"])
        with open(os.path.join(PAGE_FOLDER, "index.html")) as f:
            self.assertRegex(f.read(), r'<meta name="description" content="[^"]{50,}">')
        for icon in manifest["icons"]:
            with self.subTest(icon["src"]):
                with open(os.path.join(PAGE_FOLDER, icon["src"]), "rb") as f:
                    width, height, pixels = decode(f.read(), "png", ["-alpha", "extract"])
                self.assertEqual("%dx%d" % (width, height), icon["sizes"])
                if icon.get("purpose") == "maskable":
                    # Opaque to the edges; a launcher may cut it down to the
                    # disc of 0.4 of its side about the middle, which holds
                    # every ball.
                    self.assertEqual(set(pixels), {255})
                    self.assert_balls_within(os.path.join(PAGE_FOLDER, icon["src"]), 0.4)
        self.assertEqual([i.get("purpose") for i in manifest["icons"]].count("maskable"), 1)

    def assert_balls_within(self, path, radius):
        with open(path, "rb") as f:
            picture = decode(f.read(), "png")
        size = picture[0]
        outside = [(x, y) for y in range(0, size, 2) for x in range(0, size, 2)
                   if (x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2 > (radius * size) ** 2
                   and player.classify(player.pixel(picture, x, y)) not in (None, "white")]
        inside = sum(1 for y in range(0, size, 2) for x in range(0, size, 2)
                     if player.classify(player.pixel(picture, x, y)) not in (None, "white"))
        self.assertEqual(outside, [])
        self.assertGreater(inside, 0)


    def test_holds_only_the_page(self):
        files = sorted(os.path.relpath(os.path.join(folder, name), PAGE_FOLDER)
                       for folder, _, names in os.walk(PAGE_FOLDER) for name in names)
        self.assertEqual(files, [
            "icons/icon192.png", "icons/icon32.png", "icons/icon512-maskable.png",
            "icons/icon512.png", "index.html",
            "licences/LICENSE-DejaVu.txt", "licences/LICENSE-Liberation.txt",
            "manifest.webmanifest", "sw.js", "velmoran.data", "velmoran.js", "velmoran.wasm"])


if __name__ == "__main__":
    PAGE_FOLDER, NODE_FOLDER, ENGINE = sys.argv.pop(1), sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
