import java.io.*;
import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.zip.*;

public class Main {
    static String hex(byte[] b, int off, int len) { StringBuilder sb = new StringBuilder(); for (int i = off; i < off + len; i++) sb.append(String.format("%02x", b[i])); return sb.toString(); }

    public static void main(String[] args) throws Exception {
        // checksums of known values
        String[] texts = { "", "a", "abc", "123456789", "The quick brown fox jumps over the lazy dog", "Wikipedia" };
        for (String t : texts) {
            CRC32 crc = new CRC32(); crc.update(t.getBytes(StandardCharsets.US_ASCII));
            Adler32 ad = new Adler32(); ad.update(t.getBytes(StandardCharsets.US_ASCII));
            System.out.printf("%-45s crc=%08x adler=%08x%n", "'" + t + "'", crc.getValue(), ad.getValue());
        }
        CRC32 inc = new CRC32(); inc.update('1'); inc.update("23456789".getBytes(), 0, 8);
        Adler32 adinc = new Adler32(); for (byte b : "Wikipedia".getBytes()) adinc.update(b);
        System.out.printf("incremental crc=%08x adler=%08x%n", inc.getValue(), adinc.getValue());
        inc.reset(); System.out.println("reset crc=" + inc.getValue() + " adler init=" + new Adler32().getValue());
        byte[] big = new byte[100000]; for (int i = 0; i < big.length; i++) big[i] = (byte) (i * 31 + (i >> 7));
        CRC32 bc = new CRC32(); bc.update(big); Adler32 ba = new Adler32(); ba.update(big);
        System.out.printf("big crc=%08x adler=%08x%n", bc.getValue(), ba.getValue());
        CRC32 bb = new CRC32(); bb.update(java.nio.ByteBuffer.wrap(big)); System.out.printf("buffer crc=%08x%n", bb.getValue());

        // deflate levels and strategies: sizes and round trips
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 400; i++) sb.append("line ").append(i % 37).append(": the rain in spain stays mainly in the plain\n");
        byte[] input = sb.toString().getBytes(StandardCharsets.UTF_8);
        int[] levels = { Deflater.NO_COMPRESSION, Deflater.BEST_SPEED, 6, Deflater.BEST_COMPRESSION, Deflater.DEFAULT_COMPRESSION };
        for (int level : levels) {
            for (int strategy : new int[] { Deflater.DEFAULT_STRATEGY, Deflater.FILTERED, Deflater.HUFFMAN_ONLY }) {
                for (boolean nowrap : new boolean[] { false, true }) {
                    Deflater d = new Deflater(level, nowrap);
                    d.setStrategy(strategy);
                    d.setInput(input); d.finish();
                    byte[] out = new byte[input.length * 2];
                    int n = 0;
                    while (!d.finished()) n += d.deflate(out, n, out.length - n);
                    Inflater inf = new Inflater(nowrap);
                    inf.setInput(out, 0, n);
                    byte[] back = new byte[input.length + 10];
                    int m = inf.inflate(back);
                    System.out.println("level=" + level + " strategy=" + strategy + " nowrap=" + nowrap + " in=" + d.getBytesRead() + " out=" + d.getTotalOut()
                            + " head=" + hex(out, 0, Math.min(2, n)) + " back=" + (m == input.length && Arrays.equals(Arrays.copyOf(back, m), input))
                            + " finished=" + inf.finished() + " remaining=" + inf.getRemaining() + (nowrap ? "" : " adler=" + Long.toHexString(inf.getAdler())));
                    d.end(); inf.end();
                }
            }
        }
        // a preset dictionary
        byte[] dict = "the rain in spain".getBytes();
        Deflater dd = new Deflater(); dd.setDictionary(dict); dd.setInput("the rain in spain again".getBytes()); dd.finish();
        byte[] dout = new byte[200]; int dn = dd.deflate(dout);
        Inflater di = new Inflater(); di.setInput(dout, 0, dn);
        byte[] dback = new byte[100]; int r = di.inflate(dback);
        System.out.println("dict first inflate=" + r + " needsDict=" + di.needsDictionary() + " adler=" + Long.toHexString(di.getAdler()));
        di.setDictionary(dict); r = di.inflate(dback);
        System.out.println("dict back=" + new String(dback, 0, r));
        try { Inflater bad = new Inflater(); bad.setInput(new byte[] { 1, 2, 3, 4, 5 }); bad.inflate(new byte[10]); } catch (DataFormatException e) { System.out.println("dfe: " + e.getMessage()); }
        try { new Deflater(10); } catch (IllegalArgumentException e) { System.out.println("level 10: " + e.getMessage()); }
        try { new Deflater().setLevel(-2); } catch (IllegalArgumentException e) { System.out.println("setLevel -2: " + e.getMessage()); }
        try { new Deflater().setStrategy(7); } catch (IllegalArgumentException e) { System.out.println("setStrategy 7: " + e.getMessage()); }
        // sync flush
        Deflater sf = new Deflater(); sf.setInput("abc".getBytes()); byte[] sfo = new byte[64]; int sfn = sf.deflate(sfo, 0, 64, Deflater.SYNC_FLUSH);
        System.out.println("sync flush " + hex(sfo, 0, sfn));

        // GZIP with header fields and concatenated members
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (GZIPOutputStream gz = new GZIPOutputStream(bos, 512, true)) { gz.write(input); gz.flush(); gz.write("tail\n".getBytes()); }
        byte[] gzb = bos.toByteArray();
        System.out.println("gzip header " + hex(gzb, 0, 10) + " trailer crc/size " + hex(gzb, gzb.length - 8, 8));
        ByteArrayOutputStream twoMembers = new ByteArrayOutputStream();
        for (String part : new String[] { "first member\n", "second member\n" }) {
            ByteArrayOutputStream one = new ByteArrayOutputStream();
            try (GZIPOutputStream g = new GZIPOutputStream(one)) { g.write(part.getBytes()); }
            twoMembers.write(one.toByteArray());
        }
        try (BufferedReader br = new BufferedReader(new InputStreamReader(new GZIPInputStream(new ByteArrayInputStream(twoMembers.toByteArray())), StandardCharsets.UTF_8))) {
            String line; while ((line = br.readLine()) != null) System.out.println("member line: " + line);
        }
        // header with FNAME, FCOMMENT, FEXTRA, FHCRC written by hand
        ByteArrayOutputStream h = new ByteArrayOutputStream();
        h.write(new byte[] { 0x1f, (byte) 0x8b, 8, 4 | 8 | 16 | 2, 0, 0, 0, 0, 0, 3 });
        h.write(new byte[] { 4, 0, 'A', 'B', 2, 0 }); h.write("name.txt\0".getBytes()); h.write("a comment\0".getBytes());
        CRC32 hc = new CRC32(); hc.update(h.toByteArray()); h.write((int) hc.getValue() & 0xff); h.write((int) (hc.getValue() >> 8) & 0xff);
        Deflater raw = new Deflater(9, true); raw.setInput("hello header\n".getBytes()); raw.finish(); byte[] rb = new byte[100]; int rn = raw.deflate(rb);
        h.write(rb, 0, rn);
        CRC32 dc = new CRC32(); dc.update("hello header\n".getBytes());
        long v = dc.getValue(); for (int i = 0; i < 4; i++) h.write((int) (v >> (8 * i)) & 0xff);
        int len = 13; for (int i = 0; i < 4; i++) h.write((len >> (8 * i)) & 0xff);
        GZIPInputStream gin = new GZIPInputStream(new ByteArrayInputStream(h.toByteArray()));
        byte[] got = new byte[100]; int gn = 0, k; while ((k = gin.read(got, gn, got.length - gn)) > 0) gn += k;
        System.out.print("hand header: " + new String(got, 0, gn));
        byte[] corrupt = h.toByteArray(); corrupt[corrupt.length - 5] ^= 1;
        try { GZIPInputStream c = new GZIPInputStream(new ByteArrayInputStream(corrupt)); while (c.read() >= 0) { } } catch (ZipException e) { System.out.println("corrupt: " + e.getMessage()); }
        try { new GZIPInputStream(new ByteArrayInputStream(new byte[] { 1, 2, 3, 4 })); } catch (IOException e) { System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage()); }
        try { new GZIPInputStream(new ByteArrayInputStream(new byte[0])); } catch (IOException e) { System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage()); }
        // Inflater/Deflater streams
        ByteArrayOutputStream dos = new ByteArrayOutputStream();
        try (DeflaterOutputStream o = new DeflaterOutputStream(dos, new Deflater(Deflater.BEST_COMPRESSION))) { o.write(input); }
        InflaterInputStream iis = new InflaterInputStream(new ByteArrayInputStream(dos.toByteArray()));
        System.out.println("stream sizes " + dos.size() + " available=" + iis.available() + " read=" + readAll(iis).length + " after=" + iis.available());
        CheckedInputStream cis = new CheckedInputStream(new ByteArrayInputStream("123456789".getBytes()), new CRC32());
        readAll(cis); System.out.printf("checked %08x%n", cis.getChecksum().getValue());
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream o = new ByteArrayOutputStream(); byte[] b = new byte[333]; int n;
        while ((n = in.read(b)) > 0) o.write(b, 0, n);
        return o.toByteArray();
    }
}
