import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.util.ArrayList;
import java.util.List;

// Class files with one bad method each, made by the program: which error the VM reports and when
// (a format error while the bytes are defined, a verification error when the class is linked),
// for class-file versions 49 (old verifier) and 50 and 52 (stack maps). A verification error names
// the class and the method. Also the loader's name checks of defineClass and the package java.
public class Main {
    /** A class file: pool entries made on demand, one static method m with the given Code attribute body. */
    static final class ClassFile {
        final ByteArrayOutputStream pool = new ByteArrayOutputStream();
        final DataOutputStream p = new DataOutputStream(pool);
        final List<String> keys = new ArrayList<String>();
        final int major;

        ClassFile(int major) {
            this.major = major;
        }

        int entry(String key, int tag, String utf, int a, int b) throws IOException {
            int at = keys.indexOf(key);
            if (at >= 0) return at + 1;
            p.writeByte(tag);
            if (tag == 1) p.writeUTF(utf);
            else {
                p.writeShort(a);
                if (b >= 0) p.writeShort(b);
            }
            keys.add(key);
            return keys.size();
        }

        int utf(String s) throws IOException {
            return entry("U" + s, 1, s, 0, -1);
        }

        int cls(String s) throws IOException {
            return entry("C" + s, 7, null, utf(s), -1);
        }

        byte[] bytes(String name, String desc, int maxStack, int maxLocals, byte[] code, int[] handlers,
                     int[] lines) throws IOException {
            int thisClass = cls(name), superClass = cls("java/lang/Object");
            int mName = utf("m"), mDesc = utf(desc), codeName = utf("Code");
            int lineName = lines == null ? 0 : utf("LineNumberTable");
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            DataOutputStream d = new DataOutputStream(out);
            d.writeInt(0xCAFEBABE);
            d.writeShort(0);
            d.writeShort(major);
            d.writeShort(keys.size() + 1);
            d.write(pool.toByteArray());
            d.writeShort(0x21);
            d.writeShort(thisClass);
            d.writeShort(superClass);
            d.writeShort(0);
            d.writeShort(0);
            d.writeShort(1);
            d.writeShort(0x9);
            d.writeShort(mName);
            d.writeShort(mDesc);
            d.writeShort(1);
            d.writeShort(codeName);
            int handlerCount = handlers == null ? 0 : handlers.length / 4;
            int lineBytes = lines == null ? 0 : 8 + 2 * lines.length;
            d.writeInt(12 + code.length + 8 * handlerCount + lineBytes);
            d.writeShort(maxStack);
            d.writeShort(maxLocals);
            d.writeInt(code.length);
            d.write(code);
            d.writeShort(handlerCount);
            for (int i = 0; i < 4 * handlerCount; i++) d.writeShort(handlers[i]);
            if (lines == null) {
                d.writeShort(0);
            } else {
                d.writeShort(1);
                d.writeShort(lineName);
                d.writeInt(2 + 2 * lines.length);
                d.writeShort(lines.length / 2);
                for (int v : lines) d.writeShort(v);
            }
            d.writeShort(0);
            return out.toByteArray();
        }
    }

    static final class Loader extends ClassLoader {
        Loader() {
            super(Main.class.getClassLoader());
        }

        Class<?> define(String name, byte[] b) {
            return defineClass(name, b, 0, b.length);
        }

        Class<?> found(String name) {
            return findLoadedClass(name);
        }
    }

    static byte[] code(int... b) {
        byte[] out = new byte[b.length];
        for (int i = 0; i < b.length; i++) out[i] = (byte) b[i];
        return out;
    }

    static String kind(Throwable t) {
        while (t instanceof InvocationTargetException) t = t.getCause();
        return t.getClass().getName();
    }

    /** Defines, then initialises, then calls m; shows where it failed and whether the text names class and method. */
    static void run(String label, int major, String desc, int maxStack, int maxLocals, byte[] code, int[] handlers,
                    int[] lines) throws IOException {
        String name = "Bad" + major + "_" + label.replaceAll("[^A-Za-z0-9]", "_");
        byte[] bytes = new ClassFile(major).bytes(name, desc, maxStack, maxLocals, code, handlers, lines);
        String prefix = "v" + major + " " + label + ": ";
        Loader loader = new Loader();
        Class<?> c;
        try {
            c = loader.define(name, bytes);
        } catch (Throwable t) {
            System.out.println(prefix + "define: " + kind(t));
            return;
        }
        for (int attempt = 0; attempt < 2; attempt++) {
            try {
                Class.forName(name, true, loader);
                System.out.println(prefix + "linked");
                break;
            } catch (Throwable t) {
                String text = String.valueOf(t.getMessage());
                boolean named = text.contains(name) && text.contains("m");
                System.out.println(prefix + "link: " + kind(t) + (named ? " naming class and method" : " [" + text + "]"));
            }
        }
        try {
            Object r = c.getDeclaredMethod("m", desc.equals("(I)I") ? new Class<?>[] {int.class} : new Class<?>[0])
                    .invoke(null, desc.equals("(I)I") ? new Object[] {7} : new Object[0]);
            System.out.println(prefix + "call: " + r);
        } catch (Throwable t) {
            System.out.println(prefix + "call: " + kind(t));
        }
    }

    static void table(int major) throws IOException {
        run("opcode cb", major, "()V", 1, 0, code(0xcb, 0xb1), null, null);
        run("opcode fe after nop", major, "()V", 1, 0, code(0x00, 0xfe, 0xb1), null, null);
        run("opcode ff", major, "()V", 1, 0, code(0xff), null, null);
        run("fused opcode before getfield", major, "()V", 1, 0, code(0xd7, 0xb4, 0, 1, 0xb1), null, null);
        run("sipush cut by the end", major, "()V", 1, 0, code(0x00, 0x11, 0x01), null, null);
        run("wide of iadd", major, "()V", 1, 0, code(0xc4, 0x60, 0, 1, 0xb1), null, null);
        run("tableswitch high below low", major, "(I)I", 1, 1,
                code(0x1a, 0xaa, 0, 0, 0, 0, 0, 16, 0, 0, 0, 5, 0, 0, 0, 3, 0x1a, 0xac), null, null);
        run("tableswitch without offsets", major, "(I)I", 1, 1,
                code(0x1a, 0xaa, 0, 0, 0, 0, 0, 16, 0, 0, 0, 5, 0, 0, 0, 4, 0x1a, 0xac), null, null);
        run("code length 0", major, "()V", 1, 0, code(), null, null);
        run("falls off the end", major, "()V", 1, 0, code(0x00), null, null);
        run("goto out of the code", major, "()V", 1, 0, code(0xa7, 0, 10, 0xb1), null, null);
        run("ldc of pool entry 200", major, "()V", 1, 0, code(0x12, 200, 0x57, 0xb1), null, null);
        run("store past max_locals", major, "()V", 1, 0, code(0x04, 0x3c, 0xb1), null, null);
        run("max_locals below the arguments", major, "(I)I", 1, 0, code(0x1a, 0xac), null, null);
        run("handler past the code", major, "()V", 1, 0, code(0x00, 0xb1), new int[] {0, 1, 7, 0}, null);
        run("line number past the code", major, "()V", 1, 0, code(0x00, 0xb1), null, new int[] {9, 1});
        run("good", major, "(I)I", 2, 1, code(0x1a, 0x1a, 0x68, 0xac), null, new int[] {0, 1});
    }

    static void define(String label, String name, byte[] bytes) {
        Loader l = new Loader();
        try {
            System.out.println(label + ": " + l.define(name, bytes).getName());
        } catch (Throwable t) {
            String text = String.valueOf(t.getMessage());
            int prohibited = text.toLowerCase().indexOf("prohibited package name: ");
            boolean format = t instanceof ClassFormatError;
            System.out.println(label + ": " + t.getClass().getName() + (prohibited >= 0
                    ? " prohibited " + text.substring(prohibited + 25) : format ? "" : ": " + text));
        }
        if (bytes.length > 100) {
            System.out.println("  loaded afterwards: " + l.found("java.lang.Foo") + " / " + l.found("p.Foo"));
        }
    }

    static void names() throws IOException {
        byte[] javaLang = new ClassFile(52).bytes("java/lang/Foo", "()V", 0, 0, code(0xb1), null, null);
        byte[] plain = new ClassFile(52).bytes("p/Foo", "()V", 0, 0, code(0xb1), null, null);
        define("java.lang, no name", null, javaLang);
        define("java.lang, its name", "java.lang.Foo", javaLang);
        define("java.lang, another name", "x.Bar", javaLang);
        define("java.lang, slashes", "java/lang/Foo", javaLang);
        define("java.lang, cut short", null, java.util.Arrays.copyOf(javaLang, 40));
        define("java, no name", null, new ClassFile(52).bytes("java/Top", "()V", 0, 0, code(0xb1), null, null));
        define("java.util.concurrent, no name", null,
                new ClassFile(52).bytes("java/util/concurrent/Own", "()V", 0, 0, code(0xb1), null, null));
        define("javax, no name", null, new ClassFile(52).bytes("javax/Own", "()V", 0, 0, code(0xb1), null, null));
        define("javafoo, no name", null, new ClassFile(52).bytes("javafoo/Own", "()V", 0, 0, code(0xb1), null, null));
        define("p, no name", null, plain);
        define("p, slashes", "p/Foo", plain);
        define("p, array name", "[Lp.Foo;", plain);
        define("p, empty name", "", plain);
        define("p, another name", "p.Other", plain);
        define("p, bad code", "p.Foo", new ClassFile(52).bytes("p/Foo", "()V", 0, 0, code(0xcb), null, null));
        Loader l = new Loader();
        try {
            l.define(null, javaLang);
        } catch (SecurityException e) {
            System.out.println("refused class is not loaded: " + (l.found("java.lang.Foo") == null));
        }
        try {
            Class.forName("java.lang.Foo", false, l);
        } catch (Throwable t) {
            System.out.println("forName afterwards: " + t);
        }
    }

    public static void main(String[] args) throws Exception {
        for (int major : new int[] {49, 50, 52}) table(major);
        names();
    }
}
