import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A batch importer whose steps fail inside lambdas: the exceptions' types, texts, causes and the
// program's own frames of their stack traces (lambda bodies, method references, default methods),
// suppressed close failures, and the stream's own state errors.
public class Main {
    interface Step extends Function<String, String> {
        default Step then(Step next) { return s -> next.apply(apply(s)); }
        static Step failing(String why) { return s -> { throw new IllegalArgumentException(why + ": " + s); }; }
    }

    static class ImportException extends RuntimeException {
        ImportException(String msg, Throwable cause) { super(msg, cause); }
    }

    static int parseStrict(String s) {
        if (s.isEmpty()) throw new NumberFormatException("empty field");
        return Integer.parseInt(s);
    }

    // Only this program's frames: the library's own frames and line numbers belong to it
    static String frames(Throwable t) {
        StringBuilder sb = new StringBuilder();
        for (StackTraceElement e : t.getStackTrace()) {
            if (e.getClassName().startsWith("Main")) {
                if (sb.length() > 0) sb.append(" < ");
                sb.append(e.getClassName()).append('.').append(e.getMethodName()).append(':').append(e.getLineNumber());
            }
        }
        return sb.toString();
    }

    // The VM's own texts for a bad array index or cast are its own: only their types are printed
    static String text(Throwable e) {
        return e instanceof ArrayIndexOutOfBoundsException || e instanceof ClassCastException ? e.getClass().getName() : e.toString();
    }

    static void report(String label, Runnable r) {
        try {
            r.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException | Error e) {
            System.out.println(label + ": " + text(e) + " @ " + frames(e));
            for (Throwable c = e.getCause(); c != null; c = c.getCause()) {
                System.out.println("  caused by " + c + " @ " + frames(c));
            }
            for (Throwable s : e.getSuppressed()) {
                System.out.println("  suppressed " + s);
            }
        }
    }

    public static void main(String[] args) {
        List<String> rows = Arrays.asList("3", "14", "", "15", "x9");
        // count() runs the whole pipeline in Java 8, also over a sized source (later releases
        // skip map and peek there and count the source), hence this program's expected.out.

        report("map parse", () -> rows.stream().map(Main::parseStrict).forEach(x -> {}));
        report("map lambda", () -> rows.stream().skip(4).mapToInt(s -> Integer.parseInt(s)).sum());
        report("wrapped", () -> rows.stream().map(s -> {
            try {
                return parseStrict(s);
            } catch (NumberFormatException e) {
                throw new ImportException("row '" + s + "' rejected", e);
            }
        }).collect(Collectors.toList()));
        report("default method chain", () -> ((Step) String::trim).then(Step.failing("bad")).apply("  v "));
        report("requireNonNull message", () -> Stream.of("a", null, "c").map(s -> Objects.requireNonNull(s, "row must not be null")).count());
        report("requireNonNull supplier", () -> Stream.of("a", null).forEach(s -> Objects.requireNonNull(s, () -> "lazy text for " + s)));
        report("null mapper", () -> Stream.of(1).map(null));
        report("null comparator result", () -> Stream.of("b", "a").sorted((x, y) -> { throw new UnsupportedOperationException("no order"); }).findFirst());
        report("Optional.get", () -> Optional.empty().get());
        report("Optional.of null", () -> Optional.of(null));
        report("orElseThrow", () -> Optional.ofNullable((String) null).map(String::length).orElseThrow(() -> new IllegalStateException("missing length")));
        report("OptionalInt.getAsInt", () -> IntStream.empty().max().getAsInt());
        report("iterator next", () -> Stream.empty().iterator().next());
        report("arithmetic", () -> IntStream.of(4, 2, 0).map(x -> 8 / x).sum());
        report("index", () -> IntStream.range(0, 4).map(i -> (new int[3])[i]).sum());
        report("class cast", () -> Stream.<Object>of("s", 1).map(o -> (String) o).count());
        report("error in peek", () -> Stream.of(1, 2, 3).peek(i -> { if (i == 2) throw new AssertionError("peek saw " + i); }).count());
        report("recursion", () -> Main.countdown.applyAsInt(-1));

        // a stream may run once
        Stream<String> once = rows.stream().filter(s -> !s.isEmpty());
        System.out.println("first run " + once.count());
        report("reuse", () -> once.count());
        IntStream ints = IntStream.range(0, 3);
        ints.map(i -> i + 1);
        report("reuse after map", () -> ints.sum());
        Stream<String> linked = Stream.of("q");
        linked.onClose(() -> {});
        report("reuse after onClose", () -> linked.forEach(System.out::println));
        Stream<String> closed = Stream.of("z");
        closed.close();
        report("after close", () -> closed.findAny());
        report("iterator after use", () -> { Stream<String> st = Stream.of("w"); st.iterator(); st.iterator(); });

        // close handlers: all run, the first failure is thrown, the rest suppressed
        report("onClose failures", () -> {
            try (Stream<String> st = Stream.of("a").onClose(() -> System.out.println("  close 1"))
                    .onClose(() -> { throw new IllegalStateException("close 2 failed"); })
                    .onClose(() -> System.out.println("  close 3"))
                    .onClose(() -> { throw new UnsupportedOperationException("close 4 failed"); })) {
                System.out.println("  body " + st.count());
            }
        });
        report("body and close fail", () -> {
            try (Stream<String> st = Stream.of("a").onClose(() -> { throw new IllegalStateException("closing"); })) {
                st.forEach(s -> { throw new IllegalArgumentException("body " + s); });
            }
        });
        report("same exception twice", () -> {
            RuntimeException shared = new RuntimeException("shared");
            Stream.of(1).onClose(() -> { throw shared; }).onClose(() -> { throw shared; }).close();
        });

        // exceptions from sorting with a broken key
        List<String> names = new ArrayList<>(Arrays.asList("bo", null, "al"));
        report("comparing null key", () -> names.sort(Comparator.comparing(String::length)));
        names.sort(Comparator.nullsLast(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder())));
        System.out.println("nullsLast " + names);

        // checked exceptions out of lambdas through a sneaky wrapper and UncheckedIOException
        report("unchecked io", () -> Stream.of("in.txt").map(Main::openOrFail).count());
        BufferedReader reader = new BufferedReader(new StringReader("one\ntwo\n\nfour"));
        System.out.println("lines " + reader.lines().map(l -> l.isEmpty() ? "<blank>" : l).collect(Collectors.joining(",")));
        report("lines of a closed reader", () -> {
            BufferedReader r = new BufferedReader(new StringReader("x"));
            try { r.close(); } catch (IOException e) { throw new UncheckedIOException(e); }
            r.lines().count();
        });

        // Throwable messages printed through the stack trace writer (first line only: the rest is frames)
        StringWriter w = new StringWriter();
        new ImportException("outer", new IllegalStateException("inner")).printStackTrace(new PrintWriter(w, true));
        String[] lines = w.toString().split("\n");
        System.out.println("trace head: " + lines[0]);
        System.out.println("caused line: " + Arrays.stream(lines).filter(l -> l.startsWith("Caused by")).findFirst().orElse("none"));
    }

    static final IntUnaryOperator countdown = n -> {
        if (n == 0) return 0;
        if (n < -3) throw new IllegalStateException("went below -3 at " + n);
        return Main.countdown.applyAsInt(n - 1) + 1;
    };

    static FileReader openOrFail(String name) {
        try {
            return new FileReader("/nonexistent-dir/" + name);
        } catch (FileNotFoundException e) {
            throw new UncheckedIOException("cannot open " + name, e);
        }
    }
}
