import java.io.File;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.concurrent.CountDownLatch;

/**
 * A file channel whose read or write blocks in a named pipe, ended by an interrupt of its thread
 * or by a close from another thread: the call ends at once with the exception Java 8 gives, the
 * channel closed, the interrupt status kept; afterwards the same thread's I/O blocks and
 * completes as before.
 */
public class Main {
    static final boolean READ = true;
    static final boolean WRITE = false;

    public static void main(String[] args) throws Exception {
        Path dir = Files.createTempDirectory("fifo");
        try {
            int i = 0;
            for (boolean reading : new boolean[] { READ, WRITE }) {
                for (boolean byInterrupt : new boolean[] { true, false }) {
                    run(dir.resolve("p" + i++), reading, byInterrupt);
                }
            }
        } finally {
            for (File f : dir.toFile().listFiles()) {
                f.delete();
            }
            dir.toFile().delete();
        }
    }

    static void mkfifo(Path p) throws Exception {
        Process proc = new ProcessBuilder("mkfifo", p.toString()).inheritIO().start();
        if (proc.waitFor() != 0) {
            throw new IllegalStateException("mkfifo failed");
        }
    }

    static void run(final Path fifo, final boolean reading, boolean byInterrupt) throws Exception {
        mkfifo(fifo);
        final String name = (reading ? "read" : "write") + (byInterrupt ? " interrupted" : " closed");
        final CountDownLatch opened = new CountDownLatch(1);
        final CountDownLatch done = new CountDownLatch(1);
        final FileChannel[] mine = new FileChannel[1];
        final String[] result = new String[2];
        // the other end: held without reading or writing until the worker is done
        final Thread peer = new Thread() {
            public void run() {
                try {
                    FileChannel other = FileChannel.open(fifo,
                            reading ? StandardOpenOption.WRITE : StandardOpenOption.READ);
                    done.await();
                    other.close();
                } catch (Exception e) {
                    System.out.println(name + ": peer " + e);
                }
            }
        };
        Thread worker = new Thread() {
            public void run() {
                try {
                    FileChannel ch = FileChannel.open(fifo,
                            reading ? StandardOpenOption.READ : StandardOpenOption.WRITE);
                    mine[0] = ch;
                    if (reading) {
                        opened.countDown();
                        ch.read(ByteBuffer.allocate(16));
                    } else {
                        // half the pipe at once, then small writes, each written whole or not at all,
                        // until one blocks on the full pipe having written nothing
                        ch.write(ByteBuffer.allocate(1 << 15));
                        opened.countDown();
                        ByteBuffer small = ByteBuffer.allocate(16);
                        while (true) {
                            small.clear();
                            ch.write(small);
                        }
                    }
                    result[0] = "returned";
                } catch (Exception e) {
                    result[0] = e.getClass().getName();
                }
                result[0] += " open=" + mine[0].isOpen() + " interrupted=" + Thread.interrupted();
                done.countDown();
                try {
                    peer.join();   // the pipe is gone once both ends are closed
                } catch (InterruptedException e) {
                    result[1] = e.toString();
                    return;
                }
                result[1] = afterwards(fifo);
            }
        };
        peer.start();
        worker.start();
        opened.await();
        Thread.sleep(500);   // most likely blocked by now; an earlier interrupt or close ends the same way
        if (byInterrupt) {
            worker.interrupt();
        } else {
            mine[0].close();
        }
        worker.join(10000);
        if (worker.isAlive()) {
            System.out.println(name + ": still blocked after 10 s");
            done.countDown();
            worker.join();
        }
        done.countDown();
        peer.join();
        System.out.println(name + ": " + result[0]);
        System.out.println(name + ": afterwards " + result[1]);
        new File(fifo.toString()).delete();
    }

    /** A new transfer through the pipe on the same thread, which must block until its peer comes and then complete. */
    static String afterwards(final Path fifo) {
        try {
            Thread writer = new Thread() {
                public void run() {
                    try {
                        Thread.sleep(100);
                        FileChannel w = FileChannel.open(fifo, StandardOpenOption.WRITE);
                        w.write(ByteBuffer.wrap("late".getBytes("US-ASCII")));
                        Thread.sleep(100);
                        w.write(ByteBuffer.wrap(" bytes".getBytes("US-ASCII")));
                        w.close();
                    } catch (Exception e) {
                        System.out.println("writer " + e);
                    }
                }
            };
            writer.start();
            FileChannel r = FileChannel.open(fifo, StandardOpenOption.READ);
            ByteBuffer buf = ByteBuffer.allocate(64);
            while (r.read(buf) >= 0) {
            }
            r.close();
            writer.join();
            return new String(buf.array(), 0, buf.position(), "US-ASCII");
        } catch (Exception e) {
            return e.toString();
        }
    }
}
