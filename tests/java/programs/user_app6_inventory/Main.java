import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.text.BreakIterator;
import java.text.ChoiceFormat;
import java.text.MessageFormat;
import java.text.Normalizer;
import java.util.*;
import java.util.logging.Formatter;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import java.util.zip.Adler32;
import java.util.zip.CRC32;
import javax.crypto.Mac;
import javax.crypto.spec.SecretKeySpec;

/**
 * A warehouse inventory: stock kept in enum maps, bit sets, queues and navigable maps, shuffled pick
 * lists, a signed export (checksums, digests, HMAC), messages with choice and message formats, text
 * cleanup with break iterators and normalization, charset conversion with bad input, and logging.
 */
public class Main {
    enum Zone { COLD, DRY, BULK, HAZARD }

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(String.format("%02x", x));
        }
        return s.toString();
    }

    public static void main(String[] args) throws Exception {
        EnumMap<Zone, Integer> stock = new EnumMap<>(Zone.class);
        stock.put(Zone.HAZARD, 3);
        stock.put(Zone.COLD, 10);
        stock.merge(Zone.COLD, 5, Integer::sum);
        EnumSet<Zone> open = EnumSet.complementOf(EnumSet.of(Zone.DRY));
        System.out.println(stock + " " + open + " " + EnumSet.range(Zone.DRY, Zone.HAZARD) + " " + stock.containsKey(Zone.DRY)
                + " " + EnumSet.noneOf(Zone.class) + " " + stock.equals(new HashMap<>(stock)));
        BitSet slots = new BitSet();
        slots.set(3, 9);
        slots.clear(5);
        slots.flip(60, 66);
        BitSet other = BitSet.valueOf(new long[] {0xF0L});
        System.out.println(slots + " " + slots.cardinality() + " " + slots.length() + " " + slots.nextClearBit(3) + " "
                + slots.previousSetBit(59) + " " + Arrays.toString(slots.toLongArray()) + " " + slots.intersects(other) + " "
                + Arrays.toString(slots.get(2, 8).toByteArray()));
        slots.and(other);
        System.out.println(slots + " " + slots.stream().sum());

        PriorityQueue<String> orders = new PriorityQueue<>(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        Collections.addAll(orders, "bolt", "nut", "washer", "gear", "axle", "pin");
        StringBuilder po = new StringBuilder();
        while (!orders.isEmpty()) {
            po.append(orders.poll()).append(' ');
        }
        ArrayDeque<Integer> deque = new ArrayDeque<>();
        for (int i = 0; i < 5; i++) {
            if (i % 2 == 0) {
                deque.offerFirst(i);
            } else {
                deque.offerLast(i);
            }
        }
        System.out.println(po + "| " + deque + " " + deque.pollLast() + " " + deque.peekFirst() + " "
                + deque.removeLastOccurrence(2) + " " + deque);

        TreeMap<String, Integer> bins = new TreeMap<>(String.CASE_INSENSITIVE_ORDER);
        for (String s : "A1 b2 C3 d4 E5 f6 a7".split(" ")) {
            bins.merge(s.substring(0, 1), Integer.parseInt(s.substring(1)), Integer::sum);
        }
        NavigableMap<String, Integer> mid = bins.subMap("b", true, "E", false);
        System.out.println(bins + " " + mid + " " + bins.headMap("C") + " " + bins.tailMap("d", false) + " "
                + bins.descendingMap() + " " + bins.floorKey("Cz") + " " + bins.ceilingEntry("c") + " " + bins.higherKey("f")
                + " " + mid.firstKey() + " " + bins.descendingKeySet().headSet("c") + " " + bins.pollFirstEntry());
        try {
            mid.put("z", 1);
        } catch (IllegalArgumentException e) {
            System.out.println("subMap put: " + e.getMessage());
        }
        TreeSet<Integer> levels = new TreeSet<>(Arrays.asList(5, 1, 9, 3, 7));
        System.out.println(levels.subSet(2, 8) + " " + levels.headSet(5, true).descendingSet() + " " + levels.lower(1) + " "
                + levels.ceiling(6) + " " + levels.pollLast());

        IdentityHashMap<String, Integer> ids = new IdentityHashMap<>();
        String k1 = new String("sku");
        String k2 = new String("sku");
        ids.put(k1, 1);
        ids.put(k2, 2);
        ids.put(k1, 3);
        System.out.println(ids.size() + " " + ids.get("sku") + " " + ids.containsValue(3));

        List<Integer> pick = new ArrayList<>();
        for (int i = 0; i < 12; i++) {
            pick.add(i);
        }
        Collections.shuffle(pick, new Random(42));
        System.out.print(pick + " ");
        Collections.rotate(pick, 4);
        System.out.print(pick + " ");
        Collections.rotate(pick.subList(2, 7), -2);
        System.out.println(pick + " " + Collections.max(pick) + " " + Collections.frequency(pick, 3));
        Collections.sort(pick);
        System.out.println(Collections.binarySearch(pick, 7) + " " + Collections.binarySearch(pick, 20) + " "
                + Collections.binarySearch(pick, 4, Collections.reverseOrder()) + " " + Collections.nCopies(3, "ab") + " "
                + Collections.disjoint(pick, Arrays.asList(-1, 99)) + " " + Collections.indexOfSubList(pick, Arrays.asList(3, 4))
                + " " + Collections.lastIndexOfSubList(Arrays.asList(1, 2, 1, 2), Arrays.asList(1, 2)));
        Random r = new Random(7);
        System.out.println(r.nextInt(100) + " " + r.nextLong() + " " + r.nextDouble() + " " + r.nextBoolean() + " "
                + r.nextGaussian() + " " + r.nextFloat() + " " + r.nextInt() + " " + Arrays.toString(r.ints(3, 0, 10).toArray()));
        List<String> checked = Collections.checkedList(new ArrayList<String>(), String.class);
        try {
            @SuppressWarnings({"unchecked", "rawtypes"})
            List<Object> raw = (List) checked;
            raw.add(5);
        } catch (ClassCastException e) {
            System.out.println("checked: " + e.getMessage());
        }
        try {
            Collections.unmodifiableList(pick).set(0, 1);
        } catch (UnsupportedOperationException e) {
            System.out.println("unmodifiable: " + e.getMessage());
        }
        WeakHashMap<Object, String> cache = new WeakHashMap<>();
        Object key = new Object();
        cache.put(key, "v");
        cache.put(null, "n");
        System.out.println(cache.size() + " " + cache.get(null) + " " + cache.containsKey(key));

        // ---- signed export
        byte[] export = "sku,qty\nbolt,12\nnut,\u00e9\n".getBytes(StandardCharsets.UTF_8);
        CRC32 crc = new CRC32();
        crc.update(export);
        Adler32 adler = new Adler32();
        adler.update(export, 2, 10);
        System.out.println(Long.toHexString(crc.getValue()) + " " + adler.getValue());
        for (String alg : new String[] {"MD5", "SHA-1", "SHA-256", "SHA-512"}) {
            System.out.println(alg + " " + hex(MessageDigest.getInstance(alg).digest(export)));
        }
        for (String alg : new String[] {"HmacSHA1", "HmacSHA256", "HmacMD5"}) {
            Mac mac = Mac.getInstance(alg);
            mac.init(new SecretKeySpec("secret-key".getBytes(StandardCharsets.US_ASCII), alg));
            System.out.println(alg + " " + hex(mac.doFinal(export)) + " " + mac.getMacLength());
        }
        System.out.println(Base64.getEncoder().encodeToString(Arrays.copyOf(export, 10)) + " "
                + Base64.getUrlEncoder().withoutPadding().encodeToString(new byte[] {-1, -2, -3, 0}) + " "
                + new String(Base64.getMimeDecoder().decode("c2t1\r\nLHF0"), StandardCharsets.US_ASCII));

        // ---- messages
        ChoiceFormat items = new ChoiceFormat("-1#negative|0#no items|1#one item|1<{0,number,integer} items|100<many items");
        MessageFormat summary = new MessageFormat("Zone {1}: {0,choice,0#empty|1#one pallet|1<{0,number} pallets} on '{2}' ''{3,date,yyyy-MM-dd}''", Locale.US);
        for (double n : new double[] {-5, 0, 1, 1.5, 2, 100, 101}) {
            System.out.print(items.format(n) + " / ");
        }
        System.out.println();
        System.out.println(summary.format(new Object[] {0, "A", "x", new Date(0)}).length() + " "
                + summary.format(new Object[] {1, "B", "y", new Date(86400000L * 365)}).substring(0, 27) + " "
                + summary.format(new Object[] {1234, "C", "z", null}).substring(0, 30) + " " + summary.toPattern().substring(0, 60));
        System.out.println(MessageFormat.format("{0} {1,number,#.##} {2,number,percent} {0} '{'literal'}' {3}", "a", 3.14159, 0.256, null));
        Object[] parsed = new MessageFormat("{0} has {1,number} items").parse("bin has 1,234 items");
        System.out.println(parsed[0] + " " + parsed[1] + " " + parsed[1].getClass().getSimpleName() + " "
                + ChoiceFormat.nextDouble(1.0) + " " + items.toPattern());

        BreakIterator words = BreakIterator.getWordInstance(Locale.US);
        String text = "Pallet #12 (cold) isn't ready. Ship by 3.5 p.m.! OK? Yes.";
        words.setText(text);
        List<String> ws = new ArrayList<>();
        for (int s = words.first(), e = words.next(); e != BreakIterator.DONE; s = e, e = words.next()) {
            String w = text.substring(s, e);
            if (Character.isLetterOrDigit(w.charAt(0))) {
                ws.add(w);
            }
        }
        BreakIterator sentences = BreakIterator.getSentenceInstance(Locale.US);
        sentences.setText(text);
        List<Integer> bounds = new ArrayList<>();
        for (int b = sentences.first(); b != BreakIterator.DONE; b = sentences.next()) {
            bounds.add(b);
        }
        System.out.println(ws + " " + bounds);
        String composed = "Cafe\u0301 \uFB01 \u00bd \u2460";
        for (Normalizer.Form f : Normalizer.Form.values()) {
            String n = Normalizer.normalize(composed, f);
            System.out.print(f + ":" + n.length() + ":" + Normalizer.isNormalized(composed, f) + " ");
        }
        System.out.println();

        // ---- charsets
        byte[] bad = {'o', 'k', (byte) 0xC3, (byte) 0x28, 'x', (byte) 0xE2, (byte) 0x82};
        System.out.println(new String(bad, StandardCharsets.UTF_8).replace('\ufffd', '?') + " "
                + new String(bad, StandardCharsets.ISO_8859_1).length() + " " + new String(bad, "US-ASCII").replace('\ufffd', '?'));
        CharsetDecoder strict = StandardCharsets.UTF_8.newDecoder();
        try {
            strict.decode(ByteBuffer.wrap(bad));
        } catch (CharacterCodingException e) {
            System.out.println("decode: " + e + " " + e.getMessage());
        }
        CharsetDecoder replacing = StandardCharsets.UTF_8.newDecoder().onMalformedInput(CodingErrorAction.REPLACE).replaceWith("#");
        System.out.println(replacing.decode(ByteBuffer.wrap(bad)));
        CharsetEncoder ascii = StandardCharsets.US_ASCII.newEncoder();
        ByteBuffer out = ByteBuffer.allocate(10);
        CoderResult res = ascii.encode(CharBuffer.wrap("ab\u00e9cd"), out, true);
        System.out.println(res + " " + res.isUnmappable() + " " + res.length() + " " + out.position() + " " + ascii.canEncode('\u00e9')
                + " " + Arrays.toString("\u00e9\u20ac\ud83d\ude00".getBytes("ISO-8859-1")) + " "
                + Arrays.toString("\ud83d".getBytes(StandardCharsets.UTF_8)) + " " + Arrays.toString("a\u20ac".getBytes("UTF-16")));
        ascii.onUnmappableCharacter(CodingErrorAction.REPLACE);
        System.out.println(Arrays.toString(ascii.encode(CharBuffer.wrap("x\u00e9y")).array()) + " "
                + Charset.forName("latin1").name() + " " + Charset.isSupported("UTF-32") + " " + Charset.forName("UTF8").aliases().contains("UTF8"));
        try {
            Charset.forName("no-such-set");
        } catch (java.nio.charset.UnsupportedCharsetException e) {
            System.out.println("charset: " + e.getMessage());
        }

        // ---- properties and logging
        Properties props = new Properties();
        props.setProperty("zone.cold", "4\u00b0C <max>");
        props.setProperty("a key", "tab\there");
        // one entry: the order of several differs between the table of Java 8 and later ones
        Properties single = new Properties();
        single.setProperty("zone.cold", "4\u00b0C <max> & \"tab\there\"");
        ByteArrayOutputStream xml = new ByteArrayOutputStream();
        single.storeToXML(xml, "inventory & co", "UTF-8");
        String stored = xml.toString("UTF-8");
        System.out.println(stored.substring(stored.indexOf("<properties>")).replace("\n", "|"));
        Properties back = new Properties();
        back.loadFromXML(new ByteArrayInputStream(xml.toByteArray()));
        System.out.println(new TreeMap<>(back));
        ByteArrayOutputStream plain = new ByteArrayOutputStream();
        props.store(plain, null);
        String[] plainLines = plain.toString("ISO-8859-1").split("\n");
        Arrays.sort(plainLines, 1, plainLines.length);
        System.out.println(Arrays.toString(Arrays.copyOfRange(plainLines, 1, plainLines.length)));

        Logger log = Logger.getLogger("inventory.audit");
        log.setUseParentHandlers(false);
        log.setLevel(Level.FINE);
        final List<String> captured = new ArrayList<>();
        Handler h = new Handler() {
            @Override
            public void publish(LogRecord record) {
                if (isLoggable(record)) {
                    captured.add(getFormatter().format(record));
                }
            }

            @Override
            public void flush() {
            }

            @Override
            public void close() {
            }
        };
        h.setLevel(Level.CONFIG);
        h.setFormatter(new Formatter() {
            @Override
            public String format(LogRecord record) {
                return record.getLevel() + "/" + record.getLevel().intValue() + " " + record.getLoggerName() + ": "
                        + formatMessage(record) + (record.getThrown() == null ? "" : " !" + record.getThrown().getMessage());
            }
        });
        log.addHandler(h);
        log.fine("too fine");
        log.config("config {0}");
        log.log(Level.WARNING, "low stock {0} of {1}", new Object[] {3, "bolt"});
        log.log(Level.SEVERE, "failed", new IllegalStateException("boom"));
        log.info("quote '{0}' {0}");
        log.log(Level.INFO, "pct {0,number,percent}", 0.5);
        System.out.println(captured + " " + Level.parse("800") + " " + Level.parse("FINER").intValue() + " " + log.isLoggable(Level.FINEST)
                + " " + log.getParent().getName().isEmpty());
    }
}
