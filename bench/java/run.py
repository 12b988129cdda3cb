#!/usr/bin/env python3
"""Runs the kernels of Bench.java and the whole programs of Programs.java on this VM's launcher, on
the installed JDK's interpreter (`java -Xint`) and, when the JDK has it, on its zero interpreter
(`java -zero`), from the same class files, and prints the time of each and the VM's ratios (VM time /
reference time; below 1 means the VM is faster) with their geometric means. Then it runs the thread hand-over kernels
of Concurrency.java (ArrayBlockingQueue hand-overs, contended ReentrantLock acquisitions, a counter
incremented under synchronized by eight threads) on the VM,
on `java -Xint`, when the JDK has it on its zero interpreter (`java -zero`), and on the JDK pinned to one
processor (`taskset -c 0 java`), and prints each one's operations per second, and the loopback kernels of Network.java (echo round trips and bulk
bytes through socket channels) the same way. It reports only: its exit status is 0 whatever the VM does, and a
kernel that fails or computes a different checksum is marked as such.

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
LINE = re.compile(r'^(\w+) checksum (-?\d+) time_ns (\d+)( ops \d+)?$', re.M)


def run_kernel(cmd, kernel, scale, timeout, program='Bench'):
    """(checksum, seconds measured inside the program, wall seconds) or (None, error text, None)."""
    start = time.monotonic()
    try:
        p = subprocess.run(cmd + [program, kernel, str(scale)], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           stdin=subprocess.DEVNULL, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, 'timed out after %d s' % timeout, None, None
    wall = time.monotonic() - start
    out = p.stdout.decode('utf-8', 'replace')
    m = LINE.search(out)
    if p.returncode != 0 or m is None:
        lines = p.stderr.decode('utf-8', 'replace').strip().splitlines()
        thrown = [line for line in lines if 'Exception' in line or 'Error' in line]
        err = thrown[:1] or lines[-1:] or ['exit status %d' % p.returncode]
        return None, err[0][:100], None, None
    ops = int(m.group(4).split()[1]) if m.group(4) else None
    return int(m.group(2)), int(m.group(3)) / 1e9, wall, ops


def best(cmd, kernel, scale, repeat, timeout, program='Bench'):
    result = None
    for _ in range(repeat):
        r = run_kernel(cmd, kernel, scale, timeout, program)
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
                               '-d', classes, os.path.join(here, 'Bench.java'), os.path.join(here, 'Programs.java')])
        has_zero = subprocess.run([java, '-zero', '-version'], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0
        references = [('-Xint', [java, '-Xint', '-cp', classes])]
        if has_zero:
            references.append(('-zero', [java, '-zero', '-cp', classes]))
        ours_cmd = [vm, '-cp', classes]
        print('%-14s %-14s' % ('kernel', 'kelvravm (s)') +
              ''.join('%-15s' % ('java %s (s)' % name) for name, _ in references) +
              ''.join('%-13s' % ('VM/%s' % name) for name, _ in references) +
              '(time inside the program, best of %d%s)' % (a.repeat, '' if has_zero else '; the JDK has no zero VM'))
        ratios = {name: [] for name, _ in references}
        for program in ('Bench', 'Programs'):
            names = subprocess.run([java, '-cp', classes, program], stdout=subprocess.PIPE,
                                   check=True).stdout.decode().split()
            for k in names:
                if a.kernels and k not in a.kernels:
                    continue
                table_row(a, k, program, ours_cmd, references, vm, ratios)
        for name, _ in references:
            if ratios[name]:
                product = 1.0
                for r in ratios[name]:
                    product *= r
                print('geometric mean of VM/java %s: %.2f over %d kernels and programs' %
                      (name, product ** (1.0 / len(ratios[name])), len(ratios[name])))
        jni(a, javac, java, vm, classlib, work)
        concurrency(a, javac, java, vm, work)
        network(a, javac, java, vm, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


def table_row(a, k, program, ours_cmd, references, vm, ratios):
    """One kernel or program on this VM and on each reference interpreter: times and ratios."""
    refs = [best(cmd, k, a.scale, a.repeat, a.timeout, program) for _, cmd in references]
    ours = best(ours_cmd, k, a.scale, a.repeat, a.timeout, program) if os.path.exists(vm) else \
        (None, 'no launcher at ' + vm, None, None)
    if refs[0][0] is None:
        print('%-14s java -Xint failed: %s' % (k, refs[0][1]))
        return
    if ours[0] is None:
        print('%-14s VM failed: %s' % (k, ours[1]))
        return
    if ours[0] != refs[0][0]:
        print('%-14s checksum differs (%d on the VM, %d on the JDK)' % (k, ours[0], refs[0][0]))
        return
    cells = ['%-14.3f' % ours[1]]
    cells += ['%-15s' % ('%.3f' % r[1] if r[0] is not None else 'failed') for r in refs]
    for (name, _), r in zip(references, refs):
        if r[0] is None or r[1] <= 0:
            cells.append('%-13s' % '-')
            continue
        ratio = ours[1] / r[1]
        ratios[name].append(ratio)
        cells.append('%-13.2f' % ratio)
    print('%-14s %s' % (k, ''.join(cells)))


def jni(a, javac, java, vm, classlib, work):
    """The JNI kernels of JniBench.java (a Java -> native -> Java round trip, Get/SetIntArrayRegion
    of 1 MB) on the VM and on java -Xint, with the natives of tests/native/jnibench.c from the build."""
    library = os.path.join(a.build, 'tests', 'native')
    if not os.path.exists(os.path.join(library, 'libkelvra_jnibench.so')):
        print('\nJNI kernels: no %s/libkelvra_jnibench.so in the build' % library)
        return
    classes = os.path.join(work, 'jni')
    subprocess.check_call([javac, '-source', '8', '-target', '8', '-Xlint:-options', '-bootclasspath', classlib,
                           '-d', classes, os.path.join(here, 'JniBench.java')])
    os.environ['LD_LIBRARY_PATH'] = os.pathsep.join(p for p in [library, os.environ.get('LD_LIBRARY_PATH')] if p)
    print()
    print('JNI kernel     kelvravm (ns/op)  java -Xint (ns/op)  ratio VM/-Xint')
    kernels = subprocess.run([java, '-cp', classes, 'JniBench'], stdout=subprocess.PIPE, check=True).stdout.decode().split()
    for k in kernels:
        ref = best([java, '-Xint', '-cp', classes], k, a.scale, a.repeat, a.timeout, 'JniBench')
        ours = best([vm, '-cp', classes], k, a.scale, a.repeat, a.timeout, 'JniBench')
        if ref[0] is None or ours[0] is None:
            print('%-14s failed: %s' % (k, (ours if ours[0] is None else ref)[1]))
            continue
        per_ours, per_ref = 1e9 * ours[1] / ours[3], 1e9 * ref[1] / ref[3]
        note = '' if ours[0] == ref[0] else ' (checksum differs)'
        print('%-14s %-17.0f %-19.0f %.2f%s' % (k, per_ours, per_ref, per_ours / per_ref, note))


def concurrency(a, javac, java, vm, work):
    """The hand-over kernels of Concurrency.java in operations per second on each interpreter."""
    rates(a, javac, java, vm, work, 'Concurrency', 'hand-over kernel', 'ops/s', one_cpu=True)


def network(a, javac, java, vm, work):
    """The loopback kernels of Network.java: echo round trips per second, bulk bytes per second."""
    rates(a, javac, java, vm, work, 'Network', 'network kernel', 'ops/s')


def rates(a, javac, java, vm, work, program, title, unit, one_cpu=False):
    """The kernels of a program that prints its operation count, in operations per second on each
    interpreter. They use only the standard API, so they are compiled against it (javac --release 8).
    With one_cpu the JDK also runs pinned to one processor (`taskset -c 0 java`), the setting this VM's
    single virtual processor compares with."""
    classes = os.path.join(work, program.lower())
    subprocess.check_call([javac, '--release', '8', '-d', classes, os.path.join(here, program + '.java')])
    has_zero = subprocess.run([java, '-zero', '-version'], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0
    runners = [('kelvravm', [vm, '-cp', classes]), ('java -Xint', [java, '-Xint', '-cp', classes])]
    if has_zero:
        runners.append(('java -zero', [java, '-zero', '-cp', classes]))
    if one_cpu and shutil.which('taskset'):
        runners.append(('taskset -c 0 java', ['taskset', '-c', '0', java, '-cp', classes]))
    print()
    print('%-18s ' % title + ''.join('%-28s' % ('%s (%s)' % (name, unit)) for name, _ in runners) +
          ('' if has_zero else '(java -zero: the JDK has no zero VM)'))
    kernels = subprocess.run([java, '-cp', classes, program], stdout=subprocess.PIPE,
                             check=True).stdout.decode().split()
    for k in kernels:
        cells = []
        reference = None
        for name, cmd in runners:
            r = best(cmd, k, a.scale, a.repeat, a.timeout, program)
            if r[0] is None:
                cells.append('failed (%s)' % r[1].strip()[:60])
                continue
            if reference is None:
                reference = r[0]
            rate = r[3] / r[1] if r[1] > 0 else float('inf')
            cells.append(('%.0f' % rate) + ('' if r[0] == reference else ' (checksum differs)'))
        print('%-18s %s' % (k, ''.join('%-28s' % c for c in cells)))


if __name__ == '__main__':
    sys.exit(main())
