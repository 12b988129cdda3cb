import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.MappedByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.OverlappingFileLockException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Map;
import java.util.TreeMap;
import java.util.zip.CRC32;

/**
 * A key-value store: a write-ahead log of CRC32-framed records appended through a FileChannel under
 * a file lock, replayed after a torn write (the log truncated at the first bad record), compacted
 * into a data file of fixed-size slots written with RandomAccessFile and read back through a
 * MappedByteBuffer, with slot updates through the map seen by RandomAccessFile.
 */
public class Main {
    static final int PUT = 1;
    static final int DELETE = 2;

    static byte[] record(int op, String key, String value) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeByte(op);
        out.writeUTF(key);
        if (op == PUT) {
            out.writeUTF(value);
        }
        byte[] body = bytes.toByteArray();
        CRC32 crc = new CRC32();
        crc.update(body);
        ByteBuffer frame = ByteBuffer.allocate(8 + body.length);
        frame.putInt(body.length).putInt((int) crc.getValue()).put(body).flip();
        return frame.array();
    }

    static void append(FileChannel ch, byte[] rec) throws IOException {
        ByteBuffer b = ByteBuffer.wrap(rec);
        while (b.hasRemaining()) {
            ch.write(b);
        }
    }

    /** Replays the log into the map; truncates the log after the last good record. */
    static void replay(Path log, Map<String, String> into) throws IOException {
        try (FileChannel ch = FileChannel.open(log, StandardOpenOption.READ, StandardOpenOption.WRITE)) {
            long size = ch.size();
            long pos = 0;
            int records = 0;
            ByteBuffer head = ByteBuffer.allocate(8);
            while (true) {
                head.clear();
                if (ch.read(head, pos) < 8) {
                    break;
                }
                head.flip();
                int len = head.getInt();
                int crc = head.getInt();
                if (len < 0 || pos + 8 + len > size) {
                    System.out.println("  torn record at " + pos + " (length " + len + ")");
                    break;
                }
                ByteBuffer body = ByteBuffer.allocate(len);
                ch.read(body, pos + 8);
                CRC32 c = new CRC32();
                c.update(body.array(), 0, len);
                if ((int) c.getValue() != crc) {
                    System.out.printf("  bad crc at %d: %08x != %08x%n", pos, c.getValue(), crc);
                    break;
                }
                DataInputStream in = new DataInputStream(new java.io.ByteArrayInputStream(body.array()));
                int op = in.readByte();
                String key = in.readUTF();
                if (op == PUT) {
                    into.put(key, in.readUTF());
                } else {
                    into.remove(key);
                }
                records++;
                pos += 8 + len;
            }
            if (pos < size) {
                ch.truncate(pos);
            }
            System.out.println("  replayed " + records + " records, log " + size + " -> " + ch.size() + " bytes, position "
                    + ch.position());
        }
    }

    static final int SLOT = 64;

    public static void main(String[] args) throws Exception {
        Path dir = Files.createTempDirectory("apps7kv");
        Path log = dir.resolve("wal.log");
        try (FileChannel ch = FileChannel.open(log, StandardOpenOption.CREATE, StandardOpenOption.WRITE,
                                               StandardOpenOption.APPEND)) {
            try (FileLock lock = ch.lock()) {
                System.out.println("lock shared " + lock.isShared() + " valid " + lock.isValid() + " range "
                        + lock.position() + "+" + lock.size() + " overlaps " + lock.overlaps(10, 5));
                try {
                    ch.tryLock();
                } catch (OverlappingFileLockException e) {
                    System.out.println("second lock: OverlappingFileLockException " + e.getMessage());
                }
                append(ch, record(PUT, "alpha", "1"));
                append(ch, record(PUT, "beta", "zwei \u00fcber"));
                append(ch, record(PUT, "gamma", "3"));
                append(ch, record(DELETE, "alpha", null));
                append(ch, record(PUT, "delta", "\u20ac4"));
            }
            System.out.println("log size " + ch.size() + " position " + ch.position());
        }
        Map<String, String> state = new TreeMap<String, String>();
        System.out.println("replay clean:");
        replay(log, state);
        System.out.println("  state " + state);

        // A torn write: half of a record, then a record with a flipped byte after a good one.
        byte[] next = record(PUT, "epsilon", "5");
        try (FileChannel ch = FileChannel.open(log, StandardOpenOption.WRITE, StandardOpenOption.APPEND)) {
            append(ch, record(PUT, "beta", "2"));
            ByteBuffer half = ByteBuffer.wrap(next, 0, next.length / 2);
            ch.write(half);
        }
        state.clear();
        System.out.println("replay torn:");
        replay(log, state);
        System.out.println("  state " + state);
        try (RandomAccessFile raf = new RandomAccessFile(log.toFile(), "rw")) {
            raf.seek(raf.length());
            raf.write(record(PUT, "zeta", "6"));
            raf.seek(raf.length() - 1);
            raf.write('X');
            System.out.println("raf length " + raf.length() + " pointer " + raf.getFilePointer());
        }
        state.clear();
        System.out.println("replay corrupt:");
        replay(log, state);
        System.out.println("  state " + state);

        // Compaction into fixed slots.
        Path data = dir.resolve("data.db");
        try (RandomAccessFile raf = new RandomAccessFile(data.toFile(), "rw")) {
            raf.setLength(SLOT * 8);
            int slot = 0;
            for (Map.Entry<String, String> e : state.entrySet()) {
                raf.seek((long) slot * SLOT);
                raf.writeShort(slot);
                raf.writeUTF(e.getKey());
                raf.writeUTF(e.getValue());
                raf.writeLong(0x0102030405060708L * (slot + 1));
                raf.writeDouble(slot + 0.5);
                slot++;
            }
            raf.seek(0);
            System.out.println("slot 0: " + raf.readShort() + " " + raf.readUTF() + "=" + raf.readUTF() + " " + raf.readLong()
                    + " " + raf.readDouble() + " pointer " + raf.getFilePointer());
            raf.seek(SLOT * 8 - 2);
            System.out.println("last bytes " + raf.read() + " " + raf.read() + " " + raf.read());
            try {
                raf.readInt();
            } catch (EOFException e) {
                System.out.println("readInt at end: EOFException " + e.getMessage());
            }
        }
        try (FileChannel ch = FileChannel.open(data, StandardOpenOption.READ, StandardOpenOption.WRITE)) {
            MappedByteBuffer map = ch.map(FileChannel.MapMode.READ_WRITE, 0, ch.size());
            System.out.println("map capacity " + map.capacity() + " order " + map.order() + " direct " + map.isDirect());
            for (int slot = 0; slot < 8; slot++) {
                map.position(slot * SLOT);
                short id = map.getShort();
                int klen = map.getShort() & 0xffff;
                if (klen == 0) {
                    System.out.println("  slot " + slot + " empty");
                    continue;
                }
                byte[] k = new byte[klen];
                map.get(k);
                int vlen = map.getShort() & 0xffff;
                byte[] v = new byte[vlen];
                map.get(v);
                long l = map.getLong();
                double d = map.getDouble();
                System.out.printf("  slot %d id %d %s=%s %016x %s next %d%n", slot, id, new String(k, StandardCharsets.UTF_8),
                        new String(v, StandardCharsets.UTF_8), l, d, map.position());
            }
            map.putInt(SLOT * 7, 0xCAFEBABE);
            map.order(ByteOrder.LITTLE_ENDIAN).putInt(SLOT * 7 + 4, 0xCAFEBABE);
            map.force();
            ByteBuffer view = map.duplicate();
            view.position(SLOT * 7).limit(SLOT * 7 + 8);
            ByteBuffer slice = view.slice();
            System.out.println("slice " + slice.position() + "/" + slice.limit() + "/" + slice.capacity() + " direct " + slice.isDirect() + " first " + Integer.toHexString(slice.getInt(0)) + " order " + slice.order());
            try {
                map.getLong(SLOT * 8 - 4);
            } catch (IndexOutOfBoundsException e) {
                System.out.println("read past the map: " + e.getClass().getSimpleName());
            }
            MappedByteBuffer ro = ch.map(FileChannel.MapMode.READ_ONLY, SLOT, SLOT);
            System.out.println("read-only " + ro.isReadOnly() + " " + ro.getShort(0));
            try {
                ro.put((byte) 1);
            } catch (java.nio.ReadOnlyBufferException e) {
                System.out.println("write to read-only map: ReadOnlyBufferException");
            }
        }
        try (RandomAccessFile raf = new RandomAccessFile(data.toFile(), "r")) {
            raf.seek(SLOT * 7);
            System.out.printf("through the file: %08x %08x%n", raf.readInt(), raf.readInt());
            try {
                raf.write(1);
            } catch (IOException e) {
                System.out.println("write to read-only file: " + e.getClass().getSimpleName());
            }
        }
        try (FileChannel ch = FileChannel.open(data, StandardOpenOption.WRITE)) {
            ch.truncate(SLOT * 2);
            System.out.println("truncated to " + ch.size() + " position " + ch.position());
            ch.truncate(SLOT * 4);
            System.out.println("truncate larger keeps " + ch.size());
        }
        try {
            new RandomAccessFile(data.toFile(), "rws+");
        } catch (IllegalArgumentException e) {
            System.out.println("mode rws+: " + e.getMessage());
        }
        for (Path p : new Path[] {log, data}) {
            Files.delete(p);
        }
        Files.delete(dir);
    }
}
