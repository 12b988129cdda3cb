import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.ByteBuffer;
import java.nio.LongBuffer;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Base64;
import java.util.BitSet;
import java.util.Collections;
import java.util.IdentityHashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.SplittableRandom;
import java.util.UUID;
import java.util.concurrent.Callable;

// Bit sets, identifiers, Base64 and the splittable generator: their results and texts as Java 8 gives them.
public class Main {
    static void show(String label, Callable<Object> c) {
        String out;
        try {
            Object r = c.call();
            out = r instanceof byte[] ? Arrays.toString((byte[]) r) : r instanceof long[] ? Arrays.toString((long[]) r) : String.valueOf(r);
        } catch (Exception e) {
            out = e.getClass().getName() + ": " + e.getMessage();
        }
        System.out.println(label + " -> " + out);
    }

    static BitSet bits(int... indices) {
        BitSet b = new BitSet();
        for (int i : indices) {
            b.set(i);
        }
        return b;
    }

    static void bitSets() {
        final BitSet a = bits(0, 3, 63, 64, 65, 130);
        final BitSet b = bits(3, 64, 200);
        System.out.println("a=" + a + " len=" + a.length() + " card=" + a.cardinality() + " size=" + a.size() + " hash=" + a.hashCode());
        BitSet and = (BitSet) a.clone(); and.and(b);
        BitSet or = (BitSet) a.clone(); or.or(b);
        BitSet xor = (BitSet) a.clone(); xor.xor(b);
        BitSet andNot = (BitSet) a.clone(); andNot.andNot(b);
        System.out.println("and=" + and + " or=" + or + " xor=" + xor + " andNot=" + andNot + " intersects=" + a.intersects(b)
                + " " + and.intersects(bits(1)));
        // range operations across word boundaries: {from, to, op}
        int[][] ranges = {{0, 0}, {5, 70}, {60, 64}, {64, 128}, {1, 200}, {127, 129}};
        for (int[] r : ranges) {
            BitSet s = bits(2, 66, 150);
            BitSet f = (BitSet) s.clone(); f.flip(r[0], r[1]);
            BitSet c = (BitSet) s.clone(); c.clear(r[0], r[1]);
            BitSet t = (BitSet) s.clone(); t.set(r[0], r[1]);
            System.out.println("range " + r[0] + ".." + r[1] + " flip=" + f + " clear=" + c + " set=" + t.cardinality() + "/" + t.length()
                    + " get=" + s.get(r[0], r[1]) + " size=" + s.get(r[0], r[1]).size());
        }
        int[] froms = {0, 1, 3, 63, 64, 66, 131, 500};
        for (int from : froms) {
            System.out.println("from " + from + ": nextSet=" + a.nextSetBit(from) + " nextClear=" + a.nextClearBit(from) + " prevSet="
                    + a.previousSetBit(from) + " prevClear=" + a.previousClearBit(from));
        }
        BitSet ones = new BitSet(); ones.set(0, 128);
        System.out.println("full: nextClear=" + ones.nextClearBit(0) + " prevClear=" + ones.previousClearBit(127) + " prevSet(-1)=" + ones.previousSetBit(-1));
        show("toByteArray", new Callable<Object>() { public Object call() { return a.toByteArray(); } });
        show("toLongArray", new Callable<Object>() { public Object call() { return a.toLongArray(); } });
        show("valueOf bytes", new Callable<Object>() { public Object call() { return BitSet.valueOf(new byte[] {1, (byte) 0x80, 0, 0}) + " " + BitSet.valueOf(new byte[] {1, (byte) 0x80, 0, 0}).size(); } });
        show("valueOf longs", new Callable<Object>() { public Object call() { return BitSet.valueOf(new long[] {5, 0, -1L << 62, 0, 0}); } });
        show("valueOf buffer", new Callable<Object>() { public Object call() {
            ByteBuffer bb = ByteBuffer.wrap(new byte[] {(byte) 0xff, 2, 4, 0});
            bb.position(1);
            return BitSet.valueOf(bb) + " " + BitSet.valueOf(LongBuffer.wrap(new long[] {0, 1})) + " " + bb.position(); } });
        show("round trip", new Callable<Object>() { public Object call() { return BitSet.valueOf(a.toByteArray()).equals(a) + " " + BitSet.valueOf(a.toLongArray()).equals(a); } });
        show("stream", new Callable<Object>() { public Object call() { return Arrays.toString(a.stream().toArray()) + " " + a.stream().sum(); } });
        show("sizes", new Callable<Object>() { public Object call() {
            BitSet s = new BitSet(10); BitSet t = new BitSet(0); BitSet u = new BitSet(1000); u.set(3);
            BitSet grown = new BitSet(); grown.set(300);
            return s.size() + " " + t.size() + " " + u.size() + " " + ((BitSet) u.clone()).size() + " " + grown.size() + " " + ((BitSet) grown.clone()).size()
                    + " " + new BitSet().equals(new BitSet(500)) + " " + s.isEmpty() + " " + new BitSet().hashCode(); } });
        show("clear and flip", new Callable<Object>() { public Object call() {
            BitSet s = bits(1, 100); s.clear(100); s.flip(5); s.flip(1); s.set(7, false); s.set(9, true); s.set(20, 22, true); s.set(20, 21, false);
            return s + " " + s.length() + " " + s.get(5) + " " + s.get(1000); } });
        show("set(-1)", new Callable<Object>() { public Object call() { new BitSet().set(-1); return "no error"; } });
        show("get(-2)", new Callable<Object>() { public Object call() { return new BitSet().get(-2); } });
        show("set(5, 2)", new Callable<Object>() { public Object call() { new BitSet().set(5, 2); return "no error"; } });
        show("clear(-1, 2)", new Callable<Object>() { public Object call() { new BitSet().clear(-1, 2); return "no error"; } });
        show("flip(1, -2)", new Callable<Object>() { public Object call() { new BitSet().flip(1, -2); return "no error"; } });
        show("nextSetBit(-1)", new Callable<Object>() { public Object call() { return new BitSet().nextSetBit(-1); } });
        show("previousSetBit(-2)", new Callable<Object>() { public Object call() { return new BitSet().previousSetBit(-2); } });
        show("new BitSet(-1)", new Callable<Object>() { public Object call() { return new BitSet(-1); } });
    }

    static void uuids() throws Exception {
        String[] texts = {"123e4567-e89b-12d3-a456-426655440000", "00000000-0000-0000-0000-000000000000", "1-2-3-4-5",
            "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF", "f81d4fae-7dec-11d0-a765-00a0c91e6bf6", "abc", "1-2-3-4", "1-2-3-4-5-6"};
        for (final String t : texts) {
            show("fromString " + t, new Callable<Object>() { public Object call() {
                UUID u = UUID.fromString(t);
                return u + " v" + u.version() + " var" + u.variant() + " hash=" + u.hashCode() + " msb=" + u.getMostSignificantBits(); } });
        }
        final UUID timeBased = UUID.fromString("f81d4fae-7dec-11d0-a765-00a0c91e6bf6");
        show("time fields", new Callable<Object>() { public Object call() { return timeBased.timestamp() + " " + timeBased.clockSequence() + " " + timeBased.node(); } });
        show("timestamp of v3", new Callable<Object>() { public Object call() { return UUID.nameUUIDFromBytes(new byte[0]).timestamp(); } });
        String[] names = {"", "kelvra", "hello world"};
        for (String n : names) {
            UUID u = UUID.nameUUIDFromBytes(n.getBytes("UTF-8"));
            System.out.println("name '" + n + "' -> " + u + " v" + u.version() + " var" + u.variant());
        }
        UUID r = UUID.randomUUID();
        System.out.println("random: v" + r.version() + " var" + r.variant() + " len=" + r.toString().length() + " round=" + UUID.fromString(r.toString()).equals(r)
                + " distinct=" + !r.equals(UUID.randomUUID()));
        // signed comparison: a most significant half with its top bit set sorts first
        List<UUID> list = new ArrayList<UUID>();
        list.add(new UUID(1, 0));
        list.add(new UUID(-1, 5));
        list.add(new UUID(1, -1));
        list.add(new UUID(0, Long.MAX_VALUE));
        list.add(new UUID(1, 0));
        Collections.sort(list);
        System.out.println("sorted " + list + " " + new UUID(1, 0).compareTo(new UUID(1, 0)) + " " + new UUID(5, 0).compareTo(new UUID(2, 9)));
        int[] variants = {0, 2, 6, 7};
        StringBuilder sb = new StringBuilder("variants");
        for (long top = 0; top < 8; top++) {
            sb.append(' ').append(new UUID(0, top << 61).variant());
        }
        System.out.println(sb + " " + variants.length);
    }

    static String text(byte[] b) throws Exception {
        return new String(b, "ISO-8859-1").replace("\r\n", "|");
    }

    static void base64() throws Exception {
        String[] inputs = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};
        for (String in : inputs) {
            byte[] b = in.getBytes("UTF-8");
            String enc = Base64.getEncoder().encodeToString(b);
            System.out.println("'" + in + "' " + enc + " " + Base64.getEncoder().withoutPadding().encodeToString(b) + " back="
                    + new String(Base64.getDecoder().decode(enc), "UTF-8") + " " + new String(Base64.getDecoder().decode(Base64.getEncoder().withoutPadding().encodeToString(b)), "UTF-8"));
        }
        final byte[] all = new byte[100];
        for (int i = 0; i < all.length; i++) {
            all[i] = (byte) (i * 37 + 250);
        }
        System.out.println("basic " + Base64.getEncoder().encodeToString(all));
        System.out.println("url   " + Base64.getUrlEncoder().encodeToString(all));
        System.out.println("mime  " + text(Base64.getMimeEncoder().encode(all)));
        System.out.println("mime 10 " + text(Base64.getMimeEncoder(10, new byte[] {';'}).encode(all)) + " mime 3 "
                + text(Base64.getMimeEncoder(3, new byte[] {'!'}).encode(Arrays.copyOf(all, 12))));
        System.out.println("decoded " + Arrays.equals(all, Base64.getMimeDecoder().decode(Base64.getMimeEncoder().encode(all)))
                + " " + Arrays.equals(all, Base64.getUrlDecoder().decode(Base64.getUrlEncoder().encodeToString(all))));
        String[][] bad = {{"basic", "ab$c"}, {"basic", "a"}, {"basic", "abc=d"}, {"basic", "ab=c"}, {"basic", "ab="}, {"basic", "a==="},
            {"basic", "abcd="}, {"basic", "abcd=="}, {"basic", "ab==c"}, {"basic", "ab==\n"}, {"basic", "-_"}, {"url", "+/"}, {"url", "__8="},
            {"mime", "ab\r\ncd$e\u00e9fg=="}, {"mime", "ab==$"}, {"mime", "ab==x"}, {"mime", "$"}, {"mime", "a"}, {"basic", "abc\u00e9"}};
        for (final String[] c : bad) {
            show("decode " + c[0] + " " + c[1].replace("\r\n", "|").replace("\n", "\\n"), new Callable<Object>() { public Object call() throws Exception {
                Base64.Decoder d = c[0].equals("basic") ? Base64.getDecoder() : c[0].equals("url") ? Base64.getUrlDecoder() : Base64.getMimeDecoder();
                return Arrays.toString(d.decode(c[1])); } });
        }
        show("separator", new Callable<Object>() { public Object call() { return Base64.getMimeEncoder(4, new byte[] {'\n', 'A'}); } });
        show("encode small dst", new Callable<Object>() { public Object call() { return Base64.getEncoder().encode(new byte[4], new byte[7]); } });
        show("encode dst", new Callable<Object>() { public Object call() throws Exception {
            byte[] dst = new byte[10]; int n = Base64.getEncoder().encode(new byte[] {1, 2, 3, 4}, dst); return n + " " + text(dst).substring(0, n); } });
        show("decode small dst", new Callable<Object>() { public Object call() throws Exception { return Base64.getDecoder().decode("AQID".getBytes("US-ASCII"), new byte[2]); } });
        show("buffers", new Callable<Object>() { public Object call() {
            ByteBuffer in = ByteBuffer.wrap(new byte[] {9, 1, 2, 3, 4});
            in.position(1);
            ByteBuffer out = Base64.getEncoder().encode(in);
            ByteBuffer back = Base64.getDecoder().decode(out);
            return in.position() + " " + out.remaining() + " " + back.remaining() + " " + back.get(3); } });
        show("stream", new Callable<Object>() { public Object call() throws Exception {
            ByteArrayOutputStream sink = new ByteArrayOutputStream();
            OutputStream os = Base64.getMimeEncoder(8, new byte[] {'#'}).wrap(sink);
            os.write(all, 0, 5);
            os.write(all[5]);
            os.write(all, 6, 20);
            os.close();
            String enc = text(sink.toByteArray());
            InputStream is = Base64.getMimeDecoder().wrap(new ByteArrayInputStream(sink.toByteArray()));
            byte[] got = new byte[40];
            int n = 0;
            int k;
            while ((k = is.read(got, n, Math.min(7, got.length - n))) > 0) {
                n += k;
            }
            return enc + " " + n + " " + Arrays.equals(Arrays.copyOf(got, n), Arrays.copyOf(all, 26)) + " " + is.read(); } });
        show("stream bad", new Callable<Object>() { public Object call() throws Exception {
            InputStream is = Base64.getDecoder().wrap(new ByteArrayInputStream("QUJD$".getBytes("US-ASCII")));
            return is.read() + " " + is.read() + " " + is.read() + " " + is.read(); } });
    }

    static void splittable() {
        SplittableRandom r = new SplittableRandom(42);
        System.out.println("ints " + r.nextInt() + " " + r.nextInt() + " " + r.nextLong() + " " + r.nextDouble() + " " + r.nextBoolean());
        StringBuilder sb = new StringBuilder("bounded");
        for (int i = 0; i < 4; i++) {
            sb.append(' ').append(r.nextInt(10)).append(' ').append(r.nextInt(64)).append(' ').append(r.nextInt(-5, 1000000007))
              .append(' ').append(r.nextInt(Integer.MIN_VALUE, Integer.MAX_VALUE)).append(' ').append(r.nextLong(1000000000000L))
              .append(' ').append(r.nextLong(-3, 3)).append(' ').append(r.nextDouble(2.5)).append(' ').append(r.nextDouble(-1, 1));
        }
        System.out.println(sb);
        SplittableRandom child = r.split();
        SplittableRandom grandchild = child.split();
        System.out.println("split " + r.nextLong() + " " + child.nextLong() + " " + grandchild.nextInt(100));
        SplittableRandom s = new SplittableRandom(7);
        System.out.println("streams " + Arrays.toString(s.ints(5).toArray()) + " " + Arrays.toString(s.ints(4, 0, 10).toArray()) + " "
                + Arrays.toString(s.longs(3, 5, 100).toArray()) + " " + s.doubles(3).sum());
        System.out.println("same as calls " + Arrays.equals(new SplittableRandom(9).ints(6).toArray(), calls(new SplittableRandom(9), 6))
                + " parallel sum " + new SplittableRandom(3).ints(10000, 0, 100).parallel().count());
        final SplittableRandom e = new SplittableRandom(1);
        show("nextInt(0)", new Callable<Object>() { public Object call() { return e.nextInt(0); } });
        show("nextInt(5, 5)", new Callable<Object>() { public Object call() { return e.nextInt(5, 5); } });
        show("longs(-1)", new Callable<Object>() { public Object call() { return e.longs(-1); } });
        show("doubles(2, 1)", new Callable<Object>() { public Object call() { return e.doubles(2, 1); } });
    }

    static int[] calls(SplittableRandom r, int n) {
        int[] out = new int[n];
        for (int i = 0; i < n; i++) {
            out[i] = r.nextInt();
        }
        return out;
    }

    static void identity() {
        IdentityHashMap<String, Integer> m = new IdentityHashMap<String, Integer>();
        String a1 = new String("a");
        String a2 = new String("a");
        m.put(a1, 1);
        m.put(a2, 2);
        m.put(null, 0);
        m.put(a1, 11);
        System.out.println("size " + m.size() + " " + m.get(a1) + " " + m.get(a2) + " " + m.get("a") + " " + m.get(null) + " " + m.containsKey(new String("a"))
                + " " + m.containsValue(11) + " " + m.containsValue(new Integer(1000)));
        Integer big = 1000;
        m.put("x", big);
        System.out.println("value identity " + m.containsValue(big) + " " + m.containsValue(new Integer(1000)) + " " + m.remove("x", new Integer(1000))
                + " " + m.remove("x", big) + " " + m.replace(a2, 2, 22) + " " + m.get(a2));
        IdentityHashMap<Integer, String> big2 = new IdentityHashMap<Integer, String>(2);
        Integer[] keys = new Integer[300];
        for (int i = 0; i < keys.length; i++) {
            keys[i] = new Integer(i % 10);
            big2.put(keys[i], "v" + i);
        }
        int sum = 0;
        for (Map.Entry<Integer, String> e : big2.entrySet()) {
            sum += e.getKey();
        }
        Iterator<Integer> it = big2.keySet().iterator();
        while (it.hasNext()) {
            if (it.next() % 2 == 0) {
                it.remove();
            }
        }
        List<String> vals = new ArrayList<String>(big2.values());
        Collections.sort(vals);
        System.out.println("grown " + keys.length + " sum " + sum + " left " + big2.size() + " " + vals.subList(0, 5) + " " + big2.get(keys[3]) + " " + big2.get(keys[4])
                + " " + big2.get(3));
        IdentityHashMap<String, Integer> copy = new IdentityHashMap<String, Integer>(m);
        @SuppressWarnings("unchecked")
        IdentityHashMap<String, Integer> cl = (IdentityHashMap<String, Integer>) m.clone();
        cl.put("only", 1);
        System.out.println("equal " + copy.equals(m) + " " + m.equals(copy) + " " + (copy.hashCode() == m.hashCode()) + " " + cl.equals(m) + " " + cl.size() + " " + m.size()
                + " " + m.keySet().contains(a2) + " " + m.keySet().contains(new String("a")) + " " + m.entrySet().contains(new java.util.AbstractMap.SimpleEntry<String, Integer>(a2, m.get(a2))));
        java.util.HashMap<String, Integer> hm = new java.util.HashMap<String, Integer>();
        hm.put("k", 1);
        IdentityHashMap<String, Integer> one = new IdentityHashMap<String, Integer>();
        one.put("k", 1);
        System.out.println("with HashMap " + one.equals(hm) + " " + hm.equals(one) + " " + one + " " + one.entrySet().iterator().next().equals(hm.entrySet().iterator().next()));
        Iterator<Map.Entry<String, Integer>> ei = m.entrySet().iterator();
        ei.next();
        m.put("new", 5);
        try {
            ei.next();
            System.out.println("no CME");
        } catch (java.util.ConcurrentModificationException e) {
            System.out.println("CME");
        }
        try {
            m.keySet().iterator().remove();
        } catch (IllegalStateException e) {
            System.out.println("ISE");
        }
        for (Map.Entry<String, Integer> en : m.entrySet()) {
            if (en.getKey() == "new") {
                en.setValue(77);
            }
        }
        m.values().remove(77);
        m.keySet().removeAll(Collections.singleton(new String("a")));
        System.out.println("after " + m.size() + " " + m.keySet().retainAll(Collections.<String>singletonList(null)) + " " + m + " " + m.isEmpty());
        m.clear();
        System.out.println("cleared " + m + " " + m.size());
        try {
            new IdentityHashMap<String, String>(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        bitSets();
        uuids();
        base64();
        splittable();
        identity();
    }
}
