// Object natives: identity hash codes, clone of arrays and objects, wait and notify between
// threads, timed waits and the monitor-owner checks.
public class Main {
    static class Point implements Cloneable {
        int x;
        long y;
        double z;
        String name;
        Object ref;

        Point copy() throws CloneNotSupportedException {
            return (Point) clone();
        }
    }

    static class Wide extends Point {
        int a0, a1, a2, a3, a4, a5, a6, a7, a8, a9;
        long b0, b1, b2, b3, b4, b5, b6, b7, b8, b9;
        Object c0, c1, c2, c3, c4;
    }

    static class Plain {
        int v = 5;

        Object copy() throws CloneNotSupportedException {
            return clone();
        }
    }

    static void identityHashes() {
        Object a = new Object();
        Object b = new Object();
        int h = a.hashCode();
        System.out.println("hash stable: " + (h == a.hashCode() && h == System.identityHashCode(a)));
        System.out.println("hash distinct: " + (a.hashCode() != b.hashCode()));
        System.out.println("equals self: " + a.equals(a) + ", other: " + a.equals(b));
        System.out.println("getClass: " + a.getClass().getName() + " " + "s".getClass().getName() + " "
                + new int[0].getClass().getName());
    }

    static void arrays() {
        int[] empty = new int[0];
        int[] emptyCopy = empty.clone();
        System.out.println("int[0] clone: " + (emptyCopy != empty) + " " + emptyCopy.length);
        long[] longs = new long[300];
        for (int i = 0; i < longs.length; i++) {
            longs[i] = i * 1234567891011L;
        }
        long[] longsCopy = longs.clone();
        boolean same = longsCopy.length == 300;
        for (int i = 0; i < longs.length; i++) {
            same &= longs[i] == longsCopy[i];
        }
        longsCopy[7] = -1;
        System.out.println("long[300] clone: " + same + " independent " + (longs[7] != -1));
        char[] chars = {'a', '\uffff', 'z'};
        char[] charsCopy = chars.clone();
        System.out.println("char[] clone: " + new String(charsCopy) .equals(new String(chars)));
        Object[] objects = {"x", null, new Object()};
        Object[] objectsCopy = objects.clone();
        System.out.println("Object[] clone: " + (objectsCopy != objects) + " " + (objectsCopy[0] == objects[0])
                + " " + (objectsCopy[1] == null) + " " + (objectsCopy[2] == objects[2]));
        int[][] grid = {{1, 2}, {3}};
        int[][] gridCopy = grid.clone();
        System.out.println("int[][] clone shallow: " + (gridCopy[0] == grid[0]) + " " + (gridCopy[1] == grid[1]));
    }

    static void objects() throws Exception {
        Point p = new Point();
        p.x = 7;
        p.y = 1L << 40;
        p.z = 2.5;
        p.name = "point";
        p.ref = p;
        Point q = p.copy();
        System.out.println("Point clone: " + (q != p) + " " + q.x + " " + q.y + " " + q.z + " " + q.name + " "
                + (q.ref == p) + " " + (q.getClass() == Point.class));
        Wide w = new Wide();
        w.x = 1;
        w.a9 = 99;
        w.b9 = -99L;
        w.c4 = "last";
        w.name = "wide";
        Point wc = w.copy();
        Wide wcw = (Wide) wc;
        System.out.println("Wide clone: " + (wc.getClass() == Wide.class) + " " + wcw.x + " " + wcw.a9 + " "
                + wcw.b9 + " " + wcw.c4 + " " + wcw.name);
        try {
            new Plain().copy();
            System.out.println("Plain clone: no exception");
        } catch (CloneNotSupportedException e) {
            System.out.println("Plain clone: " + e.getClass().getName());
        }
    }

    static final Object lock = new Object();
    static int stage;

    static void waitAndNotify() throws Exception {
        Thread waiter = new Thread() {
            public void run() {
                synchronized (lock) {
                    stage = 1;
                    lock.notifyAll();
                    while (stage != 2) {
                        try {
                            lock.wait();
                        } catch (InterruptedException e) {
                            System.out.println("unexpected interrupt");
                        }
                    }
                    stage = 3;
                    lock.notify();
                }
            }
        };
        synchronized (lock) {
            waiter.start();
            while (stage != 1) {
                lock.wait();
            }
            stage = 2;
            lock.notify();
            while (stage != 3) {
                lock.wait();
            }
        }
        waiter.join();
        System.out.println("wait/notify handshake: stage " + stage);
    }

    static void timedWaits() throws Exception {
        synchronized (lock) {
            lock.wait(5);
            lock.wait(0, 1);
            lock.wait(1, 999999);
        }
        System.out.println("timed waits returned");
    }

    interface Action {
        void run() throws Exception;
    }

    static void expect(String what, Action action) {
        try {
            action.run();
            System.out.println(what + ": no exception");
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    static void ownerChecks() {
        final Object o = new Object();
        expect("notify without lock", new Action() {
            public void run() {
                o.notify();
            }
        });
        expect("notifyAll without lock", new Action() {
            public void run() {
                o.notifyAll();
            }
        });
        expect("wait without lock", new Action() {
            public void run() throws Exception {
                o.wait(1);
            }
        });
        expect("wait(-1)", new Action() {
            public void run() throws Exception {
                synchronized (o) {
                    o.wait(-1);
                }
            }
        });
        expect("wait(0, 1000000)", new Action() {
            public void run() throws Exception {
                synchronized (o) {
                    o.wait(0, 1000000);
                }
            }
        });
        expect("wait(0, -1)", new Action() {
            public void run() throws Exception {
                synchronized (o) {
                    o.wait(0, -1);
                }
            }
        });
        expect("notify with lock", new Action() {
            public void run() {
                synchronized (o) {
                    o.notify();
                    o.notifyAll();
                }
            }
        });
    }

    public static void main(String[] args) throws Exception {
        identityHashes();
        arrays();
        objects();
        waitAndNotify();
        timedWaits();
        ownerChecks();
    }
}
