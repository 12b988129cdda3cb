#!/usr/bin/env python3
"""Compiles the class library's FloatingText into a host package with the installed JDK and runs
FloatingTextCheck against the JDK's own conversions. usage: run_host_check.py JAVAC JAVA WORKDIR"""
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
with open(os.path.join(here, '..', 'java', 'lang', 'FloatingText.java')) as fh:
    text = re.sub(r'^package java\.lang;', 'package hosttest;', fh.read(), flags=re.M)
with open(os.path.join(src, 'FloatingText.java'), 'w') as fh:
    fh.write(text)
shutil.copy(os.path.join(here, 'FloatingTextCheck.java'), src)
out = os.path.join(work, 'classes')
subprocess.check_call([javac, '-d', out, os.path.join(src, 'FloatingText.java'),
                       os.path.join(src, 'FloatingTextCheck.java')])
sys.exit(subprocess.call([java, '-cp', out, 'hosttest.FloatingTextCheck']))
