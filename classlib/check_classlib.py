#!/usr/bin/env python3
"""Checks rules of the compiled class library that javac does not enforce.

usage: check_classlib.py CLASSES_DIR

Every class file must be of version 52; classes of the start-up path (START_UP_PREFIXES: what the VM
loads before an application's main class, and the method-handle machinery that links lambdas) use no
invokedynamic (no lambdas or method references); and every method that calls Reflection.getCallerClass() must be
annotated @CallerSensitive (the VM's caller search relies on it). The well-known classes, fields
and layouts are checked by the builder at build time (kelvrabuilder --check-wellknown).
Prints every problem and exits with 1 when there is one.
"""
import os
import struct
import sys


# The start-up path: classes under these prefixes, and the classes directly in java/util, may not
# use invokedynamic. A lambda there would need the method-handle machinery before it can run (or
# while it links itself). Elsewhere (java/util/function, java/util/stream, ...) lambdas are allowed.
START_UP_PREFIXES = ('java/lang/', 'java/io/', 'java/security/', 'java/net/', 'java/nio/',
                     'java/util/concurrent/', 'sun/', 'com/', 'javax/realtime/')


def in_start_up_path(name):
    if name.startswith(START_UP_PREFIXES):
        return True
    return name.startswith('java/util/') and '/' not in name[len('java/util/'):]


# ---- Class files ----
class ClassFile:
    def __init__(self, data):
        magic, _minor, self.major, count = struct.unpack('>IHHH', data[:10])
        if magic != 0xCAFEBABE:
            raise ValueError('not a class file')
        pool = [None] * count
        refs = {}
        self.dynamic = False
        pos = 10
        i = 1
        while i < count:
            tag = data[pos]
            if tag == 1:
                (n,) = struct.unpack('>H', data[pos + 1:pos + 3])
                pool[i] = data[pos + 3:pos + 3 + n].decode('utf-8', 'replace')
                pos += 3 + n
            elif tag in (3, 4):
                pos += 5
            elif tag in (5, 6):
                pos += 9
                i += 1
            elif tag in (7, 8, 16):
                (pool[i],) = struct.unpack('>H', data[pos + 1:pos + 3])
                pos += 3
            elif tag in (9, 10, 11, 12, 18):
                self.dynamic = self.dynamic or tag == 18
                refs[i] = (tag,) + struct.unpack('>HH', data[pos + 1:pos + 5])
                pos += 5
            elif tag == 15:
                pos += 4
            else:
                raise ValueError('bad constant tag %d' % tag)
            i += 1
        self.access, this_idx, super_idx = struct.unpack('>HHH', data[pos:pos + 6])
        pos += 6
        self.name = pool[pool[this_idx]]
        self.super = pool[pool[super_idx]] if super_idx else None
        (n,) = struct.unpack('>H', data[pos:pos + 2])
        pos += 2 + 2 * n

        def members(pos):
            (count,) = struct.unpack('>H', data[pos:pos + 2])
            pos += 2
            out = []
            attributes = []
            for _ in range(count):
                acc, ni, di, ac = struct.unpack('>HHHH', data[pos:pos + 8])
                pos += 8
                attrs = {}
                for _ in range(ac):
                    an, length = struct.unpack('>HI', data[pos:pos + 6])
                    attrs[pool[an]] = data[pos + 6:pos + 6 + length]
                    pos += 6 + length
                out.append((acc, pool[ni], pool[di]))
                attributes.append(attrs)
            return out, attributes, pos

        self.fields, _, pos = members(pos)
        self.methods, self.method_attributes, pos = members(pos)
        self.pool = pool
        self.refs = refs

    def member_ref(self, index):
        """(class, name, descriptor) of a field or method reference entry, or None."""
        ref = self.refs.get(index)
        if ref is None or ref[0] not in (9, 10, 11):
            return None
        nat = self.refs[ref[2]]
        return self.pool[self.pool[ref[1]]], self.pool[nat[1]], self.pool[nat[2]]


# Instruction lengths (0 = computed: tableswitch, lookupswitch, wide).
_LENGTHS = [1] * 256
for _op in (0x10, 0x12, 0x15, 0x16, 0x17, 0x18, 0x19, 0x36, 0x37, 0x38, 0x39, 0x3a, 0xa9, 0xbc):
    _LENGTHS[_op] = 2
for _op in list(range(0x99, 0xa9)) + [0x11, 0x13, 0x14, 0x84, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8,
                                      0xbb, 0xbd, 0xc0, 0xc1, 0xc6, 0xc7]:
    _LENGTHS[_op] = 3
_LENGTHS[0xc5] = 4
for _op in (0xb9, 0xba, 0xc8, 0xc9):
    _LENGTHS[_op] = 5
for _op in (0xaa, 0xab, 0xc4):
    _LENGTHS[_op] = 0


def invoked_methods(cf, code_attribute):
    """The (class, name, descriptor) of every method the code invokes."""
    (code_length,) = struct.unpack('>I', code_attribute[4:8])
    code = code_attribute[8:8 + code_length]
    pc = 0
    found = []
    while pc < len(code):
        op = code[pc]
        if op in (0xb6, 0xb7, 0xb8, 0xb9):
            (index,) = struct.unpack('>H', code[pc + 1:pc + 3])
            ref = cf.member_ref(index)
            if ref:
                found.append(ref)
        n = _LENGTHS[op]
        if n == 0:
            pad = (4 - (pc + 1) % 4) % 4
            if op == 0xaa:
                low, high = struct.unpack('>ii', code[pc + 1 + pad + 4:pc + 1 + pad + 12])
                n = 1 + pad + 12 + 4 * (high - low + 1)
            elif op == 0xab:
                (npairs,) = struct.unpack('>i', code[pc + 1 + pad + 4:pc + 1 + pad + 8])
                n = 1 + pad + 8 + 8 * npairs
            else:
                n = 6 if code[pc + 1] == 0x84 else 4
        pc += n
    return found


def annotation_types(cf, attrs):
    """The type descriptors of a member's runtime-visible annotations."""
    data = attrs.get('RuntimeVisibleAnnotations')
    if not data:
        return []
    (count,) = struct.unpack('>H', data[:2])
    types = []
    pos = 2
    for _ in range(count):
        type_index, pairs = struct.unpack('>HH', data[pos:pos + 4])
        types.append(cf.pool[type_index])
        pos += 4
        if pairs:
            break   # element values are not needed here; stop at the first annotation with any
    return types


def load_classes(root):
    classes = {}
    for dirpath, _, files in os.walk(root):
        for f in files:
            if f.endswith('.class'):
                with open(os.path.join(dirpath, f), 'rb') as fh:
                    cf = ClassFile(fh.read())
                classes[cf.name] = cf
    return classes


def check(classes_dir):
    classes = load_classes(classes_dir)
    errors = []
    for name, cf in sorted(classes.items()):
        if cf.major != 52:
            errors.append('%s: class file version %d, expected 52' % (name, cf.major))
        if cf.dynamic and in_start_up_path(name):
            errors.append('%s: uses invokedynamic (a lambda or method reference) on the start-up path' % name)
        # The VM's caller search requires the caller of Reflection.getCallerClass() and the native
        # itself to be annotated @CallerSensitive.
        caller_sensitive = 'Lsun/reflect/CallerSensitive;'
        for (acc, mname, mdesc), attrs in zip(cf.methods, cf.method_attributes):
            needs = name == 'sun/reflect/Reflection' and mname == 'getCallerClass' and mdesc == '()Ljava/lang/Class;'
            if 'Code' in attrs:
                needs = needs or ('sun/reflect/Reflection', 'getCallerClass', '()Ljava/lang/Class;') in \
                    invoked_methods(cf, attrs['Code'])
            if needs and caller_sensitive not in annotation_types(cf, attrs):
                errors.append('%s.%s%s: calls Reflection.getCallerClass() but is not @CallerSensitive'
                              % (name, mname, mdesc))
    for e in errors:
        print('classlib: ' + e)
    print('classlib: %d classes checked, %d problems' % (len(classes), len(errors)))
    return 1 if errors else 0


if __name__ == '__main__':
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(check(sys.argv[1]))
