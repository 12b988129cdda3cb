#!/usr/bin/env python3
"""Archives written on the VM are read by the system's unzip, and archives the system's zip writes
are read on the VM (and on the JDK, for comparison); archives of 70,000 entries are exchanged with
the JDK.

Usage: run_zip_tools.py --src DIR --work DIR --javac JAVAC --java JAVA --bootclasspath CLASSES --vm VM
"""
import argparse
import os
import shutil
import subprocess
import sys


def run(cmd, **kw):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=240, **kw)
    if p.returncode != 0:
        sys.stderr.write('failed (%d): %s\n%s%s' % (p.returncode, ' '.join(cmd), p.stdout, p.stderr))
        sys.exit(1)
    return p.stdout


def main():
    ap = argparse.ArgumentParser()
    for name in ('src', 'work', 'javac', 'java', 'bootclasspath', 'vm'):
        ap.add_argument('--' + name, required=True)
    a = ap.parse_args()
    if not shutil.which('zip') or not shutil.which('unzip'):
        print('zip/unzip not installed (scripts/setup.sh installs them)')
        sys.exit(77)
    shutil.rmtree(a.work, ignore_errors=True)
    classes = os.path.join(a.work, 'classes')
    os.makedirs(classes)
    run([a.javac, '-source', '8', '-target', '8', '-Xlint:-options', '-bootclasspath', a.bootclasspath,
         '-d', classes, os.path.join(a.src, 'ZipTool.java')])
    vm = [a.vm, '-cp', classes, 'ZipTool']
    jdk = [a.java, '-cp', classes, 'ZipTool']

    # written here, tested and extracted by unzip
    mine = os.path.join(a.work, 'mine.jar')
    run(vm + ['write', mine])
    run(['unzip', '-tq', mine])
    listing = run(['unzip', '-Z1', mine]).split()
    expected = ['META-INF/MANIFEST.MF', 'demo/', 'demo/words.txt', 'demo/stored.txt']
    if listing != expected:
        sys.exit('unzip lists %s, expected %s' % (listing, expected))
    words = run(['unzip', '-p', mine, 'demo/words.txt'])
    if words.count('\n') != 2000 or not words.startswith('line 0 of the words'):
        sys.exit('unzip extracted different words.txt')
    manifest = subprocess.run(['unzip', '-p', mine, 'META-INF/MANIFEST.MF'], stdout=subprocess.PIPE,
                              timeout=60).stdout
    if b'Main-Class: demo.Main\r\n' not in manifest:
        sys.exit('unzip extracted a manifest without Main-Class: %r' % manifest)
    # the JDK reads it the same way as the VM does
    if run(vm + ['list', mine]) != run(jdk + ['list', mine]):
        sys.exit('the VM and the JDK list the VM-written jar differently')

    # written by zip(1), read on the VM and on the JDK
    tree = os.path.join(a.work, 'tree')
    os.makedirs(os.path.join(tree, 'META-INF'))
    os.makedirs(os.path.join(tree, 'demo'))
    with open(os.path.join(tree, 'META-INF', 'MANIFEST.MF'), 'w') as f:
        f.write('Manifest-Version: 1.0\nMain-Class: tool.Main\n\n')
    with open(os.path.join(tree, 'demo', 'words.txt'), 'w') as f:
        f.write(''.join('word %d\n' % i for i in range(3000)))
    with open(os.path.join(tree, 'demo', 'tiny.txt'), 'w') as f:
        f.write('x')
    theirs = os.path.join(a.work, 'theirs.zip')
    run(['zip', '-qrX', theirs, 'META-INF', 'demo'], cwd=tree)
    on_vm = run(vm + ['list', theirs])
    on_jdk = run(jdk + ['list', theirs])
    if on_vm != on_jdk:
        sys.exit('the VM lists the zip-written archive as\n%s\nthe JDK as\n%s' % (on_vm, on_jdk))
    if 'manifest tool.Main' not in on_vm or 'demo/words.txt' not in on_vm:
        sys.exit('unexpected listing:\n' + on_vm)
    # 70,000 entries, past the end header's 16-bit count (ZIP64 end records): written here, listed and
    # tested by unzip and read on the JDK; written on the JDK and read here. Both write the same bytes
    # (their MS-DOS times agree under TZ=UTC).
    utc = dict(os.environ, TZ='UTC')
    many_vm = os.path.join(a.work, 'many-vm.zip')
    many_jdk = os.path.join(a.work, 'many-jdk.zip')
    run(vm + ['many', many_vm], env=utc)
    run(jdk + ['many', many_jdk], env=utc)
    run(['unzip', '-tq', many_vm])
    summary = run(['unzip', '-l', many_vm]).splitlines()[-1].split()
    if summary != ['0', '70000', 'files']:
        sys.exit('unzip -l sums up the 70,000-entry archive as %s' % summary)
    expected = 'zip file 70000 70000 last e69999 probe 0 0\nzip stream 70000\n'
    for who, reader, archive in (('JDK', jdk, many_vm), ('VM', vm, many_jdk), ('VM', vm, many_vm)):
        got = run(reader + ['count', archive])
        if got != expected:
            sys.exit('the %s reads %s as\n%s' % (who, os.path.basename(archive), got))
    with open(many_vm, 'rb') as f, open(many_jdk, 'rb') as g:
        if f.read() != g.read():
            sys.exit('the VM and the JDK write the 70,000-entry archive differently')
    print('zip tools: archives exchanged both ways')


if __name__ == '__main__':
    main()
