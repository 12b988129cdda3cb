#!/usr/bin/env python3
"""Compiles pure-Java classes of the class library into a host package with the installed JDK and
runs HostCheck against the JDK. usage: run_host_check.py JAVAC JAVA WORKDIR UNICODE_DIR
(UNICODE_DIR: where the build generated Character and its tables)"""
import os
import re
import shutil
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
javac, java, work, unicode_dir = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
src = os.path.join(work, 'src', 'hosttest')
if os.path.isdir(work):
    shutil.rmtree(work)
os.makedirs(src)
# What the library classes reach of java.lang internals is replaced by public equivalents.
EDITS = [
    (r'^package java\.lang;', 'package hosttest;'),
    (r'String\.copyOf\(', 'new String('),
    (r'String\.adopt\((\w+), (\w+)\)', r'new String(\1, 0, \2)'),
    (r'NumberFormatException\.forInputString\((\w+)\)', r'new NumberFormatException("For input string: \\"" + \1 + "\\"")'),
    (r'\(Class<(\w+)>\) Class\.getPrimitiveClass\(\'.\'\)', 'null'),
    # The VM's own natives (the hardware square root) are the JDK's here.
    (r'public static native double sqrt\(double a\);', 'public static double sqrt(double a) { return java.lang.StrictMath.sqrt(a); }'),
]
sources = []
GENERATED = ('Character', 'CharacterTables', 'CharacterNames')
for name in ('FloatingText', 'Math', 'Integer', 'Long') + GENERATED:
    folder = os.path.join(unicode_dir if name in GENERATED else os.path.join(here, '..'), 'java', 'lang')
    with open(os.path.join(folder, name + '.java')) as fh:
        text = fh.read()
    for pattern, replacement in EDITS:
        text = re.sub(pattern, replacement, text, flags=re.M)
    path = os.path.join(src, name + '.java')
    with open(path, 'w') as fh:
        fh.write(text)
    sources.append(path)
# The collections use the JDK's Iterator and Iterable (the library's own are the same interfaces).
UTIL = ['Collection', 'List', 'ListIterator', 'Set', 'SortedSet', 'NavigableSet', 'SortedMap', 'NavigableMap',
        'Queue', 'Deque', 'RandomAccess', 'Map', 'Objects', 'AbstractCollection', 'AbstractList',
        'AbstractSequentialList', 'AbstractSet', 'AbstractQueue', 'AbstractMap', 'ArrayList', 'ArrayBackedLists', 'LinkedList',
        'ArrayDeque', 'HashMap', 'LinkedHashMap', 'HashSet', 'LinkedHashSet', 'TreeMap', 'TreeSet', 'Arrays',
        'PriorityQueue', 'Vector', 'Stack', 'EmptyStackException', 'Optional', 'StringJoiner',
        'Collections', 'Random', 'Dictionary', 'Enumeration', 'Hashtable', 'Properties', 'PropertiesXml',
        'InvalidPropertiesFormatException', 'NoSuchElementException',
        'ConcurrentModificationException', 'Comparator', 'Comparators', 'KeyComparators', 'concurrent/ConcurrentMap',
        'concurrent/ConcurrentHashMap']
UTIL += ['RandomSource', 'SplittableRandom', 'DescendingMap', 'StreamedElements', 'RunMergeSort', 'PrimitiveSort',
         'SubList', 'RandomAccessSubList']
# The per-primitive helpers of Arrays and Random (and the sorts of PrimitiveSort) are expanded from
# their templates.
sys.path.insert(0, os.path.join(here, '..'))
import expand_templates  # noqa: E402

util_texts = []
for name in UTIL:
    path = os.path.join(here, '..', 'java', 'util', name + '.java')
    if os.path.exists(path):
        with open(path) as fh:
            util_texts.append((os.path.basename(name), fh.read()))
    else:
        [(_, text)] = expand_templates.expand_one(os.path.join(here, '..'), 'java/util/%s.java.in' % name)
        util_texts.append((os.path.basename(name), text))
util_names = '|'.join(name for name, _ in util_texts)
for template in ('ArraysOf_Prim_', 'Random_Prim_s'):
    for out_name, text in expand_templates.expand_one(os.path.join(here, '..'), 'java/util/%s.java.in' % template):
        util_texts.append((os.path.basename(out_name)[:-len('.java')], text))
for name, text in util_texts:
    # Spliterators and streams are the JDK's here: the collections' own spliterator methods would
    # report the JDK's Spliterator with this package's Comparator, so they are left out.
    text = re.sub(r'^package java\.util(\.concurrent)?;',
                  'package hosttest;\nimport java.util.Iterator;\nimport java.util.PrimitiveIterator;\n'
                  'import java.util.Spliterator;\nimport java.util.Spliterators;', text, flags=re.M)
    text = re.sub(r'^import java\.util\.(concurrent\.)?(' + util_names + r');\n', '', text, flags=re.M)
    # Arrays names the list class by its full name (its own nested ArrayList hides the simple one).
    text = text.replace('new java.util.ArrayList<', 'new hosttest.ArrayList<')
    # ArrayList's range class extends the package's SubList by its full name, for the same reason.
    text = text.replace('extends java.util.SubList<', 'extends hosttest.SubList<')
    text = re.sub(r'\n    (/\*\*[^\n]*\*/\n    )?default Spliterator<E> spliterator\(\) \{\n.*?\n    \}\n', '\n', text,
                  flags=re.S)
    # A sorted spliterator's comparator would be this package's Comparator, not the JDK's.
    text = re.sub(r'\n        public Comparator<\? super K> getComparator\(\) \{\n            return view\.m\.comparator;'
                  r'\n        \}\n', '\n', text)
    # The unmodifiable entry set's spliterator hands on its source's comparator: the same reason.
    text = re.sub(r'\n                public Comparator<\? super Map\.Entry<K, V>> getComparator\(\) \{\n'
                  r'                    return s\.getComparator\(\);\n                \}\n', '\n', text)
    # A spliterator over one of this package's collections needs the library's Spliterators.
    text = re.sub(r'\n    Spliterator<[^\n]*> (key|value|entry)Spliterator\(\) \{\n        return Spliterators\.spliterator\('
                  r'(keySet|values|entrySet)\(\),[^\n]*\n    \}\n', '\n', text)
    # The node spliterators of the tree map and the hash map's views: the same two reasons.
    text = re.sub(r'\n        @SuppressWarnings\(\{"unchecked", "rawtypes"\}\)\n        public Comparator<\? super T> getComparator\(\) \{\n'
                  r'.*?\n        \}\n', '\n', text, flags=re.S)
    text = re.sub(r'\n        public Spliterator<Map\.Entry<K, V>> spliterator\(\) \{\n            if \(view\.fromStart.*?'
                  r'\n        \}\n', '\n', text, flags=re.S)
    text = re.sub(r'\n        public Spliterator<E> spliterator\(\) \{\n            long est = map\.mappingCount\(\);\n.*?'
                  r'\n        \}\n', '\n', text, flags=re.S)
    text = re.sub(r'\n    static final class (Key|Value|Entry)Spliterator<E> extends HalvingSpliterator<E> \{\n.*?\n    \}\n',
                  '\n', text, flags=re.S)
    path = os.path.join(src, name + '.java')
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

# Test programs of tests/java, once on the JDK's java.util and once on the library's classes (their
# java.util imports pointed at this package): the two outputs must be equal.
for program_name in ('collections', 'queues'):
    program = os.path.join(here, '..', '..', 'tests', 'java', 'programs', program_name, 'Main.java')
    with open(program) as fh:
        text = fh.read()
    base = os.path.join(work, 'program', program_name)
    ours_src = os.path.join(base, 'ours')
    os.makedirs(ours_src)
    with open(os.path.join(ours_src, 'Main.java'), 'w') as fh:
        fh.write(re.sub(r'^import java\.util\.(?!Iterator;)(\w+);', r'import hosttest.\1;', text, flags=re.M))
    ref_out = os.path.join(base, 'ref-classes')
    ours_out = os.path.join(base, 'ours-classes')
    subprocess.check_call([javac, '-nowarn', '-d', ref_out, program])
    subprocess.check_call([javac, '-nowarn', '-cp', out, '-d', ours_out, os.path.join(ours_src, 'Main.java')])
    ref = subprocess.run([java, '-cp', ref_out, 'Main'], stdout=subprocess.PIPE).stdout.decode()
    ours = subprocess.run([java, '-cp', ours_out + os.pathsep + out, 'Main'], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT).stdout.decode()
    if ours != ref:
        import difflib
        print('%s program: the library differs from the JDK' % program_name)
        sys.stdout.writelines(difflib.unified_diff(ref.splitlines(True), ours.splitlines(True), 'JDK', 'library'))
        status = 1
sys.exit(status)
