#!/usr/bin/env python3
"""Expands the class library's per-primitive templates (*.java.in) into Java sources.

usage: expand_templates.py SOURCE_ROOT OUT_ROOT     writes every expansion under OUT_ROOT
       expand_templates.py --list SOURCE_ROOT       prints the path of every expansion, relative

The int, long and double variants of a class (IntStream, LongStream, DoubleStream, their pipelines,
optionals, summary statistics, function interfaces, ...) are written once, as a template:

- A template whose file name contains "_Prim_" gives one class per primitive type, "_Prim_"
  replaced by Int, Long and Double; a name that also contains "_Other_" gives one class per pair of
  different types ("_Prim_To_Other_Function" gives IntToLongFunction, ..., DoubleToLongFunction).
  Any other template gives one class with the same name.
- In the text, $Type$, $type$ and $Boxed$ are the class's type (Int, int, Integer); $OType$, $Otype$
  and $OBoxed$ the other type of a pair.
- `//#for P` ... `//#end` repeats its lines once per primitive type, with $PType$, $Ptype$ and
  $PBoxed$ bound to it (P is one capital letter); `//#for P other` skips the class's own type.
- `//#if Int,Long` ... [`//#else` ...] `//#end` keeps its lines for those values of $Type$;
  `//#if P Int` (or a list: `//#if P Float,Double`) tests the binding P.
- `//@primitives` ... `//@end` (in a template that gives one class) repeats its lines for double,
  long and int, in that order, with $Type$ and $type$ bound to each.
- A template whose file name contains "_Buf_" gives one class per element type of the buffers
  (byte, char, short, int, long, float, double; "Heap_Buf_Buffer" gives HeapByteBuffer, ...,
  HeapDoubleBuffer). Besides $Type$, $type$ and $Boxed$ it binds $size$ (bytes per element), $shift$
  (log2 of that), $Bits$/$bits$ (the integral type of the same width: Int and int for float) and
  $BitsBoxed$ (its class: Integer for float). A
  first line `//#types Char,Short` limits it to those types; its `//#for` blocks run over these
  seven types.
- A per-buffer-type template whose file name also contains "_Var_" gives one class per variant
  letter of its directive line `//#variants B,L` (after any `//#types` line): "_Var_" is replaced by
  the letter, bound as $VType$ and tested with `//#if V B`. `//#variants U,S Char,Short` gives
  the variants to those types only; the others give one class, "_Var_" dropped and $VType$ empty.
  An empty letter (`//#variants U, Short`) gives the class without a letter beside the others
  (DataBufferUShort and DataBufferShort).
- `//#for P java` (in any template) repeats its lines once per Java primitive type, boolean to
  double in the order of the language, with $PType$, $Ptype$ and $PBoxed$ bound (Boolean, boolean,
  Boolean; ...; Char, char, Character; ...). Filtered with `//#if P Float,Double`, it gives the
  nested Float and Double classes of java.awt.geom (Point2D.Float, Point2D.Double, ...).
Directive lines are dropped from the output; blocks nest.
"""
import os
import shutil
import sys

TYPES = [
    {'Type': 'Int', 'type': 'int', 'Boxed': 'Integer'},
    {'Type': 'Long', 'type': 'long', 'Boxed': 'Long'},
    {'Type': 'Double', 'type': 'double', 'Boxed': 'Double'},
]
BUFFER_TYPES = [
    {'Type': t, 'type': t.lower(), 'Boxed': boxed, 'size': str(size), 'shift': str(size.bit_length() - 1),
     'Bits': bits, 'bits': bits.lower(), 'BitsBoxed': bits_boxed}
    for t, boxed, size, bits, bits_boxed in [
        ('Byte', 'Byte', 1, 'Byte', 'Byte'), ('Char', 'Character', 2, 'Char', 'Character'),
        ('Short', 'Short', 2, 'Short', 'Short'), ('Int', 'Integer', 4, 'Int', 'Integer'),
        ('Long', 'Long', 8, 'Long', 'Long'), ('Float', 'Float', 4, 'Int', 'Integer'),
        ('Double', 'Double', 8, 'Long', 'Long')]
]
JAVA_TYPES = [
    {'Type': t, 'type': t.lower(), 'Boxed': boxed}
    for t, boxed in [('Boolean', 'Boolean'), ('Byte', 'Byte'), ('Char', 'Character'), ('Short', 'Short'),
                     ('Int', 'Integer'), ('Long', 'Long'), ('Float', 'Float'), ('Double', 'Double')]
]
SUFFIX = '.java.in'


class TemplateError(Exception):
    pass


def parse(lines, path):
    """Lines into a tree: strings and (directive words, body, else-body) blocks."""
    root = []
    stack = [(None, root)]
    for number, line in enumerate(lines, 1):
        text = line.strip()
        if text in ('//@primitives', '//@end'):
            text = '//#for @' if text == '//@primitives' else '//#end'
        if not text.startswith('//#'):
            stack[-1][1].append(line)
            continue
        words = text[3:].split()
        if not words:
            raise TemplateError('%s:%d: empty directive' % (path, number))
        if words[0] in ('for', 'if'):
            block = [words, [], None]
            stack[-1][1].append(block)
            stack.append((block, block[1]))
        elif words[0] == 'else':
            block = stack[-1][0]
            if block is None or block[0][0] != 'if' or block[2] is not None:
                raise TemplateError('%s:%d: //#else without //#if' % (path, number))
            block[2] = []
            stack[-1] = (block, block[2])
        elif words[0] == 'end':
            if len(stack) == 1:
                raise TemplateError('%s:%d: //#end without a block' % (path, number))
            stack.pop()
        else:
            raise TemplateError('%s:%d: unknown directive %s' % (path, number, words[0]))
    if len(stack) != 1:
        raise TemplateError('%s: a block is not closed' % path)
    return root


def substitute(line, bindings):
    for prefix, t in bindings.items():
        for key, value in t.items():
            line = line.replace('$' + prefix + key + '$', value)
    return line


def render(tree, bindings, path, out):
    for item in tree:
        if isinstance(item, str):
            out.append(substitute(item, bindings))
            continue
        words, body, other = item
        if words[0] == 'for' and words[1:] == ['@']:
            if '' in bindings:
                raise TemplateError('%s: //@primitives inside a per-type template' % path)
            for t in reversed(TYPES):
                inner = dict(bindings)
                inner[''] = t
                render(body, inner, path, out)
        elif words[0] == 'for':
            if len(words) < 2 or len(words[1]) != 1 or not words[1].isupper():
                raise TemplateError('%s: //#for needs a one-letter binding' % path)
            skip = bindings.get('') if words[2:] == ['other'] else None
            if words[2:] == ['java']:
                pool = JAVA_TYPES
            else:
                pool = BUFFER_TYPES if 'size' in bindings.get('', {}) else TYPES
            for t in pool:
                if t is not skip:
                    inner = dict(bindings)
                    inner[words[1]] = t
                    render(body, inner, path, out)
        else:
            prefix, names = ('', words[1]) if len(words) == 2 else (words[1], words[2])
            if prefix not in bindings:
                raise TemplateError('%s: //#if on an unbound type %r' % (path, prefix))
            chosen = body if bindings[prefix]['Type'] in names.split(',') else (other or [])
            render(chosen, bindings, path, out)


def expansions(template_path, relative):
    """(relative output path, text) for each class the template gives."""
    directory, name = os.path.split(relative)
    base = name[:-len(SUFFIX)]
    with open(template_path, encoding='utf-8') as fh:
        lines = fh.read().splitlines(True)
    wanted = None
    if lines and lines[0].startswith('//#types '):
        wanted = lines.pop(0).split()[1].split(',')
    letters = None
    if lines and lines[0].startswith('//#variants '):
        words = lines.pop(0).split()[1:]
        letters = words[0].split(',')
        varied = words[1].split(',') if len(words) > 1 else None
    if (letters is None) != ('_Var_' not in base) or (letters is not None and '_Buf_' not in base):
        raise TemplateError('%s: "_Var_" and //#variants go together, in a per buffer type template'
                            % template_path)
    tree = parse(lines, template_path)
    if '_Buf_' in base:
        variants = []
        for t in BUFFER_TYPES:
            if wanted is not None and t['Type'] not in wanted:
                continue
            name = base.replace('_Buf_', t['Type'])
            if letters is None:
                variants.append(({'': t}, name))
            elif varied is not None and t['Type'] not in varied:
                variants.append(({'': t, 'V': {'Type': ''}}, name.replace('_Var_', '')))
            else:
                variants += [({'': t, 'V': {'Type': v}}, name.replace('_Var_', v)) for v in letters]
    elif wanted is not None:
        raise TemplateError('%s: //#types in a template that is not per buffer type' % template_path)
    elif '_Prim_' in base:
        variants = []
        for t in TYPES:
            if '_Other_' in base:
                variants += [({'': t, 'O': o}, base.replace('_Prim_', t['Type']).replace('_Other_', o['Type']))
                             for o in TYPES if o is not t]
            else:
                variants.append(({'': t}, base.replace('_Prim_', t['Type'])))
    else:
        variants = [({}, base)]
    result = []
    for bindings, out_name in variants:
        out = []
        render(tree, bindings, template_path, out)
        result.append((os.path.join(directory, out_name + '.java'), ''.join(out)))
    return result


def templates(source_root):
    found = []
    for dirpath, dirnames, files in os.walk(source_root):
        # hosttest/ holds host-side checks, templates/ the whole-class variants CMake expands itself
        skip = ('hosttest', 'templates') if os.path.samefile(dirpath, source_root) else ()
        dirnames[:] = sorted(d for d in dirnames if d not in skip)
        for f in sorted(files):
            if f.endswith(SUFFIX):
                path = os.path.join(dirpath, f)
                found.append((path, os.path.relpath(path, source_root)))
    return found


def expand_one(source_root, relative):
    """The expansions of one template, by its path relative to source_root."""
    return expansions(os.path.join(source_root, relative), relative)


def main(argv):
    listing = len(argv) == 2 and argv[0] == '--list'
    if len(argv) != 2:
        print(__doc__)
        return 2
    source_root, out_root = (argv[1], None) if listing else (argv[0], argv[1])
    if not listing and os.path.isdir(out_root):
        shutil.rmtree(out_root)         # nothing of an earlier expansion stays behind
    try:
        for path, relative in templates(source_root):
            for out_relative, text in expansions(path, relative):
                if listing:
                    print(out_relative)
                    continue
                target = os.path.join(out_root, out_relative)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, 'w', encoding='utf-8') as fh:
                    fh.write(text)
    except TemplateError as e:
        print('expand_templates: %s' % e, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
