import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.HashMap;
import java.util.Map;

// Code javac does not write, made by the program: switches of thousands of cases, a method just
// under the 64 KB code limit and one over it, and class files made bad on purpose, each with the
// error the VM reports for it (a format error when the bytes are defined, a verification error when
// the class is linked, and no error for code that is only odd).
public class Main {
    static final int ICONST_0 = 0x03, ICONST_1 = 0x04, SIPUSH = 0x11, ILOAD_0 = 0x1a, ALOAD_0 = 0x2a, POP = 0x57,
            IINC = 0x84, IFEQ = 0x99, GOTO = 0xa7, TABLESWITCH = 0xaa, LOOKUPSWITCH = 0xab, IRETURN = 0xac,
            ARETURN = 0xb0, RETURN = 0xb1, INVOKESTATIC = 0xb8, LDC = 0x12, IADD = 0x60, ACONST_NULL = 0x01,
            ISTORE_1 = 0x3c, ILOAD_1 = 0x1b;

    static class Bytes extends ClassLoader {
        final Map<String, byte[]> classes = new HashMap<String, byte[]>();

        Bytes(String name, byte[] b) {
            super(Main.class.getClassLoader());
            classes.put(name, b);
        }

        @Override
        protected Class<?> findClass(String name) throws ClassNotFoundException {
            byte[] b = classes.get(name);
            if (b == null) throw new ClassNotFoundException(name);
            return defineClass(name, b, 0, b.length);
        }
    }

    static String error(Throwable t) {
        while (t instanceof InvocationTargetException) t = t.getCause();
        return t.getClass().getName();
    }

    /** Defines, then links and initialises, then calls the static method; shows where it failed. */
    static void run(String label, String name, byte[] bytes, String method, Object... args) {
        Class<?> c;
        try {
            c = new Bytes(name, bytes).loadClass(name);
        } catch (Throwable t) {
            System.out.println(label + ": define: " + error(t));
            return;
        }
        try {
            Class.forName(name, true, c.getClassLoader());
        } catch (Throwable t) {
            System.out.println(label + ": link: " + error(t));
            return;
        }
        try {
            for (Method m : c.getDeclaredMethods()) {
                if (m.getName().equals(method)) {
                    StringBuilder out = new StringBuilder(label + ":");
                    for (Object a : args) out.append(' ').append(m.invoke(null, a));
                    if (args.length == 0) out.append(' ').append(m.invoke(null));
                    System.out.println(out);
                    return;
                }
            }
            System.out.println(label + ": no method " + method);
        } catch (Throwable t) {
            System.out.println(label + ": call: " + error(t));
        }
    }

    /** static int pick(int): a tableswitch over 0..cases-1 returning k*3+1, -1 otherwise. */
    static byte[] tableSwitch(String name, int cases) {
        Builder b = new Builder(name, "java/lang/Object");
        Builder.Code c = new Builder.Code();
        c.u1(ILOAD_0, TABLESWITCH);
        while (c.size() % 4 != 0) c.u1(0);
        int caseBase = c.size() + 12 + 4 * cases;     // offsets count from the tableswitch at 1
        c.u4(caseBase + cases * 4 - 1).u4(0).u4(cases - 1);
        for (int k = 0; k < cases; k++) c.u4(caseBase + k * 4 - 1);
        for (int k = 0; k < cases; k++) c.u1(SIPUSH).u2(k * 3 + 1).u1(IRETURN);
        c.u1(0x02, IRETURN);                          // iconst_m1
        b.method(Builder.PUBLIC | Builder.STATIC, "pick", "(I)I", 1, 1, c.bytes());
        return b.bytes();
    }

    /** static int find(int): a lookupswitch over keys k*k*7 - 5000, returning k; 0 otherwise. */
    static byte[] lookupSwitch(String name, int cases) {
        Builder b = new Builder(name, "java/lang/Object");
        Builder.Code c = new Builder.Code();
        c.u1(ILOAD_0, LOOKUPSWITCH);
        while (c.size() % 4 != 0) c.u1(0);
        int caseBase = c.size() + 8 + 8 * cases;
        int dflt = caseBase + cases * 4;
        c.u4(dflt - 1).u4(cases);
        for (int k = 0; k < cases; k++) c.u4(k * k * 7 - 5000).u4(caseBase + k * 4 - 1);
        for (int k = 0; k < cases; k++) c.u1(SIPUSH).u2(k).u1(IRETURN);
        c.u1(ICONST_0, IRETURN);
        b.method(Builder.PUBLIC | Builder.STATIC, "find", "(I)I", 1, 1, c.bytes());
        return b.bytes();
    }

    /** static int count(int): n iinc instructions then a loop back over a flag, then the result. */
    static byte[] longMethod(String name, int codeLength) {
        Builder b = new Builder(name, "java/lang/Object");
        Builder.Code c = new Builder.Code();
        // local 1 counts passes: the body runs twice, the second time through a goto_w back
        c.u1(ICONST_0, ISTORE_1);
        int loop = c.size();
        int tail = 15;                                  // the bytes of the test and the jump below
        while (c.size() + 3 <= codeLength - tail) c.u1(IINC, 0, 1);
        while (c.size() < codeLength - tail) c.u1(0x00); // nop
        // if (local1 == 0) { local1 = 1; goto_w loop } return local0
        c.u1(ILOAD_1, IFEQ).u2(5);                      // to the store below
        c.u1(ILOAD_0, IRETURN);
        c.u1(ICONST_1, ISTORE_1);
        int at = c.size();
        c.u1(0xc8).u4(loop - at);                       // goto_w
        c.u1(0x00, 0x00);                               // unreachable padding
        if (c.size() != codeLength) throw new IllegalStateException("length " + c.size());
        b.method(Builder.PUBLIC | Builder.STATIC, "count", "(I)I", 2, 2, c.bytes());
        return b.bytes();
    }

    static byte[] simple(String name, String type, int maxStack, int maxLocals, int... code) {
        Builder b = new Builder(name, "java/lang/Object");
        b.method(Builder.PUBLIC | Builder.STATIC, "m", type, maxStack, maxLocals, Builder.Code.of(code));
        return b.bytes();
    }

    static byte[] patched(byte[] bytes, int at, int... values) {
        byte[] copy = bytes.clone();
        for (int i = 0; i < values.length; i++) copy[at + i] = (byte) values[i];
        return copy;
    }

    public static void main(String[] args) throws Exception {
        run("tableswitch of 3000", "Table", tableSwitch("Table", 3000), "pick", 0, 1, 1234, 2999, 3000, -1,
                Integer.MIN_VALUE);
        run("tableswitch of 1", "Table1", tableSwitch("Table1", 1), "pick", 0, 1, -1);
        run("lookupswitch of 2000", "Lookup", lookupSwitch("Lookup", 2000), "find", -5000, -4993, 1000 * 1000 * 7 - 5000,
                1999 * 1999 * 7 - 5000, 17, Integer.MAX_VALUE);
        run("code of 65535 bytes", "Long", longMethod("Long", 65535), "count", 0, 100);
        run("code of 65536 bytes", "TooLong", longMethod("TooLong", 65536), "count", 0);

        byte[] good = simple("Good", "()I", 1, 0, ICONST_1, IRETURN);
        run("good", "Good", good, "m");
        run("bad magic", "Good", patched(good, 0, 0xCA, 0xFE, 0xBA, 0xBF), "m");
        run("truncated", "Good", java.util.Arrays.copyOf(good, good.length - 3), "m");
        run("extra bytes", "Good", java.util.Arrays.copyOf(good, good.length + 2), "m");
        run("future version", "Good", patched(good, 6, 0, 99), "m");
        run("constant tag 2", "Good", patched(good, 10, 2), "m");
        run("wrong name", "Other", good, "m");
        run("stack underflow", "Under", simple("Under", "()V", 1, 0, POP, RETURN), "m");
        run("int returned as reference", "AsRef", simple("AsRef", "()Ljava/lang/Object;", 1, 0, ICONST_1, ARETURN), "m");
        run("falls off the end", "Falls", simple("Falls", "()V", 1, 0, ICONST_1, POP), "m");
        run("stack overflow", "Over", simple("Over", "()I", 1, 0, ICONST_1, ICONST_1, IADD, IRETURN), "m");
        run("uninitialised local", "Local", simple("Local", "()I", 1, 2, ILOAD_1, IRETURN), "m");
        run("local out of range", "Range", simple("Range", "()I", 1, 1, ILOAD_1, IRETURN), "m");
        run("branch out of code", "Branch", simple("Branch", "()V", 0, 0, GOTO, 0, 10, RETURN), "m");
        run("branch into an instruction", "Into", simple("Into", "()I", 1, 0, GOTO, 0, 4, SIPUSH, 0, 1, IRETURN), "m");
        run("null returned as int", "NullInt", simple("NullInt", "()I", 1, 0, ACONST_NULL, IRETURN), "m");
        run("empty code", "Empty", simple("Empty", "()V", 0, 0), "m");
        Builder b = new Builder("Ldc", "java/lang/Object");
        int s = b.string("text");
        b.method(Builder.PUBLIC | Builder.STATIC, "m", "()I", 1, 0, Builder.Code.of(LDC, s, IRETURN));
        run("string returned as int", "Ldc", b.bytes(), "m");
        b = new Builder("Dead", "java/lang/Object");
        b.method(Builder.PUBLIC | Builder.STATIC, "m", "()I", 1, 0, Builder.Code.of(ICONST_1, IRETURN, POP, POP, RETURN));
        run("dead code after return", "Dead", b.bytes(), "m");
        b = new Builder("Missing", "java/lang/Object");
        int absent = b.methodRef("NoSuchClassAnywhere", "f", "()I");
        b.method(Builder.PUBLIC | Builder.STATIC, "m", "()I", 1, 0,
                Builder.Code.of(INVOKESTATIC, absent >> 8, absent & 0xff, IRETURN));
        run("call of a missing class", "Missing", b.bytes(), "m");
        b = new Builder("NoSuper", "NoSuchSuperclass");
        run("missing superclass", "NoSuper", b.bytes(), "m");
        b = new Builder("SelfSuper", "SelfSuper");
        run("its own superclass", "SelfSuper", b.bytes(), "m");
    }
}
