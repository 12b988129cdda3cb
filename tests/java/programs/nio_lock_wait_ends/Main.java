import java.io.*;
import java.nio.channels.*;
import java.nio.file.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A lock() waiting for a lock another process holds ends when another thread closes the channel
// (AsynchronousCloseException, or ClosedChannelException when the close came first) and when the
// waiting thread is interrupted (FileLockInterruptionException, the channel closed).
public class Main {
    static Process holder(Path file) throws IOException {
        Process p = new ProcessBuilder("python3", "-c",
                "import fcntl, sys, time\n"
                + "f = open(sys.argv[1], 'r+')\n"
                + "fcntl.lockf(f, fcntl.LOCK_EX)\n"
                + "print('locked', flush=True)\n"
                + "time.sleep(120)\n", file.toString()).redirectErrorStream(true).start();
        String line = new BufferedReader(new InputStreamReader(p.getInputStream())).readLine();
        if (!"locked".equals(line)) throw new IllegalStateException("holder said " + line);
        return p;
    }

    static Thread waiter(FileChannel ch, boolean shared, AtomicReference<Throwable> ended, CountDownLatch started) {
        Thread t = new Thread(() -> {
            started.countDown();
            try {
                FileLock l = ch.lock(0, Long.MAX_VALUE, shared);
                ended.set(new AssertionError("got the lock " + l));
            } catch (Throwable e) {
                ended.set(e);
            }
        });
        t.start();
        return t;
    }

    public static void main(String[] args) throws Exception {
        Path file = Files.createTempFile("lockwait", ".dat");
        Files.write(file, new byte[64]);
        Process p = holder(file);
        try {
            for (boolean shared : new boolean[] {false, true}) {
                FileChannel ch = FileChannel.open(file, StandardOpenOption.READ, StandardOpenOption.WRITE);
                AtomicReference<Throwable> ended = new AtomicReference<>();
                CountDownLatch started = new CountDownLatch(1);
                Thread t = waiter(ch, shared, ended, started);
                started.await();
                Thread.sleep(300);
                ch.close();
                t.join(20000);
                System.out.println("close, shared " + shared + ": ended " + !t.isAlive() + ", closed channel exception "
                        + (ended.get() instanceof ClosedChannelException) + ", not an interrupt "
                        + !(ended.get() instanceof ClosedByInterruptException));
            }

            FileChannel ch2 = FileChannel.open(file, StandardOpenOption.READ, StandardOpenOption.WRITE);
            AtomicReference<Throwable> ended2 = new AtomicReference<>();
            AtomicBoolean flag = new AtomicBoolean();
            CountDownLatch started2 = new CountDownLatch(1);
            Thread t2 = new Thread(() -> {
                started2.countDown();
                try {
                    ch2.lock();
                } catch (Throwable e) {
                    ended2.set(e);
                    flag.set(Thread.currentThread().isInterrupted());
                }
            });
            t2.start();
            started2.await();
            Thread.sleep(300);
            t2.interrupt();
            t2.join(20000);
            System.out.println("interrupt: ended " + !t2.isAlive() + ", " + ended2.get().getClass().getName()
                    + ", still interrupted " + flag.get() + ", channel open " + ch2.isOpen());
        } finally {
            p.destroyForcibly().waitFor();
            Files.delete(file);
        }
    }
}
