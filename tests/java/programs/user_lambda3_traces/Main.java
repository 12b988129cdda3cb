import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Exceptions thrown inside lambdas, method references and stream stages: the frames of the program
// (lambda$... names and line numbers, their order) and checked exceptions wrapped for forEach.
public class Main {
    static void show(Throwable t) {
        System.out.println(t);
        for (StackTraceElement e : t.getStackTrace()) {
            if (e.getClassName().startsWith("Main")) System.out.println("  " + e);
        }
        if (t.getCause() != null) { System.out.print("cause: "); show(t.getCause()); }
    }

    static int parse(String s) throws IOException {
        if (s.isEmpty()) throw new IOException("empty token");
        return Integer.parseInt(s);
    }

    static <T> Consumer<T> unchecked(ThrowingConsumer<T> c) {
        return t -> {
            try { c.accept(t); } catch (IOException e) { throw new UncheckedIOException(e); }
        };
    }
    interface ThrowingConsumer<T> { void accept(T t) throws IOException; }

    static class Worker {
        final String name;
        Worker(String name) { this.name = name; }
        void run(Runnable r) { r.run(); }
        Supplier<Integer> task(int k) {
            return () -> {
                if (k == 0) throw new ArithmeticException("k is zero in " + name);
                return 100 / k;
            };
        }
    }

    public static void main(String[] args) {
        try {
            Arrays.asList("1", "2", "", "4").forEach(unchecked(s -> System.out.println("parsed " + parse(s))));
        } catch (UncheckedIOException e) {
            show(e);
        }
        try {
            Stream.of("a", "bb", null, "dddd").map(String::length).forEach(System.out::println);
        } catch (NullPointerException e) {
            System.out.println("NPE in map: " + (e.getStackTrace().length > 0));
        }
        try {
            List<Integer> out = Stream.of(3, 2, 1, 0).map(i -> 6 / i).collect(Collectors.toList());
            System.out.println(out);
        } catch (ArithmeticException e) {
            show(e);
        }
        Worker w = new Worker("w1");
        try {
            w.run(() -> System.out.println(w.task(0).get()));
        } catch (ArithmeticException e) {
            show(e);
        }
        Runnable nested = () -> {
            Runnable inner = () -> { throw new IllegalStateException("deep"); };
            inner.run();
        };
        try { nested.run(); } catch (IllegalStateException e) { show(e); }
        try {
            IntStream.range(0, 5).filter(i -> { if (i == 3) throw new IndexOutOfBoundsException("at " + i); return true; }).sum();
        } catch (IndexOutOfBoundsException e) { show(e); }
        try {
            Optional.of("x").map(s -> (String) null).orElseThrow(() -> new NoSuchElementException("missing value"));
        } catch (NoSuchElementException e) { show(e); }
        try {
            new TreeMap<String, Integer>().computeIfAbsent("k", k -> { throw new UnsupportedOperationException("no compute " + k); });
        } catch (UnsupportedOperationException e) { show(e); }
        Throwable t = new Throwable("stack");
        Supplier<Throwable> maker = () -> new Exception("made in lambda", t);
        Throwable made = maker.get();
        StringWriter sw = new StringWriter();
        made.printStackTrace(new PrintWriter(sw));
        for (String line : sw.toString().split("\n")) {
            if (line.contains("Main") || line.startsWith("Caused") || !line.startsWith("\t")) System.out.println(line.replaceAll("\\.\\.\\. \\d+ more", "... N more"));
        }
        Function<Integer, Integer> f = Main::boom;
        try { f.andThen(x -> x + 1).compose((Integer x) -> x * 2).apply(4); } catch (RuntimeException e) { show(e); }
        try { Stream.of("a").forEach(Main::boomVoid); } catch (RuntimeException e) { show(e); }
        try {
            Stream.iterate(1, i -> i * 2).map(i -> { if (i > 100) throw new IllegalArgumentException("too big " + i); return i; }).forEach(i -> {});
        } catch (IllegalArgumentException e) { System.out.println(e); }
    }
    static Integer boom(Integer x) { throw new RuntimeException("boom " + x); }
    static void boomVoid(String s) { throw new RuntimeException("boomVoid " + s); }
}
