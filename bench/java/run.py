#!/usr/bin/env python3
"""Runs the kernels of Bench.java on this VM's launcher and on the installed JDK's interpreter
(`java -Xint`) from the same class files, and prints the time of each kernel on both and their ratio
(VM time / JDK -Xint time; below 1 means the VM is faster). It reports only: its exit status is 0
whatever the VM does, and a kernel that fails or computes a different checksum is marked as such.

usage: bench/java/run.py [--build DIR] [--scale X] [--repeat N] [KERNEL...]
  --build   the build directory with apps/kelvravm and classlib/classes (default: build)
  --scale   multiplies every kernel's size (default 1; each runs for about 0.3-1 s on java -Xint)
  --repeat  runs of each kernel per VM; the fastest counts (default 3)
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
LINE = re.compile(r'^(\w+) checksum (-?\d+) time_ns (\d+)$', re.M)


def run_kernel(cmd, kernel, scale, timeout):
    """(checksum, seconds measured inside the program, wall seconds) or (None, error text, None)."""
    start = time.monotonic()
    try:
        p = subprocess.run(cmd + ['Bench', kernel, str(scale)], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           stdin=subprocess.DEVNULL, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, 'timed out after %d s' % timeout, None
    wall = time.monotonic() - start
    out = p.stdout.decode('utf-8', 'replace')
    m = LINE.search(out)
    if p.returncode != 0 or m is None:
        err = (p.stderr.decode('utf-8', 'replace').strip().splitlines() or ['exit status %d' % p.returncode])
        return None, err[-1][:100], None
    return int(m.group(2)), int(m.group(3)) / 1e9, wall


def best(cmd, kernel, scale, repeat, timeout):
    result = None
    for _ in range(repeat):
        r = run_kernel(cmd, kernel, scale, timeout)
        if r[0] is None:
            return r
        if result is None or r[1] < result[1]:
            result = r
    return result


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--build', default=os.path.join(root, 'build'))
    ap.add_argument('--scale', type=float, default=1.0)
    ap.add_argument('--repeat', type=int, default=3)
    ap.add_argument('--timeout', type=int, default=300)
    ap.add_argument('kernels', nargs='*')
    a = ap.parse_args()

    javac = shutil.which('javac')
    java = shutil.which('java')
    vm = os.path.join(a.build, 'apps', 'kelvravm')
    classlib = os.path.join(a.build, 'classlib', 'classes')
    if javac is None or java is None or not os.path.isdir(classlib):
        print('bench-java: needs javac and java on the PATH and a build with %s' % classlib)
        return 0
    work = tempfile.mkdtemp(prefix='kelvra-bench-java-')
    try:
        classes = os.path.join(work, 'classes')
        subprocess.check_call([javac, '-source', '8', '-target', '8', '-Xlint:-options', '-bootclasspath', classlib,
                               '-d', classes, os.path.join(here, 'Bench.java')])
        kernels = a.kernels or subprocess.run([java, '-cp', classes, 'Bench'], stdout=subprocess.PIPE,
                                              check=True).stdout.decode().split()
        print('kernel        kelvravm (s)   java -Xint (s)   ratio VM/-Xint   (kernel time inside the program, '
              'best of %d)' % a.repeat)
        ratios = []
        for k in kernels:
            ref = best([java, '-Xint', '-cp', classes], k, a.scale, a.repeat, a.timeout)
            ours = best([vm, '-cp', classes], k, a.scale, a.repeat, a.timeout) if os.path.exists(vm) else \
                (None, 'no launcher at ' + vm, None)
            if ref[0] is None:
                print('%-13s %-14s java -Xint failed: %s' % (k, '', ref[1]))
                continue
            if ours[0] is None:
                print('%-13s %-14s %-16.3f VM failed: %s' % (k, '-', ref[1], ours[1]))
                continue
            if ours[0] != ref[0]:
                print('%-13s %-14.3f %-16.3f checksum differs (%d on the VM, %d on the JDK)' %
                      (k, ours[1], ref[1], ours[0], ref[0]))
                continue
            ratio = ours[1] / ref[1] if ref[1] > 0 else float('inf')
            ratios.append(ratio)
            print('%-13s %-14.3f %-16.3f %.2f' % (k, ours[1], ref[1], ratio))
        if ratios:
            product = 1.0
            for r in ratios:
                product *= r
            print('geometric mean of the ratios: %.2f over %d kernels' % (product ** (1.0 / len(ratios)), len(ratios)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
