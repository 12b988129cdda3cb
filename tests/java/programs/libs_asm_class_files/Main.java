import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.TreeSet;
import org.objectweb.asm.ClassReader;
import org.objectweb.asm.ClassVisitor;
import org.objectweb.asm.ClassWriter;
import org.objectweb.asm.Label;
import org.objectweb.asm.MethodVisitor;
import org.objectweb.asm.Opcodes;

/**
 * ASM over the class library's class files, which it reads as resources: ClassReader by class name,
 * a visitor's summary, and a class generated with computed frames whose common superclasses come
 * from the library's class files, then loaded and run.
 */
public class Main {
    /** Methods (sorted, with access flags), instruction counts and the class's names. */
    static final class Summary extends ClassVisitor {
        final Map<String, String> methods = new TreeMap<String, String>();
        String name, superName;
        int version, access;
        String[] interfaces;

        Summary() {
            super(Opcodes.ASM9);
        }

        public void visit(int version, int access, String name, String signature, String superName, String[] interfaces) {
            this.version = version;
            this.access = access;
            this.name = name;
            this.superName = superName;
            this.interfaces = interfaces;
        }

        public MethodVisitor visitMethod(int access, final String name, final String descriptor, String signature,
                String[] exceptions) {
            final String key = name + descriptor;
            final int[] count = new int[1];
            methods.put(key, "0x" + Integer.toHexString(access));
            return new MethodVisitor(Opcodes.ASM9) {
                public void visitInsn(int opcode) { count[0]++; }
                public void visitIntInsn(int opcode, int operand) { count[0]++; }
                public void visitVarInsn(int opcode, int var) { count[0]++; }
                public void visitTypeInsn(int opcode, String type) { count[0]++; }
                public void visitFieldInsn(int opcode, String owner, String n, String d) { count[0]++; }
                public void visitMethodInsn(int opcode, String owner, String n, String d, boolean itf) { count[0]++; }
                public void visitJumpInsn(int opcode, Label label) { count[0]++; }
                public void visitLdcInsn(Object value) { count[0]++; }
                public void visitIincInsn(int var, int increment) { count[0]++; }
                public void visitEnd() {
                    methods.put(key, methods.get(key) + ", " + count[0] + " instructions");
                }
            };
        }
    }

    static Summary summarize(ClassReader reader) {
        Summary s = new Summary();
        reader.accept(s, 0);
        return s;
    }

    /** A writer that finds common superclasses from class files read as resources, loading no class. */
    static final class ResourceWriter extends ClassWriter {
        final List<String> asked = new ArrayList<String>();

        ResourceWriter() {
            super(ClassWriter.COMPUTE_FRAMES);
        }

        protected String getCommonSuperClass(String a, String b) {
            asked.add(a + " & " + b);
            List<String> chain = superChain(a);
            for (String s = b; s != null; s = superOf(s)) {
                if (chain.contains(s)) {
                    return s;
                }
            }
            return "java/lang/Object";
        }

        static List<String> superChain(String type) {
            List<String> chain = new ArrayList<String>();
            for (String s = type; s != null; s = superOf(s)) {
                chain.add(s);
            }
            return chain;
        }

        static String superOf(String type) {
            try {
                InputStream in = ClassLoader.getSystemResourceAsStream(type + ".class");
                if (in == null) {
                    throw new IllegalStateException("no class file for " + type);
                }
                try {
                    return new ClassReader(in).getSuperName();
                } finally {
                    in.close();
                }
            } catch (IOException e) {
                throw new IllegalStateException(e);
            }
        }
    }

    /** Gen.pick(int): an ArrayList for a positive argument, a LinkedList else, one local of both types. */
    static byte[] generate(ResourceWriter cw) {
        cw.visit(Opcodes.V1_8, Opcodes.ACC_PUBLIC | Opcodes.ACC_SUPER, "Gen", null, "java/lang/Object", null);
        MethodVisitor init = cw.visitMethod(Opcodes.ACC_PUBLIC, "<init>", "()V", null, null);
        init.visitCode();
        init.visitVarInsn(Opcodes.ALOAD, 0);
        init.visitMethodInsn(Opcodes.INVOKESPECIAL, "java/lang/Object", "<init>", "()V", false);
        init.visitInsn(Opcodes.RETURN);
        init.visitMaxs(0, 0);
        init.visitEnd();
        MethodVisitor m = cw.visitMethod(Opcodes.ACC_PUBLIC | Opcodes.ACC_STATIC, "pick", "(I)Ljava/lang/String;", null, null);
        m.visitCode();
        Label other = new Label();
        Label join = new Label();
        m.visitVarInsn(Opcodes.ILOAD, 0);
        m.visitJumpInsn(Opcodes.IFLE, other);
        m.visitTypeInsn(Opcodes.NEW, "java/util/ArrayList");
        m.visitInsn(Opcodes.DUP);
        m.visitMethodInsn(Opcodes.INVOKESPECIAL, "java/util/ArrayList", "<init>", "()V", false);
        m.visitJumpInsn(Opcodes.GOTO, join);
        m.visitLabel(other);
        m.visitTypeInsn(Opcodes.NEW, "java/util/LinkedList");
        m.visitInsn(Opcodes.DUP);
        m.visitMethodInsn(Opcodes.INVOKESPECIAL, "java/util/LinkedList", "<init>", "()V", false);
        m.visitLabel(join);
        // The joined value is used as an AbstractList, which the frame must state.
        m.visitInsn(Opcodes.DUP);
        m.visitVarInsn(Opcodes.ILOAD, 0);
        m.visitMethodInsn(Opcodes.INVOKESTATIC, "java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;", false);
        m.visitMethodInsn(Opcodes.INVOKEVIRTUAL, "java/util/AbstractList", "add", "(Ljava/lang/Object;)Z", false);
        m.visitInsn(Opcodes.POP);
        m.visitMethodInsn(Opcodes.INVOKEVIRTUAL, "java/lang/Object", "getClass", "()Ljava/lang/Class;", false);
        m.visitMethodInsn(Opcodes.INVOKEVIRTUAL, "java/lang/Class", "getName", "()Ljava/lang/String;", false);
        m.visitInsn(Opcodes.ARETURN);
        m.visitMaxs(0, 0);
        m.visitEnd();
        cw.visitEnd();
        return cw.toByteArray();
    }

    static final class GenLoader extends ClassLoader {
        Class<?> define(byte[] b) {
            return defineClass("Gen", b, 0, b.length);
        }
    }

    public static void main(String[] args) throws Exception {
        // Runnable is the same interface in every version: its whole summary.
        Summary runnable = summarize(new ClassReader("java.lang.Runnable"));
        System.out.println(runnable.name + " access 0x" + Integer.toHexString(runnable.access) + " extends "
                + runnable.superName + " interfaces " + runnable.interfaces.length + " methods " + runnable.methods);
        // String and HashMap: names and the Java 8 members every version has.
        String[][] cases = {
            {"java.lang.String", "length()I", "charAt(I)C", "substring(II)Ljava/lang/String;",
                "equals(Ljava/lang/Object;)Z", "<init>([CII)V"},
            {"java.util.HashMap", "put(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                "get(Ljava/lang/Object;)Ljava/lang/Object;", "entrySet()Ljava/util/Set;", "<init>(IF)V"},
            {"java.util.ArrayList", "add(Ljava/lang/Object;)Z", "size()I", "get(I)Ljava/lang/Object;"},
        };
        for (String[] c : cases) {
            ClassReader reader = new ClassReader(c[0]);
            Summary s = summarize(reader);
            StringBuilder line = new StringBuilder(s.name + " extends " + s.superName + ", version >= 52: "
                    + ((s.version & 0xFFFF) >= 52) + ", public: " + ((s.access & Opcodes.ACC_PUBLIC) != 0));
            for (int i = 1; i < c.length; i++) {
                String flags = s.methods.get(c[i]);
                line.append("\n  ").append(c[i]).append(flags == null ? " missing"
                        : (Integer.decode(flags.substring(0, flags.indexOf(','))) & Opcodes.ACC_PUBLIC) != 0 ? " public"
                        : " not public");
            }
            System.out.println(line);
            System.out.println("  methods with code: " + (countWithCode(s) > 5));
        }
        // A class of the test itself: the same javac output in both runs, so counts compare exactly.
        System.out.println("Main$ResourceWriter: " + summarize(new ClassReader(Main.class.getName() + "$ResourceWriter")).methods);

        ResourceWriter cw = new ResourceWriter();
        byte[] gen = generate(cw);
        System.out.println("common superclasses asked: " + new TreeSet<String>(cw.asked));
        System.out.println("common superclass: " + cw.getCommonSuperClass("java/util/ArrayList", "java/util/LinkedList")
                + ", " + cw.getCommonSuperClass("java/lang/Integer", "java/lang/Long")
                + ", " + cw.getCommonSuperClass("java/lang/String", "java/lang/Thread"));
        Class<?> c = new GenLoader().define(gen);
        Method pick = c.getMethod("pick", int.class);
        System.out.println("Gen.pick: " + pick.invoke(null, 3) + " " + pick.invoke(null, -3));
        Summary g = summarize(new ClassReader(gen));
        System.out.println("Gen: " + g.methods);
    }

    static int countWithCode(Summary s) {
        int n = 0;
        for (String v : s.methods.values()) {
            if (!v.endsWith(" 0 instructions")) {
                n++;
            }
        }
        return n;
    }
}
