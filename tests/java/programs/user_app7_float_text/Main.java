import java.util.zip.CRC32;

/**
 * Float.toString and Double.toString where Java's digit generation is not the nearest shortest
 * text: between 2^82 and 2^86 the generation keeps a last digit rounded down although the value
 * lies nearer the next decimal up. A table of such values (with neighbours that do round to the
 * nearest), then checksums of the texts of whole stretches of floats and doubles around there, and
 * values elsewhere (powers of two, subnormals, integers with dropped digits).
 */
public class Main {
    // bits, Java's text
    static final Object[][] FLOATS = {
        {0x6a681bae, "7.0150375E25"},
        {0x6a000025, "3.8685796E25"},
        {0x6a00000b, "3.8685676E25"},
        {0x68ffffeb, "9.6713944E24"},
        {0x68ffffc0, "9.6713696E24"},
        {0x6a7fffd3, "7.7371044E25"},
        {0x6a5f5545, "6.7498282E25"},
        {0x6a2ae66b, "5.1651376E25"},
        {0x6a314d2c, "5.3586075E25"},
        {0x6a681baf, "7.015038E25"},
        {0x6a681bad, "7.015037E25"},
        {0x00000001, "1.4E-45"},
        {0x00800000, "1.17549435E-38"},
        {0x7f7fffff, "3.4028235E38"},
        {0x4b000001, "8388609.0"},
        {0x5f000000, "9.223372E18"},
        {0x3a83126f, "0.001"},
        {0x3727c5ac, "1.0E-5"},
    };

    static final Object[][] DOUBLES = {
        {0x4530000000000004L, "1.9342813113834083E25"},
        {0x4530080000000000L, "1.9380592045697023E25"},
        {0x4530000000000015L, "1.9342813113834156E25"},
        {0x4531000000000000L, "2.0551738933448695E25"},
        {0x453fffffffffffcbL, "3.8685626227667905E25"},
        {0x453cddfdb13772a0L, "3.4898245737975756E25"},
        {0x45390957ba352617L, "3.0267265073118513E25"},
        {0x4530000000000005L, "1.934281311383409E25"},
        {0x0000000000000001L, "4.9E-324"},
        {0x0010000000000000L, "2.2250738585072014E-308"},
        {0x7fefffffffffffffL, "1.7976931348623157E308"},
        {0x44b52d02c7e14af6L, "9.999999999999999E22"},
        {0x3f40624dd2f1a9fcL, "5.0E-4"},
        {0x43e0000000000000L, "9.223372036854776E18"},
        {0x4350000000000001L, "1.8014398509481988E16"},
    };

    public static void main(String[] args) {
        int wrong = 0;
        for (Object[] row : FLOATS) {
            int bits = (Integer) row[0];
            String text = Float.toString(Float.intBitsToFloat(bits));
            System.out.printf("float  0x%08x %s%n", bits, text);
            if (!text.equals(row[1])) {
                wrong++;
                System.out.println("  expected " + row[1]);
            }
            if (Float.parseFloat(text) != Float.intBitsToFloat(bits)) {
                System.out.println("  does not read back");
            }
        }
        for (Object[] row : DOUBLES) {
            long bits = (Long) row[0];
            String text = Double.toString(Double.longBitsToDouble(bits));
            System.out.printf("double 0x%016x %s%n", bits, text);
            if (!text.equals(row[1])) {
                wrong++;
                System.out.println("  expected " + row[1]);
            }
            if (Double.parseDouble(text) != Double.longBitsToDouble(bits)) {
                System.out.println("  does not read back");
            }
        }
        System.out.println("wrong texts: " + wrong);

        // Stretches of floats: 400 consecutive values at each end of several exponents,
        // and every 65519th float of each exponent.
        int[] exponents = {0, 1, 20, 100, 126, 127, 150, 180, 190, 209, 210, 211, 212, 213, 230, 254};
        for (int ex : exponents) {
            CRC32 crc = new CRC32();
            for (int m = 0; m < 400; m++) {
                add(crc, Float.toString(Float.intBitsToFloat((ex << 23) | (0x7fffff - m))));
                add(crc, Float.toString(Float.intBitsToFloat((ex << 23) | m)));
            }
            for (int m = 0; m < 0x800000; m += 65519) {
                add(crc, Float.toString(Float.intBitsToFloat((ex << 23) | m)));
            }
            System.out.printf("floats of exponent %3d: %08x%n", ex, crc.getValue());
        }
        int[] doubleExponents = {0, 1, 500, 1000, 1022, 1023, 1075, 1100, 1105, 1106, 1107, 1108, 1200, 2046};
        for (int ex : doubleExponents) {
            CRC32 crc = new CRC32();
            long seed = 0x9E3779B97F4A7C15L * (ex + 1);
            for (int m = 0; m < 200; m++) {
                add(crc, Double.toString(Double.longBitsToDouble(((long) ex << 52) | m)));
                add(crc, Double.toString(Double.longBitsToDouble(((long) ex << 52) | (0xfffffffffffffL - m))));
                seed = seed * 6364136223846793005L + 1442695040888963407L;
                add(crc, Double.toString(Double.longBitsToDouble(((long) ex << 52) | (seed >>> 12))));
            }
            System.out.printf("doubles of exponent %4d: %08x%n", ex, crc.getValue());
        }
    }

    static void add(CRC32 crc, String s) {
        for (int i = 0; i < s.length(); i++) {
            crc.update(s.charAt(i));
        }
        crc.update('\n');
    }
}
