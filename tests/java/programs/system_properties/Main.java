/** System properties, line separator, identity hashes, clocks, environment and the standard streams. */
public class Main {
    static String escape(String s) {
        if (s == null) return "null";
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '\n') b.append("\\n");
            else if (c == '\r') b.append("\\r");
            else b.append(c);
        }
        return b.toString();
    }

    static String outcome(Runnable r) {
        try {
            r.run();
            return "ok";
        } catch (Throwable t) {
            return t.getClass().getName() + ": " + t.getMessage();
        }
    }

    public static void main(String[] args) {
        System.out.println("line.separator " + escape(System.getProperty("line.separator")));
        System.out.println("lineSeparator() " + escape(System.lineSeparator()));
        System.out.println("file.separator " + System.getProperty("file.separator"));
        System.out.println("path.separator " + System.getProperty("path.separator"));
        System.out.println("java.specification.version " + (System.getProperty("java.specification.version") != null));
        System.out.println("java.class.version " + (System.getProperty("java.class.version") != null));
        System.out.println("os.name " + System.getProperty("os.name"));
        System.out.println("user.dir set " + (System.getProperty("user.dir").length() > 0));
        System.out.println("java.io.tmpdir set " + (System.getProperty("java.io.tmpdir") != null));
        System.out.println("unknown key " + System.getProperty("no.such.key.here"));
        System.out.println("unknown key with default " + System.getProperty("no.such.key.here", "fallback"));
        System.out.println("setProperty old " + System.setProperty("nsys.test", "one"));
        System.out.println("setProperty again " + System.setProperty("nsys.test", "two"));
        System.out.println("getProperty " + System.getProperty("nsys.test"));
        System.out.println("getProperties sees it " + System.getProperties().getProperty("nsys.test"));
        System.out.println("clearProperty " + System.clearProperty("nsys.test"));
        System.out.println("after clear " + System.getProperty("nsys.test"));
        System.out.println("null key " + outcome(new Runnable() {
            public void run() { System.getProperty(null); }
        }));
        System.out.println("empty key " + outcome(new Runnable() {
            public void run() { System.getProperty(""); }
        }));

        Object o = new Object();
        int h = System.identityHashCode(o);
        System.out.println("identityHashCode stable " + (h == System.identityHashCode(o)));
        System.out.println("identityHashCode equals hashCode " + (h == o.hashCode()));
        System.out.println("identityHashCode of null " + System.identityHashCode(null));
        String text = new String("abc");
        System.out.println("identityHashCode ignores String.hashCode "
                + (System.identityHashCode(text) == System.identityHashCode(text)));

        long millis = System.currentTimeMillis();
        System.out.println("currentTimeMillis after 2020 " + (millis > 1577836800000L));
        long t0 = System.nanoTime();
        long t1 = System.nanoTime();
        System.out.println("nanoTime monotonic " + (t1 >= t0));

        System.out.println("getenv PATH set " + (System.getenv("PATH") != null));
        System.out.println("getenv unset " + System.getenv("NSYS_SURELY_UNSET_VARIABLE"));
        String getenvNull = outcome(new Runnable() {
            public void run() { System.getenv(null); }
        });
        System.out.println("getenv null " + getenvNull.substring(0, getenvNull.indexOf(':')));

        System.out.print("print without newline;");
        System.out.println(" then println");
        System.out.println(42);
        System.out.println('c');
        System.out.println(true);
        System.out.println((Object) null);
        System.err.println("to standard error");

        final StringBuilder captured = new StringBuilder();
        java.io.OutputStream sink = new java.io.OutputStream() {
            public void write(int b) { captured.append((char) b); }
        };
        java.io.PrintStream savedOut = System.out;
        java.io.PrintStream savedErr = System.err;
        System.setOut(new java.io.PrintStream(sink, true));
        System.out.println("captured out");
        System.setErr(System.out);
        System.err.print("captured err");
        System.setOut(savedOut);
        System.setErr(savedErr);
        System.out.println("setOut/setErr [" + escape(captured.toString()) + "] restored " + (System.out == savedOut));
        java.io.InputStream savedIn = System.in;
        System.setIn(null);
        System.out.println("setIn null " + System.in);
        System.setIn(savedIn);
        System.out.println("setIn restored " + (System.in == savedIn));
        System.out.println("in is set " + (System.in != null));
        System.out.flush();
    }
}
