package com.vantri.kelvra.xml.bind;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.TimeZone;
import javax.xml.bind.DatatypeConverterInterface;
import javax.xml.datatype.DatatypeConfigurationException;
import javax.xml.datatype.DatatypeFactory;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;

/**
 * The library's conversions between Java values and XML Schema lexical forms. Parsing first drops
 * the XML white space (space, tab, line feed, carriage return) around the text; numbers then follow
 * the Java parsers of their type, calendars the {@link DatatypeFactory}'s lexical reading. The
 * binding runtime uses the same conversions for the values it writes and reads.
 */
public final class DatatypeConverterImpl implements DatatypeConverterInterface {
    public static final DatatypeConverterImpl INSTANCE = new DatatypeConverterImpl();

    private static final char[] HEX = "0123456789ABCDEF".toCharArray();
    private static final char[] BASE64 =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/".toCharArray();
    /** The six-bit value of each base64 character, -1 for others, -2 for the padding '='. */
    private static final byte[] BASE64_VALUES = new byte[128];

    static {
        java.util.Arrays.fill(BASE64_VALUES, (byte) -1);
        for (int i = 0; i < BASE64.length; i++) {
            BASE64_VALUES[BASE64[i]] = (byte) i;
        }
        BASE64_VALUES['='] = -2;
    }

    private volatile DatatypeFactory datatypeFactory;

    private DatatypeConverterImpl() {
    }

    static boolean isWhiteSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    /** The text without the XML white space around it. */
    public static String trim(String s) {
        int start = 0;
        int end = s.length();
        while (start < end && isWhiteSpace(s.charAt(start))) start++;
        while (end > start && isWhiteSpace(s.charAt(end - 1))) end--;
        return s.substring(start, end);
    }

    @Override
    public String parseString(String s) {
        return s;
    }

    @Override
    public BigInteger parseInteger(String s) {
        return new BigInteger(trim(s));
    }

    @Override
    public int parseInt(String s) {
        return Integer.parseInt(trim(s));
    }

    @Override
    public long parseLong(String s) {
        return Long.parseLong(trim(s));
    }

    @Override
    public short parseShort(String s) {
        return Short.parseShort(trim(s));
    }

    @Override
    public BigDecimal parseDecimal(String s) {
        return new BigDecimal(trim(s));
    }

    @Override
    public float parseFloat(String s) {
        String t = trim(s);
        if (t.equals("NaN")) return Float.NaN;
        if (t.equals("INF")) return Float.POSITIVE_INFINITY;
        if (t.equals("-INF")) return Float.NEGATIVE_INFINITY;
        return Float.parseFloat(checkFloatingText(t));
    }

    @Override
    public double parseDouble(String s) {
        String t = trim(s);
        if (t.equals("NaN")) return Double.NaN;
        if (t.equals("INF")) return Double.POSITIVE_INFINITY;
        if (t.equals("-INF")) return Double.NEGATIVE_INFINITY;
        return Double.parseDouble(checkFloatingText(t));
    }

    /**
     * Keeps Java's own spellings ("Infinity", hexadecimal, a trailing type letter) from passing as
     * XML Schema numbers: only digits, signs, the point and the exponent letter may appear.
     */
    private static String checkFloatingText(String t) {
        for (int i = 0; i < t.length(); i++) {
            char c = t.charAt(i);
            if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) {
                throw new NumberFormatException("For input string: \"" + t + "\"");
            }
        }
        return t;
    }

    @Override
    public boolean parseBoolean(String s) {
        String t = trim(s);
        if (t.equals("true") || t.equals("1")) return true;
        if (t.equals("false") || t.equals("0")) return false;
        throw new IllegalArgumentException("String \"" + s + "\" is not valid boolean value.");
    }

    @Override
    public byte parseByte(String s) {
        return Byte.parseByte(trim(s));
    }

    @Override
    public QName parseQName(String s, NamespaceContext nsc) {
        String t = trim(s);
        if (t.isEmpty()) {
            throw new IllegalArgumentException("input is empty");
        }
        int colon = t.indexOf(':');
        String prefix;
        String local;
        String uri;
        if (colon < 0) {
            prefix = "";
            local = t;
            uri = nsc.getNamespaceURI("");
            if (uri == null) uri = "";
        } else {
            prefix = t.substring(0, colon);
            local = t.substring(colon + 1);
            uri = nsc.getNamespaceURI(prefix);
            if (uri == null || uri.isEmpty()) {
                throw new IllegalArgumentException("prefix " + prefix + " is not bound to a namespace");
            }
        }
        return new QName(uri, local, prefix);
    }

    @Override
    public Calendar parseDateTime(String s) {
        return factory().newXMLGregorianCalendar(trim(s)).toGregorianCalendar();
    }

    @Override
    public Calendar parseTime(String s) {
        return parseDateTime(s);
    }

    @Override
    public Calendar parseDate(String s) {
        return parseDateTime(s);
    }

    /**
     * Decodes whole groups of four base64 characters; characters outside the alphabet are skipped,
     * a group holding the padding '=' ends the data, and an incomplete group at the end is dropped.
     */
    @Override
    public byte[] parseBase64Binary(String s) {
        byte[] out = new byte[s.length() / 4 * 3 + 3];
        int n = 0;
        int[] quad = new int[4];
        int filled = 0;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            int v = c < 128 ? BASE64_VALUES[c] : -1;
            if (v == -1) continue;
            quad[filled++] = v;
            if (filled < 4) continue;
            filled = 0;
            int pads = quad[3] == -2 ? (quad[2] == -2 ? 2 : 1) : 0;
            if (quad[0] == -2 || quad[1] == -2 || (quad[2] == -2 && quad[3] != -2)) {
                break;   // padding where data belongs: nothing more can be decoded
            }
            int bits = quad[0] << 18 | quad[1] << 12 | (pads == 2 ? 0 : quad[2] << 6) | (pads > 0 ? 0 : quad[3]);
            out[n++] = (byte) (bits >> 16);
            if (pads < 2) out[n++] = (byte) (bits >> 8);
            if (pads < 1) out[n++] = (byte) bits;
            if (pads > 0) break;
        }
        return java.util.Arrays.copyOf(out, n);
    }

    @Override
    public byte[] parseHexBinary(String s) {
        int len = s.length();
        if (len % 2 != 0) {
            throw new IllegalArgumentException("hexBinary needs to be even-length: " + s);
        }
        byte[] out = new byte[len / 2];
        for (int i = 0; i < len; i += 2) {
            int high = Character.digit(s.charAt(i), 16);
            int low = Character.digit(s.charAt(i + 1), 16);
            if (high < 0 || low < 0 || s.charAt(i) > 'f' || s.charAt(i + 1) > 'f') {
                throw new IllegalArgumentException("contains illegal character for hexBinary: " + s);
            }
            out[i / 2] = (byte) (high << 4 | low);
        }
        return out;
    }

    @Override
    public long parseUnsignedInt(String s) {
        return parseLong(s);
    }

    @Override
    public int parseUnsignedShort(String s) {
        return parseInt(s);
    }

    @Override
    public String parseAnySimpleType(String s) {
        return s;
    }

    @Override
    public String printString(String val) {
        return val;
    }

    @Override
    public String printInteger(BigInteger val) {
        return val.toString();
    }

    @Override
    public String printInt(int val) {
        return Integer.toString(val);
    }

    @Override
    public String printLong(long val) {
        return Long.toString(val);
    }

    @Override
    public String printShort(short val) {
        return Short.toString(val);
    }

    @Override
    public String printDecimal(BigDecimal val) {
        return val.toPlainString();
    }

    @Override
    public String printFloat(float val) {
        if (Float.isNaN(val)) return "NaN";
        if (val == Float.POSITIVE_INFINITY) return "INF";
        if (val == Float.NEGATIVE_INFINITY) return "-INF";
        return Float.toString(val);
    }

    @Override
    public String printDouble(double val) {
        if (Double.isNaN(val)) return "NaN";
        if (val == Double.POSITIVE_INFINITY) return "INF";
        if (val == Double.NEGATIVE_INFINITY) return "-INF";
        return Double.toString(val);
    }

    @Override
    public String printBoolean(boolean val) {
        return val ? "true" : "false";
    }

    @Override
    public String printByte(byte val) {
        return Byte.toString(val);
    }

    @Override
    public String printQName(QName val, NamespaceContext nsc) {
        String prefix = nsc.getPrefix(val.getNamespaceURI());
        if (prefix == null || prefix.isEmpty()) {
            return val.getLocalPart();
        }
        return prefix + ":" + val.getLocalPart();
    }

    @Override
    public String printDateTime(Calendar val) {
        StringBuilder sb = new StringBuilder();
        appendDate(sb, val);
        sb.append('T');
        appendTime(sb, val);
        appendZone(sb, val);
        return sb.toString();
    }

    @Override
    public String printTime(Calendar val) {
        StringBuilder sb = new StringBuilder();
        appendTime(sb, val);
        appendZone(sb, val);
        return sb.toString();
    }

    @Override
    public String printDate(Calendar val) {
        StringBuilder sb = new StringBuilder();
        appendDate(sb, val);
        appendZone(sb, val);
        return sb.toString();
    }

    /** The year (at least four digits, '-' before a year of the era before Christ), month and day. */
    private static void appendDate(StringBuilder sb, Calendar cal) {
        int year = cal.get(Calendar.YEAR);
        if (cal.get(Calendar.ERA) == GregorianCalendar.BC) {
            sb.append('-');
        }
        String y = Integer.toString(year);
        for (int i = y.length(); i < 4; i++) sb.append('0');
        sb.append(y).append('-');
        two(sb, cal.get(Calendar.MONTH) + 1).append('-');
        two(sb, cal.get(Calendar.DAY_OF_MONTH));
    }

    /** Hours, minutes and seconds; the milliseconds as three digits when there are any. */
    private static void appendTime(StringBuilder sb, Calendar cal) {
        two(sb, cal.get(Calendar.HOUR_OF_DAY)).append(':');
        two(sb, cal.get(Calendar.MINUTE)).append(':');
        two(sb, cal.get(Calendar.SECOND));
        int ms = cal.isSet(Calendar.MILLISECOND) ? cal.get(Calendar.MILLISECOND) : 0;
        if (ms != 0) {
            sb.append('.');
            if (ms < 100) sb.append('0');
            if (ms < 10) sb.append('0');
            sb.append(ms);
        }
    }

    /** "Z" for no offset from UTC at the calendar's instant, else the signed hours and minutes. */
    private static void appendZone(StringBuilder sb, Calendar cal) {
        TimeZone tz = cal.getTimeZone();
        if (tz == null) return;
        int offset = tz.getOffset(cal.getTimeInMillis());
        if (offset == 0) {
            sb.append('Z');
            return;
        }
        sb.append(offset < 0 ? '-' : '+');
        int minutes = Math.abs(offset) / 60000;
        two(sb, minutes / 60).append(':');
        two(sb, minutes % 60);
    }

    private static StringBuilder two(StringBuilder sb, int v) {
        if (v < 10) sb.append('0');
        return sb.append(v);
    }

    @Override
    public String printBase64Binary(byte[] val) {
        StringBuilder sb = new StringBuilder((val.length + 2) / 3 * 4);
        int i = 0;
        for (; i + 3 <= val.length; i += 3) {
            int bits = (val[i] & 0xff) << 16 | (val[i + 1] & 0xff) << 8 | (val[i + 2] & 0xff);
            sb.append(BASE64[bits >> 18]).append(BASE64[bits >> 12 & 63])
              .append(BASE64[bits >> 6 & 63]).append(BASE64[bits & 63]);
        }
        int rest = val.length - i;
        if (rest > 0) {
            int bits = (val[i] & 0xff) << 16 | (rest == 2 ? (val[i + 1] & 0xff) << 8 : 0);
            sb.append(BASE64[bits >> 18]).append(BASE64[bits >> 12 & 63]);
            sb.append(rest == 2 ? BASE64[bits >> 6 & 63] : '=').append('=');
        }
        return sb.toString();
    }

    @Override
    public String printHexBinary(byte[] val) {
        StringBuilder sb = new StringBuilder(val.length * 2);
        for (byte b : val) {
            sb.append(HEX[b >> 4 & 15]).append(HEX[b & 15]);
        }
        return sb.toString();
    }

    @Override
    public String printUnsignedInt(long val) {
        return Long.toString(val);
    }

    @Override
    public String printUnsignedShort(int val) {
        return Integer.toString(val);
    }

    @Override
    public String printAnySimpleType(String val) {
        return val;
    }

    private DatatypeFactory factory() {
        DatatypeFactory f = datatypeFactory;
        if (f == null) {
            try {
                f = DatatypeFactory.newInstance();
            } catch (DatatypeConfigurationException e) {
                throw new IllegalStateException(e);
            }
            datatypeFactory = f;
        }
        return f;
    }
}
