import java.io.*;
import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;

// A job store that reads back persisted lambdas whose forms no longer match the code (a renamed
// implementation, a capturing class without lambdas, a changed interface): the store catches
// IOException and skips the stale job, as it does on Java 8, where a failing readResolve of a lambda
// reaches the reader as IOException "unexpected exception type" caused by the reflective failure.
public class Main {
    interface Job extends Supplier<String>, Serializable { }
    static String hello() { return "hello"; }
    static String shout(String s) { return s.toUpperCase(); }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(b)) {
            out.writeObject(o);
        }
        return b.toByteArray();
    }

    static SerializedLambda form(Class<?> capturing, String implName, String implSig, String instantiated, Object... captured) {
        return new SerializedLambda(capturing, "Main$Job", "get", "()Ljava/lang/Object;", MethodHandleInfo.REF_invokeStatic,
                                    "Main", implName, implSig, instantiated, captured);
    }

    static void load(String label, byte[] bytes) {
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes))) {
            Object o = in.readObject();
            System.out.println(label + ": loaded, runs " + ((Job) o).get());
        } catch (IOException | ClassNotFoundException e) {
            StringBuilder sb = new StringBuilder(label + ": skipped " + e);
            for (Throwable c = e.getCause(); c != null; c = c.getCause()) sb.append(" / caused by ").append(c);
            System.out.println(sb);
        } catch (Throwable t) {
            System.out.println(label + ": store failed with " + t);
        }
    }

    public static void main(String[] args) throws Exception {
        load("current", write((Job) Main::hello));
        load("hand-made current", write(form(Main.class, "hello", "()Ljava/lang/String;", "()Ljava/lang/String;")));
        load("renamed implementation", write(form(Main.class, "greet", "()Ljava/lang/String;", "()Ljava/lang/String;")));
        load("capturing class without lambdas", write(form(Thread.class, "hello", "()Ljava/lang/String;", "()Ljava/lang/String;")));
        load("capture count changed", write(form(Main.class, "hello", "()Ljava/lang/String;", "()Ljava/lang/String;", "extra")));
        // a list of jobs: the stale one fails the whole read, as on Java 8
        List<Object> queue = new ArrayList<>();
        queue.add((Job) Main::hello);
        queue.add(form(Main.class, "gone", "()Ljava/lang/String;", "()Ljava/lang/String;"));
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(write(queue)))) {
            in.readObject();
            System.out.println("queue loaded");
        } catch (IOException e) {
            System.out.println("queue skipped: " + e.getMessage() + " / " + e.getCause().getClass().getName()
                               + " / " + e.getCause().getCause());
        }
    }
}
