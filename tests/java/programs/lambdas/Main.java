import java.io.Serializable;
import java.lang.invoke.SerializedLambda;
import java.lang.reflect.Method;
import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.function.Supplier;

/** Lambdas and every kind of method reference, one line per case. */
public class Main {
    interface IntOp {
        int apply(int a, int b);
    }

    interface Greeter {
        String name();

        default String greet() {
            Function<String, String> f = s -> "Hello, " + s + " from " + name();
            return f.apply("world");
        }
    }

    interface Transformer<T, R> {
        R transform(T t);
    }

    interface SerFn extends Serializable {
        String go(String s);
    }

    interface LongMaker {
        long make(int i);
    }

    static class Base {
        String who() {
            return "base";
        }
    }

    static class Derived extends Base {
        String who() {
            return "derived";
        }

        Supplier<String> superRef() {
            return super::who;
        }
    }

    static class Counter {
        private int count;
        private final String label;

        Counter(String label) {
            this.label = label;
        }

        Runnable incrementer() {
            return () -> count++;
        }

        Supplier<String> describe() {
            return () -> label + "=" + count;
        }
    }

    static String twice(String s) {
        return s + s;
    }

    public static void main(String[] args) throws Exception {
        forwarding();
        Supplier<String> s = () -> "non-capturing";
        System.out.println("lambda: " + s.get());
        System.out.println("same instance: " + (make() == make()));
        IntOp add = (a, b) -> a + b;
        System.out.println("int op: " + add.apply(3, 4));
        int base = 10;
        String suffix = "!";
        IntFunction<String> cap = i -> (i + base) + suffix;
        System.out.println("capturing locals: " + cap.apply(5));
        Counter counter = new Counter("hits");
        Runnable inc = counter.incrementer();
        inc.run();
        inc.run();
        System.out.println("capturing this: " + counter.describe().get());
        Function<String, String> stat = Main::twice;
        System.out.println("static ref: " + stat.apply("ab"));
        String target = "bound";
        Supplier<Integer> bound = target::length;
        System.out.println("bound ref: " + bound.get());
        Function<String, String> unbound = String::toUpperCase;
        System.out.println("unbound ref: " + unbound.apply("up"));
        Function<String, StringBuilder> ctor = StringBuilder::new;
        System.out.println("constructor ref: " + ctor.apply("sb").reverse());
        IntFunction<int[]> arr = int[]::new;
        System.out.println("array constructor ref: " + arr.apply(4).length);
        System.out.println("super ref: " + new Derived().superRef().get());
        Greeter g = () -> "Kim";
        System.out.println("default method lambda: " + g.greet());
        Transformer<String, Integer> t = String::length;
        Transformer<Object, String> raw = Object::toString;
        System.out.println("generic interface: " + t.transform("four") + " " + raw.transform(42));
        BiFunction<Integer, Integer, Integer> boxed = Math::max;
        System.out.println("boxing adaptation: " + boxed.apply(7, 9));
        LongMaker widen = i -> i * 3;
        System.out.println("widening: " + widen.make(1 << 30));
        Runnable r = Main::twice2;
        r.run();
        SerFn ser = x -> x + suffix;
        Method wr = ser.getClass().getDeclaredMethod("writeReplace");
        wr.setAccessible(true);
        SerializedLambda sl = (SerializedLambda) wr.invoke(ser);
        System.out.println("serializable: " + ser.go("s") + " " + sl.getFunctionalInterfaceClass() + " "
                           + sl.getFunctionalInterfaceMethodName() + sl.getFunctionalInterfaceMethodSignature() + " "
                           + sl.getImplMethodKind() + " " + sl.getImplClass() + " "
                           + sl.getImplMethodSignature() + " " + sl.getInstantiatedMethodType() + " "
                           + sl.getCapturedArgCount() + " " + sl.getCapturedArg(0) + " " + sl.getCapturingClass());
        Runnable both = (Runnable & Serializable) () -> System.out.println("intersection: ran");
        both.run();
        System.out.println("intersection serializable: " + (both instanceof Serializable));
        int sum = 0;
        for (int i = 0; i < 5; i++) {
            IntOp op = (a, b) -> a * b;
            sum += op.apply(i, i);
        }
        System.out.println("loop call site: " + sum);
    }

    static void twice2() {
        System.out.println("void ref: ran");
    }

    static Supplier<String> make() {
        return () -> "x";
    }

    interface Mixed {
        long combine(int a, long b, double c, Object d, float e);
    }

    interface Div {
        int divide(int a, int b);
    }

    // Lambdas whose body is a static method of the functional method's own descriptor (called in
    // its place): arguments of every width arrive in order, results and exceptions come back, and
    // the functional method's frame is not in the trace.
    static void forwarding() {
        Mixed mixed = (a, b, c, d, e) -> a * 1000000L + b * 1000L + (long) c * 10 + d.hashCode() + (long) e;
        System.out.println("mixed widths: " + mixed.combine(7, -3L, 2.75, "ab", 0.5f));
        Function<Object, Object> same = o -> o;
        System.out.println("reference: " + same.apply("kept") + " " + same.apply(null));
        Div div = (a, b) -> a / b;
        System.out.println("divide: " + div.divide(17, 5));
        try {
            div.divide(1, 0);
        } catch (ArithmeticException e) {
            StackTraceElement[] trace = e.getStackTrace();
            System.out.println("thrown from " + trace[0].getMethodName().startsWith("lambda$forwarding$") + ", called by "
                               + trace[1].getMethodName());
        }
        Runnable nothing = () -> { };
        nothing.run();
        long sum = 0;
        for (int i = 0; i < 100000; i++) {
            Div d = (a, b) -> a - b;
            sum += d.divide(i, 1);
        }
        System.out.println("loop: " + sum);
    }
}
