// Decimal texts of int and long at every digit-count boundary and at the extremes, through each way
// a program makes them: toString, valueOf, the builders' appends (which write digits in place) and
// string concatenation.
public class Main {
    static final int[] INTS = {0, 1, -1, 9, 10, -9, -10, 99, 100, -99, -100, 99999, 100000, 999999999, 1000000000,
        -999999999, -1000000000, 123456789, -123456789, 2147483640, Integer.MAX_VALUE, Integer.MIN_VALUE,
        Integer.MIN_VALUE + 1};
    static final long[] LONGS = {0, 1, -1, 9, 10, -10, 2147483647L, 2147483648L, -2147483648L, -2147483649L,
        4294967296L, 999999999999999999L, 1000000000000000000L, -999999999999999999L, -1000000000000000000L,
        Long.MAX_VALUE, Long.MIN_VALUE, Long.MIN_VALUE + 1, -9223372036854775807L / 10};

    public static void main(String[] args) {
        StringBuilder builder = new StringBuilder("ints:");
        StringBuffer buffer = new StringBuffer();
        for (int i : INTS) {
            String s = Integer.toString(i);
            System.out.println(s + " length " + s.length() + " valueOf " + String.valueOf(i).equals(s)
                + " parse " + (Integer.parseInt(s) == i) + " concat " + ("" + i).equals(s));
            builder.append(i).append(',');
            buffer.append(i).append(' ');
        }
        builder.append(" longs:");
        for (long l : LONGS) {
            String s = Long.toString(l);
            System.out.println(s + " length " + s.length() + " valueOf " + String.valueOf(l).equals(s)
                + " parse " + (Long.parseLong(s) == l) + " concat " + ("" + l).equals(s));
            builder.append(l).append(',');
            buffer.append(l).append(' ');
        }
        System.out.println(builder);
        System.out.println(buffer);
        // Appends that make the builder grow in the middle of a number's digits.
        StringBuilder small = new StringBuilder(1);
        for (int k = 0; k < 6; k++) {
            small.append(Integer.MIN_VALUE).append(Long.MIN_VALUE);
        }
        System.out.println(small.length() + " " + small.substring(0, 40) + " " + small.capacity());
        System.out.println(new StringBuilder("abc").insert(1, -42).insert(0, 7L));
    }
}
