import java.util.ArrayList;
import java.util.List;

// When static initialisers run: superclasses before subclasses, interfaces only when a default
// method makes them part of the class's initialisation or a field of theirs is used, constants
// without initialisation, and the language's arithmetic, switch and enum edges beside them.
public class Main {
    static final List<String> log = new ArrayList<String>();

    static int note(String s) {
        log.add(s);
        return log.size();
    }

    interface Plain {
        int P = note("Plain");

        void m();
    }

    interface WithDefault {
        int W = note("WithDefault");

        default void d() {
        }
    }

    interface SubOfDefault extends WithDefault {
        int S = note("SubOfDefault");
    }

    interface Constant {
        String C = "constant";
        int NOT_CONSTANT = note("Constant.NOT_CONSTANT");
    }

    static class Top implements Plain {
        static int t = note("Top");

        public void m() {
        }
    }

    static class Middle extends Top implements SubOfDefault {
        static int mid = note("Middle");
    }

    static class Bottom extends Middle {
        static int b = note("Bottom");
        static final int LITERAL = 5;
        static final Integer BOXED = note("Bottom.BOXED");
    }

    static class Cycle1 {
        static int v = note("Cycle1 sees Cycle2.v=" + Cycle2.v);
    }

    static class Cycle2 {
        static int v = note("Cycle2 sees Cycle1.v=" + Cycle1.v) + 100;
    }

    enum Color {
        RED, GREEN;
        static {
            note("Color");
        }
    }

    static String flush() {
        String s = log.toString();
        log.clear();
        return s;
    }

    static int hashSwitch(String s) {
        switch (s) {
            case "Aa": return 1;
            case "BB": return 2;   // same hashCode as "Aa"
            case "AaAa": return 3;
            case "BBBB": return 4;
            case "AaBB": return 5;
            case "": return 6;
            default: return 0;
        }
    }

    public static void main(String[] args) {
        System.out.println("literal: " + Bottom.LITERAL + " " + flush());
        System.out.println("interface constant: " + Constant.C + " " + flush());
        Class<?> c = Bottom.class;
        System.out.println("class literal: " + c.getSimpleName() + " " + flush());
        Object[] arr = new Bottom[2];
        System.out.println("array: " + arr.length + " " + flush());
        System.out.println("subclass static: " + Bottom.b + " " + flush());
        System.out.println("inherited field through subclass: " + Middle.t + " " + flush());
        System.out.println("interface field: " + (Plain.P > 0) + " " + flush());
        System.out.println("non-constant interface field: " + (Constant.NOT_CONSTANT > 0) + " " + flush());
        System.out.println("cycle: " + Cycle1.v + " " + flush());
        System.out.println("enum values: " + Color.values().length + " " + flush());
        try {
            Color.valueOf("BLUE");
        } catch (IllegalArgumentException e) {
            System.out.println("valueOf: " + e.getMessage());
        }
        try {
            Color.valueOf(null);
        } catch (NullPointerException e) {
            System.out.println("valueOf(null): " + e.getMessage());
        }
        try {
            Enum.valueOf(Color.class, "red");
        } catch (IllegalArgumentException e) {
            System.out.println("Enum.valueOf: " + e.getMessage());
        }
        System.out.println("ordinal " + Color.GREEN.ordinal() + " compare " + Color.RED.compareTo(Color.GREEN)
                + " declaring " + Color.RED.getDeclaringClass().getSimpleName());

        String[] keys = {"Aa", "BB", "AaAa", "BBBB", "AaBB", "BBAa", "", "C#"};
        StringBuilder sb = new StringBuilder();
        for (String k : keys) sb.append(k).append('=').append(hashSwitch(k)).append('/').append(k.hashCode()).append(' ');
        System.out.println("switch: " + sb);

        int max = Integer.MAX_VALUE;
        long lmax = Long.MAX_VALUE;
        System.out.println("overflow: " + (max + 1) + " " + (lmax + 1) + " " + (Integer.MIN_VALUE / -1) + " "
                + (Integer.MIN_VALUE % -1) + " " + Math.abs(Integer.MIN_VALUE) + " " + (-Integer.MIN_VALUE));
        System.out.println("shifts: " + (1 << 33) + " " + (1L << 65) + " " + (-1 >>> 28) + " " + (-1 >> 28) + " "
                + (-1L >>> 60) + " " + (8 >> -1) + " " + ((byte) 0x80 >>> 4) + " " + (short) 0x18000);
        System.out.println("conversions: " + (int) 3.99e10 + " " + (int) -3.99e10 + " " + (int) Double.NaN + " "
                + (long) Float.POSITIVE_INFINITY + " " + (int) (char) -1 + " " + (byte) 200 + " "
                + (int) 1e-30f + " " + (float) 1e40 + " " + (double) (float) 0.1);
        char ch = 'a';
        ch += 2;
        ch++;
        char sum = (char) ('z' + 1);
        System.out.println("chars: " + ch + " " + (int) sum + " " + ('a' + 1) + " " + (char) ('a' + 1) + " "
                + Character.toChars(0x1F600).length + " " + (int) Character.MAX_VALUE);
        double[] xs = {0.5, 1e-10, 2.5, 100.0, -0.0, Math.PI / 3};
        StringBuilder m = new StringBuilder();
        for (double x : xs) {
            m.append(StrictMath.sin(x)).append(' ').append(StrictMath.cos(x)).append(' ').append(StrictMath.tan(x))
                    .append(' ').append(StrictMath.exp(x)).append(' ').append(StrictMath.log(x)).append(' ')
                    .append(StrictMath.cbrt(x)).append(' ').append(StrictMath.atan2(x, 0.75)).append(' ')
                    .append(StrictMath.pow(x, 1.5)).append(" | ");
        }
        System.out.println("strict: " + m);
        System.out.println("floats: " + (0.1 + 0.2) + " " + (0.1f + 0.2f) + " " + (float) (1 / 3.0) + " " + Math.round(-2.5)
                + " " + Math.round(2.5) + " " + Math.rint(2.5) + " " + Math.floorMod(-7, 3) + " " + (-7 % 3) + " "
                + (-0.0 == 0.0) + " " + Double.compare(-0.0, 0.0) + " " + Float.MIN_VALUE + " " + Double.MIN_NORMAL
                + " " + (1.0f * Integer.MAX_VALUE) + " " + Math.ulp(1.0));
        Object o = new Object();
        int h1 = o.hashCode();
        System.gc();
        int h2 = o.hashCode();
        System.out.println("hash stable: " + (h1 == h2) + " identity: " + (System.identityHashCode(o) == h1)
                + " null: " + System.identityHashCode(null));
    }
}
