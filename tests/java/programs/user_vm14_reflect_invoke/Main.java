import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

// Reflective calls and field writes as a user meets them: how failures of the callee and of the
// arguments are reported, which final fields setAccessible lets a program write, and the
// modifiers reflection shows.
public class Main {
    static class Target {
        private final int finalInstance = 1;
        private static final int FINAL_CONSTANT = 2;
        private static final Integer FINAL_STATIC = 3;
        protected volatile long counter;
        transient String note = "n";
        public static synchronized strictfp void all() {
        }
        final native void nat();
        protected abstract static class Abs {
            abstract void a();
        }
        private int twice(int x) {
            if (x < 0) {
                throw new IllegalArgumentException("negative " + x);
            }
            return 2 * x;
        }
        static String join(String a, Object... rest) {
            return a + rest.length;
        }
        static double widen(double d) {
            return d;
        }
        static int box(Integer i) {
            return i;
        }
        Target() {
        }
        Target(String s) throws java.io.IOException {
            if (s == null) {
                throw new java.io.IOException("no name");
            }
        }
    }

    static void call(String what, Method m, Object receiver, Object... args) {
        try {
            System.out.println(what + ": " + m.invoke(receiver, args));
        } catch (InvocationTargetException e) {
            // a NullPointerException of the callee is named by its class: its text is the VM's own
            Throwable cause = e.getCause();
            System.out.println(what + ": InvocationTargetException message " + e.getMessage() + ", cause "
                    + (cause instanceof NullPointerException ? cause.getClass().getName() : cause.toString())
                    + ", target same " + (e.getTargetException() == cause));
        } catch (Exception e) {
            System.out.println(what + ": " + e);
        }
    }

    static void set(String what, Field f, Object receiver, Object value) {
        try {
            f.set(receiver, value);
            System.out.println(what + ": set, now " + f.get(receiver));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        Target t = new Target();
        Method twice = Target.class.getDeclaredMethod("twice", int.class);
        twice.setAccessible(true);
        call("twice 4", twice, t, 4);
        call("twice byte", twice, t, (byte) 5);
        call("twice char", twice, t, 'A');
        call("twice long", twice, t, 5L);
        call("twice string", twice, t, "5");
        call("twice null", twice, t, (Object) null);
        call("twice none", twice, t);
        call("twice two", twice, t, 1, 2);
        call("twice negative", twice, t, -1);
        call("twice null receiver", twice, null, 1);
        call("twice wrong receiver", twice, "text", 1);
        Method join = Target.class.getDeclaredMethod("join", String.class, Object[].class);
        call("join array", join, null, "a", new Object[] {1, 2});
        call("join loose", join, null, "a", 1, 2);
        call("join null array", join, null, "a", null);
        call("join wrong array", join, null, "a", new int[] {1});
        Method widen = Target.class.getDeclaredMethod("widen", double.class);
        call("widen int", widen, null, 3);
        call("widen float", widen, null, 1.5f);
        call("widen char", widen, null, 'a');
        call("widen boolean", widen, null, true);
        Method box = Target.class.getDeclaredMethod("box", Integer.class);
        call("box int", box, null, 3);
        call("box short", box, null, (short) 3);
        call("box null", box, null, (Object) null);

        Constructor<Target> named = Target.class.getDeclaredConstructor(String.class);
        try {
            named.newInstance((Object) null);
        } catch (InvocationTargetException e) {
            System.out.println("constructor throws: " + e.getCause());
        }
        try {
            named.newInstance(1);
        } catch (IllegalArgumentException e) {
            System.out.println("constructor argument: " + e);
        }
        try {
            Target.Abs.class.getDeclaredConstructor().newInstance();
        } catch (InstantiationException e) {
            System.out.println("abstract class: " + e.getClass().getName());
        }

        for (String name : new String[] {"finalInstance", "FINAL_CONSTANT", "FINAL_STATIC", "counter", "note"}) {
            Field f = Target.class.getDeclaredField(name);
            Object receiver = Modifier.isStatic(f.getModifiers()) ? null : t;
            System.out.println(name + ": '" + Modifier.toString(f.getModifiers()) + "' " + f);
            Object value = f.getType() == String.class ? "changed" : f.getType() == long.class ? (Object) 9L : (Object) 9;
            set("  plain write", f, receiver, value);
            f.setAccessible(true);
            set("  accessible write", f, receiver, value);
        }
        System.out.println("finalInstance read through the class: " + t.finalInstance);
        Field counter = Target.class.getDeclaredField("counter");
        for (Object v : new Object[] {5, (byte) 1, 'c', 2.5, "s", null}) {
            try {
                counter.set(t, v);
                System.out.println("counter set " + v + ": " + counter.getLong(t));
            } catch (IllegalArgumentException e) {
                System.out.println("counter set " + v + ": " + e);
            }
        }
        try {
            counter.getInt(t);
        } catch (IllegalArgumentException e) {
            System.out.println("getInt of a long: " + e.getClass().getName());
        }

        Method[] methods = Target.class.getDeclaredMethods();
        java.util.Arrays.sort(methods, new java.util.Comparator<Method>() {
            public int compare(Method a, Method b) {
                return a.getName().compareTo(b.getName());
            }
        });
        for (Method m : methods) {
            if (!m.isSynthetic()) {
                System.out.println("method " + m.getName() + ": '" + Modifier.toString(m.getModifiers()) + "' " + m);
            }
        }
        System.out.println("Abs: '" + Modifier.toString(Target.Abs.class.getModifiers()) + "'");
        System.out.println("method modifiers mask " + Modifier.methodModifiers() + " field " + Modifier.fieldModifiers()
                + " class " + Modifier.classModifiers() + " constructor " + Modifier.constructorModifiers());
        System.out.println("everything: '" + Modifier.toString(-1) + "'");

        Object[][] newArrays = {
            {int.class, 3}, {String.class, 0}, {int.class, -1}, {void.class, 1}, {null, 1}, {int[].class, 2},
        };
        for (Object[] c : newArrays) {
            try {
                Object a = Array.newInstance((Class<?>) c[0], (Integer) c[1]);
                System.out.println("newInstance " + c[0] + " " + c[1] + ": " + a.getClass().getName() + " " + Array.getLength(a));
            } catch (Exception e) {
                System.out.println("newInstance " + c[0] + " " + c[1] + ": " + e.getClass().getName());
            }
        }
        for (int[] dims : new int[][] {{2, 3}, {}, {2, -1}}) {
            try {
                Object a = Array.newInstance(long.class, dims);
                System.out.println("dimensions " + dims.length + ": " + a.getClass().getName());
            } catch (Exception e) {
                System.out.println("dimensions " + dims.length + ": " + e.getClass().getName());
            }
        }
        try {
            Array.newInstance(int.class, new int[256]);
        } catch (IllegalArgumentException e) {
            System.out.println("256 dimensions: " + e.getClass().getName());
        }
        try {
            Array.get(new int[1], 1);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("Array.get past the end: " + e.getClass().getName());
        }
        try {
            Array.set(new int[1], 0, "x");
        } catch (IllegalArgumentException e) {
            System.out.println("Array.set a String into int[]: " + e.getClass().getName());
        }
        try {
            Array.getLength("no array");
        } catch (IllegalArgumentException e) {
            System.out.println("Array.getLength of a String: " + e.getClass().getName());
        }
    }
}
