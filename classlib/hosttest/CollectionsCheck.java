package hosttest;

import java.util.Random;

/**
 * Runs the library's ArrayList, HashMap, Hashtable, Properties and ConcurrentHashMap (compiled into
 * this package) through random operation sequences beside the JDK's and compares every result.
 */
public class CollectionsCheck {
    private static int problems;

    private static void expect(String what, Object ours, Object jdk) {
        if (ours == null ? jdk != null : !ours.equals(jdk)) {
            if (++problems <= 20) {
                System.out.println(what + ": " + ours + ", JDK " + jdk);
            }
        }
    }

    private static String call(Runnable r) {
        try {
            r.run();
            return "ok";
        } catch (RuntimeException e) {
            return e.getClass().getSimpleName();
        }
    }

    private static void lists(Random r) {
        ArrayList<java.lang.Integer> ours = new ArrayList<java.lang.Integer>();
        java.util.ArrayList<java.lang.Integer> jdk = new java.util.ArrayList<java.lang.Integer>();
        for (int step = 0; step < 20000; step++) {
            int op = r.nextInt(9);
            final int i = r.nextInt(ours.size() + 3) - 1;
            final java.lang.Integer v = r.nextInt(50) == 0 ? null : java.lang.Integer.valueOf(r.nextInt(40));
            String what = "list op " + op + " at " + i + " with " + v;
            switch (op) {
                case 0:
                    expect(what, ours.add(v), jdk.add(v));
                    break;
                case 1:
                    expect(what, call(() -> ours.add(i, v)), call(() -> jdk.add(i, v)));
                    break;
                case 2:
                    expect(what, call(() -> ours.remove(i)), call(() -> jdk.remove(i)));
                    break;
                case 3:
                    expect(what, ours.remove(v), jdk.remove(v));
                    break;
                case 4:
                    expect(what, call(() -> ours.set(i, v)), call(() -> jdk.set(i, v)));
                    break;
                case 5:
                    expect(what, ours.indexOf(v) + "/" + ours.lastIndexOf(v) + "/" + ours.contains(v),
                           jdk.indexOf(v) + "/" + jdk.lastIndexOf(v) + "/" + jdk.contains(v));
                    break;
                case 6: {
                    StringBuilder a = new StringBuilder();
                    for (java.lang.Integer x : ours) {
                        a.append(x).append(',');
                    }
                    StringBuilder b = new StringBuilder();
                    for (java.lang.Integer x : jdk) {
                        b.append(x).append(',');
                    }
                    expect(what, a.toString(), b.toString());
                    break;
                }
                case 7: {
                    java.util.Iterator<java.lang.Integer> it = ours.iterator();
                    java.util.Iterator<java.lang.Integer> jt = jdk.iterator();
                    while (it.hasNext() && jt.hasNext()) {
                        java.lang.Integer x = it.next();
                        jt.next();
                        if (x != null && x % 7 == 0) {
                            it.remove();
                            jt.remove();
                        }
                    }
                    expect(what + " iterator end", it.hasNext(), jt.hasNext());
                    break;
                }
                default:
                    if (r.nextInt(50) == 0) {
                        ours.clear();
                        jdk.clear();
                    }
                    int n = r.nextInt(4);
                    expect(what + " toArray", java.util.Arrays.toString(ours.toArray(new java.lang.Integer[n])),
                           java.util.Arrays.toString(jdk.toArray(new java.lang.Integer[n])));
                    expect(what + " toArray()", java.util.Arrays.toString(ours.toArray()),
                           java.util.Arrays.toString(jdk.toArray()));
                    break;
            }
            expect("size", ours.size(), jdk.size());
            expect("toString", ours.toString(), jdk.toString());
        }
        expect("hashCode", ours.hashCode(), jdk.hashCode());
        java.util.Iterator<java.lang.Integer> it = ours.iterator();
        ours.add(1);
        expect("concurrent modification", call(() -> it.next()), "ConcurrentModificationException");
    }

    private static void maps(Random r) {
        HashMap<String, java.lang.Integer> ours = new HashMap<String, java.lang.Integer>();
        Hashtable<String, java.lang.Integer> table = new Hashtable<String, java.lang.Integer>();
        ConcurrentHashMap<String, java.lang.Integer> chm = new ConcurrentHashMap<String, java.lang.Integer>();
        java.util.HashMap<String, java.lang.Integer> jdk = new java.util.HashMap<String, java.lang.Integer>();
        for (int step = 0; step < 50000; step++) {
            String k = r.nextInt(100) == 0 ? null : "k" + r.nextInt(300);
            java.lang.Integer v = r.nextInt(100) == 0 ? null : java.lang.Integer.valueOf(r.nextInt(1000));
            String what = "map " + k + "=" + v;
            switch (r.nextInt(6)) {
                case 0:
                case 1:
                    expect(what + " put", ours.put(k, v), jdk.put(k, v));
                    if (k != null && v != null) {
                        table.put(k, v);
                        chm.put(k, v);
                    }
                    break;
                case 2:
                    expect(what + " remove", ours.remove(k), jdk.remove(k));
                    if (k != null) {
                        table.remove(k);
                        chm.remove(k);
                    }
                    break;
                case 3:
                    expect(what + " get", ours.get(k), jdk.get(k));
                    expect(what + " containsKey", ours.containsKey(k), jdk.containsKey(k));
                    break;
                case 4:
                    expect(what + " putIfAbsent", ours.putIfAbsent(k, v), jdk.putIfAbsent(k, v));
                    if (k != null && v != null) {
                        table.putIfAbsent(k, v);
                        chm.putIfAbsent(k, v);
                    }
                    break;
                default:
                    expect(what + " getOrDefault", ours.getOrDefault(k, -1), jdk.getOrDefault(k, -1));
                    expect(what + " containsValue", ours.containsValue(v), jdk.containsValue(v));
                    break;
            }
            expect("map size", ours.size(), jdk.size());
        }
        expect("map equals", ours.equals(new HashMap<String, java.lang.Integer>()), false);
        expect("map hashCode", ours.hashCode(), jdk.hashCode());
        // The null-free maps hold the entries of the JDK map whose key and value are not null,
        // as long as no null was stored for a key that also had a real value: compare key by key.
        for (int i = 0; i < 300; i++) {
            String k = "k" + i;
            java.lang.Integer jv = jdk.get(k);
            if (jv != null) {
                expect("table " + k, table.get(k), chm.get(k));
            }
        }
        expect("table null key", call(() -> table.put(null, 1)), "NullPointerException");
        expect("chm null value", call(() -> chm.put("x", null)), "NullPointerException");
        Properties defaults = new Properties();
        defaults.setProperty("a", "1");
        Properties p = new Properties(defaults);
        p.setProperty("b", "2");
        expect("properties", p.getProperty("a") + p.getProperty("b") + p.getProperty("c", "3"), "123");
    }

    public static void main(String[] args) {
        Random r = new Random(7);
        lists(r);
        maps(r);
        System.out.println("collections check: " + problems + " problems");
        System.exit(problems == 0 ? 0 : 1);
    }
}
