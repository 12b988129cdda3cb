import java.io.*;
import java.net.*;
import java.nio.ByteBuffer;
import java.nio.channels.*;
import java.nio.channels.spi.AsynchronousChannelProvider;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;
import java.util.concurrent.*;

/** Asynchronous socket and file channels, their groups, futures, handlers, timeouts and errors. */
public class Main {
    static final InetSocketAddress LOOPBACK = new InetSocketAddress(InetAddress.getLoopbackAddress(), 0);

    /** Collects a handler's outcome for the main thread to print. */
    static final class Outcome<V> implements CompletionHandler<V, String> {
        final CountDownLatch done = new CountDownLatch(1);
        volatile String text;
        volatile String thread;
        volatile V value;

        public void completed(V result, String att) {
            value = result;
            text = att + " completed " + show(result);
            thread = Thread.currentThread().getName();
            done.countDown();
        }

        public void failed(Throwable exc, String att) {
            text = att + " failed " + exc.getClass().getName();
            thread = Thread.currentThread().getName();
            done.countDown();
        }

        String await() throws InterruptedException {
            if (!done.await(10, TimeUnit.SECONDS)) return "no outcome";
            return text;
        }
    }

    static String show(Object v) {
        if (v instanceof AsynchronousSocketChannel) return "a socket channel";
        if (v instanceof FileLock) {
            FileLock l = (FileLock) v;
            return "lock " + l.position() + "+" + l.size() + " shared=" + l.isShared() + " valid=" + l.isValid();
        }
        return String.valueOf(v);
    }

    static String error(Callable<?> c) {
        try {
            return "ok " + show(c.call());
        } catch (ExecutionException e) {
            return "ExecutionException of " + e.getCause().getClass().getName();
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    static String text(ByteBuffer b) {
        b.flip();
        return StandardCharsets.US_ASCII.decode(b).toString();
    }

    static ThreadFactory named(final String prefix) {
        return new ThreadFactory() {
            int n;

            public synchronized Thread newThread(Runnable r) {
                Thread t = new Thread(r, prefix + (++n));
                t.setDaemon(true);
                return t;
            }
        };
    }

    /** A connected pair in the group: [0] the client, [1] the accepted side. */
    static AsynchronousSocketChannel[] pair(AsynchronousChannelGroup group, AsynchronousServerSocketChannel server)
            throws Exception {
        Future<AsynchronousSocketChannel> accepted = server.accept();
        AsynchronousSocketChannel client = AsynchronousSocketChannel.open(group);
        Future<Void> connected = client.connect(server.getLocalAddress());
        System.out.println("connect future gives " + connected.get(10, TimeUnit.SECONDS));
        return new AsynchronousSocketChannel[] {client, accepted.get(10, TimeUnit.SECONDS)};
    }

    static void sockets() throws Exception {
        AsynchronousChannelGroup group = AsynchronousChannelGroup.withFixedThreadPool(2, named("handlers-"));
        final AsynchronousServerSocketChannel server = AsynchronousServerSocketChannel.open(group).bind(LOOPBACK);
        System.out.println("server open=" + server.isOpen() + " provider same=" + (server.provider()
                == AsynchronousChannelProvider.provider()));

        // Accepting with a handler while another accept is pending.
        Outcome<AsynchronousSocketChannel> acceptOutcome = new Outcome<AsynchronousSocketChannel>();
        server.accept("accept", acceptOutcome);
        System.out.println("second accept: " + error(new Callable<Object>() {
            public Object call() {
                return server.accept();
            }
        }));
        AsynchronousSocketChannel client = AsynchronousSocketChannel.open(group);
        Outcome<Void> connectOutcome = new Outcome<Void>();
        client.connect(server.getLocalAddress(), "connect", connectOutcome);
        System.out.println(connectOutcome.await());
        System.out.println(acceptOutcome.await() + " on a group thread: " + acceptOutcome.thread.startsWith("handlers-"));
        AsynchronousSocketChannel[] p = pair(group, server);
        final AsynchronousSocketChannel a = p[0];
        final AsynchronousSocketChannel b = p[1];
        System.out.println("remote of accepted is client: " + b.getRemoteAddress().equals(a.getLocalAddress()));

        // Futures and handlers carrying data both ways.
        System.out.println("write future " + a.write(ByteBuffer.wrap("ping".getBytes("US-ASCII"))).get());
        ByteBuffer in = ByteBuffer.allocate(16);
        Outcome<Integer> readOutcome = new Outcome<Integer>();
        b.read(in, "read", readOutcome);
        System.out.println(readOutcome.await() + " [" + text(in) + "]");
        ByteBuffer[] parts = {ByteBuffer.wrap("ab".getBytes("US-ASCII")), ByteBuffer.wrap("cde".getBytes("US-ASCII"))};
        Outcome<Long> gather = new Outcome<Long>();
        b.write(parts, 0, 2, 5, TimeUnit.SECONDS, "gathering write", gather);
        System.out.println(gather.await());
        ByteBuffer[] into = {ByteBuffer.allocate(1), ByteBuffer.allocate(10)};
        Outcome<Long> scatter = new Outcome<Long>();
        // The five bytes may arrive in two segments: read until all are in.
        long total = 0;
        while (total < 5) {
            scatter = new Outcome<Long>();
            a.read(into, 0, 2, 5, TimeUnit.SECONDS, "scattering read", scatter);
            scatter.await();
            total = into[0].position() + into[1].position();
        }
        System.out.println("scattered [" + text(into[0]) + "][" + text(into[1]) + "]");
        System.out.println("empty buffer read " + a.read(ByteBuffer.allocate(0)).get());

        // Errors thrown at once.
        final ByteBuffer buf = ByteBuffer.allocate(8);
        Future<Integer> pending = a.read(buf);
        String[] names = {"second read", "read-only buffer", "null handler", "unconnected read", "unbound accept",
            "connect again"};
        for (final String name : names) {
            System.out.println(name + ": " + error(new Callable<Object>() {
                public Object call() throws Exception {
                    switch (name) {
                        case "second read": return a.read(buf);
                        case "read-only buffer": return b.read(ByteBuffer.allocate(4).asReadOnlyBuffer());
                        case "null handler": a.write(buf, null, null); return null;
                        case "unconnected read": return AsynchronousSocketChannel.open().read(buf);
                        case "unbound accept": return AsynchronousServerSocketChannel.open().accept();
                        default: return a.connect(server.getLocalAddress());
                    }
                }
            }));
        }
        b.write(ByteBuffer.wrap("x".getBytes("US-ASCII"))).get();
        System.out.println("pending read gives " + pending.get(10, TimeUnit.SECONDS));

        // A read that times out, and what the channel allows after it.
        Outcome<Integer> timeout = new Outcome<Integer>();
        a.read(ByteBuffer.allocate(4), 100, TimeUnit.MILLISECONDS, "timed read", timeout);
        System.out.println(timeout.await());
        System.out.println("read after timeout: " + error(new Callable<Object>() {
            public Object call() {
                return a.read(ByteBuffer.allocate(4));
            }
        }));
        System.out.println("write after read timeout " + a.write(ByteBuffer.wrap("y".getBytes("US-ASCII"))).get()
                + " read " + b.read(ByteBuffer.allocate(4)).get());

        // Closing fails what is pending; a closed channel fails new operations.
        Outcome<Integer> closedWhileReading = new Outcome<Integer>();
        final Future<Integer> droppedRead = b.read(ByteBuffer.allocate(4));
        b.close();
        System.out.println("read pending at close: " + error(new Callable<Object>() {
            public Object call() throws Exception {
                return droppedRead.get(10, TimeUnit.SECONDS);
            }
        }));
        AsynchronousSocketChannel[] q = pair(group, server);
        q[1].read(ByteBuffer.allocate(4), "pending read", closedWhileReading);
        q[1].close();
        System.out.println(closedWhileReading.await() + " open=" + q[1].isOpen());
        System.out.println("read of closed: " + error(new Callable<Object>() {
            public Object call() throws Exception {
                return b.read(ByteBuffer.allocate(4)).get();
            }
        }));
        Outcome<Integer> eof = new Outcome<Integer>();
        q[0].read(ByteBuffer.allocate(4), "read at end", eof);
        System.out.println(eof.await());

        // Streams over an asynchronous channel.
        AsynchronousSocketChannel[] r = pair(group, server);
        OutputStream out = Channels.newOutputStream(r[0]);
        out.write("streamed".getBytes("US-ASCII"));
        r[0].shutdownOutput();
        BufferedReader reader = new BufferedReader(new InputStreamReader(Channels.newInputStream(r[1]), "US-ASCII"));
        System.out.println("stream line " + reader.readLine() + " then " + reader.readLine());

        // A handler that starts the next read from within itself, until the end of the stream.
        final AsynchronousSocketChannel[] chain = pair(group, server);
        final StringBuilder chained = new StringBuilder();
        final CountDownLatch chainDone = new CountDownLatch(1);
        final ByteBuffer chainBuf = ByteBuffer.allocate(3);
        chain[1].read(chainBuf, null, new CompletionHandler<Integer, Void>() {
            public void completed(Integer n, Void att) {
                if (n < 0) {
                    chainDone.countDown();
                    return;
                }
                chainBuf.flip();
                chained.append(StandardCharsets.US_ASCII.decode(chainBuf));
                chainBuf.clear();
                chain[1].read(chainBuf, null, this);
            }

            public void failed(Throwable exc, Void att) {
                chained.append(" failed ").append(exc);
                chainDone.countDown();
            }
        });
        chain[0].write(ByteBuffer.wrap("a longer message".getBytes("US-ASCII"))).get();
        chain[0].shutdownOutput();
        chainDone.await(10, TimeUnit.SECONDS);
        System.out.println("chained reads [" + chained + "]");

        // Cancelling a pending read: without interrupting, the channel stays open but refuses reads;
        // with it, the channel is closed.
        final Future<Integer> cancelled = chain[0].read(ByteBuffer.allocate(4));
        System.out.println("cancel " + cancelled.cancel(false) + " again " + cancelled.cancel(false) + " done="
                + cancelled.isDone() + " cancelled=" + cancelled.isCancelled() + " get: " + error(new Callable<Object>() {
                    public Object call() throws Exception {
                        return cancelled.get();
                    }
                }) + " open=" + chain[0].isOpen());
        System.out.println("read after cancel: " + error(new Callable<Object>() {
            public Object call() {
                return chain[0].read(ByteBuffer.allocate(4));
            }
        }));
        AsynchronousSocketChannel[] quiet = pair(group, server);
        Future<Integer> closing = quiet[1].read(ByteBuffer.allocate(4));
        System.out.println("cancel with interrupt " + closing.cancel(true) + " open=" + quiet[1].isOpen());
        for (AsynchronousSocketChannel c : new AsynchronousSocketChannel[] {chain[0], chain[1], quiet[0]}) c.close();

        // Shutting the group down: it ends when its last channel is closed.
        group.shutdown();
        System.out.println("shutdown=" + group.isShutdown() + " terminated=" + group.isTerminated());
        final AsynchronousChannelGroup g = group;
        System.out.println("open in shut down group: " + error(new Callable<Object>() {
            public Object call() throws Exception {
                return AsynchronousSocketChannel.open(g);
            }
        }));
        for (AsynchronousSocketChannel c : new AsynchronousSocketChannel[] {a, client, acceptOutcome.value, q[0], r[0],
                r[1]}) {
            c.close();
        }
        server.close();
        System.out.println("await " + group.awaitTermination(10, TimeUnit.SECONDS) + " terminated="
                + group.isTerminated());

        // A group over a cached pool: its handlers run on the pool's threads.
        ExecutorService cachedPool = Executors.newCachedThreadPool(named("cached-"));
        AsynchronousChannelGroup g3 = AsynchronousChannelGroup.withCachedThreadPool(cachedPool, 1);
        AsynchronousServerSocketChannel s3 = AsynchronousServerSocketChannel.open(g3).bind(LOOPBACK);
        Outcome<AsynchronousSocketChannel> accepted3 = new Outcome<AsynchronousSocketChannel>();
        s3.accept("cached pool accept", accepted3);
        AsynchronousSocketChannel c3 = AsynchronousSocketChannel.open(g3);
        c3.connect(s3.getLocalAddress()).get(10, TimeUnit.SECONDS);
        System.out.println(accepted3.await() + " on pool thread: " + accepted3.thread.startsWith("cached-"));
        accepted3.value.close();
        c3.close();
        s3.close();
        g3.shutdown();
        System.out.println("cached pool group ends " + g3.awaitTermination(10, TimeUnit.SECONDS) + " pool ended "
                + cachedPool.isTerminated());

        // shutdownNow closes the channels of the group.
        AsynchronousChannelGroup g2 = AsynchronousChannelGroup.withThreadPool(Executors.newSingleThreadExecutor(named("single-")));
        AsynchronousServerSocketChannel s2 = AsynchronousServerSocketChannel.open(g2).bind(LOOPBACK);
        g2.shutdownNow();
        System.out.println("after shutdownNow open=" + s2.isOpen() + " await=" + g2.awaitTermination(10, TimeUnit.SECONDS));

        final AsynchronousChannelGroup foreign = new AsynchronousChannelGroup(AsynchronousChannelProvider.provider()) {
            public boolean isShutdown() { return false; }
            public boolean isTerminated() { return false; }
            public void shutdown() { }
            public void shutdownNow() { }
            public boolean awaitTermination(long t, TimeUnit u) { return true; }
        };
        System.out.println("foreign group: " + error(new Callable<Object>() {
            public Object call() throws Exception {
                return AsynchronousSocketChannel.open(foreign);
            }
        }));
        System.out.println("zero threads: " + error(new Callable<Object>() {
            public Object call() throws Exception {
                return AsynchronousChannelGroup.withFixedThreadPool(0, named("none-"));
            }
        }));
    }

    static void files() throws Exception {
        Path dir = Files.createTempDirectory("async");
        final Path file = dir.resolve("data");
        final AsynchronousFileChannel ch = AsynchronousFileChannel.open(file, StandardOpenOption.CREATE_NEW,
                StandardOpenOption.WRITE, StandardOpenOption.READ);
        System.out.println("write at 4: " + ch.write(ByteBuffer.wrap("world".getBytes("US-ASCII")), 4).get());
        Outcome<Integer> w = new Outcome<Integer>();
        ch.write(ByteBuffer.wrap("hel".getBytes("US-ASCII")), 0, "write at 0", w);
        System.out.println(w.await() + " size=" + ch.size());
        ByteBuffer all = ByteBuffer.allocate(20);
        Outcome<Integer> r = new Outcome<Integer>();
        ch.read(all, 0, "read at 0", r);
        System.out.println(r.await() + " " + Arrays.toString(Arrays.copyOf(all.array(), all.position())));
        System.out.println("read past end " + ch.read(ByteBuffer.allocate(4), 100).get());
        ch.force(true);
        System.out.println("truncate to 6 size=" + ch.truncate(6).size() + " truncate to 60 size=" + ch.truncate(60).size());

        FileLock whole = ch.lock().get();
        System.out.println("lock " + show(whole) + " acquiredBy=" + (whole.acquiredBy() == ch) + " channel()="
                + whole.channel());
        System.out.println("overlapping tryLock: " + error(new Callable<Object>() {
            public Object call() throws Exception {
                return ch.tryLock(0, 1, false);
            }
        }));
        System.out.println("overlapping lock: " + error(new Callable<Object>() {
            public Object call() throws Exception {
                return ch.lock(2, 3, true);
            }
        }));
        whole.release();
        Outcome<FileLock> locked = new Outcome<FileLock>();
        ch.lock(10, 5, true, "shared lock", locked);
        System.out.println(locked.await());
        System.out.println("tryLock elsewhere: " + show(ch.tryLock(20, 5, false)));
        ch.close();
        String[] cases = {"size of closed", "read of closed", "append", "read write-only", "write read-only",
            "negative position", "missing file"};
        for (final String name : cases) {
            System.out.println(name + ": " + error(new Callable<Object>() {
                public Object call() throws Exception {
                    switch (name) {
                        case "size of closed": return ch.size();
                        case "read of closed": return ch.read(ByteBuffer.allocate(1), 0).get();
                        case "append": return AsynchronousFileChannel.open(file, StandardOpenOption.APPEND);
                        case "read write-only":
                            return AsynchronousFileChannel.open(file, StandardOpenOption.WRITE).read(ByteBuffer.allocate(1), 0);
                        case "write read-only":
                            return AsynchronousFileChannel.open(file).write(ByteBuffer.allocate(1), 0);
                        case "negative position": return AsynchronousFileChannel.open(file).read(ByteBuffer.allocate(1), -1);
                        default: return AsynchronousFileChannel.open(file.resolveSibling("none"));
                    }
                }
            }));
        }
        ExecutorService pool = Executors.newSingleThreadExecutor(named("file-pool-"));
        AsynchronousFileChannel own = AsynchronousFileChannel.open(file, EnumSet.of(StandardOpenOption.READ), pool);
        Outcome<Integer> onPool = new Outcome<Integer>();
        own.read(ByteBuffer.allocate(3), 0, "read with own executor", onPool);
        System.out.println(onPool.await() + " on pool thread: " + onPool.thread.startsWith("file-pool-"));
        own.close();
        pool.shutdown();
        Files.delete(file);
        Files.delete(dir);
    }

    public static void main(String[] args) throws Exception {
        sockets();
        files();
    }
}
