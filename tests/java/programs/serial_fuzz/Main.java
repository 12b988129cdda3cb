import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.Externalizable;
import java.io.IOException;
import java.io.ObjectInput;
import java.io.ObjectInputStream;
import java.io.ObjectOutput;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.EnumMap;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.PriorityQueue;
import java.util.Random;
import java.util.TreeMap;
import java.util.TreeSet;

/**
 * Damaged object streams: valid streams of varied object graphs, changed by seeded random bit
 * flips, byte overwrites with type codes and boundary values, truncations, cut-outs and repeated
 * slices, are read back. Each must end in a result or in an exception; an Error (or a crash or a
 * hang of the VM) is a failure. The first argument is the number of damaged streams.
 */
public class Main {
    enum Colour { RED, GREEN, BLUE }

    static class Node implements Serializable {
        private static final long serialVersionUID = 1L;
        String name;
        Node next;
        Object payload;
        int[] numbers = {1, 2, 3};
        double weight = 2.5;
        Colour colour = Colour.GREEN;
    }

    static class Custom implements Serializable {
        private static final long serialVersionUID = 2L;
        String label = "custom";
        transient List2 extra;

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeInt(3);
            for (int i = 0; i < 3; i++) {
                out.writeUTF("item" + i);
            }
            out.writeObject(new long[] {7, 8});
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            int n = in.readInt();
            extra = new List2();
            for (int i = 0; i < n && i < 1000; i++) {
                extra.items.add(in.readUTF());
            }
            extra.tail = in.readObject();
        }
    }

    static class List2 {
        ArrayList<String> items = new ArrayList<String>();
        Object tail;
    }

    public static class Ext implements Externalizable {
        private static final long serialVersionUID = 3L;
        String text = "ext";
        int count = 4;

        public Ext() {
        }

        public void writeExternal(ObjectOutput out) throws IOException {
            out.writeUTF(text);
            out.writeInt(count);
            out.writeObject(new String[] {"a", "b"});
        }

        public void readExternal(ObjectInput in) throws IOException, ClassNotFoundException {
            text = in.readUTF();
            count = in.readInt();
            in.readObject();
        }
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.writeInt(99);
        out.writeObject("after");
        out.close();
        return bytes.toByteArray();
    }

    static ArrayList<byte[]> seeds() throws IOException {
        Node a = new Node();
        Node b = new Node();
        a.name = "a";
        b.name = "b";
        a.next = b;
        b.next = a;
        a.payload = new Custom();
        b.payload = new Ext();
        HashMap<String, Object> map = new HashMap<String, Object>();
        map.put("node", a);
        map.put("list", new LinkedList<Object>(Arrays.asList(1, "two", 3.0)));
        map.put("date", new Date(86400000L));
        TreeMap<String, Integer> tree = new TreeMap<String, Integer>();
        TreeSet<Integer> set = new TreeSet<Integer>();
        for (int i = 0; i < 12; i++) {
            tree.put("k" + i, i);
            set.add(i * 7);
        }
        EnumMap<Colour, Object> enumMap = new EnumMap<Colour, Object>(Colour.class);
        enumMap.put(Colour.BLUE, tree);
        ArrayList<byte[]> seeds = new ArrayList<byte[]>();
        Object[] graphs = {
            a, map, tree, set, enumMap,
            new HashSet<Object>(Arrays.asList("x", 1, 'c', 2L)),
            new LinkedHashMap<Object, Object>(map),
            new ArrayDeque<Object>(Arrays.asList(5, 6, 7)),
            new PriorityQueue<Integer>(Arrays.asList(9, 3, 5, 1)),
            new Object[] {new int[][] {{1}, {2, 3}}, "text", null, Colour.RED, Node.class, new char[] {'x'}},
            new ArrayList<Object>(Arrays.asList(new BigInteger("123456789012345678901234567890"), new BigDecimal("-1.5"))),
            concurrent(), forms(),
        };
        for (Object g : graphs) {
            seeds.add(write(g));
        }
        return seeds;
    }

    /** Concurrent collections, whose forms carry locks, conditions and element lists. */
    static Object[] concurrent() {
        java.util.concurrent.ConcurrentHashMap<String, Integer> map = new java.util.concurrent.ConcurrentHashMap<String, Integer>();
        map.put("one", 1);
        map.put("two", 2);
        java.util.concurrent.ArrayBlockingQueue<Integer> abq = new java.util.concurrent.ArrayBlockingQueue<Integer>(4, true);
        abq.addAll(Arrays.asList(1, 2, 3));
        abq.poll();
        return new Object[] {map, abq, new java.util.concurrent.LinkedBlockingQueue<String>(Arrays.asList("q", "r")),
            new java.util.concurrent.PriorityBlockingQueue<Integer>(Arrays.asList(4, 2, 9))};
    }

    /** A throwable with cause and suppressed ones, a rule-based zone, a calendar. */
    static Object[] forms() {
        Exception e = new Exception("outer", new IllegalStateException("inner"));
        e.addSuppressed(new RuntimeException("suppressed"));
        java.util.SimpleTimeZone zone = new java.util.SimpleTimeZone(3600000, "Z", java.util.Calendar.MARCH, -1,
                java.util.Calendar.SUNDAY, 3600000, java.util.SimpleTimeZone.UTC_TIME, java.util.Calendar.OCTOBER, -1,
                java.util.Calendar.SUNDAY, 3600000, java.util.SimpleTimeZone.UTC_TIME, 3600000);
        java.util.GregorianCalendar calendar = new java.util.GregorianCalendar(zone);
        calendar.setTimeInMillis(1234567890123L);
        return new Object[] {e, zone, calendar};
    }

    /** One damaged copy of a valid stream. */
    static byte[] damage(byte[] s, Random r) {
        byte[] d = s.clone();
        switch (r.nextInt(6)) {
            case 0: {   // bit flips
                int flips = 1 + r.nextInt(4);
                for (int i = 0; i < flips; i++) {
                    int at = 4 + r.nextInt(d.length - 4);
                    d[at] ^= (byte) (1 << r.nextInt(8));
                }
                return d;
            }
            case 1: {   // a byte becomes a type code or a boundary value
                byte[] values = {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x7b, 0x7c, 0x7d, 0x7e,
                    0, -1, 0x7f, -128, 1};
                d[4 + r.nextInt(d.length - 4)] = values[r.nextInt(values.length)];
                return d;
            }
            case 2:     // truncated
                return Arrays.copyOf(d, r.nextInt(d.length));
            case 3: {   // four bytes (a length, a count or a handle) overwritten
                int at = 4 + r.nextInt(d.length - 8);
                int v = r.nextBoolean() ? r.nextInt() : (r.nextBoolean() ? 0x7fffffff : 0x7e0000 + r.nextInt(64));
                d[at] = (byte) (v >>> 24);
                d[at + 1] = (byte) (v >>> 16);
                d[at + 2] = (byte) (v >>> 8);
                d[at + 3] = (byte) v;
                return d;
            }
            case 4: {   // a slice cut out
                int from = 4 + r.nextInt(d.length - 4);
                int to = Math.min(d.length, from + 1 + r.nextInt(16));
                byte[] cut = new byte[d.length - (to - from)];
                System.arraycopy(d, 0, cut, 0, from);
                System.arraycopy(d, to, cut, from, d.length - to);
                return cut;
            }
            default: {  // a slice repeated
                int from = 4 + r.nextInt(d.length - 4);
                int len = Math.min(d.length - from, 1 + r.nextInt(24));
                byte[] more = new byte[d.length + len];
                System.arraycopy(d, 0, more, 0, from + len);
                System.arraycopy(d, from, more, from + len, d.length - from);
                return more;
            }
        }
    }

    /** The stream with the first class name `from` (as written in a descriptor) replaced. */
    static byte[] rename(byte[] s, String from, String to) throws IOException {
        byte[] f = utf(from);
        byte[] t = utf(to);
        for (int i = 0; i + f.length <= s.length; i++) {
            if (Arrays.equals(Arrays.copyOfRange(s, i, i + f.length), f)) {
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                out.write(s, 0, i);
                out.write(t);
                out.write(s, i + f.length, s.length - i - f.length);
                return out.toByteArray();
            }
        }
        throw new IllegalStateException(from + " not in stream");
    }

    static byte[] utf(String s) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        new java.io.DataOutputStream(bytes).writeUTF(s);
        return bytes.toByteArray();
    }

    /** Descriptors naming malformed, primitive, absent and unsuitable classes: each is refused. */
    static void strangeNames() throws IOException {
        StringBuilder deep = new StringBuilder();
        for (int i = 0; i < 300; i++) {
            deep.append('[');
        }
        String[] names = {"", "[", "[[", "[L;", "[Ljava.lang.String", "[Ljava/lang/String;", "[V", "[Q", "I", "int",
            "void", "java..lang.String", "java.lang.String;", "Ljava.lang.String;", deep + "I", "java.lang.Thread",
            "java.lang.Object", "java.lang.Number", "Main$Node\u0000", "\u0000", "Main$Colour", "Main$Ext",
            "java.lang.Runnable", "[Ljava.lang.Runnable;", "[Ljava.lang.Integer;", "Main$Custom"};
        byte[][] originals = {write(new int[] {1}), write(new Node()), write(Node.class), write(new Integer[] {1})};
        String[] written = {"[I", "Main$Node", "Main$Node", "[Ljava.lang.Integer;"};
        int refused = 0;
        int read = 0;
        for (String n : names) {
            for (int k = 0; k < originals.length; k++) {
                byte[] bad = rename(originals[k], written[k], n);
                try {
                    new ObjectInputStream(new ByteArrayInputStream(bad)).readObject();
                    read++;
                    System.out.println("read with class name \"" + n + "\" in place of " + written[k]);
                } catch (Exception e) {
                    refused++;
                }
            }
        }
        System.out.println("strange class names: " + refused + " refused, " + read + " read");
    }

    public static void main(String[] args) throws Exception {
        strangeNames();
        int count = args.length > 0 ? Integer.parseInt(args[0]) : 3000;
        ArrayList<byte[]> seeds = seeds();
        for (byte[] s : seeds) {
            ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(s));
            Object o = in.readObject();
            if (in.readInt() != 99 || !"after".equals(in.readObject())) {
                System.out.println("valid stream of " + o.getClass().getName() + " misread");
            }
        }
        Random r = new Random(20261214L);
        int failures = 0;
        for (int i = 0; i < count; i++) {
            byte[] bad = damage(seeds.get(r.nextInt(seeds.size())), r);
            try {
                ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bad));
                in.readObject();
                in.readInt();
                in.readObject();
            } catch (Exception e) {
                // a damaged stream refused
            } catch (Error e) {
                failures++;
                if (failures <= 10) {
                    System.out.println("damaged stream " + i + ": " + e);
                }
            }
        }
        System.out.println(count + " damaged streams read, " + failures + " ended in an Error");
    }
}
