import java.io.*;
import java.net.*;
import java.nio.*;
import java.nio.channels.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

/**
 * Interrupts of threads in channel operations: a blocked pipe read, accept and socket read, and
 * file channel operations begun with an interrupt pending. Each closes the channel (and the
 * stream it came from) and throws ClosedByInterruptException, or FileLockInterruptionException
 * for lock().
 */
public class Main {
    interface Blocking {
        void run() throws IOException;
    }

    static String blockAndInterrupt(final String what, final Blocking op, final Channel ch) throws Exception {
        final CountDownLatch about = new CountDownLatch(1);
        final String[] result = new String[1];
        Thread t = new Thread() {
            public void run() {
                about.countDown();
                try {
                    op.run();
                    result[0] = "returned";
                } catch (ClosedByInterruptException e) {
                    result[0] = "ClosedByInterruptException msg=" + e.getMessage() + " flag=" + isInterrupted();
                } catch (IOException e) {
                    result[0] = e.getClass().getName();
                }
            }
        };
        t.start();
        about.await();
        // mostly the thread blocks in the channel before the interrupt; should it come first, begin
        // meets the pending interrupt, which ends the same way
        Thread.sleep(50);
        t.interrupt();
        t.join();
        return what + ": " + result[0] + " open=" + ch.isOpen();
    }

    public static void main(String[] args) throws Exception {
        final Pipe pipe = Pipe.open();
        System.out.println(blockAndInterrupt("pipe read", new Blocking() {
            public void run() throws IOException { pipe.source().read(ByteBuffer.allocate(10)); }
        }, pipe.source()));
        System.out.println("sink still open " + pipe.sink().isOpen());
        final ServerSocketChannel ssc = ServerSocketChannel.open();
        ssc.bind(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0));
        System.out.println(blockAndInterrupt("accept", new Blocking() {
            public void run() throws IOException { ssc.accept(); }
        }, ssc));
        // already-interrupted thread: the channel is closed at once
        Pipe p2 = Pipe.open();
        p2.sink().write(ByteBuffer.wrap(new byte[] { 1, 2, 3 }));
        Thread.currentThread().interrupt();
        try {
            p2.source().read(ByteBuffer.allocate(10));
            System.out.println("read with pending interrupt returned");
        } catch (ClosedByInterruptException e) {
            System.out.println("pending interrupt: ClosedByInterruptException open=" + p2.source().isOpen() + " flag=" + Thread.interrupted());
        }
        // FileChannel closed by interrupt
        File f = File.createTempFile("conc", ".bin");
        f.deleteOnExit();
        FileChannel fc = new RandomAccessFile(f, "rw").getChannel();
        Thread.currentThread().interrupt();
        try {
            fc.write(ByteBuffer.wrap(new byte[] { 9 }));
            System.out.println("file write with interrupt returned");
        } catch (ClosedByInterruptException e) {
            System.out.println("file channel: ClosedByInterruptException open=" + fc.isOpen() + " flag=" + Thread.interrupted());
        }
        // the stream under a channel closed by an interrupt is closed too
        FileOutputStream fos = new FileOutputStream(f);
        Thread.currentThread().interrupt();
        try {
            fos.getChannel().write(ByteBuffer.wrap(new byte[] { 1, 2 }));
        } catch (ClosedByInterruptException e) {
            System.out.println("stream channel: ClosedByInterruptException flag=" + Thread.interrupted());
        }
        try {
            fos.write(1);
            System.out.println("stream still writable");
        } catch (IOException e) {
            System.out.println("stream after: " + e);
        }
        try {
            fos.getChannel().position();
        } catch (ClosedChannelException e) {
            System.out.println("position after: " + e);
        }
        // interrupt without I/O leaves a file channel open; reads, positional reads, transfers
        RandomAccessFile raf = new RandomAccessFile(f, "rw");
        FileChannel ok = raf.getChannel();
        ok.write(ByteBuffer.wrap("hello".getBytes("US-ASCII")));
        ByteBuffer five = ByteBuffer.allocate(5);
        ok.read(five, 0);
        System.out.println("positional read " + new String(five.array(), "US-ASCII") + " open " + ok.isOpen());
        Thread.currentThread().interrupt();
        try {
            ok.read(ByteBuffer.allocate(2), 0);
        } catch (ClosedByInterruptException e) {
            System.out.println("positional read interrupted: open=" + ok.isOpen() + " flag=" + Thread.interrupted());
        }
        try {
            raf.read();
        } catch (IOException e) {
            System.out.println("random access file after: " + e);
        }
        FileChannel src = new RandomAccessFile(f, "r").getChannel();
        FileChannel dst = new RandomAccessFile(File.createTempFile("conc", ".out"), "rw").getChannel();
        Thread.currentThread().interrupt();
        try {
            src.transferTo(0, 5, dst);
        } catch (ClosedByInterruptException e) {
            System.out.println("transferTo interrupted: src open=" + src.isOpen() + " dst open=" + dst.isOpen() + " flag=" + Thread.interrupted());
        }
        FileChannel src2 = new RandomAccessFile(f, "r").getChannel();
        Thread.currentThread().interrupt();
        try {
            dst.transferFrom(src2, 0, 5);
        } catch (ClosedByInterruptException e) {
            System.out.println("transferFrom interrupted: src open=" + src2.isOpen() + " dst open=" + dst.isOpen() + " flag=" + Thread.interrupted());
        }
        FileChannel lk = new RandomAccessFile(f, "rw").getChannel();
        Thread.currentThread().interrupt();
        try {
            lk.lock();
        } catch (FileLockInterruptionException e) {
            System.out.println("lock interrupted: " + e + " open=" + lk.isOpen() + " flag=" + Thread.interrupted());
        }
        FileChannel tl = new RandomAccessFile(f, "rw").getChannel();
        FileLock l = tl.tryLock();
        System.out.println("tryLock without interrupt: " + (l != null) + " valid " + l.isValid());
        l.release();
        tl.close();
        FileChannel fc2 = new RandomAccessFile(f, "rw").getChannel();
        Thread.currentThread().interrupt();
        try {
            fc2.force(true);
        } catch (ClosedByInterruptException e) {
            System.out.println("force interrupted: open=" + fc2.isOpen() + " flag=" + Thread.interrupted());
        }
        // a thread blocked reading a named pipe through a file channel returns once a byte comes
        File fifo = new File(f.getPath() + ".fifo");
        Process mk = new ProcessBuilder("mkfifo", fifo.getPath()).start();
        if (mk.waitFor() == 0) {
            fifo.deleteOnExit();
            final FileChannel fifo2 = new RandomAccessFile(fifo, "rw").getChannel();
            final CountDownLatch in2 = new CountDownLatch(1);
            final String[] r2 = new String[1];
            Thread closedUnder = new Thread() {
                public void run() {
                    in2.countDown();
                    try {
                        fifo2.read(ByteBuffer.allocate(8));
                        r2[0] = "returned";
                    } catch (IOException e) {
                        r2[0] = e.getClass().getName();
                    }
                }
            };
            closedUnder.start();
            in2.await();
            Thread.sleep(50);
            // nothing to read yet: write a byte through another descriptor so the read can end
            FileOutputStream feed = new FileOutputStream(fifo);
            feed.write(7);
            closedUnder.join();
            feed.close();
            System.out.println("named pipe read fed: " + r2[0]);
            fifo2.close();
        }

        final ServerSocketChannel srv = ServerSocketChannel.open();
        srv.bind(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0));
        final SocketChannel client = SocketChannel.open(srv.getLocalAddress());
        SocketChannel accepted = srv.accept();
        System.out.println(blockAndInterrupt("socket read", new Blocking() {
            public void run() throws IOException { client.read(ByteBuffer.allocate(4)); }
        }, client));
        ByteBuffer eof = ByteBuffer.allocate(4);
        System.out.println("peer sees end of stream: " + accepted.read(eof));
        accepted.close();
        srv.close();
    }
}
