#!/usr/bin/env python3
"""Generates the class library's Unicode character data from the Unicode Character Database.

usage: gen_unicode.py UCD_DIR TEMPLATE OUT_DIR

UCD_DIR is the directory of the database's text files (/usr/share/unicode of the unicode-data
package). TEMPLATE is Character.java.in; its `//@blocks` and `//@scripts` lines are replaced by the
UnicodeBlock constants and the UnicodeScript enum constants. Written under OUT_DIR:

  java/lang/Character.java        the template with the blocks and scripts
  java/lang/CharacterTables.java  the per-code-point properties as compressed tables
  java/lang/CharacterNames.java   the character names

The class library follows Unicode 6.2. A newer database is cut back to it: a code point whose
DerivedAge is later than 6.2 is unassigned (general category Cn, no properties, no block, script
Unknown), a block or script that holds no code point of 6.2 is left out, and a case mapping to a
later character is dropped.

Every code point gets a record (general category, bidi class, flags, digit and numeric value, case
deltas, script); the records are deduplicated and the code points mapped to them through a two-level
table: PAGE[cp >> SHIFT] gives a page, PAGE_DATA[page * (1 << SHIFT) + (cp & MASK)] the record.
The tables are Java strings (16-bit units), cut into constants the class file format can hold.
"""
import os
import re
import sys

VERSION = (6, 2)
MAX_CP = 0x10FFFF

# General categories in the numbering of Character's type constants.
CATEGORIES = {
    'Cn': 0, 'Lu': 1, 'Ll': 2, 'Lt': 3, 'Lm': 4, 'Lo': 5, 'Mn': 6, 'Me': 7, 'Mc': 8, 'Nd': 9,
    'Nl': 10, 'No': 11, 'Zs': 12, 'Zl': 13, 'Zp': 14, 'Cc': 15, 'Cf': 16, 'Co': 18, 'Cs': 19,
    'Pd': 20, 'Ps': 21, 'Pe': 22, 'Pc': 23, 'Po': 24, 'Sm': 25, 'Sc': 26, 'Sk': 27, 'So': 28,
    'Pi': 29, 'Pf': 30,
}
# Bidi classes in the numbering of Character's DIRECTIONALITY_ constants (undefined is -1).
BIDI = {
    'L': 0, 'R': 1, 'AL': 2, 'EN': 3, 'ES': 4, 'ET': 5, 'AN': 6, 'CS': 7, 'NSM': 8, 'BN': 9,
    'B': 10, 'S': 11, 'WS': 12, 'ON': 13, 'LRE': 14, 'LRO': 15, 'RLE': 16, 'RLO': 17, 'PDF': 18,
}

# Bits of a record's first word (the low five bits are the general category, the next five the
# bidi class plus one).
FLAG_BITS = {
    'mirrored': 10, 'alphabetic': 11, 'ideographic': 12, 'lower': 13, 'upper': 14, 'cased': 15,
    'case_ignorable': 16, 'soft_dotted': 17, 'above': 18, 'combining': 19, 'whitespace': 20,
    'full_case': 27,
}
DIGIT_SHIFT = 21          # digit value plus one, six bits
RECORD_WORDS = 6          # first word, numeric value, upper, lower and title deltas, script

# Blocks whose constant is not the block's name in capitals: the constant, then the former names
# that forName also accepts.
BLOCK_RENAMES = {
    'Greek and Coptic': ('GREEK', 'Greek'),
    'Cyrillic Supplement': ('CYRILLIC_SUPPLEMENTARY', 'Cyrillic Supplementary'),
    'Combining Diacritical Marks for Symbols': ('COMBINING_MARKS_FOR_SYMBOLS', 'Combining Marks for Symbols'),
}

# UnicodeScript's constants in declaration order (the enum's ordinals are part of its API); the
# scripts of the data must be exactly these.
SCRIPT_ORDER = """
COMMON LATIN GREEK CYRILLIC ARMENIAN HEBREW ARABIC SYRIAC THAANA DEVANAGARI BENGALI GURMUKHI
GUJARATI ORIYA TAMIL TELUGU KANNADA MALAYALAM SINHALA THAI LAO TIBETAN MYANMAR GEORGIAN HANGUL
ETHIOPIC CHEROKEE CANADIAN_ABORIGINAL OGHAM RUNIC KHMER MONGOLIAN HIRAGANA KATAKANA BOPOMOFO HAN YI
OLD_ITALIC GOTHIC DESERET INHERITED TAGALOG HANUNOO BUHID TAGBANWA LIMBU TAI_LE LINEAR_B UGARITIC
SHAVIAN OSMANYA CYPRIOT BRAILLE BUGINESE COPTIC NEW_TAI_LUE GLAGOLITIC TIFINAGH SYLOTI_NAGRI
OLD_PERSIAN KHAROSHTHI BALINESE CUNEIFORM PHOENICIAN PHAGS_PA NKO SUNDANESE BATAK LEPCHA OL_CHIKI
VAI SAURASHTRA KAYAH_LI REJANG LYCIAN CARIAN LYDIAN CHAM TAI_THAM TAI_VIET AVESTAN
EGYPTIAN_HIEROGLYPHS SAMARITAN MANDAIC LISU BAMUM JAVANESE MEETEI_MAYEK IMPERIAL_ARAMAIC
OLD_SOUTH_ARABIAN INSCRIPTIONAL_PARTHIAN INSCRIPTIONAL_PAHLAVI OLD_TURKIC BRAHMI KAITHI
MEROITIC_HIEROGLYPHS MEROITIC_CURSIVE SORA_SOMPENG CHAKMA SHARADA TAKRI MIAO UNKNOWN
""".split()


def fields(path):
    """The data lines of a UCD file, split at ';' and stripped, comments removed."""
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                yield [x.strip() for x in line.split(';')]


def cp_range(text):
    if '..' in text:
        a, b = text.split('..')
        return range(int(a, 16), int(b, 16) + 1)
    return range(int(text, 16), int(text, 16) + 1)


def read_age(ucd):
    """The set of code points assigned by VERSION."""
    assigned = bytearray(MAX_CP + 1)
    for f in fields(os.path.join(ucd, 'DerivedAge.txt')):
        major, minor = (int(x) for x in f[1].split('.'))
        if (major, minor) <= VERSION:
            for cp in cp_range(f[0]):
                assigned[cp] = 1
    return assigned


def read_property_list(path, wanted):
    result = {name: set() for name in wanted}
    for f in fields(path):
        if f[1] in result:
            result[f[1]].update(cp_range(f[0]))
    return result


def parse_fraction(text):
    if '/' in text:
        num, den = text.split('/')
        return int(num), int(den)
    return int(text), 1


def build_records(ucd, assigned):
    n = MAX_CP + 1
    category = [0] * n
    bidi = [-1] * n
    mirrored = bytearray(n)
    combining = [0] * n
    digit = [-1] * n
    numeric = [-1] * n
    upper = [0] * n
    lower = [0] * n
    title = [0] * n
    first = None
    for f in fields(os.path.join(ucd, 'UnicodeData.txt')):
        cp = int(f[0], 16)
        name = f[1]
        if name.endswith(', First>'):
            first = cp
            continue
        cps = range(first, cp + 1) if name.endswith(', Last>') else (cp,)
        for c in cps:
            if not assigned[c]:
                continue
            category[c] = CATEGORIES[f[2]]
            combining[c] = int(f[3])
            bidi[c] = BIDI.get(f[4], -1)
            mirrored[c] = f[9] == 'Y'
            if f[2] == 'Nd':
                digit[c] = int(f[6])
            if f[8]:
                num, den = parse_fraction(f[8])
                numeric[c] = num if den == 1 and 0 <= num <= 0x7FFFFFFF else -2
            for column, table in ((12, upper), (13, lower), (14, title)):
                target = f[column] or (f[12] if column == 14 else '')
                if target and assigned[int(target, 16)]:
                    table[c] = int(target, 16) - c
    # Latin letters (and their full-width forms) are digits of the radixes above ten.
    for base in (0x41, 0x61, 0xFF21, 0xFF41):
        for i in range(26):
            digit[base + i] = 10 + i
            numeric[base + i] = 10 + i

    props = read_property_list(os.path.join(ucd, 'PropList.txt'),
                               ('Other_Lowercase', 'Other_Uppercase', 'Ideographic', 'Soft_Dotted'))
    derived = read_property_list(os.path.join(ucd, 'DerivedCoreProperties.txt'),
                                 ('Alphabetic', 'Cased', 'Case_Ignorable'))
    scripts, script_of = read_scripts(ucd, assigned)
    special = {cp for cp, _ in read_special_casing(ucd, assigned)}

    flag_sets = {
        'alphabetic': derived['Alphabetic'], 'ideographic': props['Ideographic'],
        'cased': derived['Cased'], 'case_ignorable': derived['Case_Ignorable'],
        'soft_dotted': props['Soft_Dotted'],
    }
    records = {}
    record_list = []
    index = [0] * n
    for c in range(n):
        cat = category[c]
        word = cat | ((bidi[c] + 1) << 5) | ((digit[c] + 1) << DIGIT_SHIFT)
        if assigned[c]:
            flags = {
                'mirrored': mirrored[c],
                'lower': cat == 2 or c in props['Other_Lowercase'],
                'upper': cat == 1 or c in props['Other_Uppercase'],
                'above': combining[c] == 230,
                'combining': combining[c] != 0,
                'full_case': c in special,
                'whitespace': (cat in (12, 13, 14) and c not in (0xA0, 0x2007, 0x202F))
                              or 0x09 <= c <= 0x0D or 0x1C <= c <= 0x1F,
            }
            for name, members in flag_sets.items():
                flags[name] = c in members
            for name, on in flags.items():
                if on:
                    word |= 1 << FLAG_BITS[name]
        record = (word, numeric[c], upper[c], lower[c], title[c], script_of[c])
        r = records.get(record)
        if r is None:
            r = records[record] = len(record_list)
            record_list.append(record)
        index[c] = r
    return record_list, index, scripts


def read_scripts(ucd, assigned):
    script_of = [SCRIPT_ORDER.index('UNKNOWN')] * (MAX_CP + 1)
    seen = set()
    for f in fields(os.path.join(ucd, 'Scripts.txt')):
        name = f[1].upper()
        for c in cp_range(f[0]):
            if assigned[c]:
                if name not in SCRIPT_ORDER:
                    sys.exit('gen_unicode: script %s of U+%04X is not a constant of UnicodeScript' % (name, c))
                script_of[c] = SCRIPT_ORDER.index(name)
                seen.add(name)
    missing = set(SCRIPT_ORDER) - seen - {'UNKNOWN'}
    if missing:
        sys.exit('gen_unicode: scripts without code points: %s' % ' '.join(sorted(missing)))
    aliases = {}
    for f in fields(os.path.join(ucd, 'PropertyValueAliases.txt')):
        if f[0] == 'sc' and f[2].upper() in SCRIPT_ORDER:
            aliases[f[1].upper()] = f[2].upper()
    return aliases, script_of


def read_blocks(ucd, assigned):
    blocks = []
    for f in fields(os.path.join(ucd, 'Blocks.txt')):
        r = cp_range(f[0])
        if not any(assigned[c] for c in r):
            continue
        name = f[1]
        constant, former = BLOCK_RENAMES.get(name, (re.sub(r'[ -]', '_', name).upper(), None))
        aliases = [name, name.replace(' ', '')]
        if former:
            aliases += [former, former.replace(' ', '')]
        blocks.append((r.start, r.stop - 1, constant, aliases))
    return blocks


def two_level(index):
    """The smallest two-level table of index: (shift, pages, page data)."""
    best = None
    for shift in range(4, 12):
        size = 1 << shift
        pages = {}
        page_of = []
        data = []
        for start in range(0, MAX_CP + 1, size):
            chunk = tuple(index[start:start + size])
            p = pages.get(chunk)
            if p is None:
                p = pages[chunk] = len(pages)
                data.extend(chunk)
            page_of.append(p)
        total = len(page_of) + len(data)
        if best is None or total < best[0]:
            best = (total, shift, page_of, data)
    return best[1:]


ESCAPES = {0x0A: '\\n', 0x0D: '\\r', 0x22: '\\"', 0x5C: '\\\\'}


def java_strings(units):
    """16-bit units as Java string literals, each short enough for one class-file constant."""
    out = []
    current = []
    size = 0
    for u in units:
        if not 0 <= u <= 0xFFFF:
            raise ValueError(u)
        cost = 1 if 1 <= u <= 0x7F else 2 if u <= 0x7FF else 3
        if size + cost > 60000:
            out.append(''.join(current))
            current, size = [], 0
        if 0x20 <= u < 0x7F and chr(u) not in '"\\':
            current.append(chr(u))
        elif u in ESCAPES:                 # a \u escape of these would end the literal or the line
            current.append(ESCAPES[u])
        else:
            current.append('\\u%04x' % u)
        size += cost
    out.append(''.join(current))
    return ',\n        '.join('"%s"' % s for s in out)


def split_int(v):
    v &= 0xFFFFFFFF
    return [v >> 16, v & 0xFFFF]


def read_special_casing(ucd, assigned):
    """Unconditional full case mappings longer than one character: (cp, lower, upper, title)."""
    result = []
    for f in fields(os.path.join(ucd, 'SpecialCasing.txt')):
        if len(f) > 4 and f[4]:
            continue                      # conditional: the String code applies those rules
        cp = int(f[0], 16)
        if not assigned[cp]:
            continue
        texts = [[int(x, 16) for x in f[i].split()] for i in (1, 2, 3)]   # lower, title, upper
        if all(len(t) == 1 for t in texts):
            continue
        result.append((cp, texts))
    return sorted(result)


def read_names(ucd, assigned):
    """The names of the code points that UnicodeData names one by one (a control by its old name)."""
    names = {}
    for f in fields(os.path.join(ucd, 'UnicodeData.txt')):
        cp = int(f[0], 16)
        name = f[1]
        if name == '<control>':
            name = f[10]
        if assigned[cp] and name and not name.startswith('<'):
            names[cp] = name
    return names


def names_class(names):
    """CharacterNames: the names as indexes into a word list, the most frequent words first."""
    counts = {}
    for name in names.values():
        for w in name.split(' '):
            counts[w] = counts.get(w, 0) + 1
    words = sorted(counts, key=lambda w: (-counts[w], w))
    number = {w: i + 1 for i, w in enumerate(words)}      # 0 ends a name
    cps = []
    tokens = []
    for cp in sorted(names):
        cps += split_int(cp)
        tokens += [number[w] for w in names[cp].split(' ')] + [0]
    return f"""// Generated by tools/gen_unicode.py from the Unicode Character Database; do not edit.
package java.lang;

/** The names of the characters Character.getName gives by name. Loaded on first use. */
final class CharacterNames {{
    private CharacterNames() {{
    }}

    /** The words of the names, separated by spaces; word n (from 1) is token n. */
    private static final String[] WORDS = {{
        {java_strings([ord(ch) for ch in ' '.join(words)])}
    }};
    /** The named code points, ascending, each as two units. */
    private static final String[] CODE_POINTS = {{
        {java_strings(cps)}
    }};
    /** Per named code point, its words' tokens, then 0. */
    private static final String[] TOKENS = {{
        {java_strings(tokens)}
    }};

    private static final String[] words = splitWords();
    private static final int[] codePoints = codePoints();
    private static final char[] tokens = join(TOKENS);
    private static final int[] starts = starts();

    private static char[] join(String[] parts) {{
        StringBuilder sb = new StringBuilder();
        for (String s : parts) {{
            sb.append(s);
        }}
        char[] out = new char[sb.length()];
        sb.getChars(0, out.length, out, 0);
        return out;
    }}

    private static String[] splitWords() {{
        char[] text = join(WORDS);
        int n = 1;
        for (char c : text) {{
            if (c == ' ') {{
                n++;
            }}
        }}
        String[] out = new String[n + 1];
        int at = 0;
        for (int i = 1; i <= n; i++) {{
            int end = at;
            while (end < text.length && text[end] != ' ') {{
                end++;
            }}
            out[i] = new String(text, at, end - at);
            at = end + 1;
        }}
        return out;
    }}

    private static int[] codePoints() {{
        char[] c = join(CODE_POINTS);
        int[] out = new int[c.length / 2];
        for (int i = 0; i < out.length; i++) {{
            out[i] = (c[2 * i] << 16) | c[2 * i + 1];
        }}
        return out;
    }}

    private static int[] starts() {{
        int[] out = new int[codePoints.length];
        int at = 0;
        for (int i = 0; i < out.length; i++) {{
            out[i] = at;
            while (tokens[at] != 0) {{
                at++;
            }}
            at++;
        }}
        return out;
    }}

    /** The name of cp, or null if UnicodeData gives it none of its own. */
    static String get(int cp) {{
        int i = java.util.Arrays.binarySearch(codePoints, cp);
        if (i < 0) {{
            return null;
        }}
        StringBuilder sb = new StringBuilder(32);
        for (int at = starts[i]; tokens[at] != 0; at++) {{
            if (at > starts[i]) {{
                sb.append(' ');
            }}
            sb.append(words[tokens[at]]);
        }}
        return sb.toString();
    }}
}}
"""


def main():
    ucd, template, out_dir = sys.argv[1:4]
    assigned = read_age(ucd)
    records, index, script_aliases = build_records(ucd, assigned)
    blocks = read_blocks(ucd, assigned)
    shift, pages, data = two_level(index)
    if len(records) > 0xFFFF or len(pages) > 0x10000:
        sys.exit('gen_unicode: tables too large for 16-bit indexes')

    record_units = []
    for rec in records:
        for v in rec:
            record_units += split_int(v)
    page_units = [p for p in pages]
    special = read_special_casing(ucd, assigned)
    special_units = []
    for cp, texts in special:
        special_units += split_int(cp)
        for t in texts:
            s = ''.join(chr(x) if x < 0x10000 else chr(0xD800 + ((x - 0x10000) >> 10)) + chr(0xDC00 + (x & 0x3FF))
                        for x in t)
            special_units.append(len(s))
            special_units += [ord(ch) for ch in s]

    os.makedirs(os.path.join(out_dir, 'java', 'lang'), exist_ok=True)
    with open(os.path.join(out_dir, 'java', 'lang', 'CharacterNames.java'), 'w', encoding='utf-8') as f:
        f.write(names_class(read_names(ucd, assigned)))
    flags = '\n'.join('    static final int %s = 1 << %d;' % (name.upper(), bit)
                      for name, bit in FLAG_BITS.items())
    tables = f"""// Generated by tools/gen_unicode.py from the Unicode Character Database; do not edit.
package java.lang;

/** Per-code-point properties of Unicode {VERSION[0]}.{VERSION[1]}, for Character and String. */
final class CharacterTables {{
    private CharacterTables() {{
    }}

{flags}
    static final int DIGIT_SHIFT = {DIGIT_SHIFT};
    static final int RECORD_WORDS = {RECORD_WORDS};
    static final int SHIFT = {shift};
    static final int MASK = {(1 << shift) - 1};

    /** Records: first word, numeric value, upper, lower and title deltas, script ordinal. */
    static final int[] RECORDS = ints(new String[] {{
        {java_strings(record_units)}
    }});
    static final char[] PAGES = chars(new String[] {{
        {java_strings(page_units)}
    }});
    static final char[] PAGE_DATA = chars(new String[] {{
        {java_strings(data)}
    }});
    /**
     * Full case mappings of more than one character: per code point, two units of the code point,
     * then its lower, title and upper case texts, each as a length and its units.
     */
    static final char[] SPECIAL_CASING = chars(new String[] {{
        {java_strings(special_units)}
    }});

    /** First code point of each block, in order. */
    static final int[] BLOCK_STARTS = {{ {', '.join('0x%X' % b[0] for b in blocks)} }};
    /** Last code point of each block. */
    static final int[] BLOCK_ENDS = {{ {', '.join('0x%X' % b[1] for b in blocks)} }};

    /** Four-letter script codes and their UnicodeScript constants. */
    static final String[] SCRIPT_ALIASES = {{
        {', '.join('"%s", "%s"' % kv for kv in sorted(script_aliases.items()))}
    }};

    /** The index of cp's record in RECORDS, times RECORD_WORDS. */
    static int record(int cp) {{
        return PAGE_DATA[(PAGES[cp >> SHIFT] << SHIFT) | (cp & MASK)] * RECORD_WORDS;
    }}

    private static char[] chars(String[] parts) {{
        int n = 0;
        for (String s : parts) {{
            n += s.length();
        }}
        char[] out = new char[n];
        int at = 0;
        for (String s : parts) {{
            s.getChars(0, s.length(), out, at);
            at += s.length();
        }}
        return out;
    }}

    private static int[] ints(String[] parts) {{
        char[] c = chars(parts);
        int[] out = new int[c.length / 2];
        for (int i = 0; i < out.length; i++) {{
            out[i] = (c[2 * i] << 16) | c[2 * i + 1];
        }}
        return out;
    }}
}}
"""
    with open(os.path.join(out_dir, 'java', 'lang', 'CharacterTables.java'), 'w', encoding='utf-8') as f:
        f.write(tables)

    block_lines = []
    for start, end, constant, aliases in blocks:
        quoted = ', '.join('"%s"' % a for a in aliases)
        block_lines.append('        public static final UnicodeBlock %s = new UnicodeBlock("%s", %s);'
                           % (constant, constant, quoted))
    block_lines.append('        private static final UnicodeBlock[] BLOCKS = {')
    block_lines.append('            ' + ', '.join(b[2] for b in blocks))
    block_lines.append('        };')
    script_lines = ['        ' + ',\n        '.join(SCRIPT_ORDER) + ';']

    with open(template, encoding='utf-8') as f:
        text = f.read()
    out = []
    for line in text.split('\n'):
        if line.strip() == '//@blocks':
            out += block_lines
        elif line.strip() == '//@scripts':
            out += script_lines
        else:
            out.append(line)
    text = '// Generated from classlib/templates/Character.java.in by tools/gen_unicode.py; do not edit.\n' + '\n'.join(out)
    with open(os.path.join(out_dir, 'java', 'lang', 'Character.java'), 'w', encoding='utf-8') as f:
        f.write(text)
    print('gen_unicode: %d records, shift %d, %d pages, %d blocks, %d special casings'
          % (len(records), shift, len(set(pages)), len(blocks), len(special)))


if __name__ == '__main__':
    main()
