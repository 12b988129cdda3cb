/** String building and number text: StringBuilder, concatenation, toString and parse of the boxes. */
public class Main {
    static String parseInt(String s, int radix) {
        try {
            return Integer.toString(Integer.parseInt(s, radix));
        } catch (NumberFormatException e) {
            // Java 8 names no radix in the message, later versions name one other than 10
            return radix == 10 ? "NFE(" + e.getMessage() + ")" : "NFE";
        }
    }

    static String parseLong(String s) {
        try {
            return Long.toString(Long.parseLong(s));
        } catch (NumberFormatException e) {
            return "NFE(" + e.getMessage() + ")";
        }
    }

    static String parseDouble(String s) {
        try {
            return Double.toString(Double.parseDouble(s));
        } catch (NumberFormatException e) {
            return "NFE(" + e.getMessage() + ")";
        } catch (NullPointerException e) {
            return "NPE";
        }
    }

    public static void main(String[] args) {
        StringBuilder argText = new StringBuilder();
        for (String a : args) {
            argText.append('[').append(a).append(']');
        }
        System.out.println("args: " + args.length + " " + argText);

        StringBuilder sb = new StringBuilder();
        sb.append(1).append('-').append(2L).append(true).append(1.5).append(2.5f).append((Object) null).append((String) null);
        System.out.println("append: " + sb + " length " + sb.length());
        sb.setLength(3);
        sb.insert(0, "ab").insert(5, 'Z').insert(1, 42).insert(sb.length(), false);
        System.out.println("insert: " + sb);
        sb.reverse();
        System.out.println("reverse: " + sb);
        sb.deleteCharAt(0).delete(2, 4).replace(0, 1, "XYZ");
        System.out.println("delete replace: " + sb + " indexOf " + sb.indexOf("Z") + " lastIndexOf " + sb.lastIndexOf("Z") + " charAt " + sb.charAt(1));
        sb.setCharAt(0, 'q');
        System.out.println("setCharAt substring: " + sb + " " + sb.substring(2) + " " + sb.substring(1, 3));
        StringBuilder grow = new StringBuilder(0);
        for (int i = 0; i < 200; i++) {
            grow.append((char) ('a' + i % 26));
        }
        System.out.println("grown: " + grow.length() + " " + grow.substring(190) + " capacity>=len " + (grow.capacity() >= grow.length()));
        try {
            sb.charAt(100);
            System.out.println("charAt past end: no exception");
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("charAt past end: StringIndexOutOfBoundsException");
        }
        try {
            sb.insert(-1, "x");
            System.out.println("insert before start: no exception");
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("insert before start: StringIndexOutOfBoundsException");
        }
        StringBuffer buf = new StringBuffer("buf");
        buf.append(3).append('c').reverse().insert(0, "<").append(">");
        System.out.println("StringBuffer: " + buf + " " + buf.length());
        StringBuilder surrogate = new StringBuilder().appendCodePoint(0x1F600).append('x');
        System.out.println("surrogate reverse keeps pairs: " + (int) surrogate.reverse().charAt(0) + " " + Integer.toHexString(surrogate.codePointAt(1)));

        String s = null;
        char[] chars = { 'c', 'h' };
        Object o = new Object() {
            public String toString() {
                return "obj";
            }
        };
        System.out.println("concat: " + s + 1 + 2 + (1 + 2) + 'c' + 1.0 + 1.0f + -0.0 + true + o + 'x' + (char) 66 + 7L);
        System.out.println("concat chars: " + String.valueOf(chars) + " " + new String(chars, 1, 1) + " " + String.valueOf(3.25));
        String t = "Hello, World";
        System.out.println("String ops: " + t.length() + " " + t.indexOf('o') + " " + t.lastIndexOf("o") + " " + t.substring(7) + " " + t.toUpperCase() + " " + t.toLowerCase() + " " + t.replace('l', 'L') + " " + t.contains("World") + " " + t.startsWith("Hell") + " " + t.endsWith("ld"));
        System.out.println("String compare: " + "a".compareTo("b") + " " + "abc".compareTo("ab") + " " + "A".compareToIgnoreCase("a") + " " + "x".equals("x") + " " + "X".equalsIgnoreCase("x") + " " + "".isEmpty());
        System.out.println("String hash: " + "".hashCode() + " " + "a".hashCode() + " " + "Hello, World".hashCode() + " " + "polygenelubricants".hashCode());
        System.out.println("trim split: [" + "  pad  ".trim() + "] " + "a,b,,c,,".split(",").length + " " + "k=v".split("=")[1] + " " + String.join("|", "a", "b", "c"));
        System.out.println("intern: " + (new String("abc").intern() == "abc") + " " + ("ab" + "c" == "abc"));

        int[] ints = { 0, 1, -1, 123456789, Integer.MAX_VALUE, Integer.MIN_VALUE };
        StringBuilder line = new StringBuilder("Integer.toString:");
        for (int i : ints) {
            line.append(' ').append(Integer.toString(i)).append('/').append(Integer.toHexString(i)).append('/').append(Integer.toOctalString(i)).append('/').append(Integer.toBinaryString(i & 0xFF)).append('/').append(Integer.toString(i, 36)).append('/').append(Integer.toString(i, 7));
        }
        System.out.println(line);
        long[] longs = { 0L, -1L, 1234567890123456789L, Long.MAX_VALUE, Long.MIN_VALUE };
        line = new StringBuilder("Long.toString:");
        for (long l : longs) {
            line.append(' ').append(Long.toString(l)).append('/').append(Long.toHexString(l)).append('/').append(Long.toOctalString(l)).append('/').append(Long.toString(l, 36)).append('/').append(Long.toBinaryString(l >>> 58));
        }
        System.out.println(line);
        double[] doubles = { 0.0, -0.0, 1.0, -1.5, 0.1, 100.0, 1e7, 9999999.0, 1.0E-3, 0.001, 1e-4, 123456789.125, 1e21, 1e22,
            Double.MAX_VALUE, Double.MIN_VALUE, Double.MIN_NORMAL, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY,
            1.0 / 3, 2.0 / 3, 100.0 / 7, 5e-324, 4.35, 0.3, 1e-7, 12345678.9, (double) Long.MAX_VALUE, Math.PI, Math.E };
        line = new StringBuilder("Double.toString:");
        for (double d : doubles) {
            line.append(' ').append(Double.toString(d));
        }
        System.out.println(line);
        float[] floats = { 0f, -0f, 1f, 0.1f, 1e7f, 1e-3f, 3.4028235e38f, 1.4e-45f, 1f / 3, 16777216f, 123.456f, Float.NaN, Float.NEGATIVE_INFINITY };
        line = new StringBuilder("Float.toString:");
        for (float f : floats) {
            line.append(' ').append(Float.toString(f));
        }
        System.out.println(line);
        System.out.println("parseInt: " + parseInt("123", 10) + " " + parseInt("-2147483648", 10) + " " + parseInt("2147483648", 10) + " " + parseInt("+7", 10) + " " + parseInt("-", 10) + " " + parseInt("", 10) + " " + parseInt("ff", 16) + " " + parseInt("-zz", 36) + " " + parseInt("12a", 10) + " " + parseInt("1 ", 10) + " " + parseInt("7fffffff", 16) + " " + parseInt("80000000", 16));
        System.out.println("parseLong: " + parseLong("9223372036854775807") + " " + parseLong("-9223372036854775808") + " " + parseLong("9223372036854775808") + " " + parseLong("0x10") + " " + parseLong("007"));
        System.out.println("parseDouble: " + parseDouble("1.5") + " " + parseDouble("-0") + " " + parseDouble("1e10") + " " + parseDouble(".5") + " " + parseDouble("5.") + " " + parseDouble("  2.5  ") + " " + parseDouble("1e400") + " " + parseDouble("1e-400") + " " + parseDouble("NaN") + " " + parseDouble("-Infinity") + " " + parseDouble("0x1p4") + " " + parseDouble("1.0d") + " " + parseDouble("2f") + " " + parseDouble("abc") + " " + parseDouble("") + " " + parseDouble(null));
        System.out.println("parseDouble rounding: " + parseDouble("0.1") + " " + parseDouble("2.2250738585072012e-308") + " " + parseDouble("9007199254740993") + " " + parseDouble("1.7976931348623157e308") + " " + parseDouble("4.9e-324") + " " + parseDouble("2.4703282292062328e-324"));
        System.out.println("Float.parseFloat: " + Float.parseFloat("0.1") + " " + Float.parseFloat("3.4028236e38") + " " + Float.parseFloat("1e-46") + " " + Float.parseFloat("-1.4e-45"));
        System.out.println("valueOf cache: " + (Integer.valueOf(127) == Integer.valueOf(127)) + " " + Integer.valueOf(1000).equals(Integer.valueOf(1000)) + " " + (Long.valueOf(-128L) == Long.valueOf(-128L)) + " " + Integer.decode("0x1F") + " " + Integer.decode("-010") + " " + Long.decode("#ff"));
        Integer boxed = 5;
        int unboxed = boxed + 3;
        Long lb = 7L;
        Double db = 2.5;
        Character cb = 'q';
        Boolean bb = true;
        System.out.println("boxing: " + unboxed + " " + (lb * 2) + " " + (db / 2) + " " + cb + " " + !bb + " " + boxed.hashCode() + " " + lb.hashCode() + " " + db.hashCode() + " " + cb.hashCode() + " " + bb.hashCode() + " " + Boolean.parseBoolean("TRUE") + " " + Boolean.valueOf("yes"));
        System.out.println("Short Byte: " + Short.parseShort("-32768") + " " + Byte.parseByte("7f", 16) + " " + Short.toString((short) 1234) + " " + Byte.valueOf((byte) -1) + " " + Short.compare((short) 1, (short) 2) + " " + Byte.toUnsignedInt((byte) -1));
        System.out.println("Character: " + Character.isDigit('7') + " " + Character.isLetter('x') + " " + Character.isWhitespace('\t') + " " + Character.toUpperCase('b') + " " + Character.digit('f', 16) + " " + Character.forDigit(11, 16) + " " + Character.isUpperCase('Q') + " " + Character.getNumericValue('9') + " " + Character.isLetterOrDigit('_') + " " + Character.toChars(0x1F600).length);
    }
}
