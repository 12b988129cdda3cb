import java.math.BigInteger;
import java.text.*;
import java.util.*;

/**
 * A number-crunching utility: key arithmetic, unsigned counters, bit tricks, formats and seeded draws.
 * expected.out holds Java 8's output: its US currency format shows a negative amount in parentheses
 * ("($1,234.57)") and parses that form back, where later locale data writes "-$1,234.57".
 */
public class Main {
    static void keys() {
        BigInteger p = new BigInteger("61"), q = new BigInteger("53");
        BigInteger n = p.multiply(q);
        BigInteger phi = p.subtract(BigInteger.ONE).multiply(q.subtract(BigInteger.ONE));
        BigInteger e = BigInteger.valueOf(17);
        BigInteger d = e.modInverse(phi);
        BigInteger msg = BigInteger.valueOf(65);
        BigInteger c = msg.modPow(e, n);
        System.out.println("n=" + n + " d=" + d + " c=" + c + " back=" + c.modPow(d, n));
        BigInteger big = new BigInteger("170141183460469231731687303715884105727");
        System.out.println("M127 prime " + big.isProbablePrime(50) + " bits " + big.bitLength() + " count " + big.bitCount());
        System.out.println("M127+2 prime " + big.add(BigInteger.valueOf(2)).isProbablePrime(50));
        for (int radix : new int[] {2, 7, 16, 36, 37, 1}) {
            System.out.println("radix " + radix + ": " + big.negate().toString(radix));
        }
        BigInteger[] probes = {BigInteger.ZERO, BigInteger.ONE.negate(), BigInteger.valueOf(-128), BigInteger.valueOf(255), BigInteger.ONE.shiftLeft(64).negate()};
        for (BigInteger b : probes) {
            System.out.println(b + " bitLength " + b.bitLength() + " bitCount " + b.bitCount() + " lowest " + b.getLowestSetBit() + " bytes " + Arrays.toString(b.toByteArray()) + " hex " + b.toString(16));
        }
        String[] bad = {"", "-", "12a", " 1", "+-1", "0x10"};
        for (String s : bad) {
            try {
                System.out.println(new BigInteger(s));
            } catch (NumberFormatException ex) {
                System.out.println("'" + s + "' -> " + ex.getMessage());
            }
        }
        try {
            BigInteger.valueOf(4).modInverse(BigInteger.valueOf(8));
        } catch (ArithmeticException ex) {
            System.out.println("modInverse: " + ex.getMessage());
        }
        try {
            BigInteger.valueOf(4).modPow(BigInteger.ONE, BigInteger.ZERO);
        } catch (ArithmeticException ex) {
            System.out.println("modPow: " + ex.getMessage());
        }
        System.out.println("negative exponent " + BigInteger.valueOf(3).modPow(BigInteger.valueOf(-1), BigInteger.valueOf(7)));
        System.out.println("sqrt-ish " + BigInteger.TEN.pow(40).divideAndRemainder(BigInteger.valueOf(97))[1] + " gcd " + BigInteger.valueOf(-48).gcd(BigInteger.valueOf(18)));
    }

    static void unsigned() {
        long[] vals = {0L, -1L, Long.MIN_VALUE, 1234567890123456789L, -1234567890123456789L};
        for (long v : vals) {
            System.out.println(Long.toUnsignedString(v) + " hex " + Long.toUnsignedString(v, 16) + " b36 " + Long.toUnsignedString(v, 36)
                + " /10 " + Long.divideUnsigned(v, 10) + " %10 " + Long.remainderUnsigned(v, 10)
                + " /big " + Long.divideUnsigned(v, -2L) + " cmp " + Long.compareUnsigned(v, 1L));
        }
        String[] parse = {"18446744073709551615", "18446744073709551616", "-1", "+5", "", "ffffffffffffffff"};
        for (String s : parse) {
            try {
                System.out.println("parse " + s + " = " + Long.parseUnsignedLong(s));
            } catch (NumberFormatException ex) {
                System.out.println("parse " + s + ": " + ex.getMessage());
            }
        }
        System.out.println("hex parse " + Long.parseUnsignedLong("ffffffffffffffff", 16) + " int " + Integer.parseUnsignedInt("4294967295") + " " + Integer.toUnsignedString(-7) + " " + Integer.divideUnsigned(-7, 3) + " " + Integer.toUnsignedLong(-1));
        try {
            Integer.parseUnsignedInt("4294967296");
        } catch (NumberFormatException ex) {
            System.out.println("int parse: " + ex.getMessage());
        }
    }

    static void bits() {
        int[] ints = {0, 1, -1, 0x80000000, 0x00F0F000, 1 << 30, 12345};
        for (int i : ints) {
            System.out.println(i + " bin " + Integer.toBinaryString(i) + " oct " + Integer.toOctalString(i) + " hi " + Integer.highestOneBit(i) + " lo " + Integer.lowestOneBit(i)
                + " nlz " + Integer.numberOfLeadingZeros(i) + " ntz " + Integer.numberOfTrailingZeros(i) + " rev " + Integer.reverse(i) + " rb " + Integer.reverseBytes(i)
                + " rotl " + Integer.rotateLeft(i, 36) + " pop " + Integer.bitCount(i) + " sig " + Integer.signum(i));
        }
        long[] longs = {0L, -1L, Long.MIN_VALUE, 0x0123456789ABCDEFL};
        for (long l : longs) {
            System.out.println(l + " " + Long.toBinaryString(l).length() + " hi " + Long.highestOneBit(l) + " nlz " + Long.numberOfLeadingZeros(l) + " rev " + Long.toHexString(Long.reverse(l)) + " rotr " + Long.toHexString(Long.rotateRight(l, 68)));
        }
    }

    static void floats() {
        int[] payloads = {0x7fc00000, 0x7f800001, 0xffc00001, 0x7fbfffff};
        for (int raw : payloads) {
            float f = Float.intBitsToFloat(raw);
            System.out.println(Integer.toHexString(raw) + " isNaN " + Float.isNaN(f) + " canonical " + Integer.toHexString(Float.floatToIntBits(f)) + " equal-self " + Float.valueOf(f).equals(f) + " cmp0 " + Float.compare(f, 0f));
        }
        double[] ds = {0.0, -0.0, Double.NaN, Double.MIN_VALUE, Double.MAX_VALUE, Double.NEGATIVE_INFINITY, 1e-310, 0.1 + 0.2};
        for (double d : ds) {
            System.out.println(d + " cmp-0 " + Double.compare(d, -0.0) + " hex " + Double.toHexString(d) + " ulp " + Math.ulp(d) + " next " + Math.nextUp(d) + " exp " + Math.getExponent(d)
                + " hash " + Double.hashCode(d) + " fin " + Double.isFinite(d));
        }
        System.out.println("-0.0==0.0 " + (-0.0 == 0.0) + " equals " + Double.valueOf(-0.0).equals(0.0) + " min " + Math.min(-0.0, 0.0) + " max " + Math.max(-0.0f, 0.0f) + " abs " + Math.abs(-0.0));
        double[] edge = {0.0, -0.0, 1.0, -1.0, Double.NaN, Double.POSITIVE_INFINITY, 0.5, -2.5, 1e300};
        for (double x : edge) {
            System.out.println("x=" + x + " sqrt " + Math.sqrt(x) + " cbrt " + Math.cbrt(x) + " log " + Math.log(x) + " log10 " + StrictMath.log10(x) + " exp " + StrictMath.exp(x)
                + " rint " + Math.rint(x) + " round " + Math.round(x) + " floor " + Math.floor(x) + " ceil " + Math.ceil(x) + " signum " + Math.signum(x)
                + " atan2 " + Math.atan2(x, -0.0) + " hypot " + Math.hypot(x, 3) + " pow " + Math.pow(x, 0.5) + " sinh " + StrictMath.sinh(x) + " tanh " + Math.tanh(x)
                + " expm1 " + Math.expm1(x) + " log1p " + Math.log1p(x));
        }
        System.out.println("exact cases log10 " + Math.log10(1000) + " " + Math.log10(1e-5) + " cbrt " + Math.cbrt(27) + " " + Math.cbrt(-0.001) + " hypot " + Math.hypot(3, 4) + " " + Math.hypot(1e300, 1e300)
            + " cosh " + Math.cosh(-0.0) + " " + Math.cosh(710) + " log1p " + Math.log1p(-1) + " " + Math.log1p(1e-20));
        System.out.println("floorDiv " + Math.floorDiv(-7, 2) + " floorMod " + Math.floorMod(-7, 2) + " " + Math.floorMod(7, -2) + " scalb " + Math.scalb(1.0, -1075) + " " + Math.scalb(3.0f, 5)
            + " copySign " + Math.copySign(2.0, -0.0) + " IEEErem " + Math.IEEEremainder(10, 3) + " toDeg " + Math.toDegrees(Math.PI / 3));
        try {
            Math.toIntExact(1L << 31);
        } catch (ArithmeticException ex) {
            System.out.println("toIntExact: " + ex.getMessage());
        }
        try {
            Math.multiplyExact(Long.MAX_VALUE, 2L);
        } catch (ArithmeticException ex) {
            System.out.println("multiplyExact: " + ex.getMessage());
        }
        try {
            Math.negateExact(Integer.MIN_VALUE);
        } catch (ArithmeticException ex) {
            System.out.println("negateExact: " + ex.getMessage());
        }
    }

    static void formats() {
        DecimalFormatSymbols sym = DecimalFormatSymbols.getInstance(Locale.US);
        String[] patterns = {"#,##0.00", "#,##,###", "0.###%", "#\u2030", "0.00E0", "##0.##E0", "00.00", "'#'#", "#,##0.00;(#,##0.00)", "\u00a4#,##0.00", "0000", "#.#"};
        double[] vals = {1234567.891, -0.0456, 0, 0.5, 12.345, -9876.5};
        for (String pat : patterns) {
            DecimalFormat df = new DecimalFormat(pat, sym);
            StringBuilder sb = new StringBuilder(pat).append(" ->");
            for (double v : vals) {
                sb.append(" [").append(df.format(v)).append(']');
            }
            sb.append(" pattern ").append(df.toPattern());
            System.out.println(sb);
        }
        DecimalFormat half = new DecimalFormat("0.0", sym);
        for (java.math.RoundingMode rm : new java.math.RoundingMode[] {java.math.RoundingMode.HALF_EVEN, java.math.RoundingMode.HALF_UP, java.math.RoundingMode.DOWN, java.math.RoundingMode.CEILING}) {
            half.setRoundingMode(rm);
            System.out.println(rm + " " + half.format(0.25) + " " + half.format(0.35) + " " + half.format(-0.25) + " " + half.format(1.05));
        }
        NumberFormat nf = NumberFormat.getInstance(Locale.US);
        String[] inputs = {"1,234.5", "1,234.5abc", "-0", "abc", "", "  12", "1e5", "12,,3", "-1,000,000,000,000,000,000", "9223372036854775807", "9223372036854775808", ".5", "1.0"};
        for (String s : inputs) {
            ParsePosition pos = new ParsePosition(0);
            Number r = nf.parse(s, pos);
            System.out.println("parse '" + s + "' -> " + (r == null ? "null" : r.getClass().getSimpleName() + " " + r) + " index " + pos.getIndex() + " error " + pos.getErrorIndex());
        }
        try {
            nf.parse("x1");
        } catch (ParseException ex) {
            System.out.println("ParseException: " + ex.getMessage() + " at " + ex.getErrorOffset());
        }
        NumberFormat pct = NumberFormat.getPercentInstance(Locale.US);
        NumberFormat cur = NumberFormat.getCurrencyInstance(Locale.US);
        NumberFormat intf = NumberFormat.getIntegerInstance(Locale.US);
        System.out.println(pct.format(0.256) + " " + cur.format(-1234.565) + " " + cur.format(0.005) + " " + intf.format(2.5) + " " + intf.format(3.5) + " " + intf.format(-2.5));
        try {
            System.out.println("pct parse " + pct.parse("25.6%") + " cur parse " + cur.parse("$1,234.57") + " " + cur.parse("($5.00)"));
        } catch (ParseException ex) {
            System.out.println("parse failed " + ex.getMessage() + " at " + ex.getErrorOffset());
        }
        DecimalFormat big = new DecimalFormat("#,##0.###", sym);
        big.setParseBigDecimal(true);
        try {
            System.out.println("bigdecimal " + big.parse("12,345.678901234567890123") + " " + big.format(new java.math.BigDecimal("1234567890.98765")) + " " + big.format(new BigInteger("123456789012345678901234567890")));
        } catch (ParseException ex) {
            System.out.println("big parse failed");
        }
        try {
            new DecimalFormat("0.0.0");
        } catch (IllegalArgumentException ex) {
            System.out.println("bad pattern: " + ex.getMessage());
        }
    }

    static void draws() {
        Random r = new Random(42);
        StringBuilder sb = new StringBuilder("ints");
        for (int i = 0; i < 5; i++) sb.append(' ').append(r.nextInt());
        for (int i = 0; i < 5; i++) sb.append(' ').append(r.nextInt(100));
        sb.append(" bound7 ").append(r.nextInt(7)).append(" pow2 ").append(r.nextInt(64));
        sb.append(" long ").append(r.nextLong()).append(" dbl ").append(r.nextDouble()).append(" flt ").append(r.nextFloat()).append(" bool ").append(r.nextBoolean()).append(" gauss ").append(r.nextGaussian()).append(" gauss2 ").append(r.nextGaussian());
        System.out.println(sb);
        byte[] bytes = new byte[7];
        new Random(7).nextBytes(bytes);
        System.out.println("bytes " + Arrays.toString(bytes));
        Random s = new Random(99);
        System.out.println("stream " + Arrays.toString(s.ints(5, 10, 20).toArray()) + " " + Arrays.toString(s.doubles(2).toArray()) + " " + Arrays.toString(s.longs(2, -5, 5).toArray()));
        List<Integer> deck = new ArrayList<>();
        for (int i = 0; i < 12; i++) deck.add(i);
        Collections.shuffle(deck, new Random(2024));
        System.out.println("shuffled " + deck);
        List<String> names = new LinkedList<>(Arrays.asList("ann", "bob", "cid", "dee", "eve", "fay"));
        Collections.shuffle(names, new Random(1));
        System.out.println("names " + names);
        Random setSeed = new Random();
        setSeed.setSeed(5);
        System.out.println("reseeded " + setSeed.nextInt(1000) + " " + new Random(5).nextInt(1000));
        try {
            r.nextInt(0);
        } catch (IllegalArgumentException ex) {
            System.out.println("nextInt(0): " + ex.getMessage());
        }
        try {
            r.ints(1, 5, 5);
        } catch (IllegalArgumentException ex) {
            System.out.println("ints(5,5): " + ex.getMessage());
        }
    }

    static void ids() {
        UUID u = new UUID(0x0123456789abcdefL, 0xfedcba9876543210L);
        System.out.println(u + " version " + u.version() + " variant " + u.variant() + " hash " + u.hashCode());
        UUID named = UUID.nameUUIDFromBytes("kelvra.example".getBytes(java.nio.charset.StandardCharsets.UTF_8));
        System.out.println(named + " version " + named.version() + " variant " + named.variant());
        UUID parsed = UUID.fromString("1-2-3-4-5");
        System.out.println("short form " + parsed + " cmp " + parsed.compareTo(u) + " " + u.compareTo(parsed));
        UUID r4 = UUID.randomUUID();
        System.out.println("random version " + r4.version() + " variant " + r4.variant() + " length " + r4.toString().length());
        String[] bad = {"not-a-uuid", "1-2-3-4", "123456789-1-1-1-1"};
        for (String s : bad) {
            try {
                System.out.println(UUID.fromString(s));
            } catch (IllegalArgumentException ex) {
                System.out.println(s + ": " + ex.getMessage());
            }
        }
        try {
            u.timestamp();
        } catch (UnsupportedOperationException ex) {
            System.out.println("timestamp: " + ex.getMessage());
        }
    }

    static void encodings() {
        byte[] data = new byte[70];
        for (int i = 0; i < data.length; i++) data[i] = (byte) (i * 37 + 250);
        String mime = Base64.getMimeEncoder().encodeToString(data);
        System.out.println("mime " + mime.replace("\r\n", "|"));
        System.out.println("mime custom " + Base64.getMimeEncoder(12, new byte[] {'#'}).encodeToString(Arrays.copyOf(data, 20)));
        System.out.println("url " + Base64.getUrlEncoder().encodeToString(Arrays.copyOf(data, 8)) + " nopad " + Base64.getUrlEncoder().withoutPadding().encodeToString(Arrays.copyOf(data, 8))
            + " basic " + Base64.getEncoder().encodeToString(Arrays.copyOf(data, 8)));
        System.out.println("mime decode " + Arrays.equals(data, Base64.getMimeDecoder().decode(mime)) + " lenient " + Arrays.toString(Base64.getMimeDecoder().decode("QU*J\nD!")));
        System.out.println("nopad decode " + new String(Base64.getDecoder().decode("YWJjZA"), java.nio.charset.StandardCharsets.US_ASCII));
        String[] bad = {"YWJjZA=", "YW=jZA==", "YWJj\nZA==", "Y", "YWJjZA===", "-_8=", "YWJ?"};
        for (String s : bad) {
            try {
                System.out.println(s.replace("\n", "\\n") + " -> " + Arrays.toString(Base64.getDecoder().decode(s)));
            } catch (IllegalArgumentException ex) {
                System.out.println(s.replace("\n", "\\n") + ": " + ex.getMessage());
            }
        }
        try {
            Base64.getUrlDecoder().decode("+/8=");
        } catch (IllegalArgumentException ex) {
            System.out.println("url decoder: " + ex.getMessage());
        }
        try {
            Base64.getMimeEncoder(8, new byte[] {'A'});
        } catch (IllegalArgumentException ex) {
            System.out.println("separator: " + ex.getMessage());
        }
        byte[] dst = new byte[2];
        try {
            Base64.getEncoder().encode(new byte[3], dst);
        } catch (IllegalArgumentException ex) {
            System.out.println("small dst: " + ex.getMessage());
        }
    }

    public static void main(String[] args) {
        keys();
        unsigned();
        bits();
        floats();
        formats();
        draws();
        ids();
        encodings();
    }
}
