package java.nio.charset;

import sun.nio.cs.StandardCharsetTable;

/** The charsets every Java platform has. */
public final class StandardCharsets {
    private StandardCharsets() {
    }

    public static final Charset US_ASCII = StandardCharsetTable.US_ASCII;
    public static final Charset ISO_8859_1 = StandardCharsetTable.ISO_8859_1;
    public static final Charset UTF_8 = StandardCharsetTable.UTF_8;
    public static final Charset UTF_16BE = StandardCharsetTable.UTF_16BE;
    public static final Charset UTF_16LE = StandardCharsetTable.UTF_16LE;
    public static final Charset UTF_16 = StandardCharsetTable.UTF_16;
}
