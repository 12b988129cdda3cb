import java.io.*;
import java.net.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// Plug-ins loaded afresh, again and again, each by its own class loader, and entered by many threads
// at the same moment: every lambda and method reference site of a fresh class links under contention,
// and each thread must get a working object carrying its own captured values.
public class Main {
    public static class Plugin implements Callable<String> {
        final int id;
        public Plugin(int id) { this.id = id; }
        public String call() {
            Supplier<String> constant = () -> "c";
            Function<Integer, String> capture = n -> "v" + id + "/" + n;
            IntBinaryOperator prim = (a, b) -> a * 7 + b;
            Function<String, Integer> ref = String::length;
            Supplier<StringBuilder> ctor = StringBuilder::new;
            Function<String, String> bound = ("p" + id)::concat;
            IntFunction<long[]> array = long[]::new;
            BiFunction<Integer, Integer, Integer> max = Math::max;
            Comparator<String> cmp = Comparator.comparing(String::length);
            StringBuilder sb = ctor.get();
            sb.append(constant.get()).append(capture.apply(id * 2)).append(prim.applyAsInt(id, 3)).append(ref.apply("abcd"))
              .append(bound.apply("!")).append(array.apply(id).length).append(max.apply(id, 4)).append(cmp.compare("aa", "b"));
            return sb.toString();
        }
        static String expected(int id) {
            return "c" + "v" + id + "/" + (id * 2) + (id * 7 + 3) + 4 + "p" + id + "!" + id + Math.max(id, 4) + 1;
        }
    }

    public static void main(String[] args) throws Exception {
        List<URL> urls = new ArrayList<>();
        for (String p : System.getProperty("java.class.path").split(File.pathSeparator)) urls.add(new File(p).toURI().toURL());
        final int threads = 6, rounds = 12;
        List<String> problems = Collections.synchronizedList(new ArrayList<>());
        AtomicInteger calls = new AtomicInteger();
        Set<ClassLoader> loaders = new HashSet<>();
        for (int round = 0; round < rounds; round++) {
            // a loader that finds Plugin itself, not through its parent
            ClassLoader fresh = new URLClassLoader(urls.toArray(new URL[0]), Main.class.getClassLoader().getParent());
            Class<?> cls = Class.forName("Main$Plugin", false, fresh);
            loaders.add(cls.getClassLoader());
            CyclicBarrier barrier = new CyclicBarrier(threads);
            Thread[] ts = new Thread[threads];
            for (int t = 0; t < threads; t++) {
                final int id = round * 10 + t;
                ts[t] = new Thread(() -> {
                    try {
                        Callable<?> plugin = (Callable<?>) cls.getConstructor(int.class).newInstance(id);
                        barrier.await();
                        Object got = plugin.call();
                        String want = Plugin.expected(id);
                        if (!want.equals(got)) problems.add("id " + id + ": got " + got + " want " + want);
                        calls.incrementAndGet();
                    } catch (Throwable e) {
                        problems.add("id " + id + ": " + e);
                    }
                });
                ts[t].start();
            }
            for (Thread t : ts) t.join();
        }
        System.out.println("calls " + calls.get() + " of " + threads * rounds);
        System.out.println("fresh loaders " + loaders.size() + ", none the application's: " + !loaders.contains(Main.class.getClassLoader()));
        System.out.println("problems " + problems);
    }
}
