import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Arrays;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.Iterator;
import java.util.TimeZone;
import javax.xml.bind.DatatypeConverter;
import javax.xml.bind.DatatypeConverterInterface;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;

/** DatatypeConverter: binary, number, boolean, calendar and QName lexical forms, and their errors. */
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void show(String label, Case c) {
        Object r;
        try {
            r = c.run();
        } catch (NumberFormatException e) {
            // the texts name the failing parse: only the kind is checked
            System.out.println(label + " !! NumberFormatException");
            return;
        } catch (Exception e) {
            System.out.println(label + " !! " + e);
            return;
        }
        if (r instanceof byte[]) r = Arrays.toString((byte[]) r);
        System.out.println(label + " -> " + r);
    }

    static byte[] bytes(String s) {
        byte[] b = new byte[s.length()];
        for (int i = 0; i < b.length; i++) b[i] = (byte) s.charAt(i);
        return b;
    }

    static Calendar calendar(String zone, int y, int mo, int d, int h, int mi, int s, int ms) {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone(zone));
        c.clear();
        c.set(y, mo - 1, d, h, mi, s);
        c.set(Calendar.MILLISECOND, ms);
        return c;
    }

    static final NamespaceContext NS = new NamespaceContext() {
        public String getNamespaceURI(String prefix) {
            if (prefix.equals("a")) return "urn:a";
            if (prefix.equals("")) return "urn:default";
            return null;
        }

        public String getPrefix(String uri) {
            if (uri.equals("urn:a")) return "a";
            if (uri.equals("urn:default")) return "";
            return null;
        }

        public Iterator<String> getPrefixes(String uri) {
            throw new UnsupportedOperationException();
        }
    };

    public static void main(String[] args) {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));

        show("printHexBinary", () -> DatatypeConverter.printHexBinary(new byte[] {0, 1, (byte) 0xab, -1, 0x7f}));
        show("printHexBinary empty", () -> DatatypeConverter.printHexBinary(new byte[0]));
        show("parseHexBinary 0aFf", () -> DatatypeConverter.parseHexBinary("0aFf"));
        show("parseHexBinary abc", () -> DatatypeConverter.parseHexBinary("abc"));
        show("parseHexBinary zz", () -> DatatypeConverter.parseHexBinary("0zz0"));

        String[] plain = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};
        for (String p : plain) {
            String encoded = DatatypeConverter.printBase64Binary(bytes(p));
            show("base64 '" + p + "'", () -> encoded + " back " + new String(DatatypeConverter.parseBase64Binary(encoded), "ISO-8859-1"));
        }
        show("printBase64Binary high bytes", () -> DatatypeConverter.printBase64Binary(new byte[] {-1, -2, -3, 0x3e, 0x3f}));
        show("parseBase64Binary with line breaks", () -> new String(DatatypeConverter.parseBase64Binary("Zm9v\r\nYmFy\n"), "ISO-8859-1"));
        show("parseBase64Binary +/", () -> DatatypeConverter.parseBase64Binary("//79Pj8="));

        show("printInt", () -> DatatypeConverter.printInt(-2147483648));
        show("parseInt spaces", () -> DatatypeConverter.parseInt(" \t42\n"));
        show("parseInt plus", () -> DatatypeConverter.parseInt("+7"));
        show("parseInt letters", () -> DatatypeConverter.parseInt("4x"));
        show("parseLong", () -> DatatypeConverter.parseLong(" -9223372036854775808 "));
        show("parseShort", () -> DatatypeConverter.parseShort("-32768"));
        show("parseByte", () -> DatatypeConverter.parseByte(" 127"));
        show("printShort/printByte/printLong", () -> DatatypeConverter.printShort((short) -5) + " "
            + DatatypeConverter.printByte((byte) -128) + " " + DatatypeConverter.printLong(1L << 40));
        show("parseUnsignedInt", () -> DatatypeConverter.parseUnsignedInt("4294967295"));
        show("parseUnsignedShort", () -> DatatypeConverter.parseUnsignedShort("65535"));
        show("printUnsignedInt/Short", () -> DatatypeConverter.printUnsignedInt(4294967295L) + " "
            + DatatypeConverter.printUnsignedShort(65535));
        show("parseInteger", () -> DatatypeConverter.parseInteger(" 123456789012345678901234567890 "));
        show("printInteger", () -> DatatypeConverter.printInteger(BigInteger.ONE.shiftLeft(70).negate()));
        show("parseDecimal", () -> DatatypeConverter.parseDecimal(" -0.0100 ").toString());
        show("printDecimal 1E+3", () -> DatatypeConverter.printDecimal(new BigDecimal("1E+3")));
        show("printDecimal 1E-7", () -> DatatypeConverter.printDecimal(new BigDecimal("1E-7")));

        float[] floats = {1.0f, -0.0f, 1.5e10f, Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY};
        for (float f : floats) show("printFloat " + f, () -> DatatypeConverter.printFloat(f));
        double[] doubles = {100.0, 1e-5, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY};
        for (double d : doubles) show("printDouble " + d, () -> DatatypeConverter.printDouble(d));
        String[] floatTexts = {"INF", "-INF", "NaN", " 1e3 ", "-.5", "Infinity", "1.0f", "0x1p3"};
        for (String t : floatTexts) {
            show("parseFloat '" + t + "'", () -> DatatypeConverter.parseFloat(t));
            show("parseDouble '" + t + "'", () -> DatatypeConverter.parseDouble(t));
        }

        show("printBoolean", () -> DatatypeConverter.printBoolean(true) + " " + DatatypeConverter.printBoolean(false));
        String[] booleans = {"true", "false", "1", "0", " true\n"};
        for (String b : booleans) show("parseBoolean '" + b + "'", () -> DatatypeConverter.parseBoolean(b));

        Calendar east = calendar("GMT+02:00", 2013, 3, 4, 5, 6, 7, 89);
        Calendar utc = calendar("UTC", 1999, 12, 31, 23, 59, 59, 0);
        Calendar west = calendar("GMT-09:30", 7, 1, 2, 0, 0, 0, 500);
        for (Calendar c : new Calendar[] {east, utc, west}) {
            show("printDateTime " + c.getTimeZone().getID(), () -> DatatypeConverter.printDateTime(c));
            show("printDate " + c.getTimeZone().getID(), () -> DatatypeConverter.printDate(c));
            show("printTime " + c.getTimeZone().getID(), () -> DatatypeConverter.printTime(c));
        }
        show("parseDateTime Z", () -> {
            Calendar c = DatatypeConverter.parseDateTime(" 2013-03-04T05:06:07.5Z ");
            return c.getTimeInMillis() + " " + DatatypeConverter.printDateTime(c);
        });
        show("parseDateTime offset", () -> {
            Calendar c = DatatypeConverter.parseDateTime("2013-03-04T05:06:07-05:00");
            return c.getTimeInMillis() + " " + DatatypeConverter.printDateTime(c);
        });
        show("parseDate", () -> DatatypeConverter.printDate(DatatypeConverter.parseDate("2020-02-29Z")));
        show("parseTime", () -> DatatypeConverter.printTime(DatatypeConverter.parseTime("13:14:15+01:00")));
        show("parseDateTime bad", () -> {
            try {
                return DatatypeConverter.parseDateTime("2013-13-45T00:00:00");
            } catch (IllegalArgumentException e) {
                return "IllegalArgumentException";   // the text is the calendar parser's
            }
        });

        show("printQName prefixed", () -> DatatypeConverter.printQName(new QName("urn:a", "x"), NS));
        show("printQName default", () -> DatatypeConverter.printQName(new QName("urn:default", "y"), NS));
        show("parseQName prefixed", () -> {
            QName q = DatatypeConverter.parseQName(" a:local ", NS);
            return q + " prefix=" + q.getPrefix();
        });
        show("parseQName default", () -> DatatypeConverter.parseQName("plain", NS));
        show("parseQName unbound", () -> DatatypeConverter.parseQName("b:x", NS));

        show("string kinds", () -> DatatypeConverter.parseString(" s ") + "|" + DatatypeConverter.printString(" s ")
            + "|" + DatatypeConverter.parseAnySimpleType(" t ") + "|" + DatatypeConverter.printAnySimpleType(" t "));

        show("setDatatypeConverter null", () -> {
            DatatypeConverter.setDatatypeConverter(null);
            return "set";
        });
        // The converter is already in use: a later one is not installed.
        DatatypeConverterInterface proxy = (DatatypeConverterInterface) java.lang.reflect.Proxy.newProxyInstance(
            Main.class.getClassLoader(), new Class<?>[] {DatatypeConverterInterface.class},
            (p, m, a) -> { throw new IllegalStateException("second converter used"); });
        show("setDatatypeConverter again", () -> {
            DatatypeConverter.setDatatypeConverter(proxy);
            return DatatypeConverter.printInt(5);
        });
    }
}
