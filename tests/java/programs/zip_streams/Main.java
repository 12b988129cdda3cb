import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.zip.Adler32;
import java.util.zip.CRC32;
import java.util.zip.DataFormatException;
import java.util.zip.Deflater;
import java.util.zip.DeflaterInputStream;
import java.util.zip.DeflaterOutputStream;
import java.util.zip.GZIPInputStream;
import java.util.zip.GZIPOutputStream;
import java.util.zip.Inflater;
import java.util.zip.InflaterInputStream;
import java.util.zip.InflaterOutputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

/** Checksums, deflate and inflate, gzip members, zip archives written and read back, damaged input. */
public class Main {
    static final long TIME = 1262347384000L;   // 2010-01-01 12:03:04 UTC

    static String hex(byte[] b, int off, int len) {
        StringBuilder sb = new StringBuilder();
        for (int i = off; i < off + len; i++) {
            sb.append(Character.forDigit((b[i] >> 4) & 15, 16)).append(Character.forDigit(b[i] & 15, 16));
        }
        return sb.toString();
    }

    static byte[] text(int n) {
        byte[] b = new byte[n];
        String words = "zip archives hold entries, each stored or deflated; ";
        for (int i = 0; i < n; i++) {
            b[i] = (byte) words.charAt((i * 7 + i / 97) % words.length());
        }
        return b;
    }

    /** Reads to the end and closes the stream (its inflater's memory is given back on close). */
    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[300];
        try {
            for (int n; (n = in.read(buf, 0, buf.length)) != -1;) {
                out.write(buf, 0, n);
            }
        } finally {
            if (!(in instanceof ZipInputStream)) {
                in.close();
            }
        }
        return out.toByteArray();
    }

    static long crc(byte[] b) {
        CRC32 c = new CRC32();
        c.update(b, 0, b.length);
        return c.getValue();
    }

    static byte[] fromHex(String s) {
        byte[] b = new byte[s.length() / 2];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) Integer.parseInt(s.substring(2 * i, 2 * i + 2), 16);
        }
        return b;
    }

    public static void main(String[] args) throws Exception {
        checksums();
        deflateInflate();
        gzip();
        zipArchive();
        damaged();
    }

    static void checksums() throws Exception {
        String[] inputs = {"", "a", "abc", "123456789", "The quick brown fox jumps over the lazy dog"};
        for (String s : inputs) {
            byte[] b = s.getBytes("ISO-8859-1");
            CRC32 c = new CRC32();
            Adler32 a = new Adler32();
            c.update(b, 0, b.length);
            a.update(b, 0, b.length);
            System.out.println("checksum \"" + s + "\" crc32=" + Long.toHexString(c.getValue()) + " adler32="
                    + Long.toHexString(a.getValue()));
        }
        byte[] big = text(100000);
        Adler32 whole = new Adler32();
        whole.update(big, 0, big.length);
        Adler32 bytes = new Adler32();
        CRC32 bytesCrc = new CRC32();
        for (byte x : big) {
            bytes.update(x);
            bytesCrc.update(x);
        }
        System.out.println("checksum 100000 adler32 " + Long.toHexString(whole.getValue()) + " "
                + (whole.getValue() == bytes.getValue()) + " crc32 " + Long.toHexString(crc(big)) + " "
                + (crc(big) == bytesCrc.getValue()));
    }

    static void deflateInflate() throws Exception {
        byte[] data = text(20000);
        int[][] settings = {{Deflater.DEFAULT_COMPRESSION, 0}, {Deflater.BEST_SPEED, 0}, {Deflater.BEST_COMPRESSION, 1},
            {Deflater.NO_COMPRESSION, 0}, {6, 1}};
        for (int[] s : settings) {
            boolean nowrap = s[1] == 1;
            Deflater d = new Deflater(s[0], nowrap);
            d.setInput(data);
            d.finish();
            byte[] buf = new byte[64];   // small output steps
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            while (!d.finished()) {
                int n = d.deflate(buf);
                out.write(buf, 0, n);
            }
            byte[] packed = out.toByteArray();
            Inflater inf = new Inflater(nowrap);
            byte[] back = new byte[data.length + 10];
            int got = 0;
            for (int i = 0; i < packed.length && !inf.finished(); i += 100) {
                inf.setInput(packed, i, Math.min(100, packed.length - i));
                while (!inf.needsInput() && !inf.finished()) {
                    got += inf.inflate(back, got, Math.min(777, back.length - got));
                }
            }
            System.out.println("deflate level " + s[0] + " nowrap " + nowrap + " -> " + packed.length + " bytes crc "
                    + Long.toHexString(crc(packed)) + " in=" + d.getBytesRead() + " out=" + d.getTotalOut()
                    + " adler " + (nowrap ? "-" : Integer.toHexString(d.getAdler())) + " | inflated " + got + " finished "
                    + inf.finished() + " same " + (crc(data) == crc(java.util.Arrays.copyOf(back, got)))
                    + " read " + inf.getBytesRead() + " remaining " + inf.getRemaining());
            d.end();
            inf.end();
        }
        // a preset dictionary
        byte[] dict = "entries stored deflated".getBytes("ISO-8859-1");
        Deflater d = new Deflater();
        d.setDictionary(dict);
        d.setInput(data, 0, 500);
        d.finish();
        byte[] packed = new byte[1000];
        int n = d.deflate(packed);
        Inflater inf = new Inflater();
        inf.setInput(packed, 0, n);
        byte[] back = new byte[600];
        int first = inf.inflate(back);
        System.out.println("dictionary needed " + first + " " + inf.needsDictionary() + " adler "
                + Integer.toHexString(inf.getAdler()));
        try {
            inf.setDictionary("wrong".getBytes("ISO-8859-1"));
            System.out.println("wrong dictionary taken");
        } catch (IllegalArgumentException e) {
            System.out.println("wrong dictionary " + e.getClass().getName());
        }
        inf.setDictionary(dict);
        int second = inf.inflate(back);
        System.out.println("dictionary given " + second + " " + inf.finished());
        inf.end();
        try {
            inf.inflate(back);
        } catch (NullPointerException e) {
            System.out.println("ended inflater " + e.getMessage());
        }
        // level changed between inputs; sync flush gives decodable output before finishing
        Deflater changing = new Deflater(Deflater.NO_COMPRESSION);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[50000];
        changing.setInput(data, 0, 10000);
        out.write(buf, 0, changing.deflate(buf, 0, buf.length, Deflater.SYNC_FLUSH));
        int flushed = out.size();
        changing.setLevel(Deflater.BEST_COMPRESSION);
        changing.setInput(data, 10000, 10000);
        changing.finish();
        while (!changing.finished()) {
            out.write(buf, 0, changing.deflate(buf));
        }
        byte[] all = out.toByteArray();
        Inflater partial = new Inflater();
        partial.setInput(all, 0, flushed);
        byte[] head = new byte[20000];
        int headLen = partial.inflate(head);
        System.out.println("sync flush " + flushed + " decodes " + headLen + " total " + all.length + " roundtrip "
                + (crc(readAll(new InflaterInputStream(new ByteArrayInputStream(all)))) == crc(data)));
        // the stream classes agree with each other
        ByteArrayOutputStream z = new ByteArrayOutputStream();
        DeflaterOutputStream dos = new DeflaterOutputStream(z);
        dos.write(data, 0, 7000);
        dos.write('!');
        dos.close();
        byte[] viaInput = readAll(new DeflaterInputStream(new ByteArrayInputStream(data, 0, 7000)));
        ByteArrayOutputStream inflated = new ByteArrayOutputStream();
        InflaterOutputStream ios = new InflaterOutputStream(inflated);
        ios.write(z.toByteArray());
        ios.close();
        System.out.println("streams deflated " + z.size() + " via input " + viaInput.length + " inflated "
                + inflated.size() + " last " + (char) inflated.toByteArray()[7000]);
    }

    static void gzip() throws Exception {
        byte[] data = text(3000);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        GZIPOutputStream gz = new GZIPOutputStream(bytes);
        gz.write(data);
        gz.close();
        byte[] g = bytes.toByteArray();
        // the operating-system byte (9) is 0 in Java 8, 255 in later JDKs
        System.out.println("gzip " + g.length + " header " + hex(g, 0, 9) + " trailer " + hex(g, g.length - 8, 8));
        // two members back to back read as one stream
        ByteArrayOutputStream two = new ByteArrayOutputStream();
        two.write(g);
        GZIPOutputStream second = new GZIPOutputStream(two);
        second.write("tail".getBytes("ISO-8859-1"));
        second.finish();
        byte[] back = readAll(new GZIPInputStream(new ByteArrayInputStream(two.toByteArray())));
        System.out.println("gzip members " + back.length + " " + new String(back, 2996, 8, "ISO-8859-1"));
        // a member made by gzip(1) with a file name and a modification time
        byte[] fromTool = fromHex("1f8b0808d9f5395f0003776f72642e74787400cb48cdc9c95728cf2fca49e1aaa8e002000c486ca00f000000");
        System.out.println("gzip named member \"" + new String(readAll(new GZIPInputStream(
                new ByteArrayInputStream(fromTool))), "ISO-8859-1").replace("\n", "|") + "\"");
    }

    static byte[] writeArchive() throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ZipOutputStream zos = new ZipOutputStream(bytes);
        zos.setComment("archive comment");
        ZipEntry dir = new ZipEntry("docs/");
        dir.setTime(TIME);
        zos.putNextEntry(dir);
        zos.closeEntry();
        ZipEntry deflated = new ZipEntry("docs/readme.txt");
        deflated.setTime(TIME);
        deflated.setComment("the text");
        zos.putNextEntry(deflated);
        zos.write(text(5000));
        ZipEntry stored = new ZipEntry("data/stored.bin");
        byte[] raw = text(700);
        stored.setMethod(ZipEntry.STORED);
        stored.setSize(raw.length);
        stored.setCrc(crc(raw));
        stored.setTime(TIME + 1999);
        zos.putNextEntry(stored);
        zos.write(raw);
        ZipEntry unicode = new ZipEntry("caf\u00e9/\u00fcber.txt");
        unicode.setTime(TIME);
        unicode.setExtra(new byte[] {(byte) 0xfe, (byte) 0xca, 0, 0});
        zos.putNextEntry(unicode);
        zos.write("gr\u00fc\u00dfe".getBytes("UTF-8"));
        ZipEntry empty = new ZipEntry("empty");
        empty.setTime(TIME);
        zos.putNextEntry(empty);
        try {
            zos.putNextEntry(new ZipEntry("empty"));
        } catch (IOException e) {
            System.out.println("zip duplicate " + e.getMessage());
        }
        zos.close();
        return bytes.toByteArray();
    }

    static void zipArchive() throws Exception {
        byte[] zip = writeArchive();
        System.out.println("zip written " + zip.length + " bytes crc " + Long.toHexString(crc(zip)));
        ZipInputStream zis = new ZipInputStream(new ByteArrayInputStream(zip));
        for (ZipEntry e; (e = zis.getNextEntry()) != null;) {
            byte[] content = readAll(zis);
            System.out.println("stream entry " + e.getName() + " dir " + e.isDirectory() + " method " + e.getMethod()
                    + " time " + e.getTime() + " size " + e.getSize() + " read " + content.length + " crc "
                    + Long.toHexString(crc(content)) + " entry crc " + Long.toHexString(e.getCrc()));
        }
        zis.close();
        File f = File.createTempFile("zipstreams", ".zip");
        try {
            FileOutputStream fos = new FileOutputStream(f);
            fos.write(zip);
            fos.close();
            ZipFile zf = new ZipFile(f);
            System.out.println("zip file " + zf.size() + " entries, comment \"" + zf.getComment() + "\"");
            for (Enumeration<? extends ZipEntry> en = zf.entries(); en.hasMoreElements();) {
                ZipEntry e = en.nextElement();
                InputStream in = zf.getInputStream(e);
                byte[] content = readAll(in);
                in.close();
                System.out.println("file entry " + e + " size " + e.getSize() + "/" + e.getCompressedSize() + " crc "
                        + Long.toHexString(e.getCrc()) + " read " + content.length + " comment " + e.getComment()
                        + " extra " + (e.getExtra() == null ? "-" : hex(e.getExtra(), 0, e.getExtra().length))
                        + " time " + e.getTime());
            }
            System.out.println("lookup " + zf.getEntry("docs") + " " + zf.getEntry("missing") + " "
                    + zf.stream().filter(e -> !e.isDirectory()).count());
            InputStream open = zf.getInputStream(zf.getEntry("docs/readme.txt"));
            open.read();
            zf.close();
            try {
                open.read();
                System.out.println("read after close");
            } catch (IOException e) {
                System.out.println("read after close " + e.getClass().getName());
            }
            try {
                zf.entries();
            } catch (IllegalStateException e) {
                System.out.println("closed " + e.getMessage());
            }
        } finally {
            f.delete();
        }
    }

    static String outcome(ThrowingRunnable r) {
        try {
            return "ok " + r.run();
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    interface ThrowingRunnable {
        Object run() throws Exception;
    }

    static void damaged() throws Exception {
        final byte[] zip = writeArchive();
        final byte[] gz;
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        GZIPOutputStream g = new GZIPOutputStream(b);
        g.write(text(2000));
        g.close();
        gz = b.toByteArray();
        System.out.println("inflate garbage " + outcome(() -> {
            Inflater inf = new Inflater();
            inf.setInput(new byte[] {1, 2, 3, 4, 5, 6});
            try {
                return inf.inflate(new byte[10]);
            } catch (DataFormatException e) {
                return "DataFormatException " + e.getMessage();
            } finally {
                inf.end();
            }
        }));
        int[] cuts = {5, 12, 40, gz.length - 4};
        for (int cut : cuts) {
            System.out.println("gzip cut at " + cut + " " + outcome(() -> readAll(new GZIPInputStream(
                    new ByteArrayInputStream(gz, 0, cut))).length));
        }
        byte[] badCrc = gz.clone();
        badCrc[badCrc.length - 6] ^= 1;
        System.out.println("gzip bad crc " + outcome(() -> readAll(new GZIPInputStream(new ByteArrayInputStream(badCrc))).length));
        byte[] badMagic = gz.clone();
        badMagic[1] = 0;
        System.out.println("gzip bad magic " + outcome(() -> new GZIPInputStream(new ByteArrayInputStream(badMagic))));
        // every byte of the archive flipped in turn: the stream reader either copes or throws
        int thrown = 0;
        int read = 0;
        for (int i = 0; i < zip.length; i += 3) {
            byte[] bad = zip.clone();
            bad[i] ^= 0x5a;
            ZipInputStream zis = new ZipInputStream(new ByteArrayInputStream(bad));
            try {
                for (ZipEntry e; (e = zis.getNextEntry()) != null;) {
                    readAll(zis);
                }
                read++;
            } catch (IOException | IllegalArgumentException e) {
                thrown++;
            } finally {
                zis.close();
            }
        }
        System.out.println("zip flips handled " + (thrown + read == (zip.length + 2) / 3));
        File f = File.createTempFile("zipdamaged", ".zip");
        try {
            String[] cases = {"empty", "not a zip", "cut central directory", "offset past end"};
            for (String c : cases) {
                byte[] bytes;
                if (c.equals("empty")) {
                    bytes = new byte[0];
                } else if (c.equals("not a zip")) {
                    bytes = text(100);
                } else if (c.equals("cut central directory")) {
                    bytes = java.util.Arrays.copyOf(zip, zip.length - 60);
                } else {
                    bytes = zip.clone();
                    int end = bytes.length - 22 - "archive comment".length();
                    bytes[end + 16] = (byte) 0xff;
                    bytes[end + 19] = 0x7f;
                }
                FileOutputStream out = new FileOutputStream(f);
                out.write(bytes);
                out.close();
                System.out.println("zip file " + c + " " + outcome(() -> new ZipFile(f).size()));
            }
        } finally {
            f.delete();
        }
    }
}
