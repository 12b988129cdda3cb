import java.io.*;
import java.nio.*;
import java.nio.charset.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("America/Los_Angeles"));
        Locale.setDefault(Locale.US);
        String text = "The quick brown fox. The lazy dog! A fox, a dog; the END?\nNew line: fox-trot, don't stop.";
        Map<String, Integer> freq = new TreeMap<>();
        StringTokenizer st = new StringTokenizer(text, " \t\n.,;:!?", false);
        while (st.hasMoreTokens()) freq.merge(st.nextToken().toLowerCase(), 1, Integer::sum);
        p(freq + " " + new StringTokenizer("a=1&b=2", "=&", true).countTokens());
        StreamTokenizer stt = new StreamTokenizer(new StringReader("x = 42.5 + 'str' // comment\n\"dq\\n\" y2 -7"));
        stt.slashSlashComments(true);
        List<String> tk = new ArrayList<>();
        while (stt.nextToken() != StreamTokenizer.TT_EOF) tk.add(stt.ttype == StreamTokenizer.TT_NUMBER ? "N" + stt.nval : stt.ttype == StreamTokenizer.TT_WORD ? "W" + stt.sval : stt.sval != null ? "Q" + (char) stt.ttype + stt.sval : "C" + (char) stt.ttype);
        p(tk + " " + stt.lineno() + " " + stt);
        // CSV report
        String csv = "region,product,units,price\nnorth,widget,10,2.50\nsouth,gadget,3,10.00\nnorth,gadget,7,9.5\n\"east, far\",widget,1,2.5\n";
        BufferedReader br = new BufferedReader(new StringReader(csv));
        String header = br.readLine();
        Map<String, double[]> totals = new TreeMap<>();
        String line;
        while ((line = br.readLine()) != null) {
            List<String> cols = new ArrayList<>();
            StringBuilder cur = new StringBuilder(); boolean q = false;
            for (char c : line.toCharArray()) { if (c == '"') q = !q; else if (c == ',' && !q) { cols.add(cur.toString()); cur.setLength(0); } else cur.append(c); }
            cols.add(cur.toString());
            double[] t = totals.computeIfAbsent(cols.get(0), k -> new double[2]);
            t[0] += Integer.parseInt(cols.get(2)); t[1] += Integer.parseInt(cols.get(2)) * Double.parseDouble(cols.get(3));
        }
        StringWriter sw = new StringWriter(); PrintWriter pw = new PrintWriter(sw);
        pw.printf("%-12s%6s%10s%n", (Object[]) header.split(",", 3));
        for (Map.Entry<String, double[]> e : totals.entrySet()) pw.printf("%-12s%6.0f%10.2f%n", e.getKey(), e.getValue()[0], e.getValue()[1]);
        pw.flush(); p(sw.toString().replace(System.lineSeparator(), "|"));
        // encodings
        String uni = "A\u00e9\u20ac\ud83d\ude00";
        for (String cs : new String[]{"UTF-8", "UTF-16", "UTF-16LE", "UTF-16BE", "ISO-8859-1", "US-ASCII", "windows-1252", "UTF-32"}) {
            byte[] b = uni.getBytes(cs);
            StringBuilder hx = new StringBuilder(); for (byte x : b) hx.append(String.format("%02x", x));
            p(cs + " " + b.length + " " + hx + " back=" + new String(b, cs).equals(uni) + " " + Charset.forName(cs).name() + " " + Charset.forName(cs).aliases().isEmpty());
        }
        p(new String(new byte[]{(byte) 0xC3, (byte) 0x28, 'a', (byte) 0xE2, (byte) 0x82, 'b', (byte) 0xF0, (byte) 0x9F}, "UTF-8").replace('\ufffd', '?') + " " + new String(new byte[]{(byte) 0x80, (byte) 0x9f}, "windows-1252") + " " + new String(new byte[]{(byte) 0xff, (byte) 0xfe, 'a', 0}, "UTF-16"));
        CharsetDecoder dec = StandardCharsets.UTF_8.newDecoder().onMalformedInput(CodingErrorAction.REPORT);
        try { dec.decode(ByteBuffer.wrap(new byte[]{'a', (byte) 0xff})); } catch (CharacterCodingException e) { p(e.getClass().getSimpleName() + " " + e.getMessage()); }
        CharsetEncoder enc = StandardCharsets.US_ASCII.newEncoder();
        p(enc.canEncode("abc") + " " + enc.canEncode('\u00e9') + " " + enc.maxBytesPerChar() + " " + StandardCharsets.UTF_8.newEncoder().maxBytesPerChar() + " " + Charset.isSupported("x-nonsense") + " " + new String("h\u00e9".getBytes("US-ASCII"), "US-ASCII"));
        try { Charset.forName("no-such-cs"); } catch (UnsupportedCharsetException e) { p("unsupported " + e.getCharsetName()); }
        try { "x".getBytes("bogus"); } catch (UnsupportedEncodingException e) { p("uee " + e.getMessage()); }
        // data streams, random access
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        DataOutputStream dos = new DataOutputStream(bo);
        dos.writeUTF("h\u00e9\u0000llo"); dos.writeInt(-2); dos.writeLong(1L << 40); dos.writeDouble(-1.5); dos.writeFloat(0.1f); dos.writeShort(65535); dos.writeChar('Z'); dos.writeBoolean(true); dos.writeBytes("ab"); dos.writeChars("c");
        p(bo.size() + " " + dos.size() + " " + Arrays.toString(Arrays.copyOf(bo.toByteArray(), 10)));
        DataInputStream dis = new DataInputStream(new ByteArrayInputStream(bo.toByteArray()));
        p(dis.readUTF() + " " + dis.readInt() + " " + dis.readLong() + " " + dis.readDouble() + " " + dis.readFloat() + " " + dis.readUnsignedShort() + " " + dis.readChar() + " " + dis.readBoolean() + " " + (char) dis.readByte() + (char) dis.readByte() + " " + dis.readChar() + " " + dis.read());
        try { dis.readInt(); } catch (EOFException e) { p("eof " + e.getMessage()); }
        File f = File.createTempFile("raf", ".bin");
        try (RandomAccessFile raf = new RandomAccessFile(f, "rw")) {
            raf.writeInt(7); raf.writeUTF("record"); raf.seek(2); raf.write(0x55); raf.seek(raf.length()); raf.writeLong(9);
            raf.seek(0); p(raf.readInt() + " " + raf.readUTF() + " " + raf.readLong() + " " + raf.length() + " " + raf.getFilePointer());
            raf.setLength(3); p(raf.length() + " " + raf.read() + " " + raf.getFilePointer());
        }
        p(f.delete() + " " + f.exists() + " " + f.length() + " " + new File("a/b/../c.txt").getPath() + " " + new File("/x/y/z.txt").getParent() + " " + new File("rel").isAbsolute() + " " + new File("/").getName().isEmpty());
        PushbackReader pr = new PushbackReader(new StringReader("xyz"), 2);
        int c1 = pr.read(); pr.unread(c1); pr.unread('w'); char[] buf = new char[5]; int n = pr.read(buf);
        p(new String(buf, 0, n) + " " + n);
        LineNumberReader lnr = new LineNumberReader(new StringReader("a\nb\r\nc\rd"));
        while ((line = lnr.readLine()) != null) p(lnr.getLineNumber() + ":" + line);
        PrintStream ps = new PrintStream(new ByteArrayOutputStream(), true, "UTF-8");
        ps.print((Object) null); ps.println(1.0f); ps.printf("%s", "x"); p(ps.checkError());
        StringWriter w2 = new StringWriter(); try (BufferedWriter bw = new BufferedWriter(w2, 4)) { bw.write("hello world"); bw.write("abc", 1, 2); bw.newLine(); }
        p(w2.toString().trim() + " " + new CharArrayWriter().append("ab").append('c').append("xdefx", 1, 4).toString());
        SequenceInputStream sis = new SequenceInputStream(new ByteArrayInputStream("ab".getBytes()), new ByteArrayInputStream("cd".getBytes()));
        ByteArrayOutputStream all = new ByteArrayOutputStream(); int r; while ((r = sis.read()) >= 0) all.write(r);
        p(all + " " + new BufferedInputStream(new ByteArrayInputStream(new byte[10])).skip(20) + " " + new ByteArrayInputStream(new byte[5]).available());
        // Calendar / Date / TimeZone / Locale / Currency
        Calendar cal = new GregorianCalendar(2020, Calendar.JANUARY, 31, 10, 30);
        cal.add(Calendar.MONTH, 1); p(cal.getTime() + " " + cal.get(Calendar.DAY_OF_WEEK) + " " + cal.getActualMaximum(Calendar.DAY_OF_MONTH) + " " + cal.get(Calendar.WEEK_OF_YEAR) + " " + cal.get(Calendar.DAY_OF_YEAR));
        cal.roll(Calendar.MONTH, 11); p(cal.getTime());
        cal.set(2021, Calendar.MARCH, 14, 2, 30, 0); p(cal.getTime() + " " + cal.get(Calendar.DST_OFFSET) + " " + cal.get(Calendar.ZONE_OFFSET));
        cal.setLenient(false); cal.set(Calendar.DAY_OF_MONTH, 40);
        try { cal.getTime(); } catch (IllegalArgumentException e) { p("lenient: " + e.getMessage()); }
        p(new Date(0) + " " + new Date(1600000000000L) + " " + new Date(0).getTimezoneOffset());
        TimeZone tz = TimeZone.getTimeZone("Europe/Berlin");
        p(tz.getID() + " " + tz.getRawOffset() + " " + tz.inDaylightTime(new Date(1600000000000L)) + " " + tz.getOffset(1600000000000L) + " " + tz.useDaylightTime() + " " + TimeZone.getTimeZone("GMT-8").getID() + " " + TimeZone.getTimeZone("Nowhere/City").getID() + " " + TimeZone.getTimeZone("UTC").getDisplayName(false, TimeZone.SHORT, Locale.US) + " " + tz.getDSTSavings());
        p(Locale.FRANCE.getDisplayName(Locale.US) + " " + Locale.GERMANY.getDisplayLanguage(Locale.US) + " " + Locale.forLanguageTag("pt-BR") + " " + Locale.CHINA.toLanguageTag() + " " + new Locale("en", "us").getCountry() + " " + Locale.JAPAN.getISO3Language() + " " + Locale.US.getISO3Country() + " " + " " + Locale.forLanguageTag("und").toString().isEmpty() + " " + new Locale("de", "CH", "POSIX"));
        Currency eur = Currency.getInstance("EUR");
        p(eur.getCurrencyCode() + " " + eur.getDefaultFractionDigits() + " " + eur.getSymbol(Locale.FRANCE) + " " + Currency.getInstance(Locale.JAPAN) + " " + Currency.getInstance("JPY").getDefaultFractionDigits() + " " + Currency.getInstance(Locale.UK).getSymbol(Locale.UK) + " " + eur.getNumericCode() + " " + eur.getDisplayName(Locale.US) + " " + Currency.getInstance("USD").getSymbol(Locale.US));
        try { Currency.getInstance("XYZ1"); } catch (IllegalArgumentException e) { p("currency " + e.getClass().getSimpleName()); }
        // LRU, collections
        LinkedHashMap<String, Integer> lru = new LinkedHashMap<String, Integer>(16, 0.75f, true) { protected boolean removeEldestEntry(Map.Entry<String, Integer> e) { return size() > 3; } };
        for (String k : "a b c a d b e".split(" ")) lru.put(k, lru.getOrDefault(k, 0) + 1);
        lru.get("d"); p(lru);
        List<Integer> li = new ArrayList<>(Arrays.asList(5, 1, 4, 1, 5, 9, 2, 6));
        Collections.rotate(li, 3); p(li + " " + Collections.frequency(li, 5) + " " + Collections.max(li) + " " + Collections.indexOfSubList(li, Arrays.asList(1, 5)) + " " + Collections.nCopies(3, "x") + " " + Collections.disjoint(li, Arrays.asList(7, 8)));
        Collections.swap(li, 0, 7); Collections.reverse(li); p(li + " " + Collections.binarySearch(Arrays.asList(1, 3, 5, 7), 4) + " " + Collections.emptyList() + " " + Collections.unmodifiableMap(new TreeMap<>(Collections.singletonMap("k", "v"))));
        try { Collections.unmodifiableList(li).add(1); } catch (UnsupportedOperationException e) { p("uoe " + e.getMessage()); }
        try { Arrays.asList(1, 2).add(3); } catch (UnsupportedOperationException e) { p("uoe2 " + e.getMessage()); }
        try { new ArrayList<>(li).get(99); } catch (IndexOutOfBoundsException e) { p(e.getClass().getSimpleName()); }
        try { li.iterator().remove(); } catch (IllegalStateException e) { p("ise " + e.getMessage()); }
        try { for (Integer x : li) if (x == 9) li.remove(x); } catch (ConcurrentModificationException e) { p("cme " + e.getMessage()); }
        PriorityQueue<String> pq = new PriorityQueue<>(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        pq.addAll(Arrays.asList("ccc", "a", "bb", "b", "dddd", "aa")); StringBuilder o = new StringBuilder(); while (!pq.isEmpty()) o.append(pq.poll()).append(' '); p(o);
        TreeMap<Integer, String> tm = new TreeMap<>(); for (int i = 0; i < 10; i += 2) tm.put(i, "v" + i);
        p(tm.floorKey(5) + " " + tm.ceilingEntry(5) + " " + tm.headMap(4) + " " + tm.tailMap(4, false) + " " + tm.descendingMap() + " " + tm.subMap(2, 7) + " " + tm.firstEntry() + " " + tm.pollLastEntry() + " " + tm.higherKey(8) + " " + tm.navigableKeySet().descendingSet());
        ArrayDeque<Integer> dq = new ArrayDeque<>(); dq.push(1); dq.offerLast(2); dq.offerFirst(0); p(dq + " " + dq.peekLast() + " " + dq.pop() + " " + dq);
        IdentityHashMap<String, Integer> ih = new IdentityHashMap<>(); ih.put(new String("k"), 1); ih.put(new String("k"), 2); p(ih.size());
        WeakHashMap<String, String> wh = new WeakHashMap<>(); wh.put("lit", "x"); p(wh.get("lit"));
        p(String.valueOf((Object) null) + " " + String.valueOf(new char[]{'a', 'b'}, 1, 1) + " " + String.copyValueOf(new char[]{'q'}) + " " + "%d%%".length() + " " + "a\tb".indexOf('\t') + " " + "Mississippi".lastIndexOf("ss", 4) + " " + "abc".contains("") + " " + "".indexOf("") + " " + "abc".indexOf("", 5) + " " + "Hello".chars().sum() + " " + "a-b-c".replace("-", "") + " " + "x".compareTo("xyz") + " " + "Äpfel".toLowerCase(Locale.ROOT) + " " + "title".toUpperCase(new Locale("tr")) + " " + "I".toLowerCase(new Locale("tr")) + " " + "ﬁ".toUpperCase() + " " + "\u0130".toLowerCase(Locale.US).length());
    }
}
