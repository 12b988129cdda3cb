import java.io.*;
import java.nio.*;
import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.zip.*;

// A framed binary message codec: buffers in both byte orders, modified UTF-8 data streams, checksums,
// deflate with a preset dictionary, gzip and the Base64 variants. The golden output holds Java 8's
// texts: its gzip header names no operating system (0) and its writeUTF message for a string too long
// does not quote the string.
public class Main {
    static void p(Object o) { System.out.println(o); }
    static String hex(byte[] b, int n) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < n; i++) sb.append(String.format("%02x", b[i]));
        return sb.toString();
    }
    static String hex(byte[] b) { return hex(b, b.length); }

    // A message frame: magic, version, flags, length, payload, crc
    static byte[] encode(String name, int[] values, ByteOrder order) {
        ByteBuffer bb = ByteBuffer.allocate(256).order(order);
        bb.putShort((short) 0xCAFE).put((byte) 1).put((byte) (order == ByteOrder.BIG_ENDIAN ? 0 : 1));
        int lenPos = bb.position();
        bb.putInt(0);
        byte[] nb = name.getBytes(StandardCharsets.UTF_8);
        bb.putShort((short) nb.length).put(nb);
        IntBuffer ib = bb.slice().order(order).asIntBuffer();
        ib.put(values);
        bb.position(bb.position() + values.length * 4);
        bb.putDouble(Math.PI).putFloat(-0.0f).putLong(Long.MIN_VALUE).putChar('\u20ac');
        bb.putInt(lenPos, bb.position() - lenPos - 4);
        CRC32 crc = new CRC32();
        crc.update(bb.array(), 0, bb.position());
        bb.putInt((int) crc.getValue());
        return Arrays.copyOf(bb.array(), bb.position());
    }

    public static void main(String[] args) throws Exception {
        for (ByteOrder bo : new ByteOrder[]{ByteOrder.BIG_ENDIAN, ByteOrder.LITTLE_ENDIAN}) {
            byte[] frame = encode("gr\u00fc\u00df", new int[]{1, -2, 0x01020304}, bo);
            p(bo + " " + frame.length + " " + hex(frame));
            ByteBuffer in = ByteBuffer.wrap(frame).order(bo);
            p(Integer.toHexString(in.getShort() & 0xffff) + " v" + in.get() + " f" + in.get() + " len=" + in.getInt());
            byte[] nb = new byte[in.getShort()]; in.get(nb);
            p(new String(nb, StandardCharsets.UTF_8) + " " + in.getInt() + " " + in.getInt() + " " + Integer.toHexString(in.getInt()) + " " + in.getDouble() + " " + in.getFloat() + " " + in.getLong() + " " + in.getChar());
            CRC32 c = new CRC32(); c.update(frame, 0, in.position());
            p("crc ok=" + ((int) c.getValue() == in.getInt()) + " remaining=" + in.remaining());
        }
        ByteBuffer bb = ByteBuffer.allocate(16);
        bb.putLong(0x0102030405060708L).putLong(0x1112131415161718L);
        bb.flip();
        ShortBuffer sb = bb.asShortBuffer();
        LongBuffer lb = bb.order(ByteOrder.LITTLE_ENDIAN).asLongBuffer();
        CharBuffer cb = bb.asCharBuffer();
        p(Integer.toHexString(sb.get(1)) + " " + Long.toHexString(lb.get(0)) + " " + (int) cb.get(0) + " " + sb.order() + " " + lb.order() + " " + cb + "|" + sb + " " + lb.isReadOnly() + " " + bb.asReadOnlyBuffer().asIntBuffer().isReadOnly());
        bb.position(3);
        ByteBuffer sl = bb.slice();
        p(sl + " " + sl.order() + " " + Integer.toHexString(sl.getInt()) + " " + bb.duplicate().order() + " " + bb.compareTo(sl) + " " + bb.equals(sl));
        try { bb.asReadOnlyBuffer().put((byte) 1); } catch (ReadOnlyBufferException e) { p("ro " + e.getMessage()); }
        try { bb.getLong(12); } catch (IndexOutOfBoundsException e) { p("ioobe " + e.getClass().getName()); }
        try { ByteBuffer.allocate(2).putInt(1); } catch (BufferOverflowException e) { p("overflow"); }
        FloatBuffer fb = FloatBuffer.wrap(new float[]{1.5f, Float.NaN, -0f});
        p(fb.get(1) + " " + fb.hasArray() + " " + fb.compareTo(FloatBuffer.wrap(new float[]{1.5f, Float.NaN, 0f})) + " " + fb.equals(FloatBuffer.wrap(new float[]{1.5f, Float.NaN, -0f})));

        // DataOutputStream modified UTF-8
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        DataOutputStream dos = new DataOutputStream(bos);
        String tricky = "A\u0000\u00e9\u20ac\ud83d\ude00\uffff";
        dos.writeUTF(tricky); dos.writeUTF("");
        dos.writeChars("hi"); dos.writeBytes("\u0141x"); dos.writeBoolean(true); dos.writeFloat(Float.NaN); dos.writeDouble(-0.0);
        dos.writeShort(-1); dos.writeByte(200);
        p("size=" + dos.size() + " " + hex(bos.toByteArray()));
        DataInputStream dis = new DataInputStream(new ByteArrayInputStream(bos.toByteArray()));
        String back = dis.readUTF();
        p(back.equals(tricky) + " " + back.length() + " [" + dis.readUTF() + "] " + dis.readChar() + dis.readChar() + " " + dis.readUnsignedByte() + " " + (char) dis.readByte() + " " + dis.readBoolean() + " " + dis.readFloat() + " " + dis.readDouble() + " " + dis.readUnsignedShort() + " " + dis.readByte());
        try { dis.readInt(); } catch (EOFException e) { p("EOF " + e.getMessage()); }
        byte[] bad = {0, 2, (byte) 0xc0, (byte) 0x41};
        try { new DataInputStream(new ByteArrayInputStream(bad)).readUTF(); } catch (UTFDataFormatException e) { p("UTF " + e.getMessage()); }
        byte[] bad2 = {0, 3, (byte) 0xe2, (byte) 0x82};
        try { new DataInputStream(new ByteArrayInputStream(bad2)).readUTF(); } catch (IOException e) { p(e.getClass().getName() + " " + e.getMessage()); }
        byte[] bad3 = {0, 1, (byte) 0xf0};
        try { new DataInputStream(new ByteArrayInputStream(bad3)).readUTF(); } catch (IOException e) { p(e.getClass().getName() + " " + e.getMessage()); }
        char[] big = new char[70000]; Arrays.fill(big, 'x');
        try { new DataOutputStream(new ByteArrayOutputStream()).writeUTF(new String(big)); } catch (UTFDataFormatException e) { p("UTF " + e.getMessage()); }
        p(new DataInputStream(new ByteArrayInputStream("line1\r\nline2\rline3\n".getBytes())).readLine());

        // checksums
        byte[] data = "The quick brown fox jumps over the lazy dog".getBytes(StandardCharsets.US_ASCII);
        CRC32 crc = new CRC32(); Adler32 ad = new Adler32();
        crc.update(data); ad.update(data);
        p(Long.toHexString(crc.getValue()) + " " + Long.toHexString(ad.getValue()));
        crc.reset(); ad.reset();
        for (byte x : data) { crc.update(x); ad.update(x); }
        p(Long.toHexString(crc.getValue()) + " " + Long.toHexString(ad.getValue()));
        crc.reset(); crc.update(ByteBuffer.wrap(data, 4, 5)); ad.reset(); ad.update(ByteBuffer.wrap(data, 4, 5));
        p(Long.toHexString(crc.getValue()) + " " + Long.toHexString(ad.getValue()));
        CheckedInputStream cis = new CheckedInputStream(new ByteArrayInputStream(data), new Adler32());
        while (cis.read(new byte[7]) > 0) { }
        p(Long.toHexString(cis.getChecksum().getValue()));
        try { crc.update(data, 40, 10); } catch (ArrayIndexOutOfBoundsException e) { p("aioobe " + e.getMessage()); }

        // deflate with a dictionary
        byte[] dict = "fox dog quick brown lazy jumps".getBytes(StandardCharsets.US_ASCII);
        Deflater def = new Deflater(Deflater.BEST_COMPRESSION);
        def.setDictionary(dict);
        def.setInput(data); def.finish();
        byte[] comp = new byte[200];
        int clen = def.deflate(comp);
        p("deflated " + clen + " in=" + def.getTotalIn() + " out=" + def.getTotalOut() + " adler=" + Integer.toHexString(def.getAdler()) + " finished=" + def.finished());
        def.end();
        Inflater inf = new Inflater();
        inf.setInput(comp, 0, clen);
        byte[] out = new byte[100];
        int n = inf.inflate(out);
        p("first inflate " + n + " needsDict=" + inf.needsDictionary() + " adler=" + Integer.toHexString(inf.getAdler()));
        inf.setDictionary(dict);
        n = inf.inflate(out);
        p("inflated " + n + " " + new String(out, 0, n, StandardCharsets.US_ASCII) + " finished=" + inf.finished() + " remaining=" + inf.getRemaining() + " in=" + inf.getBytesRead());
        inf.end();
        Inflater wrong = new Inflater();
        wrong.setInput(comp, 0, clen); wrong.inflate(out);
        try { wrong.setDictionary("nope".getBytes()); } catch (IllegalArgumentException e) { p("wrong dict " + e.getClass().getName()); }
        Inflater garbage = new Inflater();
        garbage.setInput(new byte[]{1, 2, 3, 4, 5});
        try { garbage.inflate(out); } catch (DataFormatException e) { p("DFE " + e.getMessage()); }
        // raw deflate and gzip
        Deflater raw = new Deflater(Deflater.DEFAULT_COMPRESSION, true);
        raw.setInput(data); raw.finish();
        int rl = raw.deflate(comp);
        Inflater rawIn = new Inflater(true); rawIn.setInput(comp, 0, rl);
        n = rawIn.inflate(out);
        p("raw " + rl + " -> " + n + " " + rawIn.finished());
        bos.reset();
        try (GZIPOutputStream gz = new GZIPOutputStream(bos, 64, true)) {
            gz.write(data);
            gz.flush();
            p("after sync flush: " + (bos.size() > 10));
            gz.write(data, 0, 9);
        }
        byte[] gzb = bos.toByteArray();
        p("gzip hdr " + hex(gzb, 10) + " trailer " + hex(Arrays.copyOfRange(gzb, gzb.length - 8, gzb.length)));
        try (GZIPInputStream gin = new GZIPInputStream(new ByteArrayInputStream(gzb))) {
            ByteArrayOutputStream o = new ByteArrayOutputStream();
            byte[] buf = new byte[5]; int r;
            while ((r = gin.read(buf)) > 0) o.write(buf, 0, r);
            p(o.toString("US-ASCII"));
        }
        gzb[gzb.length - 5] ^= 1;
        try (GZIPInputStream gin = new GZIPInputStream(new ByteArrayInputStream(gzb))) { while (gin.read() >= 0) { } } catch (ZipException e) { p("ZipException " + e.getMessage()); }
        try { new GZIPInputStream(new ByteArrayInputStream(new byte[]{1, 2, 3, 4})); } catch (ZipException e) { p("ZipException " + e.getMessage()); }
        try { new GZIPInputStream(new ByteArrayInputStream(new byte[0])); } catch (EOFException e) { p("EOF " + e.getMessage()); }

        // Base64
        byte[] bin = new byte[100];
        for (int i = 0; i < bin.length; i++) bin[i] = (byte) (i * 37 + 250);
        String mime = Base64.getMimeEncoder().encodeToString(bin);
        p(mime.replace("\r\n", "<CRLF>"));
        p(Base64.getMimeEncoder(20, new byte[]{'|'}).encodeToString(bin));
        p(Base64.getMimeEncoder(3, new byte[]{'\n'}).encodeToString("abcdefgh".getBytes()).replace("\n", "/"));
        p(Base64.getUrlEncoder().encodeToString(bin).substring(0, 60) + " " + Base64.getUrlEncoder().withoutPadding().encodeToString(new byte[]{(byte) 0xfb, (byte) 0xff}) + " " + Base64.getEncoder().encodeToString(new byte[]{(byte) 0xfb, (byte) 0xff}));
        p(Arrays.equals(bin, Base64.getMimeDecoder().decode(mime.replace("\r\n", "\n !*\n"))));
        p(hex(Base64.getUrlDecoder().decode("-_8")) + " " + hex(Base64.getDecoder().decode("QQ==")) + " " + hex(Base64.getDecoder().decode("QUI")));
        String[] bads = {"QQ=", "Q", "QQ=x", "-_8=", "QUJD\n", "QQ==QQ=="};
        for (String s : bads) {
            try { p(s.trim() + " -> " + hex(Base64.getDecoder().decode(s))); } catch (IllegalArgumentException e) { p(s.trim() + " -> " + e.getMessage()); }
        }
        try { Base64.getMimeEncoder(10, new byte[]{'A'}); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        ByteArrayOutputStream b64 = new ByteArrayOutputStream();
        try (OutputStream w = Base64.getMimeEncoder().wrap(b64)) { for (int i = 0; i < 70; i++) w.write('z'); }
        p(b64.toString("US-ASCII").replace("\r\n", "|"));
        InputStream ri = Base64.getMimeDecoder().wrap(new ByteArrayInputStream(b64.toByteArray()));
        int cnt = 0; while (ri.read() == 'z') cnt++;
        p("decoded z " + cnt);
    }
}
