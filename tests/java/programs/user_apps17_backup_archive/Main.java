import java.io.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;
import java.util.zip.*;

/** A backup tool: packs a small tree into zip and gzip archives, lists, verifies and restores them. */
public class Main {
    static final byte[] DICT = "the quick brown fox jumps over the lazy dog ".getBytes(StandardCharsets.US_ASCII);

    public static void main(String[] args) throws Exception {
        checksums();
        dictionaries();
        levels();
        Path dir = Files.createTempDirectory("backup");
        try {
            zipRoundTrip(dir);
            gzip(dir);
        } finally {
            try (java.util.stream.Stream<Path> s = Files.walk(dir)) {
                s.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
    }

    static byte[] text(int n) {
        StringBuilder sb = new StringBuilder();
        Random r = new Random(n);
        String[] words = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "ledger", "entry"};
        while (sb.length() < n) sb.append(words[r.nextInt(words.length)]).append(r.nextInt(8) == 0 ? '\n' : ' ');
        return sb.substring(0, n).getBytes(StandardCharsets.US_ASCII);
    }

    static void checksums() {
        byte[] data = text(1000);
        CRC32 crc = new CRC32();
        Adler32 adler = new Adler32();
        crc.update(data);
        adler.update(data);
        System.out.println("crc " + Long.toHexString(crc.getValue()) + " adler " + Long.toHexString(adler.getValue()));
        crc.reset();
        adler.reset();
        for (int i = 0; i < data.length; i += 37) {
            int n = Math.min(37, data.length - i);
            crc.update(data, i, n);
            adler.update(java.nio.ByteBuffer.wrap(data, i, n));
        }
        crc.update(0x1ff);
        adler.update(-1);
        System.out.println("pieces crc " + Long.toHexString(crc.getValue()) + " adler " + Long.toHexString(adler.getValue()));
        CRC32 empty = new CRC32();
        System.out.println("empty crc " + empty.getValue() + " adler " + new Adler32().getValue());
        try { crc.update(data, 990, 20); } catch (ArrayIndexOutOfBoundsException e) { System.out.println("crc range " + e.getClass().getSimpleName() + " " + e.getMessage()); }
        CheckedInputStream cin = new CheckedInputStream(new ByteArrayInputStream(data), new CRC32());
        try {
            byte[] buf = new byte[100];
            long skipped = cin.skip(250);
            int total = 0;
            int k;
            while ((k = cin.read(buf)) > 0) total += k;
            System.out.println("checked skip " + skipped + " read " + total + " crc " + Long.toHexString(cin.getChecksum().getValue()));
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    static void dictionaries() throws Exception {
        byte[] input = "the lazy dog jumps over the quick brown fox the end".getBytes(StandardCharsets.US_ASCII);
        for (boolean nowrap : new boolean[] {false, true}) {
            Deflater def = new Deflater(Deflater.BEST_COMPRESSION, nowrap);
            def.setDictionary(DICT);
            def.setInput(input);
            def.finish();
            byte[] out = new byte[200];
            int len = def.deflate(out);
            System.out.println("dict nowrap=" + nowrap + " len " + len + " in " + def.getBytesRead() + " out " + def.getBytesWritten()
                    + " adler " + Long.toHexString(def.getAdler()) + " finished " + def.finished());
            def.end();
            Inflater inf = new Inflater(nowrap);
            inf.setInput(out, 0, len);
            byte[] res = new byte[200];
            int n;
            if (!nowrap) {
                n = inf.inflate(res);
                System.out.println("  first " + n + " needsDictionary " + inf.needsDictionary() + " adler " + Long.toHexString(inf.getAdler()));
                try {
                    inf.setDictionary("wrong".getBytes());
                } catch (IllegalArgumentException e) {
                    System.out.println("  wrong dictionary: " + e.getClass().getName());
                }
                inf.setDictionary(DICT);
                n = inf.inflate(res);
            } else {
                inf.setDictionary(DICT);
                n = inf.inflate(res);
            }
            System.out.println("  back " + n + " '" + new String(res, 0, n, StandardCharsets.US_ASCII) + "' finished " + inf.finished()
                    + " remaining " + inf.getRemaining() + " read " + inf.getBytesRead() + " written " + inf.getBytesWritten());
            inf.end();
        }
        Inflater bad = new Inflater();
        bad.setInput(new byte[] {1, 2, 3, 4, 5, 6});
        try {
            bad.inflate(new byte[10]);
        } catch (DataFormatException e) {
            System.out.println("bad stream: " + e.getMessage());
        }
        bad.end();
        try {
            bad.inflate(new byte[10]);
        } catch (NullPointerException e) {
            System.out.println("after end: " + e.getMessage());
        }
    }

    static void levels() {
        byte[] data = text(20000);
        for (int level = -1; level <= 9; level += (level < 1 ? 1 : 4)) {
            for (int strategy : new int[] {Deflater.DEFAULT_STRATEGY, Deflater.FILTERED, Deflater.HUFFMAN_ONLY}) {
                Deflater d = new Deflater(level);
                d.setStrategy(strategy);
                d.setInput(data);
                d.finish();
                ByteArrayOutputStream bos = new ByteArrayOutputStream();
                byte[] buf = new byte[512];
                while (!d.finished()) bos.write(buf, 0, d.deflate(buf));
                byte[] comp = bos.toByteArray();
                d.end();
                Inflater inf = new Inflater();
                inf.setInput(comp);
                byte[] back = new byte[data.length];
                int got;
                try {
                    got = inf.inflate(back);
                } catch (DataFormatException e) {
                    throw new IllegalStateException(e);
                }
                inf.end();
                boolean smaller = level == 0 ? comp.length > data.length : comp.length < data.length / 2;
                System.out.println("level " + level + " strategy " + strategy + " ok " + (got == data.length && Arrays.equals(back, data))
                        + " expected size class " + smaller + (level == 0 ? " stored " + comp.length : ""));
            }
        }
        Deflater sync = new Deflater();
        sync.setInput("abcabcabc".getBytes());
        byte[] o = new byte[100];
        int a = sync.deflate(o, 0, o.length, Deflater.SYNC_FLUSH);
        System.out.println("sync flush tail " + Arrays.toString(Arrays.copyOfRange(o, a - 4, a)) + " finished " + sync.finished() + " needsInput " + sync.needsInput());
        sync.end();
        try { new Deflater(10); } catch (IllegalArgumentException e) { System.out.println("level 10: " + e.getMessage()); }
        try { new Deflater().setStrategy(7); } catch (IllegalArgumentException e) { System.out.println("strategy 7: " + e.getMessage()); }
    }

    static void zipRoundTrip(Path dir) throws Exception {
        Path zip = dir.resolve("backup.zip");
        byte[] big = text(5000);
        byte[] small = "short note\n".getBytes(StandardCharsets.UTF_8);
        try (ZipOutputStream zos = new ZipOutputStream(Files.newOutputStream(zip), StandardCharsets.UTF_8)) {
            zos.setComment("nightly backup \u00e9t\u00e9");
            zos.setLevel(Deflater.BEST_SPEED);
            ZipEntry d = new ZipEntry("docs/");
            d.setTime(1500000000000L);
            zos.putNextEntry(d);
            zos.closeEntry();
            ZipEntry e1 = new ZipEntry("docs/ledger.txt");
            e1.setComment("main ledger");
            e1.setExtra(new byte[] {(byte) 0xfe, (byte) 0xca, 4, 0, 1, 2, 3, 4});
            e1.setTime(1500000000000L);
            zos.putNextEntry(e1);
            zos.write(big);
            zos.closeEntry();
            ZipEntry e2 = new ZipEntry("notes/r\u00e9sum\u00e9.txt");
            e2.setMethod(ZipEntry.STORED);
            e2.setSize(small.length);
            CRC32 c = new CRC32();
            c.update(small);
            e2.setCrc(c.getValue());
            e2.setTime(1500000000000L);
            zos.putNextEntry(e2);
            zos.write(small);
            zos.closeEntry();
            try {
                zos.putNextEntry(new ZipEntry("docs/ledger.txt"));
            } catch (ZipException ex) {
                System.out.println("duplicate: " + ex.getMessage());
            }
            ZipEntry bad = new ZipEntry("bad.bin");
            bad.setMethod(ZipEntry.STORED);
            try {
                zos.putNextEntry(bad);
            } catch (ZipException ex) {
                System.out.println("stored without size: " + ex.getMessage());
            }
        }
        try (ZipFile zf = new ZipFile(zip.toFile(), StandardCharsets.UTF_8)) {
            System.out.println("zip comment '" + zf.getComment() + "' size " + zf.size() + " name " + zf.getName().endsWith("backup.zip"));
            for (Enumeration<? extends ZipEntry> en = zf.entries(); en.hasMoreElements();) {
                ZipEntry e = en.nextElement();
                byte[] content;
                try (InputStream in = zf.getInputStream(e)) {
                    content = readAll(in);
                }
                System.out.println(String.format("  %-20s dir=%-5s method=%d size=%d csize>0=%s crc=%x comment=%s extra=%s read=%d", e.getName(), e.isDirectory(), e.getMethod(),
                        e.getSize(), e.getCompressedSize() > 0, e.getCrc(), e.getComment(), e.getExtra() == null ? null : Arrays.toString(e.getExtra()), content.length));
            }
            System.out.println("lookup " + (zf.getEntry("docs/ledger.txt") != null) + " " + zf.getEntry("missing") + " dir without slash " + zf.getEntry("docs").getName());
        }
        try (ZipInputStream zis = new ZipInputStream(Files.newInputStream(zip), StandardCharsets.UTF_8)) {
            ZipEntry e;
            while ((e = zis.getNextEntry()) != null) {
                byte[] content = readAll(zis);
                System.out.println("  stream " + e.getName() + " method " + e.getMethod() + " size before " + (e.getMethod() == ZipEntry.STORED ? e.getSize() : -1)
                        + " read " + content.length + " comment " + e.getComment() + " extra " + (e.getExtra() == null ? 0 : e.getExtra().length)
                        + " available " + zis.available());
            }
        }
        ZipEntry copy = new ZipEntry("x");
        try { copy.setExtra(new byte[0x10000]); } catch (IllegalArgumentException ex) { System.out.println("extra too long: " + ex.getMessage()); }
        try { new ZipEntry(new String(new char[0x10000])); } catch (IllegalArgumentException ex) { System.out.println("name too long: " + ex.getMessage()); }
        try { copy.setMethod(3); } catch (IllegalArgumentException ex) { System.out.println("method 3: " + ex.getMessage()); }
        try { copy.setSize(-2); } catch (IllegalArgumentException ex) { System.out.println("size -2: " + ex.getMessage()); }
        System.out.println("entry toString " + copy + " clone " + ((ZipEntry) copy.clone()).getName() + " hash " + (copy.hashCode() == "x".hashCode()));
        Path junk = dir.resolve("junk.zip");
        Files.write(junk, "not a zip file at all".getBytes());
        try (ZipFile zf = new ZipFile(junk.toFile())) {
            System.out.println("opened junk " + zf.size());
        } catch (ZipException ex) {
            System.out.println("junk: " + ex.getClass().getName());
        }
    }

    static void gzip(Path dir) throws Exception {
        Path gz = dir.resolve("ledger.gz");
        byte[] data = text(3000);
        try (GZIPOutputStream out = new GZIPOutputStream(Files.newOutputStream(gz), 64, true)) {
            out.write(data, 0, 1000);
            out.flush();
            out.write(data, 1000, 2000);
        }
        byte[] raw = Files.readAllBytes(gz);
        System.out.println("gzip header " + Arrays.toString(Arrays.copyOf(raw, 9)) + " trailer size " + ((raw[raw.length - 4] & 0xff) | (raw[raw.length - 3] & 0xff) << 8));
        try (GZIPInputStream in = new GZIPInputStream(Files.newInputStream(gz))) {
            System.out.println("gunzip equal " + Arrays.equals(readAll(in), data));
        }
        ByteArrayOutputStream two = new ByteArrayOutputStream();
        for (String part : new String[] {"first member;", "second member"}) {
            try (GZIPOutputStream o = new GZIPOutputStream(two) {
                @Override public void close() throws IOException { finish(); }
            }) {
                o.write(part.getBytes());
            }
        }
        try (GZIPInputStream in = new GZIPInputStream(new ByteArrayInputStream(two.toByteArray()))) {
            System.out.println("concatenated '" + new String(readAll(in)) + "'");
        }
        byte[] corrupt = raw.clone();
        corrupt[raw.length - 6] ^= 1;
        try (GZIPInputStream in = new GZIPInputStream(new ByteArrayInputStream(corrupt))) {
            readAll(in);
            System.out.println("corrupt read");
        } catch (ZipException e) {
            System.out.println("corrupt: " + e.getMessage());
        }
        try {
            new GZIPInputStream(new ByteArrayInputStream("plain".getBytes()));
        } catch (ZipException e) {
            System.out.println("plain: " + e.getMessage());
        }
        try {
            new GZIPInputStream(new ByteArrayInputStream(new byte[0]));
        } catch (EOFException e) {
            System.out.println("empty: EOFException " + e.getMessage());
        }
        ByteArrayOutputStream dos = new ByteArrayOutputStream();
        try (DeflaterOutputStream d = new DeflaterOutputStream(dos, new Deflater(9, true))) {
            d.write(data);
        }
        try (InflaterInputStream ii = new InflaterInputStream(new ByteArrayInputStream(dos.toByteArray()), new Inflater(true))) {
            System.out.println("raw deflate equal " + Arrays.equals(readAll(ii), data));
        }
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        try (InflaterOutputStream io = new InflaterOutputStream(sink)) {
            Deflater d = new Deflater();
            d.setInput(data);
            d.finish();
            byte[] buf = new byte[100];
            while (!d.finished()) io.write(buf, 0, d.deflate(buf));
            d.end();
        }
        System.out.println("inflater output equal " + Arrays.equals(sink.toByteArray(), data));
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        byte[] buf = new byte[333];
        int n;
        while ((n = in.read(buf)) != -1) bos.write(buf, 0, n);
        return bos.toByteArray();
    }
}
