#!/usr/bin/env python3
"""Writes cmake/start_order.txt: the functions of the calculator that run while it starts.

Run it from the repository's root on a release build, after changes that alter what the start runs:

    python3 generators/start_order.py

The linker lays these functions side by side at the front of the program's code. The kernel maps a
program's code in stretches of 64 KB at each first touch, so a start whose functions lie all over the
code keeps nearly all of it resident. A function missing from the list only goes back to its usual
place, so a list that has aged costs memory, never correctness.

The list comes from a later start (the store already made) under callgrind, counted until the first
window is mapped and everything that follows its first paint has run. It needs Xvfb, xev and valgrind.
"""

import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PROGRAM = ROOT / "build" / "bin" / "numbrava"
OUTPUT = ROOT / "cmake" / "start_order.txt"
# Registering the resources at the start reads their trees, which would keep the first stretch of
# each resource's files resident beside them.
RESOURCE_TREES = ["_ZL18qt_resource_struct", "_ZL16qt_resource_name"]
# Under callgrind the work after the first paint takes some seconds.
SETTLING_SECONDS = 8


def screen():
    """An X server of its own, and its display name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1366x768x24"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    return server, ":" + os.read(read, 100).decode().strip()


def profile(display, home, output):
    """Counts a later start into `output` until the program has settled after its first window."""
    environment = {"DISPLAY": display, "LANG": "C.UTF-8", "HOME": home, "XDG_RUNTIME_DIR": home,
                   "PATH": os.environ["PATH"]}
    first = subprocess.Popen([str(PROGRAM)], env=environment)
    time.sleep(3)
    first.terminate()
    first.wait()

    events = subprocess.Popen(["xev", "-display", display, "-root", "-event", "substructure"],
                              stdout=subprocess.PIPE, text=True)
    time.sleep(0.3)
    counted = subprocess.Popen(["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no",
                                f"--callgrind-out-file={output}", str(PROGRAM)],
                               env=environment, stderr=subprocess.DEVNULL)
    for line in events.stdout:
        if "MapNotify" in line:
            break
    events.kill()
    time.sleep(SETTLING_SECONDS)
    subprocess.run(["callgrind_control", "--dump", str(counted.pid)], check=True, stdout=subprocess.DEVNULL)
    time.sleep(1)
    counted.terminate()
    counted.wait()


def functions_run(profiles):
    """The names of the functions that ran, from the profiles given."""
    names = set()
    for path in profiles:
        with open(path) as text:
            for line in text:
                if line.startswith("fn="):
                    names.add(re.sub(r"'\d+$", "", line[3:].strip()))
    return names


def program_functions():
    """The program's own functions by name, with their addresses."""
    listing = subprocess.run(["nm", "--defined-only", str(PROGRAM)], check=True, capture_output=True,
                             text=True).stdout
    addresses = {}
    for line in listing.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwWi":
            addresses.setdefault(parts[2], int(parts[0], 16))
    return addresses


def main():
    if not PROGRAM.exists():
        sys.exit(f"{PROGRAM} is missing: build the release programs first.")
    server, display = screen()
    try:
        with tempfile.TemporaryDirectory() as home:
            output = Path(home) / "start.callgrind"
            profile(display, home, output)
            # The dump alone: the profile written at the end holds the closing too.
            ran = functions_run(Path(home).glob("start.callgrind.*"))
    finally:
        server.terminate()
        server.wait()
    addresses = program_functions()
    # In their present order, which keeps a caller near the callees beside it in its source.
    order = sorted((name for name in ran if name in addresses), key=lambda name: addresses[name])
    OUTPUT.write_text("".join(name + "\n" for name in RESOURCE_TREES + order))
    print(f"{len(order)} functions written to {OUTPUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
