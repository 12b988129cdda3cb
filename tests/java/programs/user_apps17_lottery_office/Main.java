import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.stream.*;

/** A lottery office: seeded draws, shuffled ticket books, drawn-number sets and ticket codes. */
public class Main {
    public static void main(String[] args) throws Exception {
        draws();
        streams();
        shuffles();
        bitsets();
        tickets();
        encodings();
        splits();
    }

    static void draws() {
        Random r = new Random(20261218L);
        StringBuilder sb = new StringBuilder("ints:");
        for (int i = 0; i < 5; i++) sb.append(' ').append(r.nextInt());
        System.out.println(sb);
        sb.setLength(0);
        sb.append("bounded:");
        int[] bounds = {1, 2, 3, 7, 10, 16, 49, 100, 1 << 30, Integer.MAX_VALUE};
        for (int b : bounds) sb.append(' ').append(r.nextInt(b));
        System.out.println(sb);
        System.out.println("long " + r.nextLong() + " bool " + r.nextBoolean() + " float " + r.nextFloat());
        System.out.println("double " + r.nextDouble());
        sb.setLength(0);
        sb.append("gauss:");
        for (int i = 0; i < 5; i++) sb.append(' ').append(r.nextGaussian());
        System.out.println(sb);
        byte[] bytes = new byte[7];
        r.nextBytes(bytes);
        System.out.println("bytes " + Arrays.toString(bytes));
        r.setSeed(42);
        System.out.println("after setSeed gauss " + r.nextGaussian() + " int " + r.nextInt(6));
        try { r.nextInt(0); } catch (IllegalArgumentException e) { System.out.println("nextInt(0): " + e.getMessage()); }
    }

    static void streams() {
        Random r = new Random(7);
        System.out.println("ints(5) " + Arrays.toString(r.ints(5).toArray()));
        System.out.println("ints(6,1,50) " + Arrays.toString(r.ints(6, 1, 50).toArray()));
        System.out.println("longs(3) " + Arrays.toString(r.longs(3).toArray()));
        System.out.println("longs(4,-5,5) " + Arrays.toString(r.longs(4, -5, 5).toArray()));
        System.out.println("longs(2,0,1L<<40) " + Arrays.toString(r.longs(2, 0, 1L << 40).toArray()));
        System.out.println("doubles(3) " + Arrays.toString(r.doubles(3).toArray()));
        System.out.println("doubles(3,10,20) " + Arrays.toString(r.doubles(3, 10, 20).toArray()));
        System.out.println("limit " + r.ints(-3, 4).limit(8).boxed().collect(Collectors.toList()));
        try { r.ints(5, 3, 3); } catch (IllegalArgumentException e) { System.out.println("ints bad: " + e.getMessage()); }
        try { r.doubles(-1); } catch (IllegalArgumentException e) { System.out.println("doubles bad: " + e.getMessage()); }
        try { r.longs(2, 9, 1); } catch (IllegalArgumentException e) { System.out.println("longs bad: " + e.getMessage()); }
        SplittableRandom s = new SplittableRandom(99);
        System.out.println("splittable " + s.nextInt() + " " + s.nextInt(10) + " " + s.nextInt(-4, 4) + " "
                + s.nextLong() + " " + s.nextLong(1000) + " " + s.nextDouble() + " " + s.nextBoolean());
        SplittableRandom child = s.split();
        System.out.println("split " + child.nextLong() + " parent " + s.nextLong());
        System.out.println("splittable ints " + Arrays.toString(new SplittableRandom(5).ints(4, 0, 10).toArray()));
    }

    static void shuffles() {
        List<Integer> book = IntStream.rangeClosed(1, 20).boxed().collect(Collectors.toList());
        Collections.shuffle(book, new Random(3));
        System.out.println("book " + book);
        List<String> names = new LinkedList<>(Arrays.asList("ann", "bob", "cid", "dee", "eve", "fay", "gus"));
        Collections.shuffle(names, new Random(3));
        System.out.println("names " + names);
        Collections.rotate(names, -2);
        System.out.println("rotated " + names);
        Collections.swap(names, 0, 6);
        System.out.println("swapped " + names);
        char[] deck = "ABCDEFGHIJ".toCharArray();
        List<Character> cards = new ArrayList<>();
        for (char c : deck) cards.add(c);
        Random r = new Random(11);
        for (int round = 0; round < 3; round++) {
            Collections.shuffle(cards, r);
            System.out.println("round " + round + " " + cards.stream().map(String::valueOf).collect(Collectors.joining()));
        }
    }

    static void bitsets() {
        Random r = new Random(1234);
        BitSet drawn = new BitSet(50);
        while (drawn.cardinality() < 6) drawn.set(1 + r.nextInt(49));
        System.out.println("drawn " + drawn + " card " + drawn.cardinality() + " len " + drawn.length());
        BitSet ticket = new BitSet();
        for (int n : new int[] {3, 7, 19, 23, 41, 49}) ticket.set(n);
        BitSet hits = (BitSet) ticket.clone();
        hits.and(drawn);
        System.out.println("hits " + hits + " intersects " + ticket.intersects(drawn));
        BitSet x = (BitSet) ticket.clone();
        x.xor(drawn);
        System.out.println("xor " + x);
        x.andNot(ticket);
        System.out.println("andNot " + x);
        BitSet range = new BitSet();
        range.set(60, 70);
        range.flip(62, 130);
        range.clear(100, 128);
        System.out.println("range " + range + " len " + range.length() + " card " + range.cardinality());
        System.out.println("next set 71 " + range.nextSetBit(71) + " next clear 60 " + range.nextClearBit(60)
                + " prev set 99 " + range.previousSetBit(99) + " prev clear 61 " + range.previousClearBit(61));
        System.out.println("longs " + Arrays.toString(range.toLongArray()) + " bytes " + Arrays.toString(range.toByteArray()));
        BitSet v = BitSet.valueOf(new long[] {0x8000000000000001L, 5});
        System.out.println("valueOf " + v + " " + v.get(60, 70) + " stream " + v.stream().boxed().collect(Collectors.toList()));
        System.out.println("bytes valueOf " + BitSet.valueOf(new byte[] {(byte) 0x81, 0, 2}));
        System.out.println("equal " + ticket.equals(hits) + " empty " + new BitSet().isEmpty() + " " + new BitSet());
        try { ticket.set(5, 2); } catch (IndexOutOfBoundsException e) { System.out.println("set range: " + e.getMessage()); }
        try { ticket.get(-1); } catch (IndexOutOfBoundsException e) { System.out.println("get -1: " + e.getMessage()); }
        try { new BitSet(-3); } catch (NegativeArraySizeException e) { System.out.println("new -3: " + e.getMessage()); }
    }

    static void tickets() {
        for (String owner : new String[] {"ann", "bob", ""}) {
            UUID u = UUID.nameUUIDFromBytes(("ticket:" + owner).getBytes(StandardCharsets.UTF_8));
            System.out.println("uuid " + owner + " " + u + " v" + u.version() + " var" + u.variant());
        }
        UUID fixed = new UUID(0x0123456789abcdefL, 0xfedcba9876543210L);
        System.out.println("fixed " + fixed + " hash " + fixed.hashCode() + " msb " + fixed.getMostSignificantBits());
        UUID parsed = UUID.fromString("1-2-3-4-5");
        System.out.println("short " + parsed);
        UUID p2 = UUID.fromString("f81d4fae-7dec-11d0-a765-00a0c91e6bf6");
        System.out.println("time-based v" + p2.version() + " ts " + p2.timestamp() + " seq " + p2.clockSequence() + " node " + p2.node());
        System.out.println("compare " + fixed.compareTo(p2) + " " + p2.compareTo(fixed) + " " + fixed.equals(UUID.fromString(fixed.toString())));
        try { UUID.fromString("1-2-3-4"); } catch (IllegalArgumentException e) { System.out.println("bad uuid: " + e.getMessage()); }
        try { fixed.timestamp(); } catch (UnsupportedOperationException e) { System.out.println("timestamp: " + e.getMessage()); }
        List<UUID> sorted = new ArrayList<>(Arrays.asList(fixed, p2, parsed, new UUID(-1, 0)));
        Collections.sort(sorted);
        System.out.println("sorted " + sorted);
    }

    static void encodings() {
        byte[] data = new byte[100];
        new Random(5).nextBytes(data);
        System.out.println("basic " + Base64.getEncoder().encodeToString(Arrays.copyOf(data, 20)));
        System.out.println("url " + Base64.getUrlEncoder().withoutPadding().encodeToString(Arrays.copyOf(data, 20)));
        String mime = Base64.getMimeEncoder().encodeToString(data);
        System.out.println("mime lines " + mime.split("\r\n").length + " first " + mime.substring(0, mime.indexOf('\r')).length());
        String custom = Base64.getMimeEncoder(10, "|".getBytes()).encodeToString(Arrays.copyOf(data, 17));
        System.out.println("mime10 " + custom);
        String odd = Base64.getMimeEncoder(7, new byte[] {'\n'}).encodeToString(Arrays.copyOf(data, 10));
        System.out.println("mime7 " + odd.replace("\n", "\\n"));
        String zero = Base64.getMimeEncoder(2, new byte[] {'#'}).encodeToString(Arrays.copyOf(data, 5));
        System.out.println("mime2 " + zero);
        byte[] back = Base64.getMimeDecoder().decode(mime.replace("\r\n", " \r\n*"));
        System.out.println("mime back " + Arrays.equals(back, data));
        try { Base64.getMimeEncoder(8, "=".getBytes()); } catch (IllegalArgumentException e) { System.out.println("bad sep: " + e.getMessage()); }
        String[] bad = {"abc", "ab=c", "a===", "ab$d", "YWJj=", "YQ=="};
        for (String s : bad) {
            try {
                System.out.println("decode " + s + " -> " + Arrays.toString(Base64.getDecoder().decode(s)));
            } catch (IllegalArgumentException e) {
                System.out.println("decode " + s + ": " + e.getMessage());
            }
        }
        System.out.println("url decode " + Arrays.toString(Base64.getUrlDecoder().decode("-_8")));
        try { Base64.getDecoder().decode("-_8="); } catch (IllegalArgumentException e) { System.out.println("basic -_: " + e.getMessage()); }
    }

    static void splits() {
        String[][] cases = {
            {"a,b,,c,,", ","}, {",a,b", ","}, {"", ","}, {"abc", ""}, {"a1b22c333", "\\d+"},
            {"  lead  trail  ", "\\s+"}, {"x|y|z", "|"}, {"x|y|z", "\\|"}, {"a.b.c", "."}, {"boo:and:foo", "o"},
            {"2026-12-18T12:00", "[-T:]"}, {"aaa", "a"}, {"aXbXc", "(?=X)"}, {"tab\tsep\t", "\t"},
        };
        for (String[] c : cases) {
            System.out.println("split '" + c[0] + "' by '" + c[1] + "' " + Arrays.toString(c[0].split(c[1]))
                    + " lim2 " + Arrays.toString(c[0].split(c[1], 2)) + " lim-1 " + Arrays.toString(c[0].split(c[1], -1)).length());
        }
        System.out.println("boo:and:foo o,-1 " + Arrays.toString("boo:and:foo".split("o", -1)));
        System.out.println("boo:and:foo o,5 " + Arrays.toString("boo:and:foo".split("o", 5)));
        StringTokenizer st = new StringTokenizer("a=1; b=2;;c", ";= ", true);
        StringBuilder sb = new StringBuilder();
        while (st.hasMoreTokens()) sb.append('[').append(st.nextToken()).append(']');
        System.out.println("tokens " + sb + " " + new StringTokenizer("x  y z").countTokens());
    }
}
