#!/usr/bin/env python3
"""A long headless run of the game on seeded random input, watching its memory.

Generates an input script: in test mode, a tour of the whole world map per game (the walker
put on a known node with F1..F3, then walked to each node in turn), each level played a while on
random keys and left with F7, F6 presses that turn some choices into the bonus levels and the
tour's last level into the ending, then the menu (its bands) and the next game. The game
runs on it in a data folder of its own; the resident memory of the process is sampled as it
goes, and the level trace tells which levels were played. Fails when the game does not end
normally, when a sanitizer reports anything, when the resident memory at the end lies above
its peak during the first pass through all levels (by more than a small margin), or
(--every-level) when a level was not played or none began for a long stretch.

    tools/soak/soak.py --binary BUILD/tromsel --data BUILD/data --minutes 120 --seed 1
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import time

FPS = 60
# Frames, as the game's virtual clock counts them.
INTRO_CLICK, FIRST_NEW_GAME, TEST_MODE, FIRST_TOUR = 20, 200, 350, 400
WALK = 130  # one walk between two map nodes takes 29 path steps of four frames, plus a margin
FADE_OUT, FADE_IN = 35, 45  # the map fading out over a chosen level, and in again after it
HERO_KEYS = ["left", "right", "up", "down", "ctrl", "rctrl", "space"]  # not Enter: it picks map nodes
RARE_KEYS = ["f4", "f5", "minus", "plus"]  # not M: a mute would empty the trace
# The menu bands: new game, continue, info; the quit band (x 600) is left out on purpose.
NEW_GAME, CONTINUE, INFO = (200, 330), (390, 330), (530, 330)
OUTSIDE_BANDS = (40, 330)  # leaves the info page; in the menu it chooses nothing
MENU_STEP = 300
SANITIZER_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: ")

# The world map's paths (the new-game layout; its random changes only trade level numbers):
# 'o' a node, '-' and '|' a path cell. Rows 0 ... 16, columns 0 ... 12.
MAP = [
    ".............",
    ".o-o-o-o.....",
    ".......|.....",
    ".o-o-o-o-o...",
    ".|.......|...",
    ".o-o-o-o-o...",
    ".....|.......",
    ".o.o-o-o-o-o.",
    ".|.|.|.|.|...",
    ".o-o.o.o.o...",
    ".....|.|.....",
    ".....o.o.....",
    ".....|.|.....",
    "...o-o-o-o...",
    "...|.|.|.....",
    ".o-o.o.o-o-o.",
    ".............",
]
# The test-mode keys F1 ... F3 put the walker on these nodes.
ANCHORS = {"f1": (1, 1), "f2": (5, 7), "f3": (5, 13)}
# Nodes whose level number no new game changes, and the F6 presses that turn the level chosen
# there into a bonus level as it is built (the number is read one frame after Enter).
FIXED_LEVEL = {(5, 1): 11, (7, 1): 10, (3, 3): 8, (1, 3): 5, (7, 3): 1}
BONUS_BY_GAME = [{(5, 1): 41, (7, 1): 42}, {(3, 3): 43, (1, 3): 44}]
LAST_NODE = (7, 3)  # the tour ends there: F6 raised to 46 ends the final level, the ending follows


def level_numbers():
    """The game's level numbers, from the ranges src/level/level_numbers.h defines."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "level", "level_numbers.h")
    with open(header, encoding="utf-8") as f:
        ranges = re.search(r"kLevelRanges\[\] = \{(.*?)\};", f.read()).group(1)
    return {n for first, last in re.findall(r"\{(\d+), (\d+)\}", ranges) for n in range(int(first), int(last) + 1)}


ALL_LEVELS = level_numbers()
MAX_IDLE_MINUTES = 10  # a level is played every few minutes; longer means the tour lost its way
MOVES = {(-1, 0): "left", (1, 0): "right", (0, -1): "up", (0, 1): "down"}


def nodes():
    return [(x, y) for y, row in enumerate(MAP) for x, c in enumerate(row) if c == "o"]


def path(start, goal):
    """The arrow keys of a shortest walk along the map's paths."""
    from collections import deque
    came = {start: None}
    todo = deque([start])
    while todo:
        node = todo.popleft()
        if node == goal:
            break
        for (dx, dy), key in MOVES.items():
            link, nxt = (node[0] + dx, node[1] + dy), (node[0] + 2 * dx, node[1] + 2 * dy)
            if 0 <= link[1] < len(MAP) and 0 <= link[0] < len(MAP[0]) and MAP[link[1]][link[0]] in "-|" \
                    and nxt not in came:
                came[nxt] = (node, key)
                todo.append(nxt)
    keys = []
    while came[goal]:
        goal, key = came[goal]
        keys.append(key)
    return keys[::-1]


class Script:
    def __init__(self, rnd):
        self.rnd, self.events, self.frame = rnd, [], 0

    def at(self, frame, what):
        self.events.append((frame, what))

    def press(self, key, frame=None, hold=2):
        frame = self.frame if frame is None else frame
        self.at(frame, f"down {key}")
        self.at(frame + hold, f"up {key}")

    def click(self, xy, wait):
        self.at(self.frame, f"click {xy[0]} {xy[1]}")
        self.frame += wait

    def walk_to(self, node):
        """From the nearest test-mode anchor: the walker's place is known whatever came before."""
        anchor = min(ANCHORS, key=lambda k: len(path(ANCHORS[k], node)))
        self.press(anchor)
        self.frame += 4
        for key in path(ANCHORS[anchor], node):
            self.press(key)
            self.frame += WALK

    def play(self, frames, end_key, end_presses=1):
        """Random play for about this long, every key released before the level is left."""
        end = self.frame + frames
        while self.frame < end - 10:
            r = self.rnd.random()
            if r < 0.75:
                self.press(self.rnd.choice(HERO_KEYS), hold=min(self.rnd.randint(1, 120), end - 5 - self.frame))
            elif r < 0.82:
                self.at(self.frame, f"click {self.rnd.randint(0, 560)} {self.rnd.randint(0, 599)}")
            elif r < 0.88:
                self.at(self.frame, f"move {self.rnd.randint(-300, 300)} {self.rnd.randint(-300, 300)}")
            elif r < 0.90:
                self.press(self.rnd.choice(RARE_KEYS))
            self.frame += self.rnd.randint(1, 40)
        self.frame = end
        for _ in range(end_presses):
            self.press(end_key, hold=0)
        self.frame += 2

    def visit(self, node, raise_by=0, last=False):
        self.walk_to(node)
        self.frame += 4
        self.press("enter")
        for _ in range(raise_by):
            self.press("f6", self.frame + 1, hold=0)
        self.frame += FADE_OUT
        # F7 leaves a level without ever reaching 46; the tour's last level is raised to 46.
        self.play(self.rnd.randint(300, 900), "f6" if last else "f7", 46 - FIXED_LEVEL[node] if last else 1)
        self.frame += FADE_IN


def make_script(frames, seed):
    """A tour of the whole map per game: every level chosen once and played a while.
    Returns the script and the frames at which each game's tour begins."""
    rnd = random.Random(seed)
    s = Script(rnd)
    s.at(INTRO_CLICK, "click 400 300")
    s.frame = FIRST_NEW_GAME
    s.click(NEW_GAME, TEST_MODE - FIRST_NEW_GAME)
    s.press("s")
    s.press("l", s.frame + 2)  # the walker goes anywhere, the hero cannot be hurt
    s.frame = FIRST_TOUR
    game, games = 0, []
    while s.frame < frames:
        games.append(s.frame)
        bonus = BONUS_BY_GAME[game] if game < len(BONUS_BY_GAME) else {}
        tour = [n for n in nodes() if n not in ((1, 1), LAST_NODE)]
        rnd.shuffle(tour)
        for node in tour + [LAST_NODE]:
            if s.frame >= frames:
                break
            s.visit(node, bonus.get(node, 0) - FIXED_LEVEL.get(node, 0) if node in bonus else 0,
                    last=node == LAST_NODE)
        # The ending, the menu (its info page now and then), and the next game: new or continued.
        # The menu takes no click while it fades, so each step waits, and the choice is clicked
        # three times (once in the game, a click does nothing).
        s.frame += 200
        s.click((400, 300), MENU_STEP)
        if rnd.random() < 0.5:
            s.click(INFO, MENU_STEP)
            s.click(OUTSIDE_BANDS, MENU_STEP)
        choice = NEW_GAME if rnd.random() < 0.7 else CONTINUE
        for _ in range(3):
            s.click(choice, MENU_STEP)
        game += 1
    s.events.sort(key=lambda e: e[0])
    return f"seed {seed}\n" + "".join(f"{f} {what}\n" for f, what in s.events if f < frames - 1), games


def writable_data(source, target):
    """Every file of the data folder linked in, the folders new: the run may save."""
    for root, dirs, files in os.walk(source):
        rel = os.path.relpath(root, source)
        os.makedirs(os.path.join(target, rel), exist_ok=True)
        for name in files:
            if name == "saveit.png":  # a saved game of an earlier run is no data
                continue
            os.symlink(os.path.join(root, name), os.path.join(target, rel, name))


def resident_kb(pid):
    values = {}
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                key, _, rest = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    values[key] = int(rest.split()[0])
    except OSError:
        return None
    return values


def levels_played(path):
    """The level trace: (frame, level) for every level whose play began."""
    played = []
    try:
        with open(path) as f:
            for line in f:
                p = line.split()
                if len(p) == 3 and p[1] == "level":
                    played.append((int(p[0]), int(p[2])))
    except OSError:
        pass
    return played


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", required=True)
    p.add_argument("--data", required=True)
    p.add_argument("--minutes", type=float, required=True, help="game time (virtual clock)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--work", default=None, help="folder for the run's files (default: a new one in /tmp)")
    p.add_argument("--sample", type=float, default=2.0, help="seconds between memory samples")
    p.add_argument("--margin-mb", type=float, default=8.0, help="allowed growth over the first part's peak")
    p.add_argument("--every-level", action="store_true", help="fail unless every level was played")
    a = p.parse_args()

    frames = int(a.minutes * 60 * FPS)
    work = a.work or f"/tmp/tromsel_soak_{os.getpid()}"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    writable_data(os.path.abspath(a.data), os.path.join(work, "data"))
    script = os.path.join(work, "input.txt")
    with open(script, "w") as f:
        text, games = make_script(frames, a.seed)
        f.write(text)
    trace = os.path.join(work, "trace.txt")
    levels = os.path.join(work, "levels.txt")
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "user"), XDG_CONFIG_HOME=os.path.join(work, "config"),
               SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    cmd = [a.binary, "--headless", "--frames", str(frames), "--data", os.path.join(work, "data"),
           "--input", script, "--sound-trace", trace,
           "--level-trace", levels]
    print(f"soak: {frames} frames ({a.minutes:g} min of game time), seed {a.seed}, in {work}", flush=True)
    started = time.monotonic()
    with open(os.path.join(work, "stderr.txt"), "wb") as err:
        proc = subprocess.Popen(cmd, stdout=err, stderr=err, env=env)
        samples = []  # (seconds, levels played so far, rss kB, peak rss kB)
        with open(os.path.join(work, "memory.csv"), "w") as csv:
            csv.write("seconds,levels_played,rss_kb,hwm_kb\n")
            while proc.poll() is None:
                m = resident_kb(proc.pid)
                if m and "VmRSS" in m:
                    samples.append((time.monotonic() - started, len(levels_played(levels)), m["VmRSS"], m.get("VmHWM", 0)))
                    csv.write("%.1f,%d,%d,%d\n" % samples[-1])
                    csv.flush()
                time.sleep(a.sample)
        status = proc.returncode
    seconds = time.monotonic() - started
    with open(os.path.join(work, "stderr.txt"), errors="replace") as f:
        stderr = f.read()
    reports = [line for line in stderr.splitlines() if SANITIZER_REPORT.search(line)]

    ok = True
    print(f"soak: exit status {status} after {seconds:.0f} s of wall time")
    if status != 0:
        print("soak: FAIL the game did not end normally")
        ok = False
    if reports:
        print("soak: FAIL sanitizer reports:\n  " + "\n  ".join(reports[:20]))
        ok = False
    played = levels_played(levels)
    seen, first_pass = set(), None  # the number of level starts by which every level was played once
    for i, (_, level) in enumerate(played):
        seen.add(level)
        if first_pass is None and ALL_LEVELS <= seen:
            first_pass = i + 1
    missing = sorted(ALL_LEVELS - seen)
    print(f"soak: {len(played)} level starts, {len(seen & ALL_LEVELS)} of the {len(ALL_LEVELS)} levels played"
          + (f", every one by the {first_pass}th start" if first_pass else f"; not played: {missing}"))
    starts = [0] + [frame for frame, _ in played] + [frames]
    idle = max(b - a for a, b in zip(starts, starts[1:])) / FPS / 60
    print(f"soak: the longest stretch without a level start: {idle:.1f} min of game time")
    if a.every_level and missing:
        print("soak: FAIL not every level was played")
        ok = False
    if a.every_level and idle > MAX_IDLE_MINUTES:
        print("soak: FAIL the run stuck somewhere outside the levels")
        ok = False
    if len(samples) >= 8:
        # The first part: up to the end of the game in which every level had been played (its ending
        # and menu hold pictures of their own), else the first quarter. Memory must stay flat after it.
        cut = len(samples) // 4
        if first_pass:
            next_game = next((g for g in games if g > played[first_pass - 1][0]), None)
            starts = sum(1 for frame, _ in played if next_game is None or frame < next_game)
            cut = next((i for i, smp in enumerate(samples) if smp[1] > starts), len(samples))
        first = samples[: max(1, cut)]
        last = samples[-max(1, len(samples) // 8):]
        first_peak = max(r for _, _, r, _ in first)
        end = max(r for _, _, r, _ in last)
        print(f"soak: resident memory: {samples[0][2] / 1024:.0f} MB at the start, {first_peak / 1024:.0f} MB peak "
              f"in the first {'pass' if first_pass else 'quarter'} (to {first[-1][0]:.0f} s), {end / 1024:.0f} MB at the "
              f"end, {samples[-1][3] / 1024:.0f} MB peak overall")
        if end > first_peak + a.margin_mb * 1024:
            print("soak: FAIL resident memory grew after the first part of the run")
            ok = False
    else:
        print("soak: too few memory samples to judge growth (a short run)")
    print(f"soak: {frames} frames ({frames / FPS / 60:.1f} min of game time): {'passed' if ok else 'FAILED'}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
