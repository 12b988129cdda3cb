// The VM's own messages of the Object and String natives (golden output): wait's argument check,
// the monitor-owner checks, clone of a class that is not Cloneable, and String.charAt's bounds.
public class Main {
    static class Plain {
        Object copy() throws CloneNotSupportedException {
            return clone();
        }
    }

    interface Action {
        void run() throws Exception;
    }

    static void report(String what, Action action) {
        try {
            action.run();
            System.out.println(what + ": no exception");
        } catch (Exception e) {
            String m = e.getMessage();
            System.out.println(what + ": " + e.getClass().getName() + " [" + (m == null ? "null" : m.replace("\n", "\\n"))
                    + "]");
        }
    }

    public static void main(String[] args) {
        final Object o = new Object();
        report("wait(-1)", new Action() {
            public void run() throws Exception {
                synchronized (o) {
                    o.wait(-1);
                }
            }
        });
        report("wait(0, 1000000)", new Action() {
            public void run() throws Exception {
                synchronized (o) {
                    o.wait(0, 1000000);
                }
            }
        });
        report("wait(-5000000000, -1)", new Action() {
            public void run() throws Exception {
                o.wait(-5000000000L, -1);
            }
        });
        report("wait without lock", new Action() {
            public void run() throws Exception {
                o.wait();
            }
        });
        report("notify without lock", new Action() {
            public void run() {
                o.notify();
            }
        });
        report("clone of a plain object", new Action() {
            public void run() throws Exception {
                new Plain().copy();
            }
        });
        report("charAt(5) of abc", new Action() {
            public void run() {
                "abc".charAt(5);
            }
        });
    }
}
