import java.util.Formatter;
import java.util.IllegalFormatException;

/** java.util.Formatter: general, character, integral and floating-point conversions with flags. */
public class Main {
    static String f(String format, Object... args) {
        try {
            return new Formatter().format(format, args).toString();
        } catch (IllegalFormatException e) {
            return e.getClass().getSimpleName() + "(" + e.getMessage() + ")";
        }
    }

    public static void main(String[] args) {
        System.out.println(f("general: [%s] [%S] [%10s] [%-10s] [%.3s] [%b] [%b] [%B] [%h] [%s]", "text", "up", "right", "left", "truncate", null, "x", false, "hi", null));
        System.out.println(f("chars: [%c] [%C] [%c] [%5c] [%-3c]", 'a', 'b', 0x1F600, 'z', 'q'));
        System.out.println(f("integers: [%d] [%5d] [%-5d] [%05d] [%+d] [% d] [%(d] [%,d] [%,d] [%d]", 42, 42, 42, -42, 42, 42, -42, 1234567, -9876543210L, Long.MIN_VALUE));
        System.out.println(f("radix: [%x] [%X] [%o] [%#x] [%#o] [%08x] [%x] [%x] [%x]", 255, 255, 8, 255, 8, 0xbeef, -1, (byte) -1, (short) -2));
        double[] values = { 0.0, -0.0, 1.0, 0.1, 0.15, 0.25, 2.5, -2.5, 1234.5678, 0.000123456, 1e-10, 123456789.987, 1e20, 9.9999, 0.05, Math.PI };
        for (double v : values) {
            System.out.println(f("%s: [%f] [%.2f] [%.0f] [%e] [%.3e] [%g] [%.3g] [%10.3f] [%-10.1f] [%+.1f] [%,.2f] [%(.1f] [%010.2f]", v, v, v, v, v, v, v, v, v, v, v, v, v, v));
        }
        System.out.println(f("specials: [%f] [%e] [%g] [%f] [%+f] [%(f] [%08.2f]", Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, -1.0 / 0, 1.0 / 0, -1.0 / 0, Double.NaN));
        System.out.println(f("float args: [%.3f] [%e] [%s]", 0.1f, 1.5f, 2.5f));
        System.out.println(f("indexes: [%2$s %1$s] [%s %<s] [%3$d%%] [%n]", "a", "b", 7));
        System.out.println(f("errors: %d", "text"));
        System.out.println(f("missing: %s %s", "one"));
        System.out.println(f("unknown: %q", 1));
        StringBuilder sb = new StringBuilder("prefix:");
        Formatter into = new Formatter(sb);
        into.format(" %d", 1).format(" %d", 2);
        System.out.println("appendable: " + sb + " | " + into);
    }
}
