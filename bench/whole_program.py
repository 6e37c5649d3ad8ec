#!/usr/bin/env python3
"""Whole-program figures: start-up, footprint and opening, as a user would feel them.

Runs the real program and a bare one-browser Qt program (bench/baseline/bare_webview.cpp)
alternately, several times, and prints medians and the ratios between them, so that a
noisy shared machine disturbs both sides alike.

    python3 bench/whole_program.py build/bin/scrollwright --baseline /tmp/bare_webview

Without --baseline the bare program is compiled into a temporary folder with g++ and
pkg-config (Qt6WebEngineWidgets). Only the standard library is used.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def build_baseline(folder):
    source = os.path.join(HERE, "baseline", "bare_webview.cpp")
    target = os.path.join(folder, "bare_webview")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6WebEngineWidgets"],
                           check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["g++", "-std=c++20", "-O2", "-fPIC", source, "-o", target] + flags,
                   check=True)
    return target


def private_environment(folder):
    """Headless, with settings, data and caches of its own: nothing left by an earlier
    run (a recovery copy, a recent-files list) can change what a run does."""
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    if os.geteuid() == 0:
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    for name in ("CONFIG", "DATA", "CACHE", "STATE"):
        path = os.path.join(folder, name.lower())
        os.makedirs(path, exist_ok=True)
        env["XDG_%s_HOME" % name] = path
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env["XDG_RUNTIME_DIR"] = runtime
    return env


def process_tree(root):
    """The process and all its descendants (the browser helper processes)."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    tree, todo = [], [root]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def tree_cpu_seconds(root):
    total = 0
    for pid in process_tree(root):
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total / CLOCK_TICKS


def tree_memory_kb(root):
    """(PSS, RSS, process count) summed over the tree, from smaps_rollup."""
    pss = rss = count = 0
    for pid in process_tree(root):
        try:
            with open("/proc/%d/smaps_rollup" % pid) as f:
                for line in f:
                    if line.startswith("Pss:"):
                        pss += int(line.split()[1])
                    elif line.startswith("Rss:"):
                        rss += int(line.split()[1])
            count += 1
        except OSError:
            pass
    return pss, rss, count


def wait_until_settled(proc, start, quiet=0.5, limit=30.0):
    """Seconds from start to the last moment the tree was busy, once it has used no
    more than one clock tick of CPU for `quiet` seconds (all pages laid out and drawn)."""
    last_busy = time.monotonic()
    previous = tree_cpu_seconds(proc.pid)
    window_start, window_cpu = last_busy, previous
    while time.monotonic() - start < limit:
        time.sleep(0.05)
        now, cpu = time.monotonic(), tree_cpu_seconds(proc.pid)
        if cpu - previous > 1.0 / CLOCK_TICKS:
            last_busy = now
        previous = cpu
        if now - window_start >= quiet:
            if cpu - window_cpu <= 1.0 / CLOCK_TICKS:
                return last_busy - start
            window_start, window_cpu = now, cpu
    return float("nan")


def stop(proc):
    tree = process_tree(proc.pid)
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    for pid in tree[1:]:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass


def run_once(command, ready, env, idle):
    """Starts a program; returns (seconds to ready, seconds to settled, PSS kB, RSS kB,
    processes). `ready(proc)` returns True once the program's own signal was seen."""
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    try:
        while not ready(proc):
            if proc.poll() is not None:
                raise RuntimeError("%s ended before it was ready" % command[0])
            if time.monotonic() - start > 60:
                raise RuntimeError("%s not ready after 60 s" % command[0])
            time.sleep(0.005)
        shown = time.monotonic() - start
        settled = wait_until_settled(proc, start)
        time.sleep(max(0.0, start + shown + idle - time.monotonic()))
        pss, rss, count = tree_memory_kb(proc.pid)
        return shown, settled, pss, rss, count
    finally:
        stop(proc)


def program_ready(settings_file, page):
    """The program adds the page to its recent files (and syncs the settings) right after
    the main window is shown and the page opened into the editor."""
    wanted = "Item_0=" + page

    def ready(_proc):
        try:
            with open(settings_file) as f:
                return wanted in f.read()
        except OSError:
            return False
    return ready


def baseline_ready(proc):
    # The bare program prints one line when its view has loaded.
    return proc.stdout.readline().startswith("loaded")


def write_page(path, size):
    """A dialog page of about `size` bytes: text, line breaks and a little markup."""
    row = ("<b>Guard %d</b>: Halt, traveller! The road to the keep is closed "
           "until the <i>quest</i> is done.<br>\n")
    with open(path, "w") as f:
        written, i = 0, 0
        while written < size:
            line = row % i
            f.write(line)
            written += len(line)
            i += 1


def timed(command, repeat):
    times = []
    for _ in range(repeat):
        start = time.monotonic()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        times.append(time.monotonic() - start)
    return statistics.median(times)


def ratio(a, b):
    return a / b if b else float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", help="the built scrollwright program")
    parser.add_argument("--baseline", help="the built bare_webview program")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=5.0,
                        help="seconds after start-up before the memory is read")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="sw-whole-")
    try:
        baseline = args.baseline or build_baseline(work)
        page = os.path.join(work, "start.htm")
        write_page(page, 4000)
        program, bare = [], []
        for run in range(args.runs):
            # Alternate which goes first so that neither always meets a warmer cache.
            order = [("program", run), ("baseline", run)]
            if run % 2:
                order.reverse()
            for which, _ in order:
                folder = os.path.join(work, "%s-%d" % (which, run))
                env = private_environment(folder)
                if which == "program":
                    ini = os.path.join(env["XDG_CONFIG_HOME"], "Quorrel", "Scrollwright.ini")
                    result = run_once([args.program, page], program_ready(ini, page),
                                      env, args.idle)
                    program.append(result)
                else:
                    result = run_once([baseline], baseline_ready, env, args.idle)
                    bare.append(result)
                print("%-8s run %d: shown %.3f s, settled %.3f s, PSS %.0f MB, "
                      "RSS %.0f MB, %d processes" % (which, run, result[0], result[1],
                                                     result[2] / 1024, result[3] / 1024,
                                                     result[4]), file=sys.stderr)

        def med(rows, i):
            return statistics.median(r[i] for r in rows)

        big = os.path.join(work, "big.htm")
        write_page(big, 5 * 1024 * 1024)
        subprocess.run(["cat", big], check=True, stdout=subprocess.DEVNULL)  # warm the cache
        open_program = timed([args.program, "--preview-html", big], args.runs)
        open_cat = timed(["cat", big], args.runs)

        print("| figure | scrollwright | bare view | ratio |")
        print("|---|---|---|---|")
        for label, i, scale, unit in (("start-up: window shown, page opened", 0, 1, "s"),
                                      ("start-up: settled (CPU quiet)", 1, 1, "s"),
                                      ("footprint: PSS, idle", 2, 1024, "MB"),
                                      ("footprint: RSS, idle", 3, 1024, "MB")):
            a, b = med(program, i), med(bare, i)
            fmt = "%.3f %s" if unit == "s" else "%.0f %s"
            print("| %s | %s | %s | %.2f× |" % (label, fmt % (a / scale, unit),
                                                fmt % (b / scale, unit), ratio(a, b)))
        print("| processes | %d | %d | |" % (med(program, 4), med(bare, 4)))
        print("| open 5 MB: `--preview-html` vs `cat` | %.3f s | %.4f s (cat) | %.0f× |"
              % (open_program, open_cat, ratio(open_program, open_cat)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
