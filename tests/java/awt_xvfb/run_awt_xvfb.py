#!/usr/bin/env python3
"""Runs the toolkit's event-wait program on the VM under an X server of its own.

usage: run_awt_xvfb.py --src DIR --work DIR --javac JAVAC --bootclasspath CLASSES --vm VM

Starts Xvfb on a display number it picks itself (-displayfd), compiles DIR/Main.java against the
class library and runs it on the VM with DISPLAY set to that server and the wait without a
time-out of its own (_AWT_POLL_ALG=1); its output must be DIR/expected.out. Then runs it with a
DISPLAY no server answers; its output must be DIR/expected_nodisplay.out. Exits 77 (skipped) with
the reason when Xvfb is missing or does not start.
"""
import argparse
import difflib
import os
import select
import shutil
import subprocess
import sys

SKIP = 77


def skip(reason):
    print('SKIP: ' + reason)
    sys.exit(SKIP)


def start_xvfb():
    """Starts Xvfb; returns (process, display number)."""
    xvfb = shutil.which('Xvfb')
    if xvfb is None:
        skip('Xvfb is not installed (Debian package xvfb)')
    r, w = os.pipe()
    try:
        p = subprocess.Popen([xvfb, '-displayfd', str(w), '-nolisten', 'tcp', '-screen', '0', '320x240x24'],
                             pass_fds=(w,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
    except OSError as e:
        skip('Xvfb does not start: %s' % e)
    os.close(w)
    text = b''
    while not text.endswith(b'\n'):
        ready, _, _ = select.select([r], [], [], 20)
        chunk = os.read(r, 64) if ready else b''
        if not chunk:
            p.kill()
            err = p.communicate()[1].decode('utf-8', 'replace').strip().splitlines()
            skip('Xvfb did not report a display: %s' % (err[-1] if err else 'no message'))
        text += chunk
    os.close(r)
    return p, int(text.strip())


def free_display():
    """A display number with no server socket and no lock file."""
    for n in range(4000, 5000):
        if not os.path.exists('/tmp/.X11-unix/X%d' % n) and not os.path.exists('/tmp/.X%d-lock' % n):
            return n
    skip('no free display number for the case without a server')


def run_vm(cmd, env, expected_file):
    p = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       timeout=120, env=env)
    out = p.stdout.decode('utf-8', 'replace')
    with open(expected_file) as f:
        expected = f.read()
    if out == expected and p.returncode == 0:
        return True
    print('--- %s: exit status %d' % (' '.join(cmd[-2:]), p.returncode))
    sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), out.splitlines(True),
                                               'expected', 'vm'))
    err = p.stderr.decode('utf-8', 'replace').strip()
    if err:
        print('--- standard error:\n' + '\n'.join(err.splitlines()[:40]))
    return False


def main():
    ap = argparse.ArgumentParser()
    for name in ('src', 'work', 'javac', 'bootclasspath', 'vm'):
        ap.add_argument('--' + name, required=True)
    a = ap.parse_args()
    classes = os.path.join(a.work, 'classes')
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(classes)
    c = subprocess.run([a.javac, '-source', '8', '-target', '8', '-Xlint:-options', '-nowarn',
                        '-bootclasspath', a.bootclasspath, '-d', classes, os.path.join(a.src, 'Main.java')],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if c.returncode != 0:
        sys.exit('javac failed:\n' + c.stdout.decode('utf-8', 'replace'))
    server, number = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=':%d' % number, _AWT_POLL_ALG='1')
        ok = run_vm([a.vm, '-cp', classes, 'Main'], env, os.path.join(a.src, 'expected.out'))
    finally:
        server.terminate()
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()
    env = dict(os.environ, DISPLAY=':%d' % free_display())
    ok = run_vm([a.vm, '-cp', classes, 'Main', 'nodisplay'], env,
                os.path.join(a.src, 'expected_nodisplay.out')) and ok
    sys.exit(0 if ok else 1)


if __name__ == '__main__':
    main()
