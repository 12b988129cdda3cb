// Stack traces: the frames a throwable records (class, method, file, line), traces printed with
// their cause chains, suppressed exceptions and circular causes, traces set by the program, and the
// uncaught exception that ends main ("Exception in thread "main" ..." and exit status 1).
public class Main {
    static class AppException extends Exception {
        AppException(String message, Throwable cause) {
            super(message, cause);
        }
    }

    static void level3(int n) {
        if (n == 0) {
            throw new IllegalArgumentException("bad value " + n);
        }
        level3(n - 1);
    }

    static void level2() throws AppException {
        try {
            level3(2);
        } catch (IllegalArgumentException e) {
            throw new AppException("level2 failed", e);
        }
    }

    static void level1() {
        try {
            level2();
        } catch (AppException e) {
            throw new RuntimeException("level1 failed", e);
        }
    }

    static String currentMethod() {
        return Thread.currentThread().getStackTrace()[1].getMethodName();
    }

    static void frames() {
        StackTraceElement[] own = Thread.currentThread().getStackTrace();
        System.out.println("thread trace starts with " + own[0].getClassName() + "." + own[0].getMethodName()
                + ", then " + own[1]);
        System.out.println("current method: " + currentMethod());
        Throwable t = new Throwable("here");
        StackTraceElement[] trace = t.getStackTrace();
        System.out.println("innermost: " + trace[0]);
        System.out.println("class: " + trace[0].getClassName() + ", method: " + trace[0].getMethodName()
                + ", file: " + trace[0].getFileName() + ", line: " + trace[0].getLineNumber());
        System.out.println("caller: " + trace[1]);
        System.out.println("native: " + trace[0].isNativeMethod());
        try {
            level3(3);
        } catch (IllegalArgumentException e) {
            StackTraceElement[] s = e.getStackTrace();
            int depth = 0;
            while (s[depth].getMethodName().equals("level3")) {
                depth++;
            }
            System.out.println("level3 frames: " + depth + ", then " + s[depth]);
        }
        Object o = null;
        try {
            o.hashCode();
        } catch (NullPointerException e) {
            System.out.println("vm-made exception frame: " + e.getStackTrace()[0]);
        }
        try {
            int[] a = new int[2];
            a[5] = 1;
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("array index frame: " + e.getStackTrace()[0]);
        }
    }

    static void printed() {
        try {
            level1();
        } catch (RuntimeException e) {
            e.printStackTrace(System.out);
        }
        Exception primary = new Exception("primary");
        primary.addSuppressed(new IllegalStateException("closing failed"));
        primary.printStackTrace(System.out);
        Exception a = new Exception("a");
        Exception b = new Exception("b", a);
        a.initCause(b);
        b.printStackTrace(System.out);
        Exception set = new Exception("set trace");
        set.setStackTrace(new StackTraceElement[] {new StackTraceElement("x.Y", "z", "Y.java", 7),
                new StackTraceElement("x.Y", "n", null, -2), new StackTraceElement("x.Y", "u", null, -1),
                new StackTraceElement("x.Y", "f", "Y.java", -1)});
        set.printStackTrace(System.out);
        java.io.StringWriter text = new java.io.StringWriter();
        new IllegalStateException("to a writer", new Error("inner")).printStackTrace(new java.io.PrintWriter(text));
        String written = text.toString();
        System.out.println("written to a writer: " + written.length() + " chars, "
                + written.substring(0, written.indexOf('\n')));
        System.out.print(written);
        Exception hidden = new Exception("no trace") {
            public synchronized Throwable fillInStackTrace() {
                return this;
            }
        };
        System.out.println("frames without fillInStackTrace: " + hidden.getStackTrace().length);
        boolean refused = false;
        try {
            new Throwable().getStackTrace()[99].toString();
        } catch (ArrayIndexOutOfBoundsException e) {
            refused = true;
        }
        System.out.println("copy of the trace is bounded: " + refused);
    }

    public static void main(String[] args) throws Exception {
        frames();
        printed();
        System.out.flush();
        level1();
    }
}
