import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.util.HashMap;
import java.util.Map;

// Class files javac does not write, made by the program itself: linkage errors (final superclass,
// interface index 0, abstract instantiation, conflicting defaults, inaccessible members, a missing
// class reached by invokespecial), a constant pool of more than 65,280 entries, a 500-level
// superclass chain on the class path and 5,000 classes of one loader. One line per case, with the
// VM's messages. The errors are Java 8's: a final superclass is a VerifyError and two unrelated
// defaults an IncompatibleClassChangeError (later JDKs report both differently).
public class Main {
    static final int ALOAD_0 = 0x2a, RETURN = 0xb1, IRETURN = 0xac, POP = 0x57, DUP = 0x59, NEW = 0xbb,
            ICONST_1 = 0x04, INVOKEVIRTUAL = 0xb6, INVOKESPECIAL = 0xb7, INVOKESTATIC = 0xb8, SIPUSH = 0x11;

    /** Defines classes from bytes it holds; everything else comes from the program's loader. */
    static class BytesLoader extends ClassLoader {
        final Map<String, byte[]> classes = new HashMap<String, byte[]>();

        BytesLoader() {
            super(Main.class.getClassLoader());
        }

        BytesLoader with(String name, byte[] bytes) {
            classes.put(name, bytes);
            return this;
        }

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            byte[] b = classes.get(name);
            if (b == null) {
                throw new ClassNotFoundException(name);
            }
            return defineClass(name, b, 0, b.length);
        }
    }

    static ClassBytes runnable(String name) {
        ClassBytes c = new ClassBytes(ClassBytes.PUBLIC | ClassBytes.SUPER, name, "java/lang/Object");
        c.interfaces(c.cls("java/lang/Runnable"));
        return c.constructor("java/lang/Object");
    }

    static int[] op(int opcode, int index) {
        return new int[] {opcode, index >> 8, index & 0xFF};
    }

    static int[] code(int[]... parts) {
        int n = 0;
        for (int[] p : parts) {
            n += p.length;
        }
        int[] all = new int[n];
        n = 0;
        for (int[] p : parts) {
            System.arraycopy(p, 0, all, n, p.length);
            n += p.length;
        }
        return all;
    }

    static int[] op(int... bytes) {
        return bytes;
    }

    static void report(String label, Throwable t) {
        while (t instanceof InvocationTargetException) {
            t = t.getCause();
        }
        System.out.println(label + ": " + t.getClass().getName() + " " + t.getMessage());
    }

    /** Defines the class and runs it as a Runnable; prints what it threw. */
    static void run(String label, ClassBytes c, String name) {
        try {
            Runnable r = (Runnable) new BytesLoader().with(name, c.bytes()).loadClass(name).newInstance();
            r.run();
            System.out.println(label + ": no error");
        } catch (Throwable t) {
            report(label, t);
        }
    }

    static void define(String label, ClassBytes c, String name) {
        try {
            Class<?> k = new BytesLoader().with(name, c.bytes()).loadClass(name);
            System.out.println(label + ": defined " + k.getName() + " extends " + k.getSuperclass().getName());
        } catch (Throwable t) {
            report(label, t);
        }
    }

    static void linkageErrors() {
        ClassBytes c = runnable("SpecialUser");
        int absent = c.methodRef("AbsentEverywhere", "method", "()V");
        c.method(ClassBytes.PUBLIC, "run", "()V", 1, 1, code(op(ALOAD_0), op(INVOKESPECIAL, absent), op(RETURN)));
        run("invokespecial of a missing class", c, "SpecialUser");

        c = new ClassBytes(ClassBytes.PUBLIC | ClassBytes.SUPER, "FromString", "java/lang/String");
        define("final superclass", c.constructor("java/lang/String"), "FromString");

        c = new ClassBytes(ClassBytes.PUBLIC | ClassBytes.SUPER, "ZeroInterface", "java/lang/Object");
        define("interface index 0", c.interfaces(0).constructor("java/lang/Object"), "ZeroInterface");

        // new and the no-argument constructor of an abstract class, and of a class whose one is private
        String[][] constructions = {{"new of an abstract class", "Shape"}, {"private constructor", "Guarded"}};
        for (String[] k : constructions) {
            c = runnable("Makes" + k[1]);
            int target = c.cls(k[1]);
            int init = c.methodRef(k[1], "<init>", "()V");
            c.method(ClassBytes.PUBLIC, "run", "()V", 2, 1,
                     code(op(NEW, target), op(DUP), op(INVOKESPECIAL, init), op(POP), op(RETURN)));
            run(k[0], c, "Makes" + k[1]);
        }

        for (String method : new String[] {"hidden", "secret"}) {
            c = runnable("Calls_" + method);
            int guarded = c.cls("Guarded");
            int publicInit = c.methodRef("Guarded", "<init>", "(I)V");
            int target = c.methodRef("Guarded", method, "()I");
            c.method(ClassBytes.PUBLIC, "run", "()V", 3, 1, code(op(NEW, guarded), op(DUP), op(ICONST_1),
                     op(INVOKESPECIAL, publicInit), op(INVOKEVIRTUAL, target), op(POP), op(RETURN)));
            run((method.equals("hidden") ? "package-private" : "private") + " method of another package", c,
                "Calls_" + method);
        }

        c = new ClassBytes(ClassBytes.PUBLIC | ClassBytes.SUPER, "Both", "java/lang/Object");
        c.interfaces(c.cls("Left"), c.cls("Right")).constructor("java/lang/Object");
        try {
            Left both = (Left) new BytesLoader().with("Both", c.bytes()).loadClass("Both").newInstance();
            System.out.println("conflicting defaults: " + both.name());
        } catch (Throwable t) {
            report("conflicting defaults", t);
        }
    }

    /** A class whose references to Target come after 65,280 other constants. */
    static void hugeConstantPool() throws Exception {
        ClassBytes c = new ClassBytes(ClassBytes.PUBLIC | ClassBytes.SUPER, "BigPool", "java/lang/Object");
        c.constructor("java/lang/Object");
        c.fillWithIntegers(65290);
        int value = c.methodRef("Target", "value", "()I");
        int target = c.cls("Target");
        int targetInit = c.methodRef("Target", "<init>", "()V");
        int twice = c.methodRef("Target", "twice", "(I)I");
        c.method(ClassBytes.PUBLIC | ClassBytes.STATIC, "run", "()I", 3, 0,
                 code(op(INVOKESTATIC, value), op(POP), op(INVOKESTATIC, value), op(POP), op(NEW, target), op(DUP),
                      op(INVOKESPECIAL, targetInit), op(INVOKESTATIC, value), op(INVOKEVIRTUAL, twice), op(IRETURN)));
        System.out.println("constant pool entries: " + c.size() + ", Target's class entry above 0xFEFF: "
                           + (target > 0xFEFF));
        Class<?> big = new BytesLoader().with("BigPool", c.bytes()).loadClass("BigPool");
        System.out.println("call through a high class index: " + big.getMethod("run").invoke(null));
    }

    /** Chain0 .. Chain499, each extending the one before, written into the class path. */
    static void deepChain() throws Exception {
        String dir = System.getProperty("java.class.path").split(File.pathSeparator)[0];
        final int depth = 500;
        for (int i = 0; i < depth; i++) {
            String superName = i == 0 ? "java/lang/Object" : "Chain" + (i - 1);
            ClassBytes c = new ClassBytes(ClassBytes.PUBLIC | ClassBytes.SUPER, "Chain" + i, superName);
            c.constructor(superName);
            int level = c.methodRef("Chain" + i, "level", "()I");
            c.method(ClassBytes.PUBLIC, "level", "()I", 1, 1, code(op(SIPUSH, i), op(IRETURN)));
            FileOutputStream out = new FileOutputStream(new File(dir, "Chain" + i + ".class"));
            out.write(c.bytes());
            out.close();
        }
        // Loading the deepest class first loads every superclass, one inside the other. The stack
        // size asked for here is only a hint: this VM runs every thread on its default native stack.
        final Object[] loaded = new Object[1];
        final Throwable[] failed = new Throwable[1];
        Thread loader = new Thread(null, new Runnable() {
            public void run() {
                try {
                    loaded[0] = Class.forName("Chain" + (depth - 1)).newInstance();
                } catch (Throwable t) {
                    failed[0] = t;
                }
            }
        }, "chain", 512L << 20);
        loader.start();
        loader.join();
        if (failed[0] != null) {
            report("superclass chain", failed[0]);
            return;
        }
        Object deepest = loaded[0];
        int levels = 0;
        for (Class<?> k = deepest.getClass(); k != Object.class; k = k.getSuperclass()) {
            levels++;
        }
        System.out.println("superclass chain: " + levels + " levels, loader is the system loader: "
                           + (deepest.getClass().getClassLoader() == ClassLoader.getSystemClassLoader()) + ", level() "
                           + deepest.getClass().getMethod("level").invoke(deepest));
    }

    /** 5,000 classes defined by one loader, each instantiated: Many0000 .. Many4999, one template renamed. */
    static void manyClasses() throws Exception {
        final int count = 5000;
        byte[] template = new ClassBytes(ClassBytes.PUBLIC | ClassBytes.SUPER, "Many0000", "java/lang/Object")
                .constructor("java/lang/Object").bytes();
        int at = 0;
        while (!(template[at] == 'M' && template[at + 1] == 'a' && template[at + 2] == 'n' && template[at + 3] == 'y')) {
            at++;
        }
        BytesLoader loader = new BytesLoader();
        for (int i = 0; i < count; i++) {
            byte[] b = template.clone();
            String digits = String.valueOf(10000 + i).substring(1);
            for (int d = 0; d < 4; d++) {
                b[at + 4 + d] = (byte) digits.charAt(d);
            }
            loader.with("Many" + digits, b);
        }
        int made = 0;
        for (int i = 0; i < count; i++) {
            if (loader.loadClass("Many" + String.valueOf(10000 + i).substring(1)).newInstance() != null) {
                made++;
            }
        }
        System.out.println("classes of one loader: " + made + " defined and instantiated");
    }

    public static void main(String[] args) throws Exception {
        linkageErrors();
        hugeConstantPool();
        deepChain();
        manyClasses();
    }
}
