import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.Method;
import java.security.AccessController;
import java.security.PrivilegedAction;
import java.security.PrivilegedActionException;
import java.security.PrivilegedExceptionAction;
import java.util.ArrayList;
import java.util.List;

// Questions about the call stack asked through public API, whose answers are the same on every VM:
// the caller's loader of Class.forName, the class context a
// SecurityManager subclass sees (reflection frames left out), and what doPrivileged returns and
// throws.
public class Main {
    // Defines the probe classes itself from the class files on the class path and records every
    // class it is asked for, so the caller-sensitive methods show which loader they used.
    static class RecordingLoader extends ClassLoader {
        final List<String> asked = new ArrayList<String>();

        RecordingLoader() {
            super(Main.class.getClassLoader());
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            synchronized (getClassLoadingLock(name)) {
                if (name.startsWith("Main$") && !name.startsWith("Main$Probe")) {
                    asked.add(name);
                }
                if (!name.startsWith("Main$Probe")) {
                    return super.loadClass(name, resolve);
                }
                Class<?> c = findLoadedClass(name);
                if (c == null) {
                    byte[] bytes = read(name.replace('.', '/') + ".class");
                    c = defineClass(name, bytes, 0, bytes.length);
                }
                return c;
            }
        }

        static byte[] read(String resource) throws ClassNotFoundException {
            try (InputStream in = Main.class.getClassLoader().getResourceAsStream(resource)) {
                if (in == null) {
                    throw new ClassNotFoundException(resource);
                }
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                byte[] buf = new byte[4096];
                int n;
                while ((n = in.read(buf)) > 0) {
                    out.write(buf, 0, n);
                }
                return out.toByteArray();
            } catch (IOException e) {
                throw new ClassNotFoundException(resource, e);
            }
        }
    }

    static class Inspector extends SecurityManager {
        String context() {
            Class<?>[] classes = getClassContext();
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < classes.length && i < 4; i++) {
                sb.append(i == 0 ? "" : " ").append(classes[i].getName());
            }
            return sb.toString();
        }
    }

    public static String contextThroughReflection(Inspector inspector) throws Exception {
        Method m = Inspector.class.getDeclaredMethod("context");
        return (String) m.invoke(inspector);
    }

    public static String contextThroughAction(final Inspector inspector) {
        return AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return inspector.context();
            }
        });
    }

    static String outcome(PrivilegedExceptionAction<?> action) {
        try {
            return "returned " + AccessController.doPrivileged(action);
        } catch (PrivilegedActionException e) {
            Exception cause = e.getException();
            return "wrapped " + cause + (e.getCause() == cause ? " (as cause)" : " (cause differs)");
        } catch (RuntimeException | Error e) {
            return "unwrapped " + e;
        }
    }

    static PrivilegedExceptionAction<Object> throwing(final Throwable t) {
        return new PrivilegedExceptionAction<Object>() {
            public Object run() throws Exception {
                if (t instanceof Exception) {
                    throw (Exception) t;
                }
                throw (Error) t;
            }
        };
    }

    public static void main(String[] args) throws Exception {
        RecordingLoader loader = new RecordingLoader();
        Class<?> probe = Class.forName("Main$ProbeCaller", true, loader);
        System.out.println("probe defined by the recording loader: " + (probe.getClassLoader() == loader));
        Method find = probe.getMethod("find", String.class);
        System.out.println("forName from the probe: " + find.invoke(null, "Main$Target"));
        System.out.println("forName from the probe, missing: " + find.invoke(null, "Main$Missing"));
        Method privileged = probe.getMethod("privilegedFind", String.class);
        System.out.println("forName inside doPrivileged: " + privileged.invoke(null, "Main$Other"));
        System.out.println("asked: " + loader.asked);

        System.out.println("forName from Main: " + Class.forName("Main$Target").getClassLoader().equals(
                Main.class.getClassLoader()));

        Inspector inspector = new Inspector();
        System.out.println("class context: " + inspector.context());
        System.out.println("class context through reflection: " + contextThroughReflection(inspector));
        System.out.println("class context inside doPrivileged: " + contextThroughAction(inspector));

        Object[][] actions = {
            {"value", new PrivilegedExceptionAction<Object>() {
                public Object run() {
                    return 42;
                }
            }},
            {"null result", new PrivilegedExceptionAction<Object>() {
                public Object run() {
                    return null;
                }
            }},
            {"checked", throwing(new IOException("disk"))},
            {"exception base class", throwing(new Exception("plain"))},
            {"runtime", throwing(new IllegalArgumentException("arg"))},
            {"error", throwing(new StackOverflowError("deep"))},
            {"interrupted", throwing(new InterruptedException("stop"))},
        };
        for (Object[] a : actions) {
            @SuppressWarnings("unchecked")
            PrivilegedExceptionAction<Object> action = (PrivilegedExceptionAction<Object>) a[1];
            System.out.println(a[0] + ": " + outcome(action));
        }
        PrivilegedActionException pae = new PrivilegedActionException(new IOException("x"));
        System.out.println("PrivilegedActionException text: " + pae);
        String nested = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return outcome(throwing(new IOException("inner")));
            }
        });
        System.out.println("nested: " + nested);
    }

    static class Target {
    }

    static class Other {
    }

    // Loaded by the recording loader: the caller-sensitive methods it calls use that loader.
    public static class ProbeCaller {
        public static String find(String name) {
            try {
                Class<?> c = Class.forName(name);
                return c.getName() + " loader " + (c.getClassLoader() == ProbeCaller.class.getClassLoader() ? "probe's"
                                                   : "parent's");
            } catch (ClassNotFoundException e) {
                return "ClassNotFoundException " + e.getMessage();
            }
        }

        public static String privilegedFind(final String name) {
            return java.security.AccessController.doPrivileged(new java.security.PrivilegedAction<String>() {
                public String run() {
                    return find(name);
                }
            });
        }
    }
}
