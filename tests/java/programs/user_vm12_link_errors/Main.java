import java.io.ByteArrayOutputStream;
import java.io.InputStream;

// Link-time and call-time errors of classes that changed after their callers were compiled, and
// their texts: a class file is served under another name of the same length, so that a caller
// compiled against one shape meets the other.
public class Main {
    /**
     * Serves each listed class from the class file of its stand-in, every stand-in name in it
     * renamed (a row marked "name only" renames without serving), and the other classes of the
     * program but Main from their own class files, so that all share one runtime package.
     */
    static class Swapping extends ClassLoader {
        private final String[][] swaps;

        Swapping(String[][] swaps) {
            super(Main.class.getClassLoader());
            this.swaps = swaps;
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            synchronized (getClassLoadingLock(name)) {
                Class<?> c = findLoadedClass(name);
                if (c != null) {
                    return c;
                }
                if (name.startsWith("java.") || name.startsWith("Main")) {
                    return super.loadClass(name, resolve);
                }
                String file = name;
                for (String[] s : swaps) {
                    if (s[0].equals(name) && s.length == 2) {
                        file = s[1];
                    }
                }
                byte[] b = rename(read(file + ".class"), swaps);
                return defineClass(name, b, 0, b.length);
            }
        }
    }

    /** The bytes with every stand-in name replaced by the name it stands in for (names of equal length). */
    static byte[] rename(byte[] b, String[][] swaps) {
        for (String[] s : swaps) {
            byte[] from = s[1].getBytes();
            byte[] to = s[0].getBytes();
            for (int i = 0; i + from.length <= b.length; i++) {
                int k = 0;
                while (k < from.length && b[i + k] == from[k]) {
                    k++;
                }
                if (k == from.length) {
                    System.arraycopy(to, 0, b, i, to.length);
                }
            }
        }
        return b;
    }

    static byte[] read(String name) {
        try (InputStream in = Main.class.getResourceAsStream(name)) {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] buf = new byte[4096];
            for (int n; (n = in.read(buf)) > 0; ) {
                out.write(buf, 0, n);
            }
            return out.toByteArray();
        } catch (java.io.IOException e) {
            throw new RuntimeException(e);
        }
    }

    public static void main(String[] args) throws Exception {
        // Each row: the caller's method, then the classes it meets in their other shape.
        Object[][] cases = {
            {"callMissing", new String[][] {{"IFull", "IPart", "name only"}, {"Impl1", "Impl2"}}},
            {"callStatic", new String[][] {{"KStat", "KInst"}}},
            {"callVirtual", new String[][] {{"KInst", "KStat"}}},
            {"callInterface", new String[][] {{"Impl1", "Plain"}}},
        };
        for (Object[] c : cases) {
            Class<?> caller = Class.forName("Caller", true, new Swapping((String[][]) c[1]));
            try {
                java.lang.reflect.Method m = caller.getMethod((String) c[0]);
                m.setAccessible(true);   // Caller's package is another loader's
                m.invoke(null);
                System.out.println(c[0] + ": no error");
            } catch (java.lang.reflect.InvocationTargetException e) {
                Throwable t = e.getCause();
                System.out.println(c[0] + ": " + t);
            }
        }
    }
}

interface IFull {
    void a();

    void b();
}

interface IPart {
    void a();
}

class Impl1 implements IFull {
    public void a() {
    }

    public void b() {
    }
}

class Impl2 implements IPart {
    public void a() {
    }
}

class Plain {
    public void a() {
    }
}

class KStat {
    public static void s() {
    }

    public void v() {
    }
}

class KInst {
    public void s() {
    }

    public static void v() {
    }
}

class Caller {
    public static void callMissing() {
        IFull i = new Impl1();
        i.b();
    }

    public static void callStatic() {
        KStat.s();
    }

    public static void callVirtual() {
        new KInst().s();
    }

    public static void callInterface() {
        IFull i = new Impl1();
        i.a();
    }
}
