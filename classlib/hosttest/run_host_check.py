#!/usr/bin/env python3
"""Compiles pure-Java classes of the class library into a host package with the installed JDK and
runs HostCheck against the JDK. usage: run_host_check.py JAVAC JAVA WORKDIR"""
import os
import re
import shutil
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
javac, java, work = sys.argv[1], sys.argv[2], sys.argv[3]
src = os.path.join(work, 'src', 'hosttest')
if os.path.isdir(work):
    shutil.rmtree(work)
os.makedirs(src)
# What the library classes reach of java.lang internals is replaced by public equivalents.
EDITS = [
    (r'^package java\.lang;', 'package hosttest;'),
    (r'String\.copyOf\(', 'new String('),
    (r'NumberFormatException\.forInputString\((\w+)\)', r'new NumberFormatException("For input string: \\"" + \1 + "\\"")'),
    (r'\(Class<(\w+)>\) Class\.getPrimitiveClass\(\'.\'\)', 'null'),
]
sources = []
for name in ('FloatingText', 'Math', 'Character', 'Integer', 'Long'):
    with open(os.path.join(here, '..', 'java', 'lang', name + '.java')) as fh:
        text = fh.read()
    for pattern, replacement in EDITS:
        text = re.sub(pattern, replacement, text, flags=re.M)
    path = os.path.join(src, name + '.java')
    with open(path, 'w') as fh:
        fh.write(text)
    sources.append(path)
shutil.copy(os.path.join(here, 'HostCheck.java'), src)
sources.append(os.path.join(src, 'HostCheck.java'))
out = os.path.join(work, 'classes')
subprocess.check_call([javac, '-nowarn', '-d', out] + sources)
sys.exit(subprocess.call([java, '-cp', out, 'hosttest.HostCheck']))
