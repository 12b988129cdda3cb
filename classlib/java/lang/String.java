package java.lang;

import com.vantri.kelvra.lang.CharCodec;
import java.io.UnsupportedEncodingException;
import java.nio.charset.Charset;
import java.util.Comparator;
import java.util.Objects;

/**
 * A string is its own character array: the VM stores the characters as the elements of a 16-bit
 * array whose class word is java/lang/String, so the class has no instance fields. Constructors
 * run on an object that the VM allocated as a bare head block and turn it into an array of the
 * right length (allocString); methods that make a new string build a char[] and retag it in place
 * (cast2string), so the char[] must not be used afterwards.
 */
public final class String implements java.io.Serializable, Comparable<String>, CharSequence {
    private static final long serialVersionUID = -6849794470754667710L;

    public static final Comparator<String> CASE_INSENSITIVE_ORDER = new CaseInsensitiveComparator();

    // ---- Natives ----
    /** Turns the receiver, a bare head block, into a string of n characters, all zero. */
    private native void allocString(int n);

    /** Stores c at index i of the receiver; the caller guarantees 0 <= i < length(). */
    private native void setCharacter(int i, char c);

    /** Copies n characters between char arrays and strings, overlap-safe; no bounds check. */
    private static native void copyChars(Object src, int srcPos, Object dst, int dstPos, int n);

    /** Makes the first n characters of a the string a (in place) and returns it. */
    private static native String cast2string(char[] a, int n);

    private static native Object makeImmortal0(Object o);

    /** The equal string interned by the VM or the builder, or null; ends the VM's own interning. */
    private native String findInternedSystemString();

    public native char charAt(int index);

    public native boolean equals(Object anObject);

    public native int compareTo(String anotherString);

    public native int hashCode();

    /** First index i in [from, end - str.length()] where str occurs in chars (a char[] or a String). */
    private static native int indexOf(Object chars, int end, String str, int from);

    /** The number of characters: the length of the receiver's own array. */
    public native int length();

    // ---- Constructors ----
    public String() {
        allocString(0);
    }

    public String(String original) {
        int n = original.length();
        allocString(n);
        copyChars(original, 0, this, 0, n);
    }

    public String(char[] value) {
        this(value, 0, value.length);
    }

    public String(char[] value, int offset, int count) {
        checkRange(value.length, offset, count);
        allocString(count);
        copyChars(value, offset, this, 0, count);
    }

    public String(int[] codePoints, int offset, int count) {
        checkRange(codePoints.length, offset, count);
        int n = 0;
        for (int i = offset; i < offset + count; i++) {
            int cp = codePoints[i];
            if (!Character.isValidCodePoint(cp)) {
                throw new IllegalArgumentException(Integer.toString(cp));
            }
            n += Character.charCount(cp);
        }
        allocString(n);
        int j = 0;
        for (int i = offset; i < offset + count; i++) {
            int cp = codePoints[i];
            if (cp < Character.MIN_SUPPLEMENTARY_CODE_POINT) {
                setCharacter(j++, (char) cp);
            } else {
                setCharacter(j++, Character.highSurrogate(cp));
                setCharacter(j++, Character.lowSurrogate(cp));
            }
        }
    }

    /** Each character is hibyte's low eight bits above one byte's eight bits. */
    @Deprecated
    public String(byte[] ascii, int hibyte, int offset, int count) {
        checkRange(ascii.length, offset, count);
        allocString(count);
        int high = (hibyte & 0xff) << 8;
        for (int i = 0; i < count; i++) {
            setCharacter(i, (char) (high | (ascii[offset + i] & 0xff)));
        }
    }

    @Deprecated
    public String(byte[] ascii, int hibyte) {
        this(ascii, hibyte, 0, ascii.length);
    }

    public String(byte[] bytes) {
        this(bytes, 0, bytes.length);
    }

    public String(byte[] bytes, int offset, int length) {
        checkRange(bytes.length, offset, length);
        char[] buf = new char[length];
        int n = CharCodec.decode(CharCodec.UTF8, bytes, offset, length, true, buf, 0, new int[1]);
        allocString(n);
        copyChars(buf, 0, this, 0, n);
    }

    public String(byte[] bytes, String charsetName) throws UnsupportedEncodingException {
        this(bytes, 0, bytes.length, charsetName);
    }

    public String(byte[] bytes, int offset, int length, String charsetName)
            throws UnsupportedEncodingException {
        this(bytes, offset, length, charsetKind(charsetName), charsetName);
    }

    public String(byte[] bytes, Charset charset) {
        this(bytes, 0, bytes.length, charset);
    }

    public String(byte[] bytes, int offset, int length, Charset charset) {
        this(bytes, offset, length, CharCodec.kindOf(charset), charset.name());
    }

    /**
     * Decodes with the library's own codec for kind when it has one (kind not 0), else with the
     * named charset's decoder; malformed input is replaced either way.
     */
    private String(byte[] bytes, int offset, int length, int kind, String charsetName) {
        checkRange(bytes.length, offset, length);
        char[] buf;
        int n;
        if (kind != 0) {
            buf = new char[length];
            n = CharCodec.decode(kind, bytes, offset, length, true, buf, 0, new int[1]);
        } else {
            java.nio.CharBuffer cb = Charset.forName(charsetName).decode(java.nio.ByteBuffer.wrap(bytes, offset, length));
            n = cb.remaining();
            buf = new char[n];
            cb.get(buf);
        }
        allocString(n);
        copyChars(buf, 0, this, 0, n);
    }

    /** The codec kind of the name, 0 for a charset the codec lacks, or UnsupportedEncodingException. */
    private static int charsetKind(String charsetName) throws UnsupportedEncodingException {
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        try {
            return CharCodec.kindOf(charsetName);
        } catch (UnsupportedEncodingException e) {
            try {
                Charset.forName(charsetName);
            } catch (IllegalArgumentException unknown) {
                throw e;
            }
            return 0;
        }
    }

    public String(StringBuffer buffer) {
        this(buffer.toString());
    }

    public String(StringBuilder builder) {
        this(builder.toString());
    }

    private static void checkRange(int arrayLength, int offset, int count) {
        if (offset < 0) {
            throw new StringIndexOutOfBoundsException(offset);
        }
        if (count < 0) {
            throw new StringIndexOutOfBoundsException(count);
        }
        if (offset > arrayLength - count) {
            throw new StringIndexOutOfBoundsException(offset + count);
        }
    }

    // ---- Making strings from char arrays (package use) ----
    /** The string of the first n characters of buf; buf becomes the string and must not be used again. */
    static String adopt(char[] buf, int n) {
        return cast2string(buf, n);
    }

    /** A new string of the characters value[offset .. offset + count). */
    static String copyOf(char[] value, int offset, int count) {
        char[] buf = new char[count];
        System.arraycopy(value, offset, buf, 0, count);
        return cast2string(buf, count);
    }

    /** Copies characters of s into dst without bounds checks (callers check). */
    static void getCharsNoCheck(String s, int srcBegin, int srcEnd, char[] dst, int dstBegin) {
        copyChars(s, srcBegin, dst, dstBegin, srcEnd - srcBegin);
    }

    // ---- Characters ----
    public boolean isEmpty() {
        return length() == 0;
    }

    public int codePointAt(int index) {
        char c = charAt(index);
        if (Character.isHighSurrogate(c) && index + 1 < length()) {
            char d = charAt(index + 1);
            if (Character.isLowSurrogate(d)) {
                return Character.toCodePoint(c, d);
            }
        }
        return c;
    }

    public int codePointBefore(int index) {
        char c = charAt(index - 1);
        if (Character.isLowSurrogate(c) && index - 2 >= 0) {
            char h = charAt(index - 2);
            if (Character.isHighSurrogate(h)) {
                return Character.toCodePoint(h, c);
            }
        }
        return c;
    }

    public int offsetByCodePoints(int index, int codePointOffset) {
        if (index < 0 || index > length()) {
            throw new IndexOutOfBoundsException();
        }
        return Character.offsetByCodePoints(this, index, codePointOffset);
    }

    public int codePointCount(int beginIndex, int endIndex) {
        if (beginIndex < 0 || endIndex > length() || beginIndex > endIndex) {
            throw new IndexOutOfBoundsException();
        }
        int n = 0;
        for (int i = beginIndex; i < endIndex; i++) {
            n++;
            if (Character.isHighSurrogate(charAt(i)) && i + 1 < endIndex
                    && Character.isLowSurrogate(charAt(i + 1))) {
                i++;
            }
        }
        return n;
    }

    /** Refuses a source range [srcBegin, srcEnd) that is not within the string. */
    private void checkSourceRange(int srcBegin, int srcEnd) {
        if (srcBegin < 0) {
            throw new StringIndexOutOfBoundsException(srcBegin);
        }
        if (srcEnd > length()) {
            throw new StringIndexOutOfBoundsException(srcEnd);
        }
        if (srcBegin > srcEnd) {
            throw new StringIndexOutOfBoundsException(srcEnd - srcBegin);
        }
    }

    public void getChars(int srcBegin, int srcEnd, char[] dst, int dstBegin) {
        checkSourceRange(srcBegin, srcEnd);
        if (dstBegin < 0 || dstBegin > dst.length - (srcEnd - srcBegin)) {
            throw new ArrayIndexOutOfBoundsException(dstBegin);
        }
        copyChars(this, srcBegin, dst, dstBegin, srcEnd - srcBegin);
    }

    public char[] toCharArray() {
        int n = length();
        char[] result = new char[n];
        copyChars(this, 0, result, 0, n);
        return result;
    }

    // ---- Bytes ----
    /** Copies the low eight bits of each character of [srcBegin, srcEnd) into dst from dstBegin. */
    @Deprecated
    public void getBytes(int srcBegin, int srcEnd, byte[] dst, int dstBegin) {
        checkSourceRange(srcBegin, srcEnd);
        if (dst == null) {
            throw new NullPointerException();
        }
        for (int i = srcBegin, j = dstBegin; i < srcEnd; i++, j++) {
            dst[j] = (byte) charAt(i);
        }
    }

    public byte[] getBytes() {
        return CharCodec.encode(CharCodec.UTF8, this);
    }

    public byte[] getBytes(String charsetName) throws UnsupportedEncodingException {
        int kind = charsetKind(charsetName);
        return kind != 0 ? CharCodec.encode(kind, this) : getBytes(Charset.forName(charsetName));
    }

    /** Encodes with malformed input and unmappable characters replaced. */
    public byte[] getBytes(Charset charset) {
        int kind = CharCodec.kindOf(charset);
        if (kind != 0) {
            return CharCodec.encode(kind, this);
        }
        java.nio.ByteBuffer bb = charset.encode(java.nio.CharBuffer.wrap(this));
        byte[] out = new byte[bb.remaining()];
        bb.get(out);
        return out;
    }

    // ---- Comparison ----
    public boolean contentEquals(CharSequence cs) {
        int n = length();
        if (cs.length() != n) {
            return false;
        }
        for (int i = 0; i < n; i++) {
            if (charAt(i) != cs.charAt(i)) {
                return false;
            }
        }
        return true;
    }

    public boolean contentEquals(StringBuffer sb) {
        return contentEquals((CharSequence) sb);
    }

    public boolean equalsIgnoreCase(String anotherString) {
        if (this == anotherString) {
            return true;
        }
        return anotherString != null && anotherString.length() == length()
                && regionMatches(true, 0, anotherString, 0, length());
    }

    public int compareToIgnoreCase(String str) {
        return CASE_INSENSITIVE_ORDER.compare(this, str);
    }

    private static final class CaseInsensitiveComparator implements Comparator<String>, java.io.Serializable {
        private static final long serialVersionUID = 8575799808933029326L;

        public int compare(String s1, String s2) {
            int n1 = s1.length();
            int n2 = s2.length();
            int min = Math.min(n1, n2);
            for (int i = 0; i < min; i++) {
                char c1 = s1.charAt(i);
                char c2 = s2.charAt(i);
                if (c1 != c2) {
                    c1 = Character.toUpperCase(c1);
                    c2 = Character.toUpperCase(c2);
                    if (c1 != c2) {
                        c1 = Character.toLowerCase(c1);
                        c2 = Character.toLowerCase(c2);
                        if (c1 != c2) {
                            return c1 - c2;
                        }
                    }
                }
            }
            return n1 - n2;
        }
    }

    public boolean regionMatches(int toffset, String other, int ooffset, int len) {
        return regionMatches(false, toffset, other, ooffset, len);
    }

    public boolean regionMatches(boolean ignoreCase, int toffset, String other, int ooffset, int len) {
        if (ooffset < 0 || toffset < 0 || toffset > (long) length() - len
                || ooffset > (long) other.length() - len) {
            return false;
        }
        for (int i = 0; i < len; i++) {
            char c1 = charAt(toffset + i);
            char c2 = other.charAt(ooffset + i);
            if (c1 == c2) {
                continue;
            }
            if (ignoreCase) {
                char u1 = Character.toUpperCase(c1);
                char u2 = Character.toUpperCase(c2);
                if (u1 == u2 || Character.toLowerCase(u1) == Character.toLowerCase(u2)) {
                    continue;
                }
            }
            return false;
        }
        return true;
    }

    public boolean startsWith(String prefix, int toffset) {
        return regionMatches(false, toffset, prefix, 0, prefix.length());
    }

    public boolean startsWith(String prefix) {
        return startsWith(prefix, 0);
    }

    public boolean endsWith(String suffix) {
        return startsWith(suffix, length() - suffix.length());
    }

    // ---- Searching ----
    public int indexOf(int ch) {
        return indexOf(ch, 0);
    }

    public int indexOf(int ch, int fromIndex) {
        int n = length();
        if (fromIndex < 0) {
            fromIndex = 0;
        }
        if (ch < Character.MIN_SUPPLEMENTARY_CODE_POINT) {
            for (int i = fromIndex; i < n; i++) {
                if (charAt(i) == ch) {
                    return i;
                }
            }
            return -1;
        }
        if (!Character.isValidCodePoint(ch)) {
            return -1;
        }
        char hi = Character.highSurrogate(ch);
        char lo = Character.lowSurrogate(ch);
        for (int i = fromIndex; i < n - 1; i++) {
            if (charAt(i) == hi && charAt(i + 1) == lo) {
                return i;
            }
        }
        return -1;
    }

    public int lastIndexOf(int ch) {
        return lastIndexOf(ch, length() - 1);
    }

    public int lastIndexOf(int ch, int fromIndex) {
        int i = Math.min(fromIndex, length() - 1);
        if (ch < Character.MIN_SUPPLEMENTARY_CODE_POINT) {
            for (; i >= 0; i--) {
                if (charAt(i) == ch) {
                    return i;
                }
            }
            return -1;
        }
        if (!Character.isValidCodePoint(ch)) {
            return -1;
        }
        char hi = Character.highSurrogate(ch);
        char lo = Character.lowSurrogate(ch);
        if (i == length() - 1) {
            i--;
        }
        for (; i >= 0; i--) {
            if (charAt(i) == hi && charAt(i + 1) == lo) {
                return i;
            }
        }
        return -1;
    }

    public int indexOf(String str) {
        return indexOf(this, length(), str, 0);
    }

    public int indexOf(String str, int fromIndex) {
        if (fromIndex >= length()) {
            return str.length() == 0 ? length() : -1;
        }
        return indexOf(this, length(), str, fromIndex);
    }

    public int lastIndexOf(String str) {
        return lastIndexOf(str, length());
    }

    public int lastIndexOf(String str, int fromIndex) {
        int m = str.length();
        int i = Math.min(fromIndex, length() - m);
        for (; i >= 0; i--) {
            if (regionMatches(false, i, str, 0, m)) {
                return i;
            }
        }
        return -1;
    }

    public boolean contains(CharSequence s) {
        return indexOf(s.toString()) >= 0;
    }

    // ---- New strings ----
    public String substring(int beginIndex) {
        return substring(beginIndex, length());
    }

    public String substring(int beginIndex, int endIndex) {
        int n = length();
        if (beginIndex < 0) {
            throw new StringIndexOutOfBoundsException(beginIndex);
        }
        if (endIndex > n) {
            throw new StringIndexOutOfBoundsException(endIndex);
        }
        int count = endIndex - beginIndex;
        if (count < 0) {
            throw new StringIndexOutOfBoundsException(count);
        }
        if (count == n) {
            return this;
        }
        char[] buf = new char[count];
        copyChars(this, beginIndex, buf, 0, count);
        return cast2string(buf, count);
    }

    public CharSequence subSequence(int beginIndex, int endIndex) {
        return substring(beginIndex, endIndex);
    }

    public String concat(String str) {
        int m = str.length();
        if (m == 0) {
            return this;
        }
        int n = length();
        char[] buf = new char[n + m];
        copyChars(this, 0, buf, 0, n);
        copyChars(str, 0, buf, n, m);
        return cast2string(buf, n + m);
    }

    public String replace(char oldChar, char newChar) {
        if (oldChar == newChar || indexOf(oldChar) < 0) {
            return this;
        }
        char[] buf = toCharArray();
        for (int i = 0; i < buf.length; i++) {
            if (buf[i] == oldChar) {
                buf[i] = newChar;
            }
        }
        return cast2string(buf, buf.length);
    }

    public String replace(CharSequence target, CharSequence replacement) {
        String t = target.toString();
        String r = replacement.toString();
        int n = length();
        int m = t.length();
        StringBuilder sb = new StringBuilder(n);
        if (m == 0) {
            sb.append(r);
            for (int i = 0; i < n; i++) {
                sb.append(charAt(i)).append(r);
            }
            return sb.toString();
        }
        int from = 0;
        int at;
        while ((at = indexOf(t, from)) >= 0) {
            sb.append(this, from, at).append(r);
            from = at + m;
        }
        if (from == 0) {
            return this;
        }
        sb.append(this, from, n);
        return sb.toString();
    }

    public boolean matches(String regex) {
        return java.util.regex.Pattern.matches(regex, this);
    }

    public String replaceAll(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceAll(replacement);
    }

    public String replaceFirst(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceFirst(replacement);
    }

    /**
     * The character a regular expression stands for when it is one character that is no
     * metacharacter, or a backslash and a character that is no ASCII letter or digit (and no
     * surrogate); -1 otherwise.
     */
    private static int literalChar(String regex) {
        int ch;
        if (regex.length() == 1 && ".$|()[{^?*+\\".indexOf(regex.charAt(0)) < 0) {
            ch = regex.charAt(0);
        } else if (regex.length() == 2 && regex.charAt(0) == '\\') {
            ch = regex.charAt(1);
            if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
                return -1;
            }
        } else {
            return -1;
        }
        return Character.isSurrogate((char) ch) ? -1 : ch;
    }

    public String[] split(String regex) {
        return split(regex, 0);
    }

    /** Splits around matches of regex; a one-character literal is searched for directly. */
    public String[] split(String regex, int limit) {
        int ch = literalChar(regex);
        if (ch < 0) {
            return java.util.regex.Pattern.compile(regex).split(this, limit);
        }
        java.util.ArrayList<String> parts = new java.util.ArrayList<String>();
        int n = length();
        int from = 0;
        int at;
        while ((limit <= 0 || parts.size() < limit - 1) && (at = indexOf(ch, from)) >= 0) {
            parts.add(substring(from, at));
            from = at + 1;
        }
        if (from == 0) {
            return new String[] {this};
        }
        parts.add(substring(from, n));
        int size = parts.size();
        if (limit == 0) {
            while (size > 0 && parts.get(size - 1).length() == 0) {
                size--;
            }
        }
        String[] result = new String[size];
        for (int i = 0; i < size; i++) {
            result[i] = parts.get(i);
        }
        return result;
    }

    public static String join(CharSequence delimiter, CharSequence... elements) {
        Objects.requireNonNull(delimiter);   // even when no delimiter goes between elements
        Objects.requireNonNull(elements);
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < elements.length; i++) {
            if (i > 0) {
                sb.append(delimiter);
            }
            sb.append(elements[i]);
        }
        return sb.toString();
    }

    public static String join(CharSequence delimiter, Iterable<? extends CharSequence> elements) {
        Objects.requireNonNull(delimiter);   // even when no delimiter goes between elements
        Objects.requireNonNull(elements);
        StringBuilder sb = new StringBuilder();
        boolean first = true;
        for (CharSequence cs : elements) {
            if (!first) {
                sb.append(delimiter);
            }
            sb.append(cs);
            first = false;
        }
        return sb.toString();
    }

    public String toLowerCase() {
        return toLowerCase(java.util.Locale.getDefault());
    }

    public String toUpperCase() {
        return toUpperCase(java.util.Locale.getDefault());
    }

    // The languages with case rules of their own: Turkish and Azerbaijani (dotted and dotless i)
    // and Lithuanian (an i keeps its dot under an accent).
    private static final int PLAIN = 0;
    private static final int TURKIC = 1;
    private static final int LITHUANIAN = 2;

    private static int caseRules(java.util.Locale locale) {
        String language = locale.getLanguage();
        if (language.equals("tr") || language.equals("az")) {
            return TURKIC;
        }
        return language.equals("lt") ? LITHUANIAN : PLAIN;
    }

    /**
     * The lower case of the string by the locale's rules. Capital sigma ending a word becomes the
     * final sigma; I with a dot above becomes i and a combining dot. In Turkish and Azerbaijani,
     * I is dotless i, I with a dot above (or I and a combining dot) is i. In Lithuanian, I, J and
     * I with ogonek before an accent above keep a combining dot, and so do the accented capitals I.
     */
    public String toLowerCase(java.util.Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        return mapCase(false, caseRules(locale));
    }

    // The string with each code point mapped to its upper or lower case: the mapping of its
    // context or language (upperCaseOf, lowerCaseOf) where one applies, else its simple mapping.
    // The string itself when nothing changes.
    private String mapCase(boolean upper, int rules) {
        int n = length();
        StringBuilder sb = null;
        int i = 0;
        while (i < n) {
            int cp = codePointAt(i);
            int size = Character.charCount(cp);
            String mapped = upper ? upperCaseOf(cp, i, rules) : lowerCaseOf(cp, i, rules);
            int simple = upper ? Character.toUpperCase(cp) : Character.toLowerCase(cp);
            boolean same = mapped == null ? simple == cp : mapped.length() == size && mapped.codePointAt(0) == cp;
            if (!same && sb == null) {
                sb = new StringBuilder(n + 8);
                sb.append(this, 0, i);
            }
            if (sb != null) {
                if (mapped != null) {
                    sb.append(mapped);
                } else {
                    sb.appendCodePoint(simple);
                }
            }
            i += size;
        }
        return sb == null ? this : sb.toString();
    }

    // The lower case of the code point at index when a rule of its context or language gives it,
    // or null for its simple lower case.
    private String lowerCaseOf(int cp, int index, int rules) {
        if (cp == 0x3a3) {
            return isFinalSigma(index) ? "\u03c2" : "\u03c3";
        }
        if (rules == TURKIC) {
            if (cp == 0x130) {
                return "i";
            }
            if (cp == 'I') {
                return dotFollows(index + 1) ? "i" : "\u0131";
            }
            if (cp == 0x307 && afterCapitalI(index)) {
                return "";
            }
        } else if (rules == LITHUANIAN) {
            switch (cp) {
                case 'I': return accentFollows(index + 1) ? "i\u0307" : null;
                case 'J': return accentFollows(index + 1) ? "j\u0307" : null;
                case 0x12e: return accentFollows(index + 1) ? "\u012f\u0307" : null;
                case 0xcc: return "i\u0307\u0300";
                case 0xcd: return "i\u0307\u0301";
                case 0x128: return "i\u0307\u0303";
                default: break;
            }
        }
        return Character.fullCase(cp, 0);
    }

    // Whether a combining dot above follows at index, past marks of classes other than 0 and 230.
    private boolean dotFollows(int index) {
        while (index < length()) {
            int cp = codePointAt(index);
            if (cp == 0x307) {
                return true;
            }
            if (!Character.isCombining(cp) || Character.isCombiningAbove(cp)) {
                return false;
            }
            index += Character.charCount(cp);
        }
        return false;
    }

    // Whether a mark of class 230 (above) follows at index, past other combining marks.
    private boolean accentFollows(int index) {
        while (index < length()) {
            int cp = codePointAt(index);
            if (!Character.isCombining(cp)) {
                return false;
            }
            if (Character.isCombiningAbove(cp)) {
                return true;
            }
            index += Character.charCount(cp);
        }
        return false;
    }

    // Whether the character before index, past marks of classes other than 0 and 230, is I.
    private boolean afterCapitalI(int index) {
        return baseBefore(index) == 'I';
    }

    // The code point before index past combining marks of classes other than 0 and 230, or -1
    // when a mark of class 230 comes first or the string starts.
    private int baseBefore(int index) {
        while (index > 0) {
            int cp = codePointBefore(index);
            if (!Character.isCombining(cp)) {
                return cp;
            }
            if (Character.isCombiningAbove(cp)) {
                return -1;
            }
            index -= Character.charCount(cp);
        }
        return -1;
    }

    // A capital sigma ends a word when a cased letter comes before it and none after it, passing
    // over case-ignorable characters (accents, apostrophes) both ways.
    private boolean isFinalSigma(int index) {
        int before = index;
        boolean casedBefore = false;
        while (before > 0) {
            int cp = codePointBefore(before);
            before -= Character.charCount(cp);
            if (!Character.isCaseIgnorable(cp)) {
                casedBefore = Character.isCased(cp);
                break;
            }
        }
        if (!casedBefore) {
            return false;
        }
        int after = index + 1;
        while (after < length()) {
            int cp = codePointAt(after);
            after += Character.charCount(cp);
            if (!Character.isCaseIgnorable(cp)) {
                return !Character.isCased(cp);
            }
        }
        return true;
    }

    /**
     * The upper case of the string by the locale's rules: sharp s, the ligatures, the Greek
     * letters with iota below and others become several characters; in Turkish and Azerbaijani
     * i is I with a dot above; in Lithuanian a combining dot after a soft-dotted letter (i, j) goes.
     */
    public String toUpperCase(java.util.Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        return mapCase(true, caseRules(locale));
    }

    // The upper case of the code point at index when a rule of its context or language gives it,
    // or null for its simple upper case.
    private String upperCaseOf(int cp, int index, int rules) {
        if (rules == TURKIC && cp == 'i') {
            return "\u0130";
        }
        if (rules == LITHUANIAN && cp == 0x307 && Character.isSoftDotted(baseBefore(index))) {
            return "";
        }
        return Character.fullCase(cp, 2);
    }

    public String trim() {
        int n = length();
        int b = 0;
        while (b < n && charAt(b) <= ' ') {
            b++;
        }
        int e = n;
        while (e > b && charAt(e - 1) <= ' ') {
            e--;
        }
        return (b > 0 || e < n) ? substring(b, e) : this;
    }

    public String toString() {
        return this;
    }

    public static String format(String format, Object... args) {
        return new java.util.Formatter().format(format, args).toString();
    }

    public static String format(java.util.Locale l, String format, Object... args) {
        return new java.util.Formatter(l).format(format, args).toString();
    }

    // ---- valueOf ----
    public static String valueOf(Object obj) {
        return obj == null ? "null" : obj.toString();
    }

    public static String valueOf(char[] data) {
        return new String(data);
    }

    public static String valueOf(char[] data, int offset, int count) {
        return new String(data, offset, count);
    }

    public static String copyValueOf(char[] data, int offset, int count) {
        return new String(data, offset, count);
    }

    public static String copyValueOf(char[] data) {
        return new String(data);
    }

    public static String valueOf(boolean b) {
        return b ? "true" : "false";
    }

    public static String valueOf(char c) {
        char[] buf = new char[1];
        buf[0] = c;
        return cast2string(buf, 1);
    }

    public static String valueOf(int i) {
        return Integer.toString(i);
    }

    public static String valueOf(long l) {
        return Long.toString(l);
    }

    public static String valueOf(float f) {
        return Float.toString(f);
    }

    public static String valueOf(double d) {
        return Double.toString(d);
    }

    // ---- Interning ----
    // Strings interned by the Java side once the VM has handed interning over: an open-addressed
    // table, guarded by its own lock. The code below makes no string constant, so the VM's
    // interning of a constant never re-enters it. The lock, the table and every string in it are
    // tagged immortal, as the VM tags the strings of constants: a thread that may not touch the
    // heap still reads them, and a canonical string is the same object for every thread. A string
    // is tagged only after the store into the table has passed the assignment check, so a string
    // of a scoped area is refused and never re-tagged.
    private static final Object internLock = makeImmortal0(new Object());
    private static String[] internTable = (String[]) makeImmortal0(new String[256]);
    private static int internCount;

    public String intern() {
        String s = findInternedSystemString();
        if (s != null) {
            return s;
        }
        synchronized (internLock) {
            String[] table = internTable;
            int i = internSlot(table, this);
            if (table[i] != null) {
                return table[i];
            }
            if ((internCount + 1) * 2 > table.length) {
                String[] bigger = new String[table.length * 2];
                for (int k = 0; k < table.length; k++) {
                    String e = table[k];
                    if (e != null) {
                        bigger[internSlot(bigger, e)] = e;
                    }
                }
                internTable = bigger;
                makeImmortal0(bigger);
                table = bigger;
                i = internSlot(table, this);
            }
            table[i] = this;
            makeImmortal0(this);
            internCount++;
            return this;
        }
    }

    /** The slot of the table that holds a string equal to s, else the free slot where s belongs. */
    private static int internSlot(String[] table, String s) {
        int mask = table.length - 1;
        int i = s.hashCode() & mask;
        while (table[i] != null && !table[i].equals(s)) {
            i = (i + 1) & mask;
        }
        return i;
    }
}
