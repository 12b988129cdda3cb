import java.io.*;
import java.nio.*;
import java.nio.channels.*;

// File channels over streams and random-access files: relative and positional I/O with heap and
// direct buffers, scattering and gathering, size and truncation, mapped regions in each mode,
// transfers between channels, locks within the VM, and the failures of closed or one-way channels.
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void line(String name, Case c) {
        String out;
        try {
            out = String.valueOf(c.run());
        } catch (Exception e) {
            out = e.getClass().getName() + (e.getMessage() != null ? " " + e.getMessage() : "");
        }
        System.out.println(name + ": " + out);
    }

    static final File DIR = new File(System.getProperty("java.io.tmpdir"));
    static final String TAG = "kelvra_nio_fc_" + System.nanoTime() + "_";

    static File file(String name, String content) throws IOException {
        File f = new File(DIR, TAG + name);
        FileOutputStream out = new FileOutputStream(f);
        out.write(content.getBytes("US-ASCII"));
        out.close();
        return f;
    }

    static String content(File f) throws IOException {
        FileInputStream in = new FileInputStream(f);
        StringBuilder sb = new StringBuilder();
        int c;
        while ((c = in.read()) >= 0) {
            sb.append(c == 0 ? '_' : (char) c);
        }
        in.close();
        return sb.toString();
    }

    static String text(ByteBuffer b) {
        StringBuilder sb = new StringBuilder();
        for (int i = b.position(); i < b.limit(); i++) {
            sb.append((char) b.get(i));
        }
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        final File f = file("rw", "0123456789");
        line("relative and positional", () -> {
            RandomAccessFile raf = new RandomAccessFile(f, "rw");
            FileChannel ch = raf.getChannel();
            StringBuilder sb = new StringBuilder();
            ByteBuffer heap = ByteBuffer.allocate(4);
            ByteBuffer direct = ByteBuffer.allocateDirect(3);
            sb.append(ch.read(heap)).append(' ').append(ch.position()).append(' ');
            sb.append(ch.read(direct, 7)).append(' ').append(ch.position()).append(' ');
            heap.flip();
            direct.flip();
            sb.append(text(heap)).append(text(direct)).append(' ');
            sb.append(ch.write(ByteBuffer.wrap("ab".getBytes()), 1)).append(' ').append(ch.position()).append(' ');
            sb.append(ch.write(ByteBuffer.wrap("XY".getBytes()))).append(' ').append(ch.position()).append(' ');
            sb.append(raf.getFilePointer()).append(' ');
            ch.position(12);
            ByteBuffer d = ByteBuffer.allocateDirect(2);
            d.put((byte) 'Z').put((byte) 'Z').flip();
            sb.append(ch.write(d)).append(' ').append(ch.size()).append(' ');
            sb.append(ch.read(ByteBuffer.allocate(3), 14)).append(' ').append(ch.read(ByteBuffer.allocate(0))).append(' ');
            ch.truncate(5);
            sb.append(ch.size()).append(' ').append(ch.position()).append(' ');
            ch.force(true);
            ch.close();
            sb.append(raf.getChannel() == ch).append(' ').append(content(f));
            return sb;
        });
        line("scatter and gather", () -> {
            FileOutputStream out = new FileOutputStream(f);
            FileChannel w = out.getChannel();
            ByteBuffer[] srcs = {ByteBuffer.wrap("one,".getBytes()), ByteBuffer.allocateDirect(4), ByteBuffer.wrap("three".getBytes())};
            srcs[1].put("two,".getBytes()).flip();
            long written = w.write(srcs);
            out.close();
            FileInputStream in = new FileInputStream(f);
            FileChannel r = in.getChannel();
            ByteBuffer[] dsts = {ByteBuffer.allocate(3), ByteBuffer.allocateDirect(5), ByteBuffer.allocate(10)};
            long read = r.read(dsts, 0, 3);
            long again = r.read(dsts);
            in.close();
            return written + " " + read + " " + again + " " + text((ByteBuffer) dsts[0].flip()) + "|"
                    + text((ByteBuffer) dsts[1].flip()) + "|" + text((ByteBuffer) dsts[2].flip()) + " " + w.isOpen();
        });
        line("append channel", () -> {
            file("app", "abc");
            FileOutputStream out = new FileOutputStream(new File(DIR, TAG + "app"), true);
            FileChannel ch = out.getChannel();
            long p0 = ch.position();
            ch.write(ByteBuffer.wrap("de".getBytes()));
            long p1 = ch.position();
            out.close();
            return p0 + " " + p1 + " " + content(new File(DIR, TAG + "app"));
        });
        line("one-way and closed", () -> {
            StringBuilder sb = new StringBuilder();
            FileInputStream in = new FileInputStream(f);
            final FileChannel r = in.getChannel();
            FileOutputStream out = new FileOutputStream(new File(DIR, TAG + "other"));
            final FileChannel w = out.getChannel();
            Case[] cases = {() -> r.write(ByteBuffer.allocate(1)), () -> w.read(ByteBuffer.allocate(1)),
                            () -> r.truncate(0), () -> r.map(FileChannel.MapMode.READ_WRITE, 0, 1),
                            () -> w.map(FileChannel.MapMode.READ_ONLY, 0, 1), () -> r.lock(),
                            () -> w.lock(0, 1, true), () -> r.read(ByteBuffer.allocate(1).asReadOnlyBuffer()),
                            () -> r.read(ByteBuffer.allocate(1), -1), () -> r.position(-1),
                            () -> r.map(FileChannel.MapMode.READ_ONLY, 0, 1L << 31)};
            for (Case c : cases) {
                try {
                    c.run();
                    sb.append("ok ");
                } catch (Exception e) {
                    sb.append(e.getClass().getSimpleName()).append(' ');
                }
            }
            in.close();
            w.close();
            Case[] closed = {() -> r.read(ByteBuffer.allocate(1)), () -> r.size(), () -> r.position(),
                             () -> { out.write(1); return null; }, () -> in.read()};
            for (Case c : closed) {
                try {
                    c.run();
                    sb.append("ok ");
                } catch (Exception e) {
                    sb.append(e.getClass().getSimpleName()).append(' ');
                }
            }
            return sb.toString() + r.isOpen() + w.isOpen();
        });
        line("mapped", () -> {
            File m = file("map", "hello mapped world");
            RandomAccessFile raf = new RandomAccessFile(m, "rw");
            FileChannel ch = raf.getChannel();
            MappedByteBuffer rw = ch.map(FileChannel.MapMode.READ_WRITE, 6, 6);
            rw.put(0, (byte) 'M').putShort(2, (short) 0x5050);
            rw.force();
            MappedByteBuffer ro = ch.map(FileChannel.MapMode.READ_ONLY, 1, 4);
            MappedByteBuffer priv = ch.map(FileChannel.MapMode.PRIVATE, 0, 5);
            priv.put(0, (byte) 'J');
            String roFailure;
            try {
                ro.put((byte) 1);
                roFailure = "written";
            } catch (ReadOnlyBufferException e) {
                roFailure = "read-only";
            }
            MappedByteBuffer grown = ch.map(FileChannel.MapMode.READ_WRITE, 20, 3);
            grown.put("end".getBytes());
            MappedByteBuffer empty = ch.map(FileChannel.MapMode.READ_ONLY, 0, 0);
            String r = text(ro) + " " + ro.isReadOnly() + ro.isDirect() + " " + text(priv) + " " + roFailure + " "
                    + ch.size() + " " + empty.capacity() + " " + (rw.load() == rw) + " " + rw.order() + " "
                    + rw.getInt(2) + " " + text(rw.slice());
            raf.close();
            return r + " " + content(m);
        });
        line("transfers", () -> {
            File src = file("src", "abcdefghijklmnopqrstuvwxyz");
            File dst = file("dst", "");
            FileInputStream in = new FileInputStream(src);
            FileOutputStream out = new FileOutputStream(dst);
            FileChannel s = in.getChannel();
            FileChannel d = out.getChannel();
            long a = s.transferTo(2, 5, d);
            long b = s.transferTo(20, 100, d);
            long c = s.transferTo(30, 5, d);
            final StringBuilder seen = new StringBuilder();
            WritableByteChannel sink = new WritableByteChannel() {
                public int write(ByteBuffer bb) {
                    int n = Math.min(bb.remaining(), 3);
                    for (int i = 0; i < n; i++) {
                        seen.append((char) bb.get());
                    }
                    return n;
                }

                public boolean isOpen() {
                    return true;
                }

                public void close() {
                }
            };
            long e = s.transferTo(0, 8, sink);
            RandomAccessFile raf = new RandomAccessFile(dst, "rw");
            FileChannel t = raf.getChannel();
            s.position(23);
            long g = t.transferFrom(s, 1, 10);
            long h = t.transferFrom(s, 100, 10);
            long pos = s.position();
            in.close();
            out.close();
            raf.close();
            return a + " " + b + " " + c + " " + e + " " + seen + " " + g + " " + h + " " + pos + " " + content(dst);
        });
        line("locks", () -> {
            File lf = file("lock", "0123456789");
            RandomAccessFile raf = new RandomAccessFile(lf, "rw");
            FileChannel ch = raf.getChannel();
            RandomAccessFile raf2 = new RandomAccessFile(lf, "rw");
            FileChannel ch2 = raf2.getChannel();
            StringBuilder sb = new StringBuilder();
            FileLock l1 = ch.lock(0, 5, false);
            FileLock l2 = ch.tryLock(5, 5, true);
            sb.append(l1.isValid()).append(l2.isShared()).append(l1.overlaps(4, 1)).append(l1.overlaps(5, 3)).append(' ');
            try {
                ch2.tryLock(3, 4, false);
            } catch (OverlappingFileLockException e) {
                sb.append("overlap ");
            }
            l1.release();
            sb.append(l1.isValid()).append(' ');
            FileLock l3 = ch2.tryLock(0, 5, false);
            sb.append(l3 != null).append(' ').append(l3.channel() == ch2).append(' ');
            l3.close();
            ch.close();
            sb.append(l2.isValid()).append(' ');
            try {
                l2.release();
                sb.append("released ");
            } catch (ClosedChannelException e) {
                sb.append("closed ");
            }
            FileLock all = ch2.lock();
            sb.append(all.position()).append(' ').append(all.size() == Long.MAX_VALUE).append(' ');
            all.release();
            FileLock again = ch2.tryLock(5, 5, false);
            sb.append(again != null);
            raf2.close();
            return sb;
        });
        for (String name : new String[] {"rw", "app", "other", "map", "src", "dst", "lock"}) {
            new File(DIR, TAG + name).delete();
        }
    }
}
