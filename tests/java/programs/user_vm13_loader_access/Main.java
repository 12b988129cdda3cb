import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;

// Package-private access between classes of one package name that different class loaders define:
// each loader's classes form their own runtime package, so a class of one may not extend, implement,
// name, call or read what another keeps package-private.
public class Main {
    /** Defines the listed classes itself from the class files its parent sees; delegates all others. */
    static class Defining extends ClassLoader {
        private final Set<String> own;

        Defining(String... names) {
            super(Main.class.getClassLoader());
            own = new HashSet<>(Arrays.asList(names));
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            synchronized (getClassLoadingLock(name)) {
                Class<?> c = findLoadedClass(name);
                if (c == null && own.contains(name)) {
                    byte[] b = read(name.replace('.', '/') + ".class");
                    c = defineClass(name, b, 0, b.length);
                }
                if (c == null) {
                    return super.loadClass(name, resolve);
                }
                if (resolve) {
                    resolveClass(c);
                }
                return c;
            }
        }

        private byte[] read(String resource) throws ClassNotFoundException {
            try (InputStream in = getParent().getResourceAsStream(resource)) {
                if (in == null) {
                    throw new ClassNotFoundException(resource);
                }
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                byte[] buffer = new byte[4096];
                for (int n; (n = in.read(buffer)) > 0;) {
                    out.write(buffer, 0, n);
                }
                return out.toByteArray();
            } catch (java.io.IOException e) {
                throw new ClassNotFoundException(resource, e);
            }
        }
    }

    /** The outcome of an error: its class, and whether its text names each of the given classes. */
    static String describe(Throwable t, String... names) {
        StringBuilder sb = new StringBuilder(t.getClass().getName());
        String m = String.valueOf(t.getMessage());
        for (String n : names) {
            sb.append(m.contains(n) ? ", names " : ", does not name ").append(n);
        }
        return sb.toString();
    }

    static void load(ClassLoader loader, String name, String superName) {
        try {
            Class<?> c = Class.forName(name, true, loader);
            Object o = c.newInstance();
            System.out.println("load " + name + ": " + o.getClass().getName() + ", superclass of "
                    + (c.getSuperclass().getClassLoader() == loader ? "its own loader" : "the parent"));
        } catch (Throwable t) {
            System.out.println("load " + name + ": " + describe(t, name, superName));
        }
    }

    static void call(Class<?> caller, String method, String target) {
        try {
            Method m = caller.getMethod(method);
            System.out.println("  " + method + ": " + m.invoke(null));
        } catch (InvocationTargetException e) {
            System.out.println("  " + method + ": " + describe(e.getCause(), caller.getName(), target));
        } catch (Throwable t) {
            System.out.println("  " + method + ": unexpected " + t);
        }
    }

    static final String[][] CALLS = {
        {"callMethod", "p.Base"}, {"callStatic", "p.Base"}, {"readField", "p.Base"}, {"writeField", "p.Base"},
        {"readStatic", "p.Base"}, {"construct", "p.Base"}, {"callGuarded", "p.Base"}, {"newHidden", "p.Hidden"},
        {"hiddenStatic", "p.Hidden"}, {"hiddenLiteral", "p.Hidden"}, {"hiddenArray", "p.Hidden"},
        {"checkFace", "p.HiddenFace"}, {"reflectMethod", "p.Base"},
    };

    static void calls(String title, ClassLoader loader) throws Exception {
        System.out.println(title);
        Class<?> caller = Class.forName("p.Caller", false, loader);
        for (String[] row : CALLS) {
            call(caller, row[0], row[1]);
        }
    }

    public static void main(String[] args) throws Exception {
        ClassLoader app = Main.class.getClassLoader();

        // Superclass and superinterface of the parent's package p, subclass of another loader's.
        load(new Defining("p.Sub"), "p.Sub", "p.Hidden");
        load(new Defining("p.Impl"), "p.Impl", "p.HiddenFace");
        load(new Defining("p.Sub", "p.Hidden"), "p.Sub", "p.Hidden");
        load(new Defining("p.Impl", "p.HiddenFace"), "p.Impl", "p.HiddenFace");
        load(app, "p.Sub", "p.Hidden");
        // A failed definition leaves no class behind: a second attempt fails the same way.
        Defining retry = new Defining("p.Sub");
        load(retry, "p.Sub", "p.Hidden");
        load(retry, "p.Sub", "p.Hidden");

        // Members and classes used from a class of another loader, of the same loader, and of the
        // parent.
        calls("caller of another loader", new Defining("p.Caller"));
        calls("caller of the same loader", new Defining("p.Caller", "p.Base", "p.Hidden", "p.HiddenFace"));
        calls("caller of the parent", app);

        // A package-private method of another runtime package is not overridden: Base's own call
        // runs Base's method; a protected method stays usable from the subclass.
        for (ClassLoader l : new ClassLoader[] {new Defining("p.Overrider"), new Defining("p.Overrider", "p.Base"),
                app}) {
            Object o = Class.forName("p.Overrider", true, l).newInstance();
            Class<?> base = Class.forName("p.Base", false, l);
            System.out.println("Overrider, Base of " + (base.getClassLoader() == l ? "the same" : "another")
                    + " loader: callsMethod " + base.getMethod("callsMethod").invoke(o) + ", viaGuarded "
                    + o.getClass().getMethod("viaGuarded").invoke(o));
        }
    }
}
