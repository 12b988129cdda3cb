package sun.nio.cs;

import java.nio.charset.Charset;

/** The charsets of this VM with their aliases, found by name or alias regardless of case. */
public final class StandardCharsetTable {
    private StandardCharsetTable() {
    }

    public static final Charset US_ASCII = new SingleByte("US-ASCII", new String[] {
        "iso-ir-6", "ANSI_X3.4-1986", "ISO_646.irv:1991", "ASCII", "ISO646-US", "us", "IBM367", "cp367",
        "csASCII", "default", "646", "iso_646.irv:1983", "ANSI_X3.4-1968", "ascii7"}, 0x7F);
    public static final Charset ISO_8859_1 = new SingleByte("ISO-8859-1", new String[] {
        "iso-ir-100", "ISO_8859-1", "latin1", "l1", "IBM819", "cp819", "csISOLatin1", "819", "IBM-819",
        "ISO8859_1", "ISO_8859-1:1987", "ISO_8859_1", "8859_1", "ISO8859-1"}, 0xFF);
    public static final Charset UTF_8 = new UTF_8();
    public static final Charset UTF_16 = new UnicodeWide("UTF-16", new String[] {
        "UTF_16", "utf16", "unicode", "UnicodeBig"}, 2, UnicodeWide.DETECT);
    public static final Charset UTF_16BE = new UnicodeWide("UTF-16BE", new String[] {
        "UTF_16BE", "ISO-10646-UCS-2", "X-UTF-16BE", "UnicodeBigUnmarked"}, 2, UnicodeWide.BIG);
    public static final Charset UTF_16LE = new UnicodeWide("UTF-16LE", new String[] {
        "UTF_16LE", "X-UTF-16LE", "UnicodeLittleUnmarked"}, 2, UnicodeWide.LITTLE);
    public static final Charset UTF_32 = new UnicodeWide("UTF-32", new String[] {"UTF_32", "UTF32"}, 4,
                                                         UnicodeWide.DETECT);
    public static final Charset UTF_32BE = new UnicodeWide("UTF-32BE", new String[] {"UTF_32BE", "X-UTF-32BE"}, 4,
                                                           UnicodeWide.BIG);
    public static final Charset UTF_32LE = new UnicodeWide("UTF-32LE", new String[] {"UTF_32LE", "X-UTF-32LE"}, 4,
                                                           UnicodeWide.LITTLE);

    private static final Charset[] ALL = {
        ISO_8859_1, US_ASCII, UTF_16, UTF_16BE, UTF_16LE, UTF_32, UTF_32BE, UTF_32LE, UTF_8};

    public static Charset[] all() {
        return ALL.clone();
    }

    /** The charset named name or having it as an alias; null when there is none. */
    public static Charset find(String name) {
        for (Charset cs : ALL) {
            if (cs.name().equalsIgnoreCase(name)) {
                return cs;
            }
        }
        for (Charset cs : ALL) {
            for (String alias : cs.aliases()) {
                if (alias.equalsIgnoreCase(name)) {
                    return cs;
                }
            }
        }
        return null;
    }
}
