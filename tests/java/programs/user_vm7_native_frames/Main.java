
// Stack traces of exceptions thrown inside natives (the native is the top frame, shown as a native
// method), of ordinary throwables (no frame of their construction), and the order of the checks
// when a class is defined under a name that is not its own.
public class Main {
    interface Action {
        void run() throws Throwable;
    }

    static class Plain {
        Object copy() throws CloneNotSupportedException {
            return super.clone();
        }
    }

    static String frame(StackTraceElement e) {
        return e.getClassName() + "." + e.getMethodName() + (e.isNativeMethod() ? " native" : "")
                + (e.getLineNumber() == -2 ? " line=-2" : e.getLineNumber() > 0 ? " line>0" : " line=" + e.getLineNumber());
    }

    static void show(String what, Action action) {
        try {
            action.run();
            System.out.println(what + ": no exception");
        } catch (Throwable t) {
            StackTraceElement[] trace = t.getStackTrace();
            System.out.println(what + ": " + t.getClass().getName());
            for (int i = 0; i < 2 && i < trace.length; i++) System.out.println("  " + frame(trace[i]));
        }
    }

    static void copy(Object from, int at, Object to, int to_at, int n) {
        System.arraycopy(from, at, to, to_at, n);
    }

    static native void unbound(int x);

    static byte[] classBytes(String name) throws Exception {
        return ClassBytes.of(name);
    }

    // A loader that asks only the boot loader: classes of the test directory are not found.
    static class Isolated extends ClassLoader {
        Isolated() {
            super(null);
        }

        Class<?> define(String name, byte[] b) {
            return defineClass(name, b, 0, b.length);
        }
    }

    public static void main(String[] args) throws Exception {
        show("arraycopy null source", () -> copy(null, 0, new int[1], 0, 1));
        show("arraycopy past the end", () -> copy(new int[2], 1, new int[2], 0, 2));
        show("arraycopy negative length", () -> copy(new int[2], 0, new int[2], 0, -1));
        show("arraycopy not an array", () -> copy("text", 0, new int[2], 0, 1));
        show("arraycopy int[] into Object[]", () -> copy(new int[2], 0, new Object[2], 0, 1));
        show("arraycopy element store", () -> copy(new Object[] {"s", 1}, 0, new String[2], 0, 2));
        show("clone of a class without Cloneable", () -> new Plain().copy());
        show("native without an implementation", () -> unbound(1));
        show("new exception", () -> {
            throw new IllegalStateException("here");
        });
        show("exception of a subclass", () -> {
            throw new java.io.FileNotFoundException("there");
        });
        StackTraceElement[] own = Thread.currentThread().getStackTrace();
        System.out.println("current thread trace: " + frame(own[0]) + " / " + frame(own[1]));
        System.out.println("trace of a new throwable: " + frame(new Throwable().getStackTrace()[0]));

        // A class defined under another name, whose superclass its loader cannot find: the name is
        // checked first.
        Isolated loader = new Isolated();
        byte[] sub = classBytes("Sub");
        for (String name : new String[] {"Other", "pkg.Sub", "Sub"}) {
            try {
                loader.define(name, sub);
                System.out.println(name + ": defined");
            } catch (NoClassDefFoundError e) {
                System.out.println(name + ": " + e);
            }
        }
        // A class of a wrong name whose supertypes load: still refused, and nothing is defined.
        Isolated other = new Isolated();
        byte[] base = classBytes("Base");
        try {
            other.define("Renamed", base);
        } catch (NoClassDefFoundError e) {
            System.out.println("Renamed: " + e);
        }
        System.out.println("Base defined afterwards: " + other.define("Base", base).getName());
    }
}

class Base {
}

class Sub extends Base {
}
