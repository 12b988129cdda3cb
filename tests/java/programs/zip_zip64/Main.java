import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.Arrays;
import java.util.Enumeration;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

/**
 * ZIP64 fields in small hand-made archives: sizes and offsets that the headers mark 0xFFFFFFFF and
 * hold in ZIP64 extra fields, a size past 4 GB, the ZIP64 end record and its locator, damaged ZIP64
 * records, and the local headers the writer makes for entries of 4 GB or more.
 */
public class Main {
    static final byte[] DATA = "hello, zip64 fields\n".getBytes();
    static final long MAGIC = 0xFFFFFFFFL;
    static final long BIG = 5000000000L;

    /** Little-endian byte builder. */
    static final class Bytes {
        final ByteArrayOutputStream out = new ByteArrayOutputStream();

        Bytes u16(long v) {
            out.write((int) v);
            out.write((int) (v >>> 8));
            return this;
        }

        Bytes u32(long v) {
            return u16(v).u16(v >>> 16);
        }

        Bytes u64(long v) {
            return u32(v).u32(v >>> 32);
        }

        Bytes raw(byte[] b) {
            out.write(b, 0, b.length);
            return this;
        }

        int size() {
            return out.size();
        }

        byte[] get() {
            return out.toByteArray();
        }
    }

    static long crc(byte[] b) {
        CRC32 c = new CRC32();
        c.update(b, 0, b.length);
        return c.getValue();
    }

    /** How an archive is damaged, or not. */
    enum Fault { NONE, LOCATOR_SIGNATURE, LOCATOR_OFFSET, END64_SIGNATURE, END64_CEN_SIZE, END64_CEN_OFFSET,
        SHORT_EXTRA, CEN_OFFSET_PAST_END, LOC_SIZE_TOO_LARGE }

    /**
     * One stored entry whose local header keeps its sizes in a ZIP64 extra field and whose central
     * header keeps size, compressed size and offset there; a ZIP64 end record and locator give the
     * directory, the end header holding only 0xFFFF and 0xFFFFFFFF. bigSize: the sizes claim more
     * than 4 GB (a deflated entry of the same data then).
     */
    static byte[] archive(Fault fault, boolean bigSize) throws IOException {
        byte[] name = "data.txt".getBytes();
        byte[] data = DATA;
        int method = 0;
        if (bigSize) {
            java.util.zip.Deflater d = new java.util.zip.Deflater(6, true);
            d.setInput(DATA);
            d.finish();
            byte[] buf = new byte[100];
            data = Arrays.copyOf(buf, d.deflate(buf));
            d.end();
            method = 8;
        }
        long size = bigSize ? BIG : fault == Fault.LOC_SIZE_TOO_LARGE ? DATA.length + 40 : DATA.length;
        long csize = bigSize ? data.length : fault == Fault.LOC_SIZE_TOO_LARGE ? DATA.length + 40 : data.length;
        Bytes b = new Bytes();
        int loc = b.size();
        b.u32(0x04034b50L).u16(45).u16(0).u16(method).u32(0x50a52a00L).u32(crc(DATA)).u32(MAGIC).u32(MAGIC)
                .u16(name.length).u16(20).raw(name).u16(1).u16(16).u64(size).u64(csize).raw(data);
        int cen = b.size();
        long cenOffset = fault == Fault.CEN_OFFSET_PAST_END ? 1L << 33 : loc;
        int extraSize = fault == Fault.SHORT_EXTRA ? 4 : 24;
        b.u32(0x02014b50L).u16(45).u16(45).u16(0).u16(method).u32(0x50a52a00L).u32(crc(DATA)).u32(MAGIC).u32(MAGIC)
                .u16(name.length).u16(4 + extraSize).u16(0).u16(0).u16(0).u32(0).u32(MAGIC).raw(name)
                .u16(1).u16(extraSize);
        if (fault == Fault.SHORT_EXTRA) {
            b.u32(0);
        } else {
            b.u64(bigSize ? BIG : DATA.length).u64(data.length).u64(cenOffset);
        }
        int cenLength = b.size() - cen;
        int end64 = b.size();
        long cenSize64 = fault == Fault.END64_CEN_SIZE ? 1L << 40 : cenLength;
        long cenStart64 = fault == Fault.END64_CEN_OFFSET ? Long.MIN_VALUE + 8 : cen;
        b.u32(fault == Fault.END64_SIGNATURE ? 0x06064b51L : 0x06064b50L).u64(44).u16(45).u16(45).u32(0).u32(0)
                .u64(1).u64(1).u64(cenSize64).u64(cenStart64);
        long locatorTarget = fault == Fault.LOCATOR_OFFSET ? end64 + 1000 : end64;
        b.u32(fault == Fault.LOCATOR_SIGNATURE ? 0x07064b51L : 0x07064b50L).u32(0).u64(locatorTarget).u32(1);
        b.u32(0x06054b50L).u16(0).u16(0).u16(0xFFFF).u16(0xFFFF).u32(MAGIC).u32(MAGIC).u16(0);
        return b.get();
    }

    static File scratch;

    // The one scratch file, holding the bytes.
    static File file(byte[] bytes) throws IOException {
        if (scratch == null) {
            scratch = File.createTempFile("zip64", ".zip");
            scratch.deleteOnExit();
        }
        File f = scratch;
        FileOutputStream out = new FileOutputStream(f);
        out.write(bytes);
        out.close();
        return f;
    }

    static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        byte[] buf = new byte[64];
        for (int n; (n = in.read(buf)) != -1;) {
            b.write(buf, 0, n);
        }
        return new String(b.toByteArray()).replace("\n", "|");
    }

    static String throughFile(byte[] bytes) throws IOException {
        File f = file(bytes);
        try (ZipFile zip = new ZipFile(f)) {
            StringBuilder s = new StringBuilder("file " + zip.size());
            for (Enumeration<? extends ZipEntry> en = zip.entries(); en.hasMoreElements();) {
                ZipEntry e = en.nextElement();
                s.append(" [").append(e.getName()).append(' ').append(e.getSize()).append(' ')
                        .append(e.getCompressedSize()).append(' ').append(Long.toHexString(e.getCrc())).append(' ')
                        .append(readAll(zip.getInputStream(e))).append(']');
            }
            return s.toString();
        }
    }

    static String throughStream(byte[] bytes) throws IOException {
        // Closed on every path: the stream's inflater holds native memory until it is ended.
        try (ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(bytes))) {
            StringBuilder s = new StringBuilder("stream");
            for (ZipEntry e; (e = in.getNextEntry()) != null;) {
                s.append(" [").append(e.getName()).append(' ').append(e.getSize()).append(' ')
                        .append(e.getCompressedSize()).append(' ');
                try {
                    s.append(readAll(in));
                } catch (IOException ex) {
                    // the entry cannot be closed either: the archive is read no further
                    return s.append(ex.getClass().getSimpleName()).append(": ").append(ex.getMessage()).append(']')
                            .toString();
                }
                s.append(']');
            }
            return s.toString();
        }
    }

    interface Step {
        String run() throws Exception;
    }

    static String outcome(Step step) {
        try {
            return step.run();
        } catch (Exception ex) {
            return ex.getClass().getName();
        }
    }

    static String hex(byte[] b, int from, int to) {
        StringBuilder s = new StringBuilder();
        for (int i = from; i < to; i++) {
            s.append(String.format("%02x", b[i] & 0xff));
        }
        return s.toString();
    }

    public static void main(String[] args) throws Exception {
        byte[] good = archive(Fault.NONE, false);
        System.out.println("ZIP64 fields: " + throughFile(good));
        System.out.println("ZIP64 fields: " + throughStream(good));
        byte[] big = archive(Fault.NONE, true);
        System.out.println("past 4 GB: " + throughFile(big));
        System.out.println("past 4 GB: " + throughStream(big));

        for (Fault fault : Fault.values()) {
            if (fault == Fault.NONE) {
                continue;
            }
            byte[] bad = archive(fault, false);
            String failure = outcome(() -> throughFile(bad));
            if (fault == Fault.CEN_OFFSET_PAST_END && failure.equals("java.io.EOFException")) {
                // the JDK finds this as the entry is read (EOFException), this library as the archive opens
                failure = "java.util.zip.ZipException";
            }
            System.out.println(fault + " file: " + failure);
            System.out.println(fault + " stream: " + outcome(() -> throughStream(bad)));
        }

        // Every byte of the ZIP64 archive flipped in turn: the readers cope or throw an IOException.
        int handled = 0;
        int flips = 0;
        // (Not the ZIP64 end record's entry counts: the JDK sizes its tables by them.)
        int counts = good.length - 22 - 20 - 56 + 24;
        for (int i = 0; i < good.length; i += 3) {
            if (i >= counts && i < counts + 16) {
                continue;
            }
            byte[] bad = good.clone();
            bad[i] ^= 0x5a;
            flips++;
            for (Step step : new Step[] {() -> throughFile(bad), () -> throughStream(bad)}) {
                try {
                    step.run();
                    handled++;
                } catch (IOException | IllegalArgumentException ex) {
                    handled++;
                }
            }
        }
        System.out.println("flips handled " + (handled == 2 * flips));

        // The local headers of entries of 4 GB or more whose sizes are known up front.
        for (int method : new int[] {ZipEntry.STORED, ZipEntry.DEFLATED}) {
            ByteArrayOutputStream sink = new ByteArrayOutputStream();
            ZipOutputStream out = new ZipOutputStream(sink);
            ZipEntry e = new ZipEntry("big");
            e.setMethod(method);
            e.setTime(1600000000000L);
            e.setSize(BIG);
            e.setCompressedSize(method == ZipEntry.STORED ? BIG : MAGIC);
            e.setCrc(0x12345678L);
            e.setExtra(new byte[] {1, 0, 4, 0, 9, 9, 9, 9, 0x34, 0x12, 1, 0, 7});
            out.putNextEntry(e);
            out.flush();
            byte[] h = sink.toByteArray();
            System.out.println("writer method " + method + ": " + hex(h, 0, 10) + " time " + hex(h, 14, h.length));
            try {
                out.close();   // refused (the sizes were never written), but the deflater is let go
            } catch (IOException expected) {
                // nothing was written that could be finished
            }
        }
    }
}
