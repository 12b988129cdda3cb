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
    public static final Charset WINDOWS_1252 = new SingleByte("windows-1252", new String[] {
        "cp1252", "cp5348", "ibm-1252", "ibm1252"}, SingleByte.latin1Except(
        0x80, 0x20AC, 0x81, SingleByte.UNMAPPED, 0x82, 0x201A, 0x83, 0x0192, 0x84, 0x201E, 0x85, 0x2026,
        0x86, 0x2020, 0x87, 0x2021, 0x88, 0x02C6, 0x89, 0x2030, 0x8A, 0x0160, 0x8B, 0x2039, 0x8C, 0x0152,
        0x8D, SingleByte.UNMAPPED, 0x8E, 0x017D, 0x8F, SingleByte.UNMAPPED, 0x90, SingleByte.UNMAPPED,
        0x91, 0x2018, 0x92, 0x2019, 0x93, 0x201C, 0x94, 0x201D, 0x95, 0x2022, 0x96, 0x2013, 0x97, 0x2014,
        0x98, 0x02DC, 0x99, 0x2122, 0x9A, 0x0161, 0x9B, 0x203A, 0x9C, 0x0153, 0x9D, SingleByte.UNMAPPED,
        0x9E, 0x017E, 0x9F, 0x0178));
    public static final Charset ISO_8859_15 = new SingleByte("ISO-8859-15", new String[] {
        "ISO_8859-15", "Latin-9", "csISO885915", "8859_15", "ISO-8859-15", "IBM923", "IBM-923", "cp923", "923",
        "LATIN0", "csISOlatin0", "csISOlatin9", "ISO8859_15_FDIS", "L9", "ISO8859-15", "ISO8859_15", "LATIN9"},
        SingleByte.latin1Except(0xA4, 0x20AC, 0xA6, 0x0160, 0xA8, 0x0161, 0xB4, 0x017D, 0xB8, 0x017E,
                                0xBC, 0x0152, 0xBD, 0x0153, 0xBE, 0x0178));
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
        ISO_8859_1, ISO_8859_15, US_ASCII, UTF_16, UTF_16BE, UTF_16LE, UTF_32, UTF_32BE, UTF_32LE, UTF_8,
        WINDOWS_1252};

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
