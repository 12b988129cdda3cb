/** Integer and floating-point arithmetic and conversions at their edges; one line per case. */
public class Main {
    static int intValue(int v) {          // values through a call, so javac cannot fold them
        return v;
    }

    static long longValue(long v) {
        return v;
    }

    static double doubleValue(double v) {
        return v;
    }

    static float floatValue(float v) {
        return v;
    }

    static String divInt(int a, int b) {
        try {
            return (a / b) + " rem " + (a % b);
        } catch (ArithmeticException e) {
            return "ArithmeticException";               // the message is the VM's own
        }
    }

    static String divLong(long a, long b) {
        try {
            return (a / b) + " rem " + (a % b);
        } catch (ArithmeticException e) {
            return "ArithmeticException";               // the message is the VM's own
        }
    }

    static String bits(double d) {
        return Long.toHexString(Double.doubleToRawLongBits(d));
    }

    public static void main(String[] args) {
        int imin = intValue(Integer.MIN_VALUE);
        int imax = intValue(Integer.MAX_VALUE);
        long lmin = longValue(Long.MIN_VALUE);
        long lmax = longValue(Long.MAX_VALUE);

        System.out.println("int overflow: " + (imax + 1) + " " + (imin - 1) + " " + (imax * 2) + " " + (-imin));
        System.out.println("long overflow: " + (lmax + 1) + " " + (lmin - 1) + " " + (lmax * 3) + " " + (-lmin));
        System.out.println("int MIN/-1: " + divInt(imin, intValue(-1)));
        System.out.println("long MIN/-1: " + divLong(lmin, longValue(-1)));
        System.out.println("int div signs: " + divInt(7, 2) + ", " + divInt(-7, 2) + ", " + divInt(7, -2) + ", " + divInt(-7, -2));
        System.out.println("long div signs: " + divLong(7, 2) + ", " + divLong(-7, 2) + ", " + divLong(7, -2) + ", " + divLong(-7, -2));
        System.out.println("int div zero: " + divInt(5, intValue(0)));
        System.out.println("long div zero: " + divLong(5, longValue(0)));

        int one = intValue(1);
        System.out.println("int shifts: " + (one << 31) + " " + (one << 32) + " " + (one << 33) + " " + (one << -1));
        System.out.println("int shr: " + (imin >> 31) + " " + (imin >>> 31) + " " + (intValue(-16) >> 2) + " " + (intValue(-16) >>> 28) + " " + (intValue(-1) >>> 32));
        long lone = longValue(1);
        System.out.println("long shifts: " + (lone << 63) + " " + (lone << 64) + " " + (lone << 65) + " " + (lone << -1));
        System.out.println("long shr: " + (lmin >> 63) + " " + (lmin >>> 63) + " " + (longValue(-16) >> 2) + " " + (longValue(-16) >>> 60) + " " + (longValue(-1) >>> 64));
        System.out.println("bitwise: " + (intValue(0xF0F0) & 0xFF00) + " " + (intValue(0xF0F0) | 0x0F0F) + " " + (intValue(0xF0F0) ^ 0xFFFF) + " " + ~intValue(0));
        System.out.println("long bitwise: " + (longValue(0xF0F0F0F0F0L) & 0xFF00FF00FFL) + " " + ~longValue(-1) + " " + (longValue(-1) ^ lmin));

        double nan = doubleValue(Double.NaN);
        double pinf = doubleValue(Double.POSITIVE_INFINITY);
        double ninf = doubleValue(Double.NEGATIVE_INFINITY);
        double nzero = doubleValue(-0.0);
        double pzero = doubleValue(0.0);
        System.out.println("NaN compares: " + (nan == nan) + " " + (nan != nan) + " " + (nan < 1) + " " + (nan > 1) + " " + (nan <= nan));
        System.out.println("NaN arithmetic: " + (nan + 1) + " " + (pinf - pinf) + " " + (pzero / pzero) + " " + (pinf * 0));
        System.out.println("infinities: " + (1 / pzero) + " " + (1 / nzero) + " " + (pinf + 1) + " " + (ninf * -1) + " " + (-1e308 * 10));
        System.out.println("zeros: " + pzero + " " + nzero + " " + (pzero == nzero) + " " + (0.0 - 0.0) + " " + (-0.0 + 0.0) + " " + (nzero * -1) + " " + bits(nzero));
        System.out.println("Double.compare zeros and NaN: " + Double.compare(pzero, nzero) + " " + Double.compare(nzero, pzero) + " " + Double.compare(nan, pinf) + " " + Double.compare(nan, nan));
        System.out.println("Double.equals: " + Double.valueOf(nan).equals(Double.valueOf(nan)) + " " + Double.valueOf(pzero).equals(Double.valueOf(nzero)));
        System.out.println("double remainder: " + (doubleValue(5.5) % 2) + " " + (doubleValue(-5.5) % 2) + " " + (doubleValue(5.5) % -2) + " " + (doubleValue(1) % pzero) + " " + (doubleValue(3) % pinf));
        System.out.println("float: " + (floatValue(1.0f) / 3) + " " + (floatValue(0.1f) + 0.2f) + " " + (floatValue(Float.MAX_VALUE) * 2) + " " + Float.MIN_VALUE + " " + (floatValue(16777216f) + 1));
        System.out.println("float NaN: " + (floatValue(Float.NaN) == Float.NaN) + " " + Float.isNaN(floatValue(0f) / 0f) + " " + Float.compare(floatValue(-0f), 0f));
        System.out.println("double sums: " + (doubleValue(0.1) + 0.2) + " " + (doubleValue(1e16) + 1) + " " + (doubleValue(1) / 3) + " " + (doubleValue(2) / 3));

        System.out.println("d2i: " + (int) nan + " " + (int) pinf + " " + (int) ninf + " " + (int) doubleValue(3.99) + " " + (int) doubleValue(-3.99) + " " + (int) doubleValue(1e10) + " " + (int) doubleValue(-1e10));
        System.out.println("d2l: " + (long) nan + " " + (long) pinf + " " + (long) ninf + " " + (long) doubleValue(-2.5) + " " + (long) doubleValue(1e19) + " " + (long) doubleValue(-1e19));
        System.out.println("f2i f2l: " + (int) floatValue(Float.NaN) + " " + (int) floatValue(3e9f) + " " + (long) floatValue(-1e20f) + " " + (int) floatValue(-0.5f));
        System.out.println("i2b i2c i2s: " + (byte) intValue(200) + " " + (int) (char) intValue(-1) + " " + (short) intValue(40000) + " " + (byte) intValue(-129) + " " + (short) intValue(-32769));
        System.out.println("l2i: " + (int) longValue(0x1_0000_0001L) + " " + (int) lmax + " " + (int) lmin + " " + (int) longValue(-1));
        System.out.println("i2f i2d l2f l2d: " + (float) intValue(16777217) + " " + (double) imax + " " + (float) lmax + " " + (double) longValue(9007199254740993L));
        System.out.println("d2f: " + (float) doubleValue(1e40) + " " + (float) doubleValue(1e-50) + " " + (float) doubleValue(-1e-50) + " " + (float) doubleValue(0.1));
        System.out.println("f2d: " + (double) floatValue(0.1f) + " " + (double) floatValue(Float.MAX_VALUE));
        char c = 'A';
        c += 2;
        c++;
        System.out.println("char arithmetic: " + c + " " + (c + 1) + " " + (char) (c + 1) + " " + (int) Character.MAX_VALUE);
        byte b = (byte) intValue(127);
        b++;
        short s = (short) intValue(-32768);
        s--;
        System.out.println("byte short wrap: " + b + " " + s);
        int x = intValue(10);
        x += 3.7;                 // compound assignment narrows
        int y = intValue(5);
        y *= 2.5;
        System.out.println("compound narrowing: " + x + " " + y);
        long acc = 0;
        for (int i = 0; i < 100000; i++) {
            acc += (long) i * i;
            acc ^= i;
        }
        System.out.println("long loop: " + acc);
        int hash = 17;
        for (int i = 0; i < 1000; i++) {
            hash = 31 * hash + i;
        }
        System.out.println("int hash loop: " + hash);
        System.out.println("Math exact: " + Math.abs(imin) + " " + Math.abs(lmin) + " " + Math.abs(nzero) + " " + Math.max(nzero, pzero) + " " + Math.min(nzero, pzero) + " " + Math.max(nan, 1));
        System.out.println("Math rounding: " + Math.round(2.5) + " " + Math.round(-2.5) + " " + Math.round(-0.5) + " " + Math.round(0.49999999999999994) + " " + Math.round(nan) + " " + Math.round(1e20) + " " + Math.round(2.5f) + " " + Math.round(-1e20f));
        System.out.println("Math floor ceil: " + Math.floor(-1.5) + " " + Math.ceil(-1.5) + " " + Math.floor(-0.0) + " " + Math.ceil(-0.5) + " " + Math.floor(1e300) + " " + Math.rint(2.5) + " " + Math.rint(3.5) + " " + Math.rint(-0.2));
        System.out.println("Math sqrt pow: " + Math.sqrt(2) + " " + Math.sqrt(-1) + " " + Math.sqrt(1e-320) + " " + Math.pow(2, 10) + " " + Math.pow(2, -2) + " " + Math.pow(0, 0) + " " + Math.pow(-8, 3) + " " + Math.pow(9, 0.5));
        System.out.println("Math sqrt edges: " + Math.sqrt(doubleValue(-0.0)) + " " + Math.sqrt(doubleValue(Double.POSITIVE_INFINITY)) + " " + Math.sqrt(doubleValue(Double.NaN)) + " " + Math.sqrt(doubleValue(Double.MIN_VALUE)) + " " + Math.sqrt(doubleValue(Double.MAX_VALUE)) + " " + Math.sqrt(doubleValue(0.25)) + " " + Math.sqrt(doubleValue(3)) + " " + Math.sqrt(doubleValue(Double.NEGATIVE_INFINITY)));
        System.out.println("Math floorDiv floorMod: " + Math.floorDiv(-7, 2) + " " + Math.floorMod(-7, 2) + " " + Math.floorMod(7, -2) + " " + Math.floorDiv(imin, -1));
        try {
            System.out.println(Math.addExact(imax, 1));
        } catch (ArithmeticException e) {
            System.out.println("Math.addExact: " + e.getMessage());
        }
        try {
            System.out.println(Math.multiplyExact(lmax, 2L));
        } catch (ArithmeticException e) {
            System.out.println("Math.multiplyExact: " + e.getMessage());
        }
        System.out.println("Integer bits: " + Integer.bitCount(imin) + " " + Integer.numberOfLeadingZeros(1) + " " + Integer.numberOfTrailingZeros(imin) + " " + Integer.highestOneBit(1000) + " " + Integer.reverse(1) + " " + Integer.reverseBytes(0x01020304) + " " + Integer.rotateLeft(imin, 1) + " " + Integer.signum(-5));
        System.out.println("Long bits: " + Long.bitCount(-1L) + " " + Long.numberOfLeadingZeros(1L) + " " + Long.numberOfTrailingZeros(lmin) + " " + Long.highestOneBit(1000L) + " " + Long.reverse(1L) + " " + Long.rotateRight(1L, 1) + " " + Long.signum(lmin));
        System.out.println("unsigned: " + Integer.toUnsignedString(-1) + " " + Integer.divideUnsigned(-1, 3) + " " + Integer.remainderUnsigned(-1, 3) + " " + Integer.compareUnsigned(-1, 1) + " " + Long.toUnsignedString(-1L) + " " + Long.compareUnsigned(-1L, 1L));
    }
}
