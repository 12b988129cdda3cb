import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;

// The classes a method's throws clause names are not loaded when its class is loaded, linked or
// initialised, nor when the method runs without throwing: only code that throws or catches them,
// and reflection on the method, needs them.
public class Main {
    public static class Gadget extends Exception {
        public Gadget(String message) { super(message); }
    }

    public static class Broken extends RuntimeException {
    }

    // Throws nothing itself, so that verifying it needs none of the exception classes either.
    public static class Worker implements Callable<String> {
        static { System.out.println("Worker initialised"); }

        public String call() throws Gadget {
            return quiet();
        }

        public static String quiet() throws Gadget, Broken { return "quiet ran"; }

        public static String loud(boolean fail) throws Gadget {
            if (fail) Thrower.fail("loud failed");
            return "loud ran";
        }
    }

    public static class Thrower {
        static void fail(String message) throws Gadget {
            throw new Gadget(message);
        }
    }

    // Defines the test's own classes itself (from their class files) and records every request for
    // one of them; everything else goes to the parent.
    static class Recorder extends ClassLoader {
        final List<String> requests = new ArrayList<String>();

        Recorder() { super(Main.class.getClassLoader()); }

        protected synchronized Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.startsWith("Main$") || name.equals("Main$Recorder")) return super.loadClass(name, resolve);
            requests.add(name);
            Class<?> c = findLoadedClass(name);
            if (c == null) {
                byte[] bytes = read(name.replace('.', '/') + ".class");
                c = defineClass(name, bytes, 0, bytes.length);
            }
            if (resolve) resolveClass(c);
            return c;
        }

        static byte[] read(String resource) throws ClassNotFoundException {
            try {
                InputStream in = Main.class.getClassLoader().getResourceAsStream(resource);
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                byte[] buffer = new byte[4096];
                for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
                in.close();
                return out.toByteArray();
            } catch (Exception e) {
                throw new ClassNotFoundException(resource, e);
            }
        }

        String take() {
            String text = requests.toString();
            requests.clear();
            return text;
        }
    }

    public static void main(String[] args) throws Exception {
        Recorder loader = new Recorder();
        Class<?> worker = Class.forName("Main$Worker", false, loader);
        System.out.println("loaded: " + loader.take());
        Class.forName("Main$Worker", true, loader);
        System.out.println("initialised: " + loader.take());
        @SuppressWarnings("unchecked")
        Callable<String> task = (Callable<String>) worker.newInstance();
        System.out.println(task.call() + ": " + loader.take());
        Method quiet = worker.getMethod("quiet");
        Method loud = worker.getMethod("loud", boolean.class);
        System.out.println("methods found: " + loader.take());
        System.out.println(quiet.invoke(null) + ": " + loader.take());
        System.out.println(loud.invoke(null, false) + ": " + loader.take());
        try {
            loud.invoke(null, true);
        } catch (java.lang.reflect.InvocationTargetException e) {
            Throwable cause = e.getCause();
            System.out.println("thrown " + cause.getClass().getName() + " (" + cause.getMessage() + ") from loader "
                    + (cause.getClass().getClassLoader() == loader) + ": " + loader.take());
        }
    }
}
