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
# The collections use the JDK's Iterator and Iterable (the library's own are the same interfaces).
UTIL = ['Collection', 'List', 'Map', 'Objects', 'ArrayList', 'HashMap', 'Dictionary', 'Enumeration',
        'Hashtable', 'Properties', 'NoSuchElementException', 'ConcurrentModificationException',
        'Comparator', 'concurrent/ConcurrentMap', 'concurrent/ConcurrentHashMap']
for name in UTIL:
    with open(os.path.join(here, '..', 'java', 'util', name + '.java')) as fh:
        text = fh.read()
    text = re.sub(r'^package java\.util(\.concurrent)?;', 'package hosttest;\nimport java.util.Iterator;', text, flags=re.M)
    text = re.sub(r'^import java\.util\.(HashMap|Map|Objects);\n', '', text, flags=re.M)
    path = os.path.join(src, os.path.basename(name) + '.java')
    with open(path, 'w') as fh:
        fh.write(text)
    sources.append(path)
for check in ('HostCheck', 'CollectionsCheck'):
    shutil.copy(os.path.join(here, check + '.java'), src)
    sources.append(os.path.join(src, check + '.java'))
out = os.path.join(work, 'classes')
subprocess.check_call([javac, '-nowarn', '-d', out] + sources)
status = 0
for check in ('HostCheck', 'CollectionsCheck'):
    status |= subprocess.call([java, '-cp', out, 'hosttest.' + check])
sys.exit(status)
