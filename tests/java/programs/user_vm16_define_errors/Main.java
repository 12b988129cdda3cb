import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.util.Arrays;

/**
 * A class-generating library's loader defining bad bytes: the error each refusal gives and its text
 * (magic, truncation, bytes left over, class file version, wrong name, duplicate definition,
 * prohibited package), with and without a name given. The texts are Java 8's.
 */
public class Main {
    interface Op {
        Object run() throws Throwable;
    }

    interface Plug {
    }

    static void t(String name, Op op) {
        try {
            System.out.println(name + ": " + op.run());
        } catch (Throwable e) {
            System.out.println(name + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static class Loader extends ClassLoader {
        Loader() {
            super(Main.class.getClassLoader());
        }

        Class<?> define(String name, byte[] b) {
            return defineClass(name, b, 0, b.length);
        }
    }

    public static void main(String[] args) throws Exception {
        byte[] plug = read("Main$Plug");
        Loader loader = new Loader();
        byte[] badMagic = {1, 2, 3, 4, 0, 0, 0, 0x34, 0, 0};
        t("magic, named", () -> loader.define("a.B", badMagic));
        t("magic, no name", () -> loader.define(null, badMagic));
        t("cut in the pool", () -> loader.define("a.B", Arrays.copyOf(plug, 30)));
        t("cut in the header", () -> loader.define(null, Arrays.copyOf(plug, 7)));
        t("empty", () -> loader.define("a.B", new byte[0]));
        t("cut before the end", () -> loader.define("Main$Plug", Arrays.copyOf(plug, plug.length - 1)));
        t("bytes left over", () -> loader.define("Main$Plug", Arrays.copyOf(plug, plug.length + 3)));
        byte[] newer = plug.clone();
        newer[7] = 53;
        t("version 53, named", () -> loader.define("Main$Plug", newer));
        t("version 53, no name", () -> loader.define(null, newer));
        byte[] minor = plug.clone();
        minor[5] = 3;
        t("version 52.3", () -> loader.define("Main$Plug", minor));
        t("wrong name", () -> loader.define("a.B", plug));
        t("first definition", () -> loader.define("Main$Plug", plug));
        t("again", () -> loader.define("Main$Plug", plug));
        t("again without a name", () -> loader.define(null, plug));
        t("again in another loader", () -> new Loader().define("Main$Plug", plug).getClassLoader() != loader);
        // The same bytes with the class renamed (names of the same length keep the layout).
        t("package java, named", () -> loader.define("java.Plug", renamed(plug, "java/Plug")));
        t("package java, no name", () -> loader.define(null, renamed(plug, "java/Plug")));
        t("package java.lang", () -> loader.define("java.lang.X", plug));
        t("package javax", () -> loader.define("javax.Plg", renamed(plug, "javax/Plg")).getName());
    }

    // The class file with every "Main$Plug" in its constant pool replaced by a name of the same length.
    static byte[] renamed(byte[] b, String name) {
        byte[] from = "Main$Plug".getBytes();
        byte[] to = name.getBytes();
        byte[] out = b.clone();
        for (int i = 0; i + from.length <= out.length; i++) {
            if (Arrays.equals(Arrays.copyOfRange(out, i, i + from.length), from)) {
                System.arraycopy(to, 0, out, i, to.length);
            }
        }
        return out;
    }

    static byte[] read(String name) throws Exception {
        InputStream in = Main.class.getResourceAsStream("/" + name + ".class");
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[4096];
        for (int k; (k = in.read(buffer)) > 0; ) {
            out.write(buffer, 0, k);
        }
        return out.toByteArray();
    }
}
