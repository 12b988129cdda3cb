import java.io.*;
import java.util.*;

public class Main {
    interface Op { Object run() throws Exception; }
    static void t(String label, Op op) {
        try { System.out.println(label + " = " + op.run()); }
        catch (Exception e) { System.out.println(label + " ! " + e.getClass().getName() + ": " + e.getMessage()); }
    }

    public static void main(String[] args) throws Exception {
        // dates through Formatter in locales
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Calendar cal = new GregorianCalendar(TimeZone.getTimeZone("Europe/Berlin"), Locale.ROOT);
        cal.clear(); cal.set(2021, Calendar.MARCH, 7, 14, 5, 9); cal.set(Calendar.MILLISECOND, 42);
        Date date = cal.getTime();
        for (Locale l : new Locale[] { Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN, new Locale("es", "ES"), Locale.ROOT }) {
            System.out.println(l + ": " + String.format(l, "%tF %tT %tB %tb %tA %ta %tp %tZ %tz|%tc|%tD %tr %tR %tj %te %tk %tl %tL %tN %tQ %ts %ty %tC %th",
                    cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal, cal));
            System.out.println("   " + String.format(l, "%1$tY-%1$tm-%1$td %1$TB %1$Tp %1$tH:%1$tM %2$tc", date, date.getTime()));
        }
        java.time.ZonedDateTime zdt = java.time.ZonedDateTime.of(2020, 2, 29, 23, 59, 58, 123456789, java.time.ZoneId.of("America/New_York"));
        System.out.println(String.format(Locale.US, "%tF %tT.%tN %tZ %tz %tc %tQ", zdt, zdt, zdt, zdt, zdt, zdt, zdt));
        t("localdate %tT", () -> String.format("%tT", java.time.LocalDate.of(2020, 1, 1)));
        t("bad %tq", () -> String.format("%tq", date));
        t("string %tF", () -> String.format("%tF", "x"));
        t("%-12tB|", () -> String.format(Locale.US, "%-12tB|%12tA|%S", cal, cal, "ü"));

        // Properties store and load
        Properties p = new Properties();
        p.setProperty("simple", "value");
        p.setProperty("key with spaces", " leading and trailing ");
        p.setProperty("colon:equals=", "a=b:c");
        p.setProperty("unicode", "café ☕ \u0001");
        p.setProperty("hash#bang!", "#!");
        p.setProperty("multi", "line1\nline2\ttab\rcr\f");
        p.setProperty("", "empty key");
        p.setProperty("backslash\\", "c:\\dir\\");
        StringWriter sw = new StringWriter();
        p.store(sw, "first line\nsecond # line\r\n!third ü");
        String stored = sw.toString();
        List<String> comments = new ArrayList<>(), body = new ArrayList<>();
        int dates = 0;
        for (String line : stored.split("\n")) {
            if (line.matches("#[A-Z][a-z]{2} [A-Z][a-z]{2} \\d\\d \\d\\d:\\d\\d:\\d\\d UTC \\d{4}")) dates++;
            else if (line.startsWith("#") || line.startsWith("!")) comments.add(line);
            else body.add(line);
        }
        Collections.sort(body);
        System.out.println(String.join("\n", comments) + "\ndate lines=" + dates + "\n" + String.join("\n", body));
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        p.store(bo, null);
        String latin = new String(bo.toByteArray(), "ISO-8859-1");
        List<String> bl = new ArrayList<>(Arrays.asList(latin.split("\n")).subList(1, p.size() + 1));
        Collections.sort(bl);
        System.out.println("stream form:\n" + String.join("\n", bl));
        Properties q = new Properties(); q.load(new StringReader(stored));
        Properties q2 = new Properties(); q2.load(new ByteArrayInputStream(bo.toByteArray()));
        System.out.println("round trip reader=" + q.equals(p) + " stream=" + q2.equals(p));
        String src = "# comment\n! bang comment\n   indented = yes\nkey1=v1\\\n    continued\\\n  more\nkey2 : v2\nkey3 v3\nkey4\n"
                + "key5=\\u0041\\t\\n\\z\\\\\nkey\\ 6 = has\\ space\n\\#notcomment=1\nkey7=trailing\\\\\nkey8=tab\tinside  \nkey9 = a\\\r\n  b\nkey10\t\f=x\nlast=no newline";
        Properties r = new Properties(); r.load(new StringReader(src));
        for (String k : new TreeSet<>(r.stringPropertyNames())) System.out.println("[" + k + "]=[" + r.getProperty(k).replace("\t", "\\t").replace("\n", "\\n") + "]");
        t("bad unicode", () -> { Properties x = new Properties(); x.load(new StringReader("k=\\u00zz")); return x; });
        Properties defs = new Properties(); defs.setProperty("color", "red"); defs.setProperty("size", "M");
        Properties withDefs = new Properties(defs); withDefs.setProperty("size", "L");
        System.out.println("defaults " + withDefs.getProperty("color") + " " + withDefs.getProperty("size") + " " + withDefs.getProperty("x", "dflt") + " names=" + new TreeSet<>(withDefs.stringPropertyNames()) + " size=" + withDefs.size() + " str=" + withDefs);
        StringWriter lw = new StringWriter(); withDefs.list(new PrintWriter(lw)); System.out.print(lw);

        // Math / StrictMath exact results
        double[] xs = { 0.5, 1.0, 2.0, Math.E, 10.0, 1e-300, 0.1 };
        for (double x : xs)
            System.out.println("x=" + x + " exp=" + StrictMath.exp(x) + " log=" + StrictMath.log(x) + " log10=" + StrictMath.log10(x) + " sin=" + StrictMath.sin(x)
                    + " cos=" + StrictMath.cos(x) + " tan=" + StrictMath.tan(x) + " sqrt=" + StrictMath.sqrt(x) + " cbrt=" + StrictMath.cbrt(x) + " atan=" + StrictMath.atan(x)
                    + " sinh=" + StrictMath.sinh(x) + " log1p=" + StrictMath.log1p(x) + " expm1=" + StrictMath.expm1(x));
        System.out.println("math " + Math.pow(2, 0.5) + " " + Math.pow(10, -2) + " " + Math.pow(-8, 1.0 / 3) + " " + Math.pow(0, 0) + " " + Math.pow(-2, 3) + " " + Math.pow(2, 1024)
                + " " + Math.pow(-0.0, -1) + " " + Math.pow(Double.NaN, 0) + " " + Math.exp(1) + " " + Math.log(10) + " " + Math.sin(Math.PI) + " " + Math.cos(Math.PI / 2)
                + " " + Math.atan2(1, -1) + " " + Math.hypot(3, 4) + " " + Math.toDegrees(Math.PI / 3) + " " + Math.toRadians(180) + " " + StrictMath.pow(1.0000001, 1e7));
        double[] rs = { 0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 4503599627370497.0, -0.0, Double.NaN, 1e20, -1e20, Double.POSITIVE_INFINITY };
        for (double d : rs) System.out.println("round " + d + " -> " + Math.round(d) + " " + Math.round((float) d) + " rint=" + Math.rint(d) + " floor=" + Math.floor(d) + " ceil=" + Math.ceil(d) + " signum=" + Math.signum(d));
        int[][] divs = { { 7, 2 }, { -7, 2 }, { 7, -2 }, { -7, -2 }, { Integer.MIN_VALUE, -1 }, { 0, 3 } };
        for (int[] d : divs) System.out.println("floorDiv " + d[0] + "," + d[1] + " = " + Math.floorDiv(d[0], d[1]) + " floorMod=" + Math.floorMod(d[0], d[1]) + " / " + (d[0] / d[1]) + " % " + (d[0] % d[1]));
        t("floorDiv by 0", () -> Math.floorDiv(1, 0));
        t("floorMod by 0", () -> Math.floorMod(1L, 0L));
        t("addExact", () -> Math.addExact(Integer.MAX_VALUE, 1));
        t("subtractExact long", () -> Math.subtractExact(Long.MIN_VALUE, 1L));
        t("multiplyExact", () -> Math.multiplyExact(1 << 16, 1 << 15));
        t("multiplyExact long", () -> Math.multiplyExact(Long.MAX_VALUE / 2, 3L));
        t("incrementExact", () -> Math.incrementExact(Integer.MAX_VALUE));
        t("decrementExact long", () -> Math.decrementExact(Long.MIN_VALUE));
        t("negateExact", () -> Math.negateExact(Integer.MIN_VALUE));
        t("toIntExact", () -> Math.toIntExact(1L << 31));
        t("ok exact", () -> Math.multiplyExact(-46341, 46340) + " " + Math.addExact(-5L, 7L) + " " + Math.toIntExact(-(1L << 31)));
        System.out.println("ulp " + Math.ulp(1.0) + " " + Math.ulp(1f) + " nextUp " + Math.nextUp(1.0) + " nextAfter " + Math.nextAfter(1.0f, 0) + " scalb " + Math.scalb(1.5, 4) + " getExponent " + Math.getExponent(1e-310) + " copySign " + Math.copySign(3.0, -0.0) + " IEEEremainder " + Math.IEEEremainder(10, 3) + " fma-free " + (0.1 + 0.2));

        // Random exact sequences
        Random rnd = new Random(42);
        System.out.println("random " + rnd.nextInt() + " " + rnd.nextInt(100) + " " + rnd.nextLong() + " " + rnd.nextDouble() + " " + rnd.nextFloat() + " " + rnd.nextBoolean() + " " + rnd.nextGaussian() + " " + rnd.nextInt(1 << 20) + " " + rnd.nextInt(7));
        byte[] rb = new byte[7]; rnd.nextBytes(rb); System.out.println("bytes " + Arrays.toString(rb));
        System.out.println("ints " + Arrays.toString(new Random(7).ints(5, -3, 3).toArray()) + " longs " + Arrays.toString(new Random(7).longs(3, 0, 1000000000000L).toArray()) + " doubles " + Arrays.toString(new Random(7).doubles(2, 1, 2).toArray()));
        t("nextInt(0)", () -> new Random().nextInt(0));
        t("ints bad range", () -> new Random().ints(1, 5, 5));
        Collections.shuffle(new ArrayList<>(Arrays.asList(1, 2, 3)), new Random(1));
        List<Integer> deck = new ArrayList<>(); for (int i = 0; i < 10; i++) deck.add(i); Collections.shuffle(deck, new Random(123)); System.out.println("shuffle " + deck);

        // Integer / Long radix edges and unsigned
        String[][] parses = { { "-2147483648", "10" }, { "2147483648", "10" }, { "+42", "10" }, { "-", "10" }, { "", "10" }, { "7fffffff", "16" }, { "-80000000", "16" }, { "zz", "36" }, { "ZZ", "36" }, { "12", "37" }, { "1", "1" }, { "٣٤", "10" }, { "1_000", "10" }, { " 1", "10" } };
        for (String[] pr : parses) t("parseInt(" + pr[0] + "," + pr[1] + ")", () -> Integer.parseInt(pr[0], Integer.parseInt(pr[1])));
        t("parseInt null", () -> Integer.parseInt(null));
        t("valueOf x", () -> Integer.valueOf("x"));
        t("decode", () -> Integer.decode("0x1F") + " " + Integer.decode("-#10") + " " + Integer.decode("010") + " " + Long.decode("-0X8000000000000000") + " " + Integer.decode("0"));
        t("decode bad", () -> Integer.decode("0x"));
        t("decode bad2", () -> Integer.decode("--1"));
        t("parseLong", () -> Long.parseLong("-9223372036854775808") + " " + Long.parseLong("7fffffffffffffff", 16));
        t("parseLong over", () -> Long.parseLong("9223372036854775808"));
        t("parseUnsignedInt", () -> Integer.parseUnsignedInt("4294967295") + " " + Integer.parseUnsignedInt("ffffffff", 16) + " " + Integer.toUnsignedString(-1) + " " + Integer.toUnsignedString(-16, 16) + " " + Integer.toUnsignedLong(-1));
        t("parseUnsignedInt over", () -> Integer.parseUnsignedInt("4294967296"));
        t("parseUnsignedInt neg", () -> Integer.parseUnsignedInt("-1"));
        t("parseUnsignedLong", () -> Long.parseUnsignedLong("18446744073709551615") + " " + Long.toUnsignedString(-1L) + " " + Long.toUnsignedString(-1L, 36) + " " + Long.toUnsignedString(Long.MIN_VALUE, 2).length());
        t("parseUnsignedLong over", () -> Long.parseUnsignedLong("18446744073709551616"));
        t("unsigned ops", () -> Integer.divideUnsigned(-1, 3) + " " + Integer.remainderUnsigned(-1, 3) + " " + Long.divideUnsigned(-1L, 10) + " " + Long.remainderUnsigned(-1L, 10) + " " + Integer.compareUnsigned(-1, 1) + " " + Long.compareUnsigned(1, -1));
        t("toString radix", () -> Integer.toString(Integer.MIN_VALUE, 2) + " " + Integer.toString(255, 37) + " " + Integer.toString(-255, 36) + " " + Long.toString(Long.MIN_VALUE, 36) + " " + Integer.toHexString(Integer.MIN_VALUE) + " " + Long.toOctalString(-1L) + " " + Integer.toBinaryString(5));
        t("bits", () -> Integer.bitCount(-1) + " " + Integer.reverse(1) + " " + Integer.reverseBytes(0x12345678) + " " + Integer.highestOneBit(-1) + " " + Integer.lowestOneBit(12) + " " + Integer.numberOfLeadingZeros(0) + " " + Long.numberOfTrailingZeros(0) + " " + Integer.rotateLeft(0x80000001, 1) + " " + Long.signum(-5) + " " + Integer.hashCode(7) + " " + Long.hashCode(-1L) + " " + Integer.sum(3, 4) + " " + Long.max(3, 9));
        t("short/byte", () -> Short.parseShort("-32768") + " " + Byte.parseByte("7f", 16) + " " + Short.toUnsignedInt((short) -1) + " " + Byte.toUnsignedInt((byte) -1));
        t("byte over", () -> Byte.parseByte("128"));
        t("short over radix", () -> Short.parseShort("8000", 16));

        // Character classification of unusual code points
        int[] cps = { 'A', 'ß', 'ǅ', '٣', '\u00A0', '\u2007', '\u200B', '\u2028', '\u3000', '\uFEFF', 0x1D400, 0x1F600, 0x10400, 0xE000, 0xD800, 0x0378, 0x20BB7, '$', '_', '\u00AD', 0x2160, 0xFF21, '\u0345', 0x1F1E6, 0x10FFFF, 0x0660 };
        for (int cp : cps)
            System.out.printf("U+%04X type=%d letter=%b digit=%b alpha=%b ideo=%b upper=%b lower=%b title=%b space=%b ws=%b jstart=%b jpart=%b ignorable=%b defined=%b mirrored=%b dir=%d numeric=%d digitval=%d upperOf=%X lowerOf=%X titleOf=%X block=%s script=%s name=%s%n",
                    cp, Character.getType(cp), Character.isLetter(cp), Character.isDigit(cp), Character.isAlphabetic(cp), Character.isIdeographic(cp),
                    Character.isUpperCase(cp), Character.isLowerCase(cp), Character.isTitleCase(cp), Character.isSpaceChar(cp), Character.isWhitespace(cp),
                    Character.isJavaIdentifierStart(cp), Character.isJavaIdentifierPart(cp), Character.isIdentifierIgnorable(cp), Character.isDefined(cp),
                    Character.isMirrored(cp), Character.getDirectionality(cp), Character.getNumericValue(cp), Character.digit(cp, 36),
                    Character.toUpperCase(cp), Character.toLowerCase(cp), Character.toTitleCase(cp), Character.UnicodeBlock.of(cp), Character.UnicodeScript.of(cp), Character.getName(cp));
        System.out.println("charCount " + Character.charCount(0x1F600) + " toChars " + new String(Character.toChars(0x1F600)).length() + " high " + Integer.toHexString(Character.highSurrogate(0x1F600)) + " low " + Integer.toHexString(Character.lowSurrogate(0x1F600)) + " forDigit " + Character.forDigit(11, 16) + Character.forDigit(11, 10) + " valid " + Character.isValidCodePoint(0x110000) + " bmp " + Character.isBmpCodePoint(0xFFFF) + " supp " + Character.isSupplementaryCodePoint(0x10000));
        t("toChars bad", () -> Character.toChars(-1));
        t("block forName", () -> Character.UnicodeBlock.forName("Greek") + " " + Character.UnicodeBlock.forName("BasicLatin") + " " + Character.UnicodeScript.forName("latin"));
        t("block forName bad", () -> Character.UnicodeBlock.forName("Nope"));
        t("getName unassigned", () -> Character.getName(0x0378));
        t("string cp", () -> { String s = "a\uD83D\uDE00b\uD800"; return s.codePointCount(0, s.length()) + " " + s.offsetByCodePoints(0, 2) + " " + Arrays.toString(s.codePoints().toArray()) + " " + new StringBuilder(s).reverse().codePointAt(1); });
        t("upper special", () -> "straße ǆ ﬃ İi".toUpperCase(Locale.ROOT) + " " + "İI".toLowerCase(Locale.ROOT).length() + " " + "TITLE".toLowerCase(new Locale("tr")) + " " + "ǅ".toLowerCase() + "ǅ".toUpperCase());
    }
}
