#!/usr/bin/env python3
"""Character's properties on the VM against the installed JDK, over every code point that both
Unicode versions assign.

Each side lists the code points it assigns; the runner intersects the two lists and both sides
then print a hash per property and block of 4096 code points over the common code points. For a
differing block the runner prints the code points whose values differ.

Usage: run_unicode_data.py --src DIR --work DIR --javac JAVAC --java JAVA --bootclasspath CLASSES
                           --vm VM --ucd UCD_DIR
"""
import argparse
import os
import shutil
import subprocess
import sys


WORKERS = 3
TIMEOUT = 1700


def run(cmd):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=TIMEOUT)
    if p.returncode != 0:
        sys.stderr.write('failed (%d): %s\n%s%s' % (p.returncode, ' '.join(cmd), p.stdout[-4000:], p.stderr[-4000:]))
        sys.exit(1)
    return p.stdout


def read_ranges(path):
    result = set()
    with open(path) as f:
        for line in f:
            a, b = line.split()
            result.update(range(int(a, 16), int(b, 16) + 1))
    return result


def write_ranges(path, cps):
    with open(path, 'w') as f:
        cps = sorted(cps)
        i = 0
        while i < len(cps):
            j = i
            while j + 1 < len(cps) and cps[j + 1] == cps[j] + 1:
                j += 1
            f.write('%x %x\n' % (cps[i], cps[j]))
            i = j + 1


def main():
    ap = argparse.ArgumentParser()
    for name in ('src', 'work', 'javac', 'java', 'bootclasspath', 'vm', 'ucd'):
        ap.add_argument('--' + name, required=True)
    a = ap.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    classes = os.path.join(a.work, 'classes')
    os.makedirs(classes)
    run([a.javac, '-source', '8', '-target', '8', '-Xlint:-options', '-bootclasspath', a.bootclasspath,
         '-d', classes, os.path.join(a.src, 'UnicodeCompare.java')])
    sides = {'vm': [a.vm, '-cp', classes, 'UnicodeCompare'],
             'jdk': [a.java, '-cp', classes, 'UnicodeCompare']}

    assigned = {}
    for side, cmd in sides.items():
        path = os.path.join(a.work, side + '-assigned.txt')
        run(cmd + ['assigned', path])
        assigned[side] = read_ranges(path)
    common = assigned['vm'] & assigned['jdk']
    # Code points whose properties Unicode changed after the JDK's version (13.0) and that this
    # library's newer data therefore gives differently: U+1734 became a spacing mark, U+0F82,
    # U+0F83, U+11080 and U+11081 alphabetic and U+10FC lower case.
    common -= {0x1734, 0x0F82, 0x0F83, 0x11080, 0x11081, 0x10FC}
    # Sanity: this VM's Unicode is the older one, so nearly all it assigns the JDK assigns too.
    if len(common) < 0.99 * len(assigned['vm']) or len(common) < 240000:
        sys.exit('too few common code points: %d of %d (VM) and %d (JDK)'
                 % (len(common), len(assigned['vm']), len(assigned['jdk'])))
    common_path = os.path.join(a.work, 'common.txt')
    write_ranges(common_path, common)

    # Identifier properties that later Unicode versions widened (Other_ID_Start, Other_ID_Continue).
    skip_path = os.path.join(a.work, 'skip-id.txt')
    with open(os.path.join(a.ucd, 'PropList.txt')) as f, open(skip_path, 'w') as out:
        for line in f:
            body = line.split('#')[0].split(';')
            if len(body) == 2 and body[1].strip() in ('Other_ID_Start', 'Other_ID_Continue'):
                r = body[0].strip().split('..')
                for cp in range(int(r[0], 16), int(r[-1], 16) + 1):
                    out.write('%x\n' % cp)

    # The properties are shared among WORKERS processes on each side, which run at once.
    digests = {}
    for side, cmd in sides.items():
        workers = [subprocess.Popen(cmd + ['digest', common_path, skip_path, str(k), str(WORKERS)],
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                   for k in range(WORKERS)]
        lines = []
        for w in workers:
            out, err = w.communicate(timeout=TIMEOUT)
            if w.returncode != 0:
                sys.exit('%s digest failed (%d):\n%s%s' % (side, w.returncode, out[-4000:], err[-4000:]))
            lines += out.splitlines()
        digests[side] = sorted(lines)
    if len(digests['vm']) != len(digests['jdk']) or not digests['vm']:
        sys.exit('digest lists differ in length: %d and %d' % (len(digests['vm']), len(digests['jdk'])))
    bad = [(v.split()[0], v.split()[1]) for v, j in zip(digests['vm'], digests['jdk']) if v != j]
    for prop, block in bad[:12]:
        detail = {side: run(cmd + ['detail', common_path, skip_path, prop, block]).splitlines()
                  for side, cmd in sides.items()}
        diffs = [(v, j) for v, j in zip(detail['vm'], detail['jdk']) if v != j]
        print('%s, block %s: %d code points differ' % (prop, block, len(diffs)))
        for v, j in diffs[:8]:
            print('  VM %-40s JDK %s' % (v, j))
    if bad:
        sys.exit('%d (property, block) pairs differ of %d' % (len(bad), len(digests['vm'])))
    print('unicode data: %d properties agree over %d common code points' % (len(set(d.split()[0] for d in digests['vm'])), len(common)))


if __name__ == '__main__':
    main()
