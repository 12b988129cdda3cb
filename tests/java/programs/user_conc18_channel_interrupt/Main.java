import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.MappedByteBuffer;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * A worker whose interrupt is already pending when it touches a file channel: every call that
 * reaches the file (position, size, truncate, map as well as reads, writes and transfers) closes
 * the channel and throws ClosedByInterruptException, leaving the interrupt set; argument errors
 * come first and leave the channel open. Without an interrupt the same calls work.
 */
public class Main {
    interface Op {
        Object run(FileChannel ch) throws Exception;
    }

    public static void main(String[] args) throws Exception {
        Path file = Files.createTempFile("conc18", ".dat");
        try {
            run(file);
        } finally {
            Files.delete(file);
        }
    }

    static void run(Path file) throws Exception {
        Map<String, Op> ops = new LinkedHashMap<String, Op>();
        ops.put("position()", ch -> ch.position());
        ops.put("position(7)", ch -> ch.position(7).position());
        ops.put("size()", ch -> ch.size());
        ops.put("truncate(40)", ch -> ch.truncate(40).size());
        ops.put("map(RO,0,10)", ch -> ch.map(FileChannel.MapMode.READ_ONLY, 0, 10).get(3));
        ops.put("map(RW,90,20)", ch -> ch.map(FileChannel.MapMode.READ_WRITE, 90, 20).capacity());
        ops.put("map(RO,0,0)", ch -> ch.map(FileChannel.MapMode.READ_ONLY, 0, 0).capacity());
        ops.put("read", ch -> ch.read(ByteBuffer.allocate(4)));
        ops.put("read at", ch -> ch.read(ByteBuffer.allocate(4), 3));
        ops.put("write", ch -> ch.write(ByteBuffer.wrap(new byte[] {1, 2})));
        ops.put("force", ch -> { ch.force(false); return "forced"; });
        ops.put("transferTo", ch -> ch.transferTo(0, 10, Channels.newChannel(new ByteArrayOutputStream())));
        ops.put("transferFrom", ch -> ch.transferFrom(Channels.newChannel(new ByteArrayInputStream(new byte[5])), 0, 5));
        ops.put("position(-1)", ch -> ch.position(-1));
        ops.put("truncate(-1)", ch -> ch.truncate(-1));
        ops.put("map(RO,-1,1)", ch -> ch.map(FileChannel.MapMode.READ_ONLY, -1, 1));
        for (boolean interrupted : new boolean[] {false, true}) {
            System.out.println(interrupted ? "-- interrupt pending" : "-- no interrupt");
            for (Map.Entry<String, Op> e : ops.entrySet()) {
                byte[] data = new byte[100];
                for (int i = 0; i < data.length; i++) {
                    data[i] = (byte) i;
                }
                Files.write(file, data);
                FileChannel ch = FileChannel.open(file, StandardOpenOption.READ, StandardOpenOption.WRITE);
                String result;
                if (interrupted) {
                    Thread.currentThread().interrupt();
                }
                try {
                    result = "= " + e.getValue().run(ch);
                } catch (Exception x) {
                    result = x.getClass().getName() + (x.getMessage() == null ? "" : ": " + x.getMessage());
                }
                boolean flag = Thread.interrupted();
                System.out.println(e.getKey() + " " + result + " open=" + ch.isOpen() + " interrupted=" + flag
                        + " length=" + Files.size(file));
                ch.close();
            }
        }
        // channels of the stream classes share the behaviour, and close their stream with them
        try (RandomAccessFile raf = new RandomAccessFile(file.toFile(), "rw")) {
            Thread.currentThread().interrupt();
            try {
                raf.getChannel().size();
                System.out.println("raf size: no exception");
            } catch (Exception x) {
                System.out.println("raf size: " + x.getClass().getName() + " channel open=" + raf.getChannel().isOpen());
            }
            Thread.interrupted();
            try {
                raf.length();
                System.out.println("raf length after: no exception");
            } catch (Exception x) {
                System.out.println("raf length after: " + x.getClass().getName() + ": " + x.getMessage());
            }
        }
        try (FileInputStream in = new FileInputStream(file.toFile())) {
            FileChannel ch = in.getChannel();
            ch.position(3);
            Thread.currentThread().interrupt();
            try {
                ch.position();
                System.out.println("stream position: no exception");
            } catch (Exception x) {
                System.out.println("stream position: " + x.getClass().getName());
            }
            Thread.interrupted();
            try {
                System.out.println("stream read after: " + in.read());
            } catch (Exception x) {
                System.out.println("stream read after: " + x.getClass().getName() + ": " + x.getMessage());
            }
        }
        // an interrupt from another thread while the owner works with the channel between calls
        FileChannel shared = FileChannel.open(file, StandardOpenOption.READ);
        Thread worker = new Thread(() -> {
            long calls = 0;
            try {
                while (true) {
                    shared.position(calls % 50);
                    shared.size();
                    calls++;
                }
            } catch (Exception x) {
                System.out.println("worker: " + x.getClass().getName() + " interrupted=" + Thread.currentThread().isInterrupted()
                        + " open=" + shared.isOpen());
            }
        });
        worker.start();
        Thread.sleep(30);
        worker.interrupt();
        worker.join();
        try {
            MappedByteBuffer unused = shared.map(FileChannel.MapMode.READ_ONLY, 0, 1);
            System.out.println("map on closed: " + unused);
        } catch (Exception x) {
            System.out.println("map on closed: " + x.getClass().getName());
        }
    }
}
