import java.io.IOException;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.TimeoutException;

// Methods read one after another from one class file must each keep only what is theirs: declared
// exceptions (none, one, two, or a list), generic signatures, annotations, line numbers and which
// method is the static initialiser. A method that kept a word of the one read before it shows up
// here as an extra exception, signature, annotation or a wrong line.
public class Main {
    @Retention(RetentionPolicy.RUNTIME)
    @interface Tag {
        String value();
    }

    static final StringBuilder log = new StringBuilder();

    static class Records {
        static int initialised;

        static {
            initialised = 42;
            log.append("Records.<clinit> ");
        }

        @Tag("many")
        static void many(int x) throws IOException, InterruptedException, TimeoutException, CloneNotSupportedException {
            if (x > 0) throw new IOException("many " + x);
        }

        static void none(int x) {
            if (x > 0) throw new IllegalStateException("none " + x);
        }

        static <T> T generic(List<T> xs) throws IOException {
            if (xs.isEmpty()) throw new IOException("generic empty");
            return xs.get(0);
        }

        static void plain() {
            throw new UnsupportedOperationException("plain");
        }

        @Tag("two")
        static void two() throws IOException, InterruptedException {
            throw new InterruptedException("two");
        }

        native void nativeOne() throws IOException;

        static void three(String a, String b, String c) throws IOException, InterruptedException, TimeoutException {
            throw new TimeoutException(a + b + c);
        }

        static int last() {
            return initialised;
        }
    }

    interface Shape<T> {
        T area() throws IOException, InterruptedException, TimeoutException;

        default String name() {
            return "shape";
        }

        int sides();
    }

    static void describe(Class<?> c) {
        Method[] methods = c.getDeclaredMethods();
        Arrays.sort(methods, Comparator.comparing(Method::getName));
        for (Method m : methods) {
            Tag tag = m.getAnnotation(Tag.class);
            System.out.println(m.getName() + " | " + m.toGenericString() + " | throws "
                    + Arrays.toString(m.getExceptionTypes()) + " | tag " + (tag == null ? "-" : tag.value())
                    + " | " + m.getParameterCount() + " parameters");
        }
    }

    interface Body {
        void run() throws Exception;
    }

    static void lineOf(String what, Body body) {
        try {
            body.run();
            System.out.println(what + ": returned");
        } catch (Exception e) {
            StackTraceElement top = e.getStackTrace()[0];
            System.out.println(what + ": " + e + " at " + top.getMethodName() + ":" + top.getLineNumber());
        }
    }

    public static void main(String[] args) throws Exception {
        log.append("main ");
        describe(Records.class);
        describe(Shape.class);
        System.out.println(log);
        lineOf("many", () -> Records.many(1));
        lineOf("none", () -> Records.none(2));
        lineOf("generic", () -> Records.generic(java.util.Collections.<String>emptyList()));
        lineOf("plain", Records::plain);
        lineOf("two", Records::two);
        lineOf("three", () -> Records.three("a", "b", "c"));
        System.out.println("last " + Records.last() + " | " + log);
        System.out.println("generic " + Records.generic(Arrays.asList("x", "y")));
    }
}
