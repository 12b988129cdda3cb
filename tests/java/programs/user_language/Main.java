import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Comparator;
import java.util.List;

// Language corners ordinary programs lean on: generics with bounded wildcards and bridge methods,
// inner, anonymous and local classes capturing variables, enums with bodies, switches on enums and
// strings, labeled loops, varargs and boxing, overflow, char arithmetic, arrays (casts, clone),
// class initialisation order of interfaces and nested classes.
public class Main {
    static final StringBuilder LOG = new StringBuilder();
    static int log(String what) { LOG.append(what).append(' '); return what.length(); }

    // Generics: bounded wildcards, a bridge method from a generic interface.
    interface Shape extends Comparable<Shape> {
        double area();
        default int compareTo(Shape o) { return Double.compare(area(), o.area()); }
    }
    static final class Circle implements Shape {
        final double r;
        Circle(double r) { this.r = r; }
        public double area() { return Math.PI * r * r; }
        @Override public String toString() { return "Circle(" + r + ")"; }
    }
    static class Rect implements Shape {
        final double w, h;
        Rect(double w, double h) { this.w = w; this.h = h; }
        public double area() { return w * h; }
        @Override public String toString() { return "Rect(" + w + "x" + h + ")"; }
    }
    static final class Square extends Rect {
        Square(double s) { super(s, s); }
        @Override public String toString() { return "Square(" + w + ")"; }
    }
    static double totalArea(Collection<? extends Shape> shapes) {
        double t = 0;
        for (Shape s : shapes) t += s.area();
        return t;
    }
    static void addSquares(List<? super Square> into, int n) {
        for (int i = 1; i <= n; i++) into.add(new Square(i));
    }
    static <T extends Comparable<? super T>> T maxOf(List<? extends T> list) {
        T best = list.get(0);
        for (T t : list) if (t.compareTo(best) > 0) best = t;
        return best;
    }
    interface Transformer<A, B> { B apply(A a); }
    static final class Length implements Transformer<String, Integer> {
        public Integer apply(String s) { return s.length(); }   // a bridge apply(Object)Object is generated
    }
    static abstract class Node<T extends Comparable<T>> {
        abstract T value();
        int compareWith(Node<T> other) { return value().compareTo(other.value()); }
    }
    static final class IntNode extends Node<Integer> {
        final int v;
        IntNode(int v) { this.v = v; }
        Integer value() { return v; }   // bridge value()Comparable
    }

    // Enums with bodies, fields, abstract methods, switch.
    enum Op {
        ADD("+") { long apply(long a, long b) { return a + b; } },
        SUB("-") { long apply(long a, long b) { return a - b; } },
        MUL("*") { long apply(long a, long b) { return Math.multiplyExact(a, b); } },
        DIV("/") {
            long apply(long a, long b) { return a / b; }
            @Override boolean safe(long b) { return b != 0; }
        };
        final String symbol;
        Op(String symbol) { this.symbol = symbol; }
        abstract long apply(long a, long b);
        boolean safe(long b) { return true; }
    }
    enum Planet { MERCURY, VENUS, EARTH, MARS }

    static String describe(Planet p) {
        switch (p) {
            case EARTH: return "home";
            case MARS: return "red";
            default: return "hot";
        }
    }
    static int command(String s) {
        switch (s) {
            case "start": return 1;
            case "stop": return 2;
            case "Aa": return 3;     // same hash code as "BB"
            case "BB": return 4;
            case "": return 5;
            default: return -1;
        }
    }

    // Inner and local classes capturing.
    int counter = 100;
    class Inner {
        int bump(int by) { return counter += by; }
    }
    Runnable makeCounter(final String name, int start) {
        final int[] box = {start};
        class Local implements Runnable {
            public void run() { box[0]++; log(name + box[0] + "/" + counter); }
        }
        return new Local();
    }

    // Class initialisation order.
    interface Constants {
        int A = log("Constants.A");   // not a constant expression: initialised with the interface
        int B = 7;                    // a constant: reading it initialises nothing
    }
    static class Holder {
        static { log("Holder.<clinit>"); }
        static final String VALUE = String.valueOf(log("Holder.VALUE"));
        static class Nested {
            static { log("Nested.<clinit>"); }
            static int touch() { return 1; }
        }
    }
    static class Parent { static { log("Parent.<clinit>"); } static int p = 1; }
    static class Child extends Parent { static { log("Child.<clinit>"); } static int c = 2; }

    static String varargs(Object... xs) { return xs == null ? "null array" : xs.length + ":" + Arrays.deepToString(xs); }
    static String over(long x) { return "long"; }
    static String over(Integer x) { return "Integer"; }
    static String over(Object x) { return "Object"; }
    static String over(int... x) { return "int..."; }

    public static void main(String[] args) {
        List<Shape> shapes = new ArrayList<>();
        shapes.add(new Circle(1));
        addSquares(shapes, 3);
        shapes.add(new Rect(2, 0.5));
        System.out.printf("total area %.4f, max %s%n", totalArea(shapes), maxOf(shapes));
        List<Object> objects = new ArrayList<>();
        addSquares(objects, 2);
        System.out.println("objects: " + objects);
        shapes.sort(null);
        System.out.println("sorted: " + shapes);
        Transformer<String, Integer> t = new Length();
        @SuppressWarnings({"rawtypes", "unchecked"})
        Transformer<Object, Object> raw = (Transformer) t;
        System.out.println("bridge: " + t.apply("hello") + " " + raw.apply("four"));
        try {
            raw.apply(42);
        } catch (ClassCastException e) {
            System.out.println("bridge cast: ClassCastException");
        }
        System.out.println("node compare: " + new IntNode(3).compareWith(new IntNode(9)) + " " + Integer.signum(new IntNode(9).compareWith(new IntNode(3))));

        for (Op op : Op.values()) {
            System.out.println(op + " " + op.ordinal() + " " + op.symbol + " " + op.apply(12, 4) + " safe0=" + op.safe(0)
                    + " class=" + (op.getClass() == Op.class) + " declaring=" + op.getDeclaringClass().getSimpleName());
        }
        System.out.println("valueOf: " + Op.valueOf("MUL").apply(3, 5));
        try {
            Op.valueOf("MOD");
        } catch (IllegalArgumentException e) {
            System.out.println("valueOf: " + e.getMessage());
        }
        try {
            Op.MUL.apply(Long.MAX_VALUE, 2);
        } catch (ArithmeticException e) {
            System.out.println("multiplyExact: " + e.getMessage());
        }
        for (Planet p : Planet.values()) System.out.print(p + "=" + describe(p) + " ");
        System.out.println();
        for (String s : new String[] {"start", "stop", "Aa", "BB", "", "other", "START"}) System.out.print(command(s) + " ");
        System.out.println("(hash Aa=" + "Aa".hashCode() + " BB=" + "BB".hashCode() + ")");

        Main m = new Main();
        Main.Inner in = m.new Inner();
        in.bump(5);
        System.out.println("inner: " + in.bump(10) + " " + m.counter);
        Runnable r1 = m.makeCounter("a", 0), r2 = m.makeCounter("b", 10);
        r1.run(); r1.run(); r2.run();
        final int captured = 7;
        Comparator<String> byDistance = new Comparator<String>() {
            public int compare(String x, String y) { return Math.abs(x.length() - captured) - Math.abs(y.length() - captured); }
        };
        List<String> names = new ArrayList<>(Arrays.asList("a", "abcdefg", "abc", "abcdefghijk", "abcdef"));
        names.sort(byDistance);
        System.out.println("anonymous: " + names + " " + LOG);
        LOG.setLength(0);

        // labeled loops
        StringBuilder found = new StringBuilder();
        outer:
        for (int i = 2; i < 30; i++) {
            for (int j = 2; j * j <= i; j++) if (i % j == 0) continue outer;
            found.append(i).append(' ');
            if (i > 20) break outer;
        }
        int steps = 0;
        search:
        while (true) {
            do {
                steps++;
                if (steps == 14) break search;
            } while (steps % 3 != 0);
            steps += 10;
        }
        System.out.println("primes: " + found + "steps " + steps);

        // varargs and boxing
        System.out.println(varargs() + " " + varargs(1, "two", null) + " " + varargs((Object[]) null) + " " + varargs((Object) null)
                + " " + varargs(new int[] {1, 2}) + " " + varargs((Object[]) new String[] {"x", "y"}));
        byte b = 1; short sh = 2; char ch = 'c'; int i5 = 5; long lg = 6;
        System.out.println(over(b) + " " + over(sh) + " " + over(ch) + " " + over(i5) + " " + over(lg) + " " + over(Integer.valueOf(5)) + " " + over("s") + " " + over());
        Integer i127a = 127, i127b = 127, i128a = 128, i128b = 128;
        Long l1 = 127L;
        System.out.println("boxing: " + (i127a == i127b) + " " + (i128a == i128b) + " " + i128a.equals(i128b) + " " + l1.equals(127) + " " + l1.equals(127L)
                + " " + (i128a < i128b + 1) + " " + new Integer(5).hashCode() + " " + Character.valueOf('x').compareTo('z'));
        Integer nothing = null;
        try {
            int unboxed = nothing;
            System.out.println("unboxed " + unboxed);
        } catch (NullPointerException e) {
            System.out.println("unboxing null: NullPointerException");
        }

        // integer arithmetic corners
        int max = Integer.MAX_VALUE;
        long lmin = Long.MIN_VALUE;
        System.out.println("overflow: " + (max + 1) + " " + (max * 2) + " " + Math.abs(Integer.MIN_VALUE) + " " + (Integer.MIN_VALUE / -1)
                + " " + (lmin - 1) + " " + (-7 / 2) + " " + (-7 % 2) + " " + (7 % -2) + " " + Math.floorMod(-7, 2) + " " + (1 << 33) + " " + (1L << 33)
                + " " + (-16 >> 2) + " " + (-16 >>> 28) + " " + (byte) 200 + " " + (short) 70000 + " " + (int) 3.99e10 + " " + (long) Double.NaN
                + " " + (int) -0.9 + " " + (char) 65601 + " " + (5 / 2.0) + " " + (0.1 + 0.2) + " " + (float) 0.1 + " " + 1e16 + " " + 100.0f / 3);
        try {
            System.out.println(max / (max - max));
        } catch (ArithmeticException e) {
            System.out.println("divide: " + e.getMessage());
        }
        System.out.println("addExact: " + catchArith(() -> Math.addExact(max, 1)) + " " + catchArith(() -> Math.toIntExact(1L << 40)));

        char c = 'a';
        c += 2;
        c++;
        char up = (char) (c - 'a' + 'A');
        System.out.println("chars: " + c + up + " " + (c + 1) + " " + (char) (c + 1) + " " + ('a' + 'b') + " " + (char) ('a' + 'b' - 'a') + " "
                + Character.getNumericValue('7') + " " + ('7' - '0') + " " + (int) '\u00e9' + " " + "x".charAt(0) * 2);

        // arrays
        Object o = new String[] {"p", "q"};
        System.out.println("arrays: " + (o instanceof Object[]) + " " + (o instanceof String[]) + " " + (o instanceof Comparable[]) + " "
                + (o instanceof Integer[]) + " " + (new int[0] instanceof Object) + " " + (new int[0][0] instanceof Object[]) + " "
                + o.getClass().getName() + " " + int[][].class.getName() + " " + o.getClass().getSuperclass().getName() + " "
                + String[].class.getComponentType().getSimpleName() + " " + long[][].class.getSimpleName());
        Object[] asObjects = (Object[]) o;
        try {
            asObjects[0] = Integer.valueOf(1);
        } catch (ArrayStoreException e) {
            System.out.println("array store: " + e.getClass().getName());
        }
        try {
            Integer[] wrong = (Integer[]) o;
            System.out.println(wrong.length);
        } catch (ClassCastException e) {
            System.out.println("array cast: ClassCastException");
        }
        int[][] grid = {{1, 2}, {3, 4}};
        int[][] shallow = grid.clone();
        shallow[0][0] = 99;
        shallow[1] = new int[] {7};
        int[] deep = grid[1].clone();
        deep[0] = -1;
        System.out.println("clone: " + Arrays.deepToString(grid) + " " + Arrays.deepToString(shallow) + " " + (shallow != grid) + " " + Arrays.toString(deep)
                + " " + (grid.clone().getClass() == int[][].class));
        try {
            int[] neg = new int[-1];
            System.out.println(neg.length);
        } catch (NegativeArraySizeException e) {
            System.out.println("negative size: NegativeArraySizeException");
        }
        try {
            System.out.println(grid[2]);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("index: " + e.getClass().getName());
        }
        char[][][] cube = new char[2][3][];
        System.out.println("multi: " + cube.length + " " + cube[1].length + " " + cube[1][2]);

        // initialisation order
        System.out.println("B=" + Constants.B + " log=[" + LOG + "]");
        System.out.println("A=" + Constants.A + " log=[" + LOG + "]");
        LOG.setLength(0);
        System.out.println("nested=" + Holder.Nested.touch() + " log=[" + LOG + "]");
        System.out.println("value=" + Holder.VALUE + " log=[" + LOG + "]");
        LOG.setLength(0);
        System.out.println("Child.p=" + Child.p + " log=[" + LOG + "]");
        System.out.println("Child.c=" + Child.c + " log=[" + LOG + "]");

        // StringBuilder and formatting
        StringBuilder sb = new StringBuilder("hello world");
        sb.insert(0, '>').append(3.5f).append('!').append(true).append((Object) null).reverse();
        sb.setCharAt(0, '#');
        sb.deleteCharAt(1).replace(0, 3, "XY");
        System.out.println("sb: " + sb + " " + sb.indexOf("o") + " " + sb.lastIndexOf("o") + " " + sb.length());
        System.out.println(String.format("fmt: |%5d|%-5d|%05d|%x|%X|%o|%+.2f|%10.3e|%s|%c|%b|%%|%,d|%08.2f|%-8s|%S|", 42, 42, 42, 255, 255, 8, 3.14159, 12345.678, null, 'z', null, 1234567, -3.5, "ab", "up"));
        System.out.println(String.join("|", "a", "b", "c") + " " + "a,b,,c,,".split(",").length + " " + "  trim me ".trim() + "|" + "Mississippi".replace("ss", "SS")
                + " " + "abc".compareTo("abd") + " " + "b".compareTo("abc") + " " + "Hello".chars().sum());
    }

    interface IntCall { int call(); }
    static String catchArith(IntCall c) {
        try {
            return String.valueOf(c.call());
        } catch (ArithmeticException e) {
            return e.getMessage();
        }
    }
}
