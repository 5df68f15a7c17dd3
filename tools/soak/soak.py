#!/usr/bin/env python3
"""A long headless run of the game on seeded random input, watching its memory.

Generates an input script (keys held and released at random, clicks in the menu bands,
test-mode level changes with F6/F7, world jumps with F1..F3, walks and choices on the map),
runs the game on it in a data folder of its own and samples the resident memory of the
process as it goes. Fails when the game does not end normally, when a sanitizer reports
anything, or when the resident memory at the end lies above the peak of the first part of
the run (by more than a small margin).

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
# Frames, as the game's virtual clock counts them: leaving the intro, new game on the menu.
INTRO_CLICK, NEW_GAME_CLICK, TEST_MODE = 20, 200, 300
HELD_KEYS = ["left", "right", "up", "down", "ctrl", "rctrl", "enter", "space"]
RARE_KEYS = ["f1", "f2", "f3", "f4", "f5", "minus", "plus", "l"]  # not M: a mute would empty the trace
# The menu bands: new game, continue, info; the quit band (x 600) is left out on purpose.
MENU_CLICKS = [(200, 330), (390, 330), (530, 330)]
SANITIZER_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: ")


def make_script(frames, seed):
    rnd = random.Random(seed)
    events = []

    def press(frame, key, hold=1):
        events.append((frame, f"down {key}"))
        events.append((frame + hold, f"up {key}"))

    events.append((INTRO_CLICK, "click 400 300"))
    events.append((NEW_GAME_CLICK, "click 200 330"))
    press(TEST_MODE, "s")
    press(TEST_MODE + 2, "l")  # the walker goes anywhere, the hero cannot be hurt
    frame = TEST_MODE + 10
    next_level_change = frame + rnd.randint(300, 1500)
    while frame < frames - 200:
        r = rnd.random()
        if r < 0.70:
            press(frame, rnd.choice(HELD_KEYS), rnd.randint(1, 120))
        elif r < 0.78:
            x, y = rnd.choice(MENU_CLICKS)
            events.append((frame, f"click {x + rnd.randint(-20, 20)} {y + rnd.randint(-8, 8)}"))
        elif r < 0.84:
            events.append((frame, f"click {rnd.randint(0, 560)} {rnd.randint(0, 599)}"))
        elif r < 0.90:
            events.append((frame, f"move {rnd.randint(-300, 300)} {rnd.randint(-300, 300)}"))
        elif r < 0.93:
            press(frame, rnd.choice(RARE_KEYS))
        if frame >= next_level_change:
            press(frame, "f7" if rnd.random() < 0.25 else "f6")
            next_level_change = frame + rnd.randint(300, 1500)
        frame += rnd.randint(1, 40)
    events.sort(key=lambda e: e[0])
    return f"seed {seed}\n" + "".join(f"{f} {what}\n" for f, what in events)


def writable_data(source, target):
    """Every file of the data folder linked in, the folders new: the run may save."""
    for root, dirs, files in os.walk(source):
        rel = os.path.relpath(root, source)
        os.makedirs(os.path.join(target, rel), exist_ok=True)
        for name in files:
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


def last_trace_frame(path):
    try:
        with open(path, "rb") as f:
            f.seek(0, os.SEEK_END)
            f.seek(max(0, f.tell() - 4096))
            lines = f.read().decode(errors="replace").splitlines()
    except OSError:
        return 0
    for line in reversed(lines):
        word = line.split(" ", 1)[0]
        if word.isdigit():
            return int(word)
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", required=True)
    p.add_argument("--data", required=True)
    p.add_argument("--minutes", type=float, required=True, help="game time (virtual clock)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--work", default=None, help="folder for the run's files (default: a new one in /tmp)")
    p.add_argument("--sample", type=float, default=2.0, help="seconds between memory samples")
    p.add_argument("--margin-mb", type=float, default=8.0, help="allowed growth over the first part's peak")
    a = p.parse_args()

    frames = int(a.minutes * 60 * FPS)
    work = a.work or f"/tmp/tromsel_soak_{os.getpid()}"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    writable_data(os.path.abspath(a.data), os.path.join(work, "data"))
    script = os.path.join(work, "input.txt")
    with open(script, "w") as f:
        f.write(make_script(frames, a.seed))
    trace = os.path.join(work, "trace.txt")
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "user"), XDG_CONFIG_HOME=os.path.join(work, "config"),
               SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    cmd = [a.binary, "--headless", "--frames", str(frames), "--data", os.path.join(work, "data"),
           "--input", script, "--sound-trace", trace]
    print(f"soak: {frames} frames ({a.minutes:g} min of game time), seed {a.seed}, in {work}", flush=True)
    started = time.monotonic()
    with open(os.path.join(work, "stderr.txt"), "wb") as err:
        proc = subprocess.Popen(cmd, stdout=err, stderr=err, env=env)
        samples = []  # (seconds, frame of the last sound, rss kB, peak rss kB)
        with open(os.path.join(work, "memory.csv"), "w") as csv:
            csv.write("seconds,frame,rss_kb,hwm_kb\n")
            while proc.poll() is None:
                m = resident_kb(proc.pid)
                if m and "VmRSS" in m:
                    samples.append((time.monotonic() - started, last_trace_frame(trace), m["VmRSS"], m.get("VmHWM", 0)))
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
    if len(samples) >= 8:
        # The first quarter of the samples covers the first pass through the levels.
        first = samples[: len(samples) // 4]
        last = samples[-max(1, len(samples) // 8):]
        first_peak = max(r for _, _, r, _ in first)
        end = max(r for _, _, r, _ in last)
        print(f"soak: resident memory: {samples[0][2] / 1024:.0f} MB at the start, {first_peak / 1024:.0f} MB peak "
              f"in the first quarter, {end / 1024:.0f} MB at the end, {samples[-1][3] / 1024:.0f} MB peak overall")
        if end > first_peak + a.margin_mb * 1024:
            print("soak: FAIL resident memory grew after the first part of the run")
            ok = False
    else:
        print("soak: too few memory samples to judge growth (a short run)")
    print(f"soak: {frames} frames planned ({frames / FPS / 60:.1f} min of game time), the last sound at frame "
          f"{samples[-1][1] if samples else 0}: {'passed' if ok else 'FAILED'}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
