// Raw bit conversions of Float and Double: every bit pattern, NaN payloads and signalling NaNs
// included, passes unchanged; the canonicalising conversions and comparisons built on them.
public class Main {
    static final int[] FLOAT_BITS = {0x00000000, 0x80000000, 0x3f800000, 0x7f800000, 0xff800000, 0x7fc00000,
                                     0x7fa00001, 0xffc12345, 0x7f812345, 0x00000001, 0x7f7fffff};
    static final long[] DOUBLE_BITS = {0x0L, 0x8000000000000000L, 0x3ff0000000000000L, 0x7ff0000000000000L,
                                       0x7ff8000000000000L, 0x7ff0000000000001L, 0xfff4000000abcdefL,
                                       0x7ff7ffffffffffffL, 0x1L, 0x7fefffffffffffffL};

    public static void main(String[] args) {
        for (int bits : FLOAT_BITS) {
            float f = Float.intBitsToFloat(bits);
            int raw = Float.floatToRawIntBits(f);
            System.out.println("float " + Integer.toHexString(bits) + " raw " + Integer.toHexString(raw)
                    + " canonical " + Integer.toHexString(Float.floatToIntBits(f)) + " nan " + Float.isNaN(f));
        }
        for (long bits : DOUBLE_BITS) {
            double d = Double.longBitsToDouble(bits);
            long raw = Double.doubleToRawLongBits(d);
            System.out.println("double " + Long.toHexString(bits) + " raw " + Long.toHexString(raw)
                    + " canonical " + Long.toHexString(Double.doubleToLongBits(d)) + " nan " + Double.isNaN(d));
        }
        float nan1 = Float.intBitsToFloat(0x7fc00001);
        float nan2 = Float.intBitsToFloat(0x7fc00002);
        System.out.println("Float NaNs equal as objects: " + Float.valueOf(nan1).equals(Float.valueOf(nan2))
                + ", compare " + Float.compare(nan1, nan2) + ", hash " + Integer.toHexString(Float.valueOf(nan1).hashCode()));
        System.out.println("Float zeros: compare " + Float.compare(0.0f, -0.0f) + ", == " + (0.0f == -0.0f)
                + ", equals " + Float.valueOf(0.0f).equals(Float.valueOf(-0.0f)));
        System.out.println("Double zeros: compare " + Double.compare(-0.0, 0.0) + ", hash "
                + Double.valueOf(-0.0).hashCode() + " " + Double.valueOf(0.0).hashCode());
        System.out.println("Double NaN hash " + Double.valueOf(Double.longBitsToDouble(0x7ff0000000000001L)).hashCode());
        System.out.println("min value bits " + Integer.toHexString(Float.floatToRawIntBits(Float.MIN_VALUE)) + " "
                + Long.toHexString(Double.doubleToRawLongBits(Double.MIN_VALUE)));
    }
}
