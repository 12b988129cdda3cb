import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.Pipe;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.zip.CRC32;

// Transfers between file channels beyond one buffer's worth: into files at positions, from a source
// at its position (which advances), within one file with overlapping ranges, to a pipe, and the
// cases that transfer nothing or fail.
public class Main {
    static File dir;

    static File file(String name, byte[] content) throws IOException {
        File f = new File(dir, name);
        Files.write(f.toPath(), content);
        return f;
    }

    static byte[] pattern(int n, int seed) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) (i * 131 + seed + (i >> 9));
        }
        return b;
    }

    static String crc(byte[] b) {
        CRC32 c = new CRC32();
        c.update(b);
        return b.length + " bytes crc " + Long.toHexString(c.getValue());
    }

    static String crc(File f) throws IOException {
        return crc(Files.readAllBytes(f.toPath()));
    }

    interface Case {
        String run() throws Exception;
    }

    static void line(String name, Case c) {
        String out;
        try {
            out = c.run();
        } catch (Exception e) {
            out = "threw " + e.getClass().getName();
        }
        System.out.println(name + ": " + out);
    }

    public static void main(String[] args) throws Exception {
        dir = Files.createTempDirectory("kelvra_transfers").toFile();
        final byte[] big = pattern(1024 * 1024 + 4321, 7);
        final File src = file("src", big);
        System.out.println("source: " + crc(big));

        line("transferTo a whole file", () -> {
            File dst = file("to", new byte[0]);
            try (FileChannel in = new FileInputStream(src).getChannel();
                 FileChannel out = new FileOutputStream(dst).getChannel()) {
                long n = in.transferTo(0, Long.MAX_VALUE, out);
                return n + " " + out.position() + " " + in.position() + " " + crc(dst);
            }
        });
        line("transferTo a middle range after existing bytes", () -> {
            File dst = file("to2", pattern(1000, 3));
            try (FileChannel in = new FileInputStream(src).getChannel();
                 FileChannel out = new RandomAccessFile(dst, "rw").getChannel()) {
                out.position(1000);
                long n = in.transferTo(100000, 600000, out);
                byte[] want = Arrays.copyOf(pattern(1000, 3), 601000);
                System.arraycopy(big, 100000, want, 1000, 600000);
                return n + " " + out.position() + " " + crc(dst).equals(crc(want));
            }
        });
        line("transferFrom a file at its position", () -> {
            File dst = file("from", pattern(10, 1));
            try (FileChannel in = new FileInputStream(src).getChannel();
                 FileChannel out = new RandomAccessFile(dst, "rw").getChannel()) {
                in.position(12345);
                long n = out.transferFrom(in, 10, 700000);
                byte[] want = Arrays.copyOf(pattern(10, 1), 700010);
                System.arraycopy(big, 12345, want, 10, 700000);
                return n + " src at " + in.position() + " dst at " + out.position() + " "
                       + crc(dst).equals(crc(want));
            }
        });
        line("transferFrom more than the source has", () -> {
            File dst = file("from2", new byte[0]);
            try (FileChannel in = new FileInputStream(src).getChannel();
                 FileChannel out = new RandomAccessFile(dst, "rw").getChannel()) {
                in.position(big.length - 70000);
                long n = out.transferFrom(in, 0, 1 << 30);
                long again = out.transferFrom(in, n, 10);
                return n + " then " + again + " src at " + in.position() + " " + crc(dst);
            }
        });
        line("transferFrom beyond the target's end", () -> {
            File dst = file("from3", pattern(5, 2));
            try (FileChannel in = new FileInputStream(src).getChannel();
                 FileChannel out = new RandomAccessFile(dst, "rw").getChannel()) {
                long n = out.transferFrom(in, 6, 100);
                return n + " src at " + in.position() + " size " + out.size();
            }
        });
        line("transferFrom within one file, overlapping", () -> {
            File same = file("same", pattern(200000, 9));
            try (FileChannel a = new RandomAccessFile(same, "rw").getChannel();
                 FileChannel b = new RandomAccessFile(same, "rw").getChannel()) {
                b.position(0);
                // The bytes that land depend on the order of the copy; the count and size do not.
                long n = a.transferFrom(b, 50000, 100000);
                return n + " src at " + b.position() + " size " + a.size();
            }
        });
        line("transferFrom a channel that cannot read", () -> {
            File dst = file("from4", new byte[0]);
            try (FileChannel in = new FileOutputStream(file("wo", new byte[10]), true).getChannel();
                 FileChannel out = new RandomAccessFile(dst, "rw").getChannel()) {
                return String.valueOf(out.transferFrom(in, 0, 10));
            }
        });
        line("transferTo a pipe", () -> {
            final Pipe pipe = Pipe.open();
            final byte[] got = new byte[300000];
            Thread reader = new Thread(() -> {
                ByteBuffer bb = ByteBuffer.wrap(got);
                try {
                    while (bb.hasRemaining() && pipe.source().read(bb) >= 0) {
                    }
                } catch (IOException e) {
                    throw new RuntimeException(e);
                }
            });
            reader.start();
            long n = 0;
            try (FileChannel in = new FileInputStream(src).getChannel()) {
                while (n < got.length) {
                    n += in.transferTo(5000 + n, got.length - n, pipe.sink());
                }
            }
            reader.join();
            pipe.sink().close();
            pipe.source().close();
            return n + " " + Arrays.equals(got, Arrays.copyOfRange(big, 5000, 5000 + got.length));
        });
        for (File f : dir.listFiles()) {
            f.delete();
        }
        dir.delete();
    }
}
