#!/usr/bin/env python3
"""Writes the Java source of a class-library template: the int, long and double variants of the
template's primitive blocks.

usage: expand_primitives.py TEMPLATE.java.in OUTPUT.java

A block between a line `//@primitives` and a line `//@end` is written once for each of double,
long and int, with `$Type$` replaced by Double, Long or Int and `$type$` by double, long or int.
Everything outside the blocks is copied as it stands.
"""
import os
import sys

TYPES = (('Double', 'double'), ('Long', 'long'), ('Int', 'int'))


def expand(text):
    out = []
    block = None
    for line in text.splitlines(keepends=True):
        marker = line.strip()
        if marker == '//@primitives':
            if block is not None:
                raise ValueError('nested //@primitives block')
            block = []
        elif marker == '//@end':
            if block is None:
                raise ValueError('//@end without //@primitives')
            body = ''.join(block)
            for upper, lower in TYPES:
                out.append(body.replace('$Type$', upper).replace('$type$', lower))
            block = None
        elif block is not None:
            block.append(line)
        else:
            out.append(line)
    if block is not None:
        raise ValueError('//@primitives block without //@end')
    return ''.join(out)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    with open(sys.argv[1], encoding='utf-8') as fh:
        text = expand(fh.read())
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
    with open(sys.argv[2], 'w', encoding='utf-8') as fh:
        fh.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
