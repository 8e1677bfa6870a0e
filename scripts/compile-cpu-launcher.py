#!/usr/bin/env python3
"""A compiler launcher that records each compile's CPU seconds (user and
system, of the compiler and its children) in compile_cpu.log in the folder
it runs in (the build tree, where ninja runs its commands): one line
"OUTPUT<TAB>SECONDS" a unit, appended, the last line of an output counting.
Unlike .ninja_log's wall times, the figures do not grow with the machine's
load. Runs the rest of its command line as it is and exits with its code.

Usage (CMake): -DCMAKE_CXX_COMPILER_LAUNCHER="python3;scripts/compile-cpu-launcher.py"
"""
import os
import sys

LOG = "compile_cpu.log"


def output_of(args):
    """The object the command writes (-o FILE), or None."""
    for i, arg in enumerate(args):
        if arg == "-o" and i + 1 < len(args):
            return args[i + 1]
    return None


def main(args):
    if not args:
        print("usage: compile-cpu-launcher.py COMPILER ARGS...", file=sys.stderr)
        return 2
    pid = os.fork()
    if pid == 0:
        try:
            os.execvp(args[0], args)
        except OSError as e:
            print(f"compile-cpu-launcher: cannot run {args[0]}: {e}", file=sys.stderr)
        os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    code = os.waitstatus_to_exitcode(status)
    output = output_of(args)
    if code == 0 and output:
        # One short write with O_APPEND: parallel compiles never interleave.
        line = f"{output}\t{usage.ru_utime + usage.ru_stime:.3f}\n".encode()
        fd = os.open(LOG, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
        try:
            os.write(fd, line)
        finally:
            os.close(fd)
    return code if code >= 0 else 128 - code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
