#!/usr/bin/env python3
"""Checks the compiled class library against the runtime's well-known table.

usage: check_wellknown.py WELLKNOWN_DEF CLASSES_DIR
       check_wellknown.py --selftest

For every entry of kelvra_wellknown.def: the class exists (optional classes may be absent); a
field is declared by that class with that descriptor, static exactly when the table gives -1, and
otherwise at that instance word by the VM's field layout (superclass layout first, 1- and 2-byte
gaps reused, 8-byte fields kept inside one heap block); a method is declared by that class with
that name and descriptor; a layout entry gives the instance size in words and the reference map.
Every class file must be of version 52 and use no invokedynamic, and every method that calls
Reflection.getCallerClass() must be annotated @CallerSensitive.
Prints every mismatch and exits with 1 when there is one.
"""
import os
import re
import struct
import sys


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


# ---- The VM's instance layout ----
def word_position(n):
    """Position (0-7) of instance word n inside its heap block (the object word addressing rule)."""
    if n < 7:
        return n
    k = 1
    while n > 6 * (1 << k):
        k += 1
    r = n - 6 * (1 << (k - 1)) - 1
    if (1 << k) <= 7 and r >= 8 * (1 << (k - 1)) - 8:
        p = (r % 8) + (1 << k)
    else:
        p = (8 * (1 << (k - 1)) - 1 - r) ^ 7
    return p & 7


def place_fields(descriptors, w=3, b=-1, h=-1):
    """Byte offsets of instance fields in declaration order; returns (offsets, w, b, h)."""
    f = -1
    offsets = []
    for d in descriptors:
        c = d[0]
        if c in 'BZ':
            if b >= 0:
                off, b = b, -1
            elif h >= 0:
                off, b, h = h, h + 1, -1
            elif f >= 0:
                off, b, h, f = f, f + 1, f + 2, -1
            else:
                off, b, h, w = 4 * w, 4 * w + 1, 4 * w + 2, w + 1
        elif c in 'CS':
            if h >= 0:
                off, h = h, -1
            elif f >= 0:
                off, h, f = f, f + 2, -1
            else:
                off, h, w = 4 * w, 4 * w + 2, w + 1
        elif c in 'FIL[':
            if f >= 0:
                off, f = f, -1
            else:
                off, w = 4 * w, w + 1
        elif c in 'JD':
            n = w
            while not (word_position(n) % 2 == 0 and word_position(n + 1) == word_position(n) + 1):
                f = 4 * n
                n += 1
            off, w = 4 * n, n + 2
        else:
            raise ValueError('bad descriptor ' + d)
        offsets.append(off)
    return offsets, w, b, h


class Layouts:
    def __init__(self, classes):
        self.classes = classes
        self.cache = {}

    def of(self, name):
        """(instance words, {field name: byte offset}, reference words, b, h) of a class."""
        if name in self.cache:
            return self.cache[name]
        cf = self.classes[name]
        if cf.super is None:
            w, b, h, refs = 3, -1, -1, set()
        else:
            w, _, refs, b, h = self.of(cf.super)
            refs = set(refs)
        inst = [(n, d) for (acc, n, d) in cf.fields if not acc & 0x0008]
        offs, w, b, h = place_fields([d for (_, d) in inst], w, b, h)
        own = {}
        for (n, d), off in zip(inst, offs):
            own[n] = off
            if d[0] in 'L[':
                refs.add(off // 4)
        # The layout word keeps only gaps at byte offsets up to 15; F is never kept.
        b = b if 0 <= b <= 15 else -1
        h = h if 0 <= h <= 15 else -1
        result = (w, own, refs, b, h)
        self.cache[name] = result
        return result


# ---- The table ----
ENTRY = re.compile(r'^(KELVRA_WK_\w+)\((.*)\)\s*$')


def read_table(path):
    entries = []
    with open(path) as fh:
        for line in fh:
            m = ENTRY.match(line.strip())
            if not m or m.group(1).endswith('_'):
                continue
            args = [a.strip() for a in re.findall(r'"[^"]*"|[^,]+', m.group(2))]
            args = [a[1:-1] if a.startswith('"') else a for a in args]
            entries.append((m.group(1), args))
    return entries


def load_classes(root):
    classes = {}
    for dirpath, _, files in os.walk(root):
        for f in files:
            if f.endswith('.class'):
                with open(os.path.join(dirpath, f), 'rb') as fh:
                    cf = ClassFile(fh.read())
                classes[cf.name] = cf
    return classes


def check(def_path, classes_dir):
    classes = load_classes(classes_dir)
    layouts = Layouts(classes)
    errors = []
    ids = {}
    for kind, args in read_table(def_path):
        optional = 'OPTIONAL' in kind
        if kind in ('KELVRA_WK_CLASS', 'KELVRA_WK_OPTIONAL_CLASS'):
            ids[args[0]] = args[1]
            if args[1] not in classes and not optional:
                errors.append('missing class %s' % args[1])
            continue
        if kind == 'KELVRA_WK_ARRAY_CLASS':
            continue
        cname = ids.get(args[0])
        if cname is None:
            errors.append('%s names unknown class id %s' % (kind, args[0]))
            continue
        cf = classes.get(cname)
        if cf is None:
            if not optional:
                errors.append('%s %s: class %s missing' % (kind, args[1], cname))
            continue
        if kind == 'KELVRA_WK_LAYOUT_FIELD':
            args = [args[0], None] + args[1:]
        if kind in ('KELVRA_WK_FIELD', 'KELVRA_WK_OPTIONAL_FIELD', 'KELVRA_WK_LAYOUT_FIELD'):
            _, _, name, desc, word = args
            word = int(word)
            found = [(acc, d) for (acc, n, d) in cf.fields if n == name]
            if not found:
                errors.append('%s.%s: field missing' % (cname, name))
                continue
            acc, d = found[0]
            if d != desc:
                errors.append('%s.%s: descriptor %s, table %s' % (cname, name, d, desc))
            is_static = bool(acc & 0x0008)
            if is_static != (word == -1):
                errors.append('%s.%s: static %s, table word %d' % (cname, name, is_static, word))
            elif not is_static:
                actual = layouts.of(cname)[1][name] // 4
                if actual != word:
                    errors.append('%s.%s: at word %d, table %d' % (cname, name, actual, word))
        elif kind in ('KELVRA_WK_METHOD', 'KELVRA_WK_OPTIONAL_METHOD', 'KELVRA_WK_BRINGUP_METHOD'):
            _, _, name, desc = args
            if not any(n == name and d == desc for (_, n, d) in cf.methods):
                errors.append('%s.%s%s: method missing' % (cname, name, desc))
        elif kind == 'KELVRA_WK_LAYOUT':
            words, refs = int(args[1], 0), int(args[2], 0)
            w, _, ref_words, _, _ = layouts.of(cname)
            if w != words:
                errors.append('%s: %d instance words, table %d' % (cname, w, words))
            if refs != -1:
                bitmap = 2
                for r in ref_words:
                    bitmap |= 1 << r
                if bitmap != refs:
                    errors.append('%s: reference map 0x%X, table 0x%X' % (cname, bitmap, refs))
        else:
            errors.append('unknown table entry %s' % kind)
    for name, cf in sorted(classes.items()):
        if cf.major != 52:
            errors.append('%s: class file version %d, expected 52' % (name, cf.major))
        if cf.dynamic:
            errors.append('%s: uses invokedynamic (a lambda or method reference)' % name)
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
        print('wellknown: ' + e)
    print('wellknown: %d classes checked, %d problems' % (len(classes), len(errors)))
    return 1 if errors else 0


def selftest():
    """Layout cases whose results are fixed by the VM's rules."""
    cases = [
        # (superclass w, b, h), descriptors -> offsets, final w
        ((3, -1, -1), ['J', 'I'], [16, 12], 6),            # long first, int fills word 3
        ((3, -1, -1), ['I', 'J'], [12, 16], 6),
        ((4, 13, 14), ['B', 'B', 'B'], [13, 14, 15], 4),   # inherited gaps reused
        ((3, -1, -1), ['Z', 'B', 'S', 'I'], [12, 13, 14, 16], 5),
        ((6, -1, -1), ['J'], [28, ], 9),                   # word 6/7 straddles blocks: take 7
        ((3, -1, -1), ['L', 'J', 'L'], [12, 16, 24], 7),
    ]
    bad = 0
    for (w, b, h), descs, want, want_w in cases:
        offs, nw, _, _ = place_fields(descs, w, b, h)
        if offs != want or nw != want_w:
            print('selftest: %s from %s gives %s w=%d, want %s w=%d' % (descs, (w, b, h), offs, nw, want, want_w))
            bad += 1
    positions = [word_position(n) for n in range(33)]
    want_pos = list(range(7)) + list(range(2, 8)) + list(range(8)) + list(range(4, 8)) + list(range(8))
    if positions != want_pos:
        print('selftest: word positions %s' % positions)
        bad += 1
    print('selftest: %d problems' % bad)
    return 1 if bad else 0


if __name__ == '__main__':
    if len(sys.argv) == 2 and sys.argv[1] == '--selftest':
        sys.exit(selftest())
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(check(sys.argv[1], sys.argv[2]))
