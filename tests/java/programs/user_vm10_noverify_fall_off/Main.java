// Run with verification off: code whose last instruction can be reached and passes control on past
// the end of the code is still refused (the class fails to link with a VerifyError, every time it
// is used), where running it would leave the code. Code that only ends in an instruction that
// cannot be reached, or ends in a return, athrow, goto or switch, links and runs; so does a method
// the verifier would refuse for its types (the class is not verified otherwise).
public class Main {
    static byte[] classFile(int major, String name, String desc, int maxStack, int maxLocals, byte[] code) {
        Builder b = new Builder(name, "java/lang/Object");
        b.major = major;
        return b.method(Builder.PUBLIC | Builder.STATIC, "m", desc, maxStack, maxLocals, code).bytes();
    }

    static final class Loader extends ClassLoader {
        Loader() {
            super(Main.class.getClassLoader());
        }

        Class<?> define(String name, byte[] b) {
            return defineClass(name, b, 0, b.length);
        }
    }

    static int count;

    /** Defines the class, calls m twice (with 1, then 0 when it takes an int) and shows what happened. */
    static void run(String label, int major, String desc, int maxStack, int maxLocals, int... code) {
        String name = "C" + count++;
        System.out.print(label + " (version " + major + "):");
        try {
            Class<?> c = new Loader().define(name, classFile(major, name, desc, maxStack, maxLocals, Builder.Code.of(code)));
            boolean takesInt = desc.startsWith("(I)");
            for (int arg = 1; arg >= 0; arg--) {
                try {
                    Object r = c.getDeclaredMethod("m", takesInt ? new Class<?>[] {int.class} : new Class<?>[0])
                            .invoke(null, takesInt ? new Object[] {arg} : new Object[0]);
                    System.out.print(" " + r);
                } catch (java.lang.reflect.InvocationTargetException e) {
                    System.out.print(" " + e.getCause().getClass().getName());
                }
            }
        } catch (Throwable t) {
            System.out.print(" " + t);
        }
        System.out.println();
    }

    public static void main(String[] args) throws Exception {
        for (int major : new int[] {49, 50, 52}) {
            run("only a nop", major, "()V", 0, 0, 0x00);
            // iload_0; ifeq +4; return; nop -- the nop is reached when the argument is 0
            run("branch to the last nop", major, "(I)V", 1, 1, 0x1a, 0x99, 0, 4, 0xb1, 0x00);
            // iconst_1; ireturn; iconst_2 -- nothing reaches the last instruction
            run("unreachable last instruction", major, "()I", 1, 0, 0x04, 0xac, 0x05);
            // iload_0; ifeq +5; iconst_3; ireturn; goto -2 (back to the iconst_3)
            run("ends in goto", major, "(I)I", 1, 1, 0x1a, 0x99, 0, 5, 0x06, 0xac, 0xa7, 0xff, 0xfe);
            // aconst_null; athrow: a NullPointerException
            run("ends in athrow", major, "()V", 1, 0, 0x01, 0xbf);
            // goto +5; iconst_2; ireturn; iload_0; tableswitch (default and case 0 back to the iconst_2)
            run("ends in tableswitch", major, "(I)I", 1, 1, 0xa7, 0, 5, 0x05, 0xac, 0x1a, 0xaa, 0, 0xff, 0xff, 0xff,
                    0xfd, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xfd);
        }
        // fconst_0; ireturn: a type error the verifier would refuse; not verified, it links and runs.
        run("float returned as int", 52, "()I", 1, 0, 0x0b, 0xac);
    }
}
