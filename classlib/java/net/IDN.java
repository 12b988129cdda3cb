package java.net;

import java.text.Normalizer;
import java.text.ParseException;
import java.util.HashMap;
import java.util.Map;

/**
 * Internationalized domain names: ToASCII and ToUnicode of RFC 3490, with the nameprep profile of
 * RFC 3491 (Unicode 3.2 tables) and the Punycode of RFC 3492. Labels are separated by the full stop
 * and its ideographic and full-width forms; the results separate them by '.'.
 */
public final class IDN {
    public static final int ALLOW_UNASSIGNED = 0x01;
    public static final int USE_STD3_ASCII_RULES = 0x02;

    private static final String ACE_PREFIX = "xn--";
    private static final int MAX_LABEL_LENGTH = 63;

    private IDN() {
    }

    public static String toASCII(String input, int flag) {
        return convert(input, flag, true);
    }

    public static String toASCII(String input) {
        return convert(input, 0, true);
    }

    /** Never fails: a label that cannot be converted is returned as it stands. */
    public static String toUnicode(String input, int flag) {
        return convert(input, flag, false);
    }

    public static String toUnicode(String input) {
        return convert(input, 0, false);
    }

    private static boolean isSeparator(char c) {
        return c == '.' || c == '\u3002' || c == '\uFF0E' || c == '\uFF61';
    }

    private static String convert(String input, int flag, boolean toAscii) {
        if (input.length() == 1 && isSeparator(input.charAt(0))) return ".";
        StringBuilder out = new StringBuilder();
        int p = 0;
        while (p < input.length()) {
            int q = p;
            while (q < input.length() && !isSeparator(input.charAt(q))) q++;
            String label = input.substring(p, q);
            out.append(toAscii ? labelToAscii(label, flag) : labelToUnicode(label, flag));
            if (q != input.length()) out.append('.');
            p = q + 1;
        }
        return out.toString();
    }

    private static boolean isAllAscii(String s) {
        for (int i = 0; i < s.length(); i++) {
            if (s.charAt(i) >= 0x80) return false;
        }
        return true;
    }

    private static boolean startsWithAcePrefix(String s) {
        return s.regionMatches(true, 0, ACE_PREFIX, 0, ACE_PREFIX.length());
    }

    private static boolean isNonLdhAscii(int c) {
        return (c >= 0 && c <= 0x2C) || c == 0x2E || c == 0x2F || (c >= 0x3A && c <= 0x40)
                || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7F);
    }

    private static String labelToAscii(String label, int flag) {
        boolean ascii = isAllAscii(label);
        String dest = label;
        if (!ascii) {
            try {
                dest = namePrep(label, flag);
            } catch (ParseException e) {
                throw new IllegalArgumentException(e);
            }
        }
        if (dest.length() == 0) throw new IllegalArgumentException("Empty label is not a legal name");
        if ((flag & USE_STD3_ASCII_RULES) != 0) {
            for (int i = 0; i < dest.length(); i++) {
                if (isNonLdhAscii(dest.charAt(i))) throw new IllegalArgumentException("Contains non-LDH ASCII characters");
            }
            if (dest.charAt(0) == '-' || dest.charAt(dest.length() - 1) == '-') {
                throw new IllegalArgumentException("Has leading or trailing hyphen");
            }
        }
        if (!isAllAscii(dest)) {
            if (startsWithAcePrefix(dest)) throw new IllegalArgumentException("The input starts with the ACE Prefix");
            dest = ACE_PREFIX + punycodeEncode(dest);
        }
        if (dest.length() > MAX_LABEL_LENGTH) throw new IllegalArgumentException("The label in the input is too long");
        return dest;
    }

    private static String labelToUnicode(String label, int flag) {
        String dest = label;
        if (!isAllAscii(label)) {
            try {
                dest = namePrep(label, flag);
            } catch (ParseException e) {
                return label;
            }
        }
        if (!startsWithAcePrefix(dest)) return label;
        String decoded = punycodeDecode(dest.substring(ACE_PREFIX.length()));
        if (decoded == null) return label;
        String again;
        try {
            again = labelToAscii(decoded, flag);
        } catch (IllegalArgumentException e) {
            return label;
        }
        return again.equalsIgnoreCase(dest) ? decoded : label;
    }

    // ---- nameprep ----

    private static Map<Integer, String> mapping;

    private static synchronized Map<Integer, String> mapping() {
        if (mapping == null) {
            Map<Integer, String> m = new HashMap<Integer, String>();
            for (String chunk : NamePrepTables.MAPPING) {
                int i = 0;
                while (i < chunk.length()) {
                    int key = chunk.codePointAt(i);
                    i += Character.charCount(key);
                    int end = chunk.indexOf('\u0000', i);
                    m.put(key, chunk.substring(i, end));
                    i = end + 1;
                }
            }
            mapping = m;
        }
        return mapping;
    }

    private static boolean inRanges(int[] ranges, int cp) {
        int lo = 0;
        int hi = ranges.length / 2 - 1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            if (cp < ranges[2 * mid]) {
                hi = mid - 1;
            } else if (cp > ranges[2 * mid + 1]) {
                lo = mid + 1;
            } else {
                return true;
            }
        }
        return false;
    }

    /** Maps, normalises (NFKC) and checks a label: prohibited code points, unassigned ones, bidi rules. */
    private static String namePrep(String label, int flag) throws ParseException {
        Map<Integer, String> map = mapping();
        StringBuilder mapped = new StringBuilder(label.length());
        for (int i = 0; i < label.length();) {
            int cp = label.codePointAt(i);
            i += Character.charCount(cp);
            if ((flag & ALLOW_UNASSIGNED) == 0 && inRanges(NamePrepTables.UNASSIGNED, cp)) {
                throw new ParseException("An unassigned code point was found in the input " + label, i - 1);
            }
            String m = map.get(cp);
            if (m != null) {
                mapped.append(m);
            } else {
                mapped.appendCodePoint(cp);
            }
        }
        String s = Normalizer.normalize(mapped, Normalizer.Form.NFKC);
        boolean randAl = false;
        boolean leftToRight = false;
        for (int i = 0; i < s.length();) {
            int cp = s.codePointAt(i);
            if (inRanges(NamePrepTables.PROHIBITED, cp)) {
                throw new ParseException("A prohibited code point was found in the input" + s, i);
            }
            randAl |= inRanges(NamePrepTables.RAND_AL, cp);
            leftToRight |= inRanges(NamePrepTables.LEFT_TO_RIGHT, cp);
            i += Character.charCount(cp);
        }
        if (randAl) {
            int first = s.codePointAt(0);
            int last = s.codePointBefore(s.length());
            if (leftToRight || !inRanges(NamePrepTables.RAND_AL, first) || !inRanges(NamePrepTables.RAND_AL, last)) {
                throw new ParseException("The input does not conform to the rules for BiDi code points." + s, 0);
            }
        }
        return s;
    }

    // ---- Punycode ----

    private static final int BASE = 36;
    private static final int TMIN = 1;
    private static final int TMAX = 26;
    private static final int SKEW = 38;
    private static final int DAMP = 700;
    private static final int INITIAL_BIAS = 72;
    private static final int INITIAL_N = 0x80;

    private static int adapt(int delta, int numPoints, boolean first) {
        delta = first ? delta / DAMP : delta / 2;
        delta += delta / numPoints;
        int k = 0;
        while (delta > ((BASE - TMIN) * TMAX) / 2) {
            delta /= BASE - TMIN;
            k += BASE;
        }
        return k + (BASE - TMIN + 1) * delta / (delta + SKEW);
    }

    private static char digit(int d) {
        return (char) (d < 26 ? 'a' + d : '0' + d - 26);
    }

    private static int digitValue(char c) {
        if (c >= 'a' && c <= 'z') return c - 'a';
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= '0' && c <= '9') return c - '0' + 26;
        return -1;
    }

    private static int threshold(int k, int bias) {
        if (k <= bias) return TMIN;
        if (k >= bias + TMAX) return TMAX;
        return k - bias;
    }

    /** Punycode of a string of code points (the basic ones kept as they are). */
    private static String punycodeEncode(String input) {
        int[] cps = new int[input.codePointCount(0, input.length())];
        for (int i = 0, j = 0; i < input.length(); j++) {
            cps[j] = input.codePointAt(i);
            i += Character.charCount(cps[j]);
        }
        StringBuilder out = new StringBuilder();
        for (int cp : cps) {
            if (cp < 0x80) out.append((char) cp);
        }
        int basic = out.length();
        int handled = basic;
        if (basic > 0) out.append('-');
        int n = INITIAL_N;
        long delta = 0;
        int bias = INITIAL_BIAS;
        while (handled < cps.length) {
            int m = Integer.MAX_VALUE;
            for (int cp : cps) {
                if (cp >= n && cp < m) m = cp;
            }
            delta += (long) (m - n) * (handled + 1);
            if (delta > Integer.MAX_VALUE) throw new IllegalArgumentException(new ParseException("The input is too long", 0));
            n = m;
            for (int cp : cps) {
                if (cp < n) {
                    delta++;
                } else if (cp == n) {
                    long q = delta;
                    for (int k = BASE;; k += BASE) {
                        int t = threshold(k, bias);
                        if (q < t) break;
                        out.append(digit((int) (t + (q - t) % (BASE - t))));
                        q = (q - t) / (BASE - t);
                    }
                    out.append(digit((int) q));
                    bias = adapt((int) delta, handled + 1, handled == basic);
                    delta = 0;
                    handled++;
                }
            }
            delta++;
            n++;
        }
        return out.toString();
    }

    /** The code points a Punycode string stands for, or null for a malformed one. */
    private static String punycodeDecode(String input) {
        int delim = input.lastIndexOf('-');
        int[] out = new int[input.length()];
        int count = 0;
        for (int j = 0; j < Math.max(delim, 0); j++) {
            char c = input.charAt(j);
            if (c >= 0x80) return null;
            out[count++] = c;
        }
        long n = INITIAL_N;
        long i = 0;
        int bias = INITIAL_BIAS;
        for (int in = delim > 0 ? delim + 1 : 0; in < input.length();) {
            long oldi = i;
            long w = 1;
            for (int k = BASE;; k += BASE) {
                if (in >= input.length()) return null;
                int d = digitValue(input.charAt(in++));
                if (d < 0) return null;
                i += d * w;
                if (i > Integer.MAX_VALUE) return null;
                int t = threshold(k, bias);
                if (d < t) break;
                w *= BASE - t;
                if (w > Integer.MAX_VALUE) return null;
            }
            bias = adapt((int) (i - oldi), count + 1, oldi == 0);
            n += i / (count + 1);
            if (n > Character.MAX_CODE_POINT) return null;
            i %= count + 1;
            if (count == out.length) out = java.util.Arrays.copyOf(out, out.length * 2 + 1);
            System.arraycopy(out, (int) i, out, (int) i + 1, count - (int) i);
            out[(int) i] = (int) n;
            count++;
            i++;
        }
        return new String(out, 0, count);
    }
}
