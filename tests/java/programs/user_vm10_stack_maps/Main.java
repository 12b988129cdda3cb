// Class files of versions 50 to 52 written by the program, each with one static method m whose
// code needs stack map frames (a branch, a handler, code after an unconditional jump): without a
// StackMapTable a class of version 51 or later fails to link with a VerifyError that names the
// first instruction, in code order, that needs a frame, and shows the code and its handlers; one
// of version 50 links and runs; one with the frames links and runs. Code that needs no frame links
// without them. Reflection on a class's members links the class first, and so shows the error.
public class Main {
    /**
     * A class with one static method m; the last of each four handler numbers is the caught class, 0 for
     * any and 1 for Throwable.
     */
    static byte[] classFile(int major, String name, String desc, int maxStack, int maxLocals, byte[] code,
                            int[] handlers, byte[] stackMap) {
        Builder b = new Builder(name, "java/lang/Object");
        b.major = major;
        int[] table = handlers.clone();
        for (int i = 3; i < table.length; i += 4) {
            if (table[i] != 0) table[i] = b.cls("java/lang/Throwable");
        }
        return b.method(Builder.PUBLIC | Builder.STATIC, "m", desc, maxStack, maxLocals, code, table, stackMap)
                .bytes();
    }

    static byte[] bytes(int... b) {
        return Builder.Code.of(b);
    }

    static final class Loader extends ClassLoader {
        Loader() {
            super(Main.class.getClassLoader());
        }

        Class<?> define(String name, byte[] b) {
            return defineClass(name, b, 0, b.length);
        }
    }

    static final int[] NONE = {};

    /** Defines the class, links it twice, then calls m (with 0 when it takes an int). */
    static void run(String label, int major, String name, String desc, int maxStack, int maxLocals, byte[] code,
                    int[] handlers, byte[] stackMap) throws Exception {
        System.out.println("-- " + label + " (version " + major + ")");
        Loader loader = new Loader();
        Class<?> c = loader.define(name, classFile(major, name.replace('.', '/'), desc, maxStack, maxLocals, code,
                handlers, stackMap));
        for (int attempt = 0; attempt < 2; attempt++) {
            try {
                Class.forName(name, true, loader);
                System.out.println("linked");
            } catch (VerifyError e) {
                System.out.println(attempt == 0 ? e.toString() : "again: " + e.getMessage().split("\n")[0]);
            }
        }
        try {
            boolean takesInt = desc.startsWith("(I)");
            Object r = c.getDeclaredMethod("m", takesInt ? new Class<?>[] {int.class} : new Class<?>[0])
                    .invoke(null, takesInt ? new Object[] {0} : new Object[0]);
            System.out.println("m: " + r);
        } catch (Throwable t) {
            while (t.getCause() != null) t = t.getCause();
            System.out.println("m: " + t.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        // iload_0; ifeq +4; iconst_1; ireturn; iconst_2; ireturn
        byte[] forward = bytes(0x1a, 0x99, 0, 5, 0x04, 0xac, 0x05, 0xac);
        for (int major = 50; major <= 52; major++) {
            run("forward branch", major, "Forward" + major, "(I)I", 1, 1, forward, NONE, null);
        }
        // A same_frame at pc 6: the locals are the arguments, the stack is empty.
        run("forward branch with its frame", 52, "Mapped", "(I)I", 1, 1, forward, NONE, bytes(0, 1, 6));
        run("class in a package", 51, "p.q.InPackage", "(I)I", 1, 1, forward, NONE, null);
        // nop; goto -1 (a loop back to pc 0)
        run("backward goto", 52, "Backward", "()V", 0, 0, bytes(0x00, 0xa7, 0xff, 0xff), NONE, null);
        run("goto_w", 52, "WideGoto", "()V", 0, 0, bytes(0x00, 0xc8, 0xff, 0xff, 0xff, 0xff), NONE, null);
        // iload_0; tableswitch default 23 (pc 24), low 0, high 0, case 0 -> 19 (pc 20); the default is checked first.
        run("tableswitch", 52, "Table", "(I)V", 1, 1, bytes(0x1a, 0xaa, 0, 0, 0, 0, 0, 23, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 19, 0xb1, 0, 0, 0, 0xb1), NONE, null);
        // iload_0; lookupswitch default 19 (pc 20), one pair 5 -> 20 (pc 21)
        run("lookupswitch", 52, "Lookup", "(I)V", 1, 1, bytes(0x1a, 0xab, 0, 0, 0, 0, 0, 19, 0, 0, 0, 1, 0, 0, 0, 5,
                0, 0, 0, 20, 0xb1, 0xb1), NONE, null);
        // nop; nop; return; pop; return; pop; return -- two handlers, the second covering pc 0
        run("handlers", 52, "Handlers", "()V", 1, 0, bytes(0x00, 0x00, 0xb1, 0x57, 0xb1, 0x57, 0xb1),
                new int[] {1, 2, 3, 0, 0, 2, 5, 1}, null);
        // iload_0; ifeq +4 (pc 5) inside a try range whose handler is pc 7: the branch target comes first
        run("branch inside a try range", 52, "BranchInTry", "(I)V", 1, 1,
                bytes(0x1a, 0x99, 0, 4, 0xb1, 0x57, 0xb1, 0x57, 0xb1), new int[] {1, 4, 7, 0}, null);
        // wide iinc 0 1 inside a try range
        run("wide instruction in a try range", 52, "WideInTry", "(I)V", 1, 1,
                bytes(0xc4, 0x84, 0, 0, 0, 1, 0xb1, 0x57, 0xb1), new int[] {0, 6, 7, 1}, null);
        // return; nop; return: code after an unconditional jump needs a frame of its own
        run("code after return", 52, "AfterReturn", "()V", 0, 0, bytes(0xb1, 0x00, 0xb1), NONE, null);
        run("code after return", 50, "AfterReturn50", "()V", 0, 0, bytes(0xb1, 0x00, 0xb1), NONE, null);
        // Sixteen bytes of code: the dump ends with the line of the offset just past them.
        byte[] sixteen = new byte[16];
        sixteen[0] = 0x1a;
        sixteen[1] = (byte) 0x99;
        sixteen[3] = 14;
        sixteen[14] = (byte) 0xb1;
        sixteen[15] = (byte) 0xb1;
        run("sixteen bytes", 52, "Sixteen", "(I)V", 1, 1, sixteen, NONE, null);
        // A long method (iconst_0, pop pairs after the branch to pc 16): the whole code is shown.
        byte[] longCode = new byte[700];
        longCode[0] = 0x1a;
        longCode[1] = (byte) 0x99;
        longCode[3] = 15;
        for (int i = 4; i < 698; i += 2) {
            longCode[i] = 0x03;
            longCode[i + 1] = 0x57;
        }
        longCode[699] = (byte) 0xb1;
        run("long method", 52, "LongMethod", "(I)V", 1, 1, longCode, NONE, null);
        // A type error before the first branch is reported first.
        try {
            Loader loader = new Loader();
            loader.define("TypeFirst", classFile(52, "TypeFirst", "(I)V", 2, 1,
                    bytes(0x60, 0x1a, 0x99, 0, 3, 0xb1), NONE, null));
            Class.forName("TypeFirst", true, loader);
            System.out.println("TypeFirst linked");
        } catch (VerifyError e) {
            System.out.println("TypeFirst: stack map error first: " + e.getMessage().startsWith("Expecting"));
        }
        // Straight-line code needs no frames.
        run("straight code", 52, "Straight", "(I)I", 2, 1, bytes(0x1a, 0x04, 0x60, 0xac), NONE, null);
        // Defining and loading without initialising do not verify.
        Loader lazy = new Loader();
        Class<?> c = lazy.define("Lazy", classFile(52, "Lazy", "(I)I", 1, 1, forward, NONE, null));
        System.out.println("Lazy defined: " + c.getName());
        System.out.println("Lazy by forName without initialisation: " + Class.forName("Lazy", false, lazy).getName());
        try {
            c.getMethod("m", int.class).invoke(null, 1);
        } catch (VerifyError e) {
            System.out.println("Lazy on first use: " + e.getMessage().split("\n")[0]);
        }
        reflection(forward);
    }

    interface Query {
        Object ask(Class<?> c) throws Exception;
    }

    /** Reflection on a class's members links it first (its VerifyError shows there); other questions do not. */
    static void reflection(byte[] code) throws Exception {
        String[] labels = {"getDeclaredMethods", "getMethods", "getDeclaredMethod", "getMethod", "getDeclaredConstructors",
                "getConstructors", "getDeclaredConstructor", "getDeclaredFields", "getFields", "getDeclaredField",
                "newInstance", "getModifiers", "getSuperclass", "getInterfaces", "isInstance", "getName"};
        Query[] queries = {c -> c.getDeclaredMethods(), c -> c.getMethods(), c -> c.getDeclaredMethod("m", int.class),
                c -> c.getMethod("m", int.class), c -> c.getDeclaredConstructors(), c -> c.getConstructors(),
                c -> c.getDeclaredConstructor(), c -> c.getDeclaredFields(), c -> c.getFields(),
                c -> c.getDeclaredField("none"), c -> c.newInstance(), c -> c.getModifiers(), c -> c.getSuperclass(),
                c -> c.getInterfaces(), c -> c.isInstance("x"), c -> c.getName()};
        for (int i = 0; i < queries.length; i++) {
            String name = "Reflected" + i;
            Class<?> c = new Loader().define(name, classFile(52, name, "(I)I", 1, 1, code, NONE, null));
            String outcome;
            try {
                queries[i].ask(c);
                outcome = "answered without linking";
            } catch (VerifyError e) {
                outcome = "VerifyError";
            } catch (ReflectiveOperationException e) {
                outcome = e.getClass().getName();
            }
            String again;
            try {
                c.getDeclaredMethods();
                again = "linked";
            } catch (VerifyError e) {
                again = "VerifyError";
            }
            System.out.println(labels[i] + ": " + outcome + "; then getDeclaredMethods: " + again);
        }
    }
}
