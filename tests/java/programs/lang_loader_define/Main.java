import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.util.Arrays;

// Classes defined from bytes at an offset and from heap and direct buffers, their signers, and
// assertion settings of a loader for its classes and packages.
public class Main {
    static byte[] probeBytes;

    /** Defines Probe itself instead of asking its parent. */
    static class Loader extends ClassLoader {
        final int how;

        Loader(int how) {
            super(Main.class.getClassLoader());
            this.how = how;
        }

        @Override
        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.equals("Probe")) {
                return super.loadClass(name, resolve);
            }
            Class<?> c = findLoadedClass(name);
            return c != null ? c : define();
        }

        @SuppressWarnings("deprecation")
        Class<?> define() {
            byte[] padded = new byte[probeBytes.length + 7];
            System.arraycopy(probeBytes, 0, padded, 3, probeBytes.length);
            switch (how) {
                case 0:
                    return defineClass(padded, 3, probeBytes.length);
                case 1: {
                    ByteBuffer b = ByteBuffer.wrap(padded, 3, probeBytes.length).slice();
                    b.position(0);
                    Class<?> c = defineClass("Probe", b, null);
                    System.out.println("  heap buffer after: position " + b.position() + " remaining " + b.remaining());
                    return c;
                }
                case 3: {
                    ByteBuffer b = ByteBuffer.wrap(padded, 3, probeBytes.length).asReadOnlyBuffer();
                    Class<?> c = defineClass("Probe", b, null);
                    System.out.println("  read-only buffer after: position " + b.position() + " remaining " + b.remaining());
                    return c;
                }
                default: {
                    ByteBuffer b = ByteBuffer.allocateDirect(probeBytes.length + 4);
                    b.put(new byte[2]).put(probeBytes).flip();
                    b.position(2);
                    Class<?> c = defineClass(null, b, null);
                    System.out.println("  direct buffer after: position " + b.position() + " remaining " + b.remaining());
                    return c;
                }
            }
        }

        void sign(Class<?> c, Object[] s) {
            setSigners(c, s);
        }

        String library(String name) {
            return findLibrary(name);
        }
    }

    static boolean assertionsOn(ClassLoader l) throws Exception {
        return (Boolean) l.loadClass("Probe").getMethod("assertionsOn").invoke(null);
    }

    public static void main(String[] args) throws Exception {
        try (InputStream in = Main.class.getResourceAsStream("/Probe.class")) {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] buf = new byte[4096];
            int n;
            while ((n = in.read(buf)) > 0) {
                out.write(buf, 0, n);
            }
            probeBytes = out.toByteArray();
        }
        for (int how = 0; how < 4; how++) {
            Loader l = new Loader(how);
            Class<?> c = l.loadClass("Probe");
            System.out.println("define " + how + ": " + c.getName() + " own loader " + (c.getClassLoader() == l)
                               + " not the application's " + (c != Probe.class) + " assertions " + assertionsOn(l));
        }

        Loader l = new Loader(0);
        Class<?> c = l.loadClass("Probe");
        System.out.println("signers before " + c.getSigners() + " of String " + String.class.getSigners()
                           + " of int[] " + int[].class.getSigners());
        l.sign(c, new Object[] {"alice", 42});
        Object[] s = c.getSigners();
        s[0] = "changed";
        System.out.println("signers " + Arrays.toString(c.getSigners()) + " copy " + (c.getSigners() != c.getSigners()));
        l.sign(c, null);
        System.out.println("signers cleared " + c.getSigners());
        System.out.println("findLibrary " + l.library("z"));

        // {default (0 unset, 1 on, 2 off), unnamed package (0 unset, 1 on, 2 off), class Probe, other package, clear}
        int[][] settings = {
            {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 2, 0, 0, 0},
            {0, 1, 2, 0, 0}, {2, 2, 1, 0, 0}, {0, 0, 0, 1, 0}, {1, 1, 1, 0, 1}, {0, 0, 2, 1, 0},
        };
        for (int[] row : settings) {
            Loader a = new Loader(0);
            if (row[0] != 0) {
                a.setDefaultAssertionStatus(row[0] == 1);
            }
            if (row[1] != 0) {
                a.setPackageAssertionStatus(null, row[1] == 1);
            }
            if (row[2] != 0) {
                a.setClassAssertionStatus("Probe", row[2] == 1);
            }
            if (row[3] != 0) {
                a.setPackageAssertionStatus("Probe", true);   // a package named like the class: no effect
                a.setClassAssertionStatus("other.Probe", true);
            }
            if (row[4] != 0) {
                a.clearAssertionStatus();
            }
            System.out.println("assertions " + Arrays.toString(row) + " -> " + assertionsOn(a));
        }
    }
}
