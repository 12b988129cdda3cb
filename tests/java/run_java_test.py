#!/usr/bin/env python3
"""Runs one Java test program of tests/java/programs.

usage: run_java_test.py --src DIR --work DIR --javac JAVAC --java JAVA --bootclasspath DIR --vm VM
                        [--library-path DIR] [--args ARG...] [--timeout SECONDS]

The program's sources (DIR/*.java, main class Main) are compiled with javac -source 8 -target 8
against the class library given as boot class path, then run on the VM's launcher as
`VM VMARGS -cp CLASSES Main ARGS...` (ARGS: the lines of DIR/args, VMARGS those of DIR/vmargs, when
those files exist, or the ARGs of --args in place of DIR/args; further javac options in the lines of
DIR/javacargs; further sources, such as helpers several programs share, in the lines of DIR/sources,
paths relative to DIR). Each run may take --timeout seconds (120 unless given). Lines NAME=VALUE of DIR/env are set in the environment of both runs (TZ=...).

- A portable program (no DIR/expected.out) is also run on the installed JDK (`JAVA -cp CLASSES Main
  VMARGS -cp CLASSES Main ARGS...`); standard output and exit status of the two runs must be equal.
- Both runs see DIR of --library-path at the front of LD_LIBRARY_PATH, the java.library.path of
  the VM and of the JDK, where the JNI libraries of the programs are.
- A VM-specific program has its golden output in DIR/expected.out and its exit status in
  DIR/expected.status (0 when that file is absent).

With `--vm jdk` the installed JDK stands in for the VM (both sides are the JDK), which checks the programs and this runner without the VM; a VM-specific program is then skipped
(exit status 77). Exit status 0 when the outputs match, 1 otherwise (with a diff on standard output).
"""
import argparse
import difflib
import glob
import os
import shutil
import subprocess
import sys

TIMEOUT_SECONDS = 120


ENV = dict(os.environ)


def run(cmd, what):
    """Runs cmd; returns (stdout text, stderr text, exit status); a timeout is status None."""
    try:
        p = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=TIMEOUT_SECONDS, env=ENV)
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b'').decode('utf-8', 'replace')
        err = (e.stderr or b'').decode('utf-8', 'replace')
        print('%s: timed out after %d s' % (what, TIMEOUT_SECONDS))
        return out, err, None
    return p.stdout.decode('utf-8', 'replace'), p.stderr.decode('utf-8', 'replace'), p.returncode


def show_stderr(what, err):
    if err.strip():
        lines = err.splitlines()
        print('--- standard error of %s (%d lines%s):' % (what, len(lines), ', first 40' if len(lines) > 40 else ''))
        print('\n'.join(lines[:40]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--src', required=True)
    ap.add_argument('--work', required=True)
    ap.add_argument('--javac', required=True)
    ap.add_argument('--java', required=True)
    ap.add_argument('--bootclasspath', required=True)
    ap.add_argument('--vm', required=True)
    ap.add_argument('--library-path')
    ap.add_argument('--args', nargs='+')
    ap.add_argument('--timeout', type=int)
    a = ap.parse_args()
    if a.timeout:
        global TIMEOUT_SECONDS
        TIMEOUT_SECONDS = a.timeout
    if a.library_path:
        ENV['LD_LIBRARY_PATH'] = os.pathsep.join(p for p in [a.library_path, ENV.get('LD_LIBRARY_PATH')] if p)

    name = os.path.basename(os.path.normpath(a.src))
    classes = os.path.join(a.work, 'classes')
    if os.path.isdir(a.work):
        shutil.rmtree(a.work)
    os.makedirs(classes)

    jars = []
    classpath_file = os.path.join(a.src, 'classpath')
    if os.path.exists(classpath_file):
        with open(classpath_file) as fh:
            jars = [line.strip() for line in fh if line.strip()]
        missing = [j for j in jars if not os.path.exists(j)]
        if missing:
            print('%s: skipped, the library jars %s are not installed (scripts/setup.sh installs them)'
                  % (name, ' '.join(missing)))
            return 77
    run_classpath = os.pathsep.join([classes] + jars)

    sources = sorted(glob.glob(os.path.join(a.src, '*.java')))
    if not sources:
        print('%s: no Java sources' % a.src)
        return 1
    # DIR/sources: further source files the program is compiled with (helpers several programs
    # share), one path a line relative to DIR.
    shared_list = os.path.join(a.src, 'sources')
    if os.path.exists(shared_list):
        with open(shared_list) as fh:
            shared = [os.path.normpath(os.path.join(a.src, line.strip())) for line in fh if line.strip()]
        missing = [f for f in shared if not os.path.isfile(f)]
        if missing:
            print('%s: the shared sources %s do not exist' % (name, ' '.join(missing)))
            return 1
        sources += shared
    # DIR/javacargs: further javac options, one per line (such as -g for a local-variable table).
    javacargs = []
    if os.path.exists(os.path.join(a.src, 'javacargs')):
        with open(os.path.join(a.src, 'javacargs')) as fh:
            javacargs = [line.strip() for line in fh if line.strip()]
    out, err, status = run([a.javac, '-source', '8', '-target', '8', '-Xlint:-options', '-encoding', 'UTF-8',
                            '-bootclasspath', a.bootclasspath, '-d', classes] + javacargs
                           + (['-cp', os.pathsep.join(jars)] if jars else []) + sources, 'javac')
    if status != 0:
        print('%s: javac against the class library failed (status %s)' % (name, status))
        print(out + err)
        return 1

    def lines_of(name):
        path = os.path.join(a.src, name)
        if not os.path.exists(path):
            return []
        with open(path) as fh:
            return fh.read().splitlines()

    args = a.args if a.args else lines_of('args')
    for line in lines_of('env'):
        if line.strip():
            key, sep, value = line.partition('=')
            if not sep or not key:
                print('%s: env line without NAME=VALUE: %r' % (name, line))
                return 1
            ENV[key] = value
    vmargs = lines_of('vmargs')

    use_jdk = a.vm == 'jdk'
    golden = os.path.join(a.src, 'expected.out')
    if use_jdk and os.path.exists(golden):
        print('%s: VM-specific program, skipped while the JDK stands in for the VM' % name)
        return 77
    vm_cmd = ([a.java] if use_jdk else [a.vm]) + vmargs + ['-cp', run_classpath, 'Main'] + args
    vm_what = 'the JDK standing in for the VM' if use_jdk else 'the VM'
    print('running: ' + ' '.join(vm_cmd))
    vm_out, vm_err, vm_status = run(vm_cmd, vm_what)

    if os.path.exists(golden):
        with open(golden, encoding='utf-8') as fh:
            ref_out = fh.read()
        ref_status = 0
        status_file = os.path.join(a.src, 'expected.status')
        if os.path.exists(status_file):
            with open(status_file) as fh:
                ref_status = int(fh.read().strip())
        ref_what = 'expected.out'
        ref_err = ''
    else:
        ref_cmd = [a.java] + vmargs + ['-cp', run_classpath, 'Main'] + args
        print('reference: ' + ' '.join(ref_cmd))
        ref_out, ref_err, ref_status = run(ref_cmd, 'the JDK')
        ref_what = 'the JDK'

    ok = True
    if vm_out != ref_out:
        ok = False
        print('%s: standard output differs (- %s, + %s):' % (name, ref_what, vm_what))
        sys.stdout.writelines(difflib.unified_diff(ref_out.splitlines(True), vm_out.splitlines(True),
                                                   ref_what, vm_what))
        print()
    if vm_status != ref_status:
        ok = False
        print('%s: exit status %s on %s, %s on %s' % (name, vm_status, vm_what, ref_status, ref_what))
    if not ok:
        show_stderr(vm_what, vm_err)
        show_stderr(ref_what, ref_err)
        return 1
    print('%s: %d lines of output and exit status %s match %s' % (name, len(ref_out.splitlines()), ref_status,
                                                                 ref_what))
    return 0


if __name__ == '__main__':
    sys.exit(main())
