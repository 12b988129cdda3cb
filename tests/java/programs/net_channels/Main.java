import java.io.BufferedReader;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.Writer;
import java.net.ConnectException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.StandardSocketOptions;
import java.nio.ByteBuffer;
import java.nio.channels.AsynchronousCloseException;
import java.nio.channels.CancelledKeyException;
import java.nio.channels.Channels;
import java.nio.channels.ClosedByInterruptException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.ClosedSelectorException;
import java.nio.channels.IllegalBlockingModeException;
import java.nio.channels.NotYetBoundException;
import java.nio.channels.NotYetConnectedException;
import java.nio.channels.Pipe;
import java.nio.channels.ReadableByteChannel;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;
import java.util.Iterator;

// Socket channels, server socket channels, pipes and selectors on loopback: an echo server on one
// selector thread, non-blocking connects and reads, scatter and gather, wake-ups, cancelled keys,
// closing and interrupting blocked operations, and streams over channels.
public class Main {
    interface Case {
        String run() throws Exception;
    }

    static void check(String name, Case c) {
        String result;
        try {
            result = c.run();
        } catch (Throwable t) {
            result = "threw " + t.getClass().getName() + ": " + t.getMessage();
        }
        System.out.println(name + ": " + result);
    }

    static final InetAddress LOOP = InetAddress.getLoopbackAddress();

    static ServerSocketChannel server() throws Exception {
        ServerSocketChannel s = ServerSocketChannel.open();
        s.bind(new InetSocketAddress(LOOP, 0));
        return s;
    }

    static byte[] pattern(int n, int seed) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) b[i] = (byte) (i * 131 + seed);
        return b;
    }

    /** Echoes on one selector thread until every client's bytes came back; the clients' results. */
    static String echo(int clients, final int size) throws Exception {
        final ServerSocketChannel ss = server();
        final Selector sel = Selector.open();
        ss.configureBlocking(false);
        ss.register(sel, SelectionKey.OP_ACCEPT);
        final InetSocketAddress addr = (InetSocketAddress) ss.getLocalAddress();
        final boolean[] ok = new boolean[clients];
        Thread[] threads = new Thread[clients];
        for (int c = 0; c < clients; c++) {
            final int id = c;
            threads[c] = new Thread(() -> {
                try (SocketChannel ch = SocketChannel.open(addr)) {
                    byte[] data = pattern(size, id);
                    ByteBuffer out = ByteBuffer.wrap(data);
                    ByteBuffer in = ByteBuffer.allocate(size);
                    while (out.hasRemaining()) {
                        ch.write(out);
                    }
                    while (in.hasRemaining()) {
                        if (ch.read(in) < 0) break;
                    }
                    ok[id] = java.util.Arrays.equals(data, in.array());
                } catch (Exception e) {
                    e.printStackTrace();
                }
            });
            threads[c].start();
        }
        int done = 0;
        long echoed = 0;
        while (done < clients) {
            sel.select();
            for (Iterator<SelectionKey> it = sel.selectedKeys().iterator(); it.hasNext();) {
                SelectionKey k = it.next();
                it.remove();
                if (k.isAcceptable()) {
                    SocketChannel ch = ss.accept();
                    if (ch == null) continue;
                    ch.configureBlocking(false);
                    ch.register(sel, SelectionKey.OP_READ, ByteBuffer.allocate(8192));
                } else {
                    SocketChannel ch = (SocketChannel) k.channel();
                    ByteBuffer buf = (ByteBuffer) k.attachment();
                    if (k.isReadable()) {
                        int n = ch.read(buf);
                        if (n < 0) {
                            k.cancel();
                            ch.close();
                            done++;
                            continue;
                        }
                    }
                    buf.flip();
                    echoed += ch.write(buf);
                    buf.compact();
                    k.interestOps(buf.position() > 0 ? SelectionKey.OP_WRITE : SelectionKey.OP_READ);
                }
            }
        }
        for (Thread t : threads) t.join();
        int good = 0;
        for (boolean b : ok) if (b) good++;
        sel.close();
        ss.close();
        return good + "/" + clients + " clients intact, " + echoed + " bytes echoed";
    }

    public static void main(String[] args) throws Exception {
        check("echo on one selector", () -> echo(8, 100000));
        check("non-blocking connect", () -> {
            try (ServerSocketChannel ss = server(); SocketChannel ch = SocketChannel.open(); Selector sel = Selector.open()) {
                ch.configureBlocking(false);
                boolean immediate = ch.connect(ss.getLocalAddress());
                ch.register(sel, SelectionKey.OP_CONNECT);
                StringBuilder out = new StringBuilder();
                if (!immediate) {
                    out.append("pending=").append(ch.isConnectionPending());
                    int n = sel.select(5000);
                    SelectionKey k = sel.selectedKeys().iterator().next();
                    out.append(" selected=").append(n).append(" connectable=").append(k.isConnectable());
                }
                out.append(" finished=").append(ch.finishConnect()).append(" connected=").append(ch.isConnected());
                out.append(" remote=").append(ch.getRemoteAddress().equals(ss.getLocalAddress()));
                SocketChannel peer = ss.accept();
                ByteBuffer b = ByteBuffer.allocate(4);
                out.append(" read nothing=").append(ch.read(b));
                peer.write(ByteBuffer.wrap(new byte[] {5, 6}));
                peer.shutdownOutput();
                int got = 0;
                long until = System.currentTimeMillis() + 5000;
                int n;
                while ((n = ch.read(b)) >= 0 && System.currentTimeMillis() < until) got += n;
                out.append(" got=").append(got).append(" eof=").append(n);
                peer.close();
                return out.toString();
            }
        });
        check("scatter and gather", () -> {
            try (ServerSocketChannel ss = server(); SocketChannel a = SocketChannel.open(ss.getLocalAddress());
                 SocketChannel b = ss.accept()) {
                ByteBuffer[] out = {ByteBuffer.wrap("abc".getBytes()), ByteBuffer.allocate(0), ByteBuffer.wrap("defgh".getBytes()),
                    ByteBuffer.allocateDirect(2).put((byte) 'i').put((byte) 'j')};
                out[3].flip();
                long written = a.write(out);
                ByteBuffer[] in = {ByteBuffer.allocate(4), ByteBuffer.allocateDirect(3), ByteBuffer.allocate(10)};
                long read = 0;
                while (read < written) read += b.read(in);
                StringBuilder s = new StringBuilder();
                for (ByteBuffer x : in) {
                    x.flip();
                    while (x.hasRemaining()) s.append((char) x.get());
                    s.append('|');
                }
                return "written=" + written + " read=" + read + " " + s + " left=" + out[2].remaining();
            }
        });
        check("selector wake-ups", () -> {
            try (Selector sel = Selector.open()) {
                StringBuilder out = new StringBuilder();
                out.append("selectNow=").append(sel.selectNow());
                out.append(" timed=").append(sel.select(50));
                sel.wakeup();
                sel.wakeup();
                out.append(" woken=").append(sel.select());
                out.append(" again timed=").append(sel.select(50));
                sel.wakeup();
                out.append(" woken again=").append(sel.select(0));
                final Selector s2 = sel;
                Thread waker = new Thread(() -> {
                    try {
                        Thread.sleep(200);
                    } catch (InterruptedException e) {
                        return;
                    }
                    s2.wakeup();
                });
                waker.start();
                out.append(" from other thread=").append(sel.select());
                waker.join();
                try {
                    sel.select(-1);
                } catch (IllegalArgumentException e) {
                    out.append(" negative refused");
                }
                return out.toString();
            }
        });
        check("keys", () -> {
            Selector sel = Selector.open();
            Pipe p = Pipe.open();
            StringBuilder out = new StringBuilder();
            try {
                p.source().register(sel, SelectionKey.OP_READ);
            } catch (IllegalBlockingModeException e) {
                out.append("blocking refused");
            }
            p.source().configureBlocking(false);
            p.sink().configureBlocking(false);
            SelectionKey k = p.source().register(sel, SelectionKey.OP_READ, "att");
            SelectionKey w = p.sink().register(sel, SelectionKey.OP_WRITE);
            out.append(" same key=").append(p.source().register(sel, SelectionKey.OP_READ, "att2") == k)
                    .append(" att=").append(k.attachment()).append(" keyFor=").append(p.source().keyFor(sel) == k);
            try {
                p.source().configureBlocking(true);
            } catch (IllegalBlockingModeException e) {
                out.append(" back to blocking refused");
            }
            try {
                k.interestOps(SelectionKey.OP_WRITE);
            } catch (IllegalArgumentException e) {
                out.append(" bad ops refused");
            }
            out.append(" ready=").append(sel.selectNow()).append(" writable=").append(w.isWritable());
            sel.selectedKeys().clear();
            p.sink().write(ByteBuffer.wrap(new byte[] {1}));
            w.interestOps(0);
            out.append(" after write=").append(sel.select(2000)).append(" readable=").append(k.isReadable());
            k.cancel();
            out.append(" valid=").append(k.isValid()).append(" keys=").append(sel.keys().size());
            try {
                k.interestOps();
            } catch (CancelledKeyException e) {
                out.append(" cancelled");
            }
            sel.selectNow();
            out.append(" keys after=").append(sel.keys().size()).append(" registered=").append(p.source().isRegistered());
            try {
                sel.selectedKeys().add(w);
            } catch (UnsupportedOperationException e) {
                out.append(" add refused");
            }
            sel.close();
            out.append(" sink key valid=").append(w.isValid());
            try {
                sel.select();
            } catch (ClosedSelectorException e) {
                out.append(" closed selector");
            }
            p.source().close();
            p.sink().close();
            return out.toString();
        });
        check("pipe", () -> {
            Pipe p = Pipe.open();
            ByteBuffer data = ByteBuffer.wrap("through the pipe".getBytes());
            p.sink().write(data);
            ByteBuffer in = ByteBuffer.allocate(64);
            p.source().read(in);
            p.source().configureBlocking(false);
            int none = p.source().read(ByteBuffer.allocate(4));
            p.sink().close();
            p.source().configureBlocking(true);
            int eof = p.source().read(ByteBuffer.allocate(4));
            p.source().close();
            return new String(in.array(), 0, in.position()) + " none=" + none + " eof=" + eof + " open=" + p.source().isOpen();
        });
        check("close under a blocked read", () -> {
            try (ServerSocketChannel ss = server(); final SocketChannel a = SocketChannel.open(ss.getLocalAddress());
                 SocketChannel b = ss.accept()) {
                final String[] outcome = new String[1];
                Thread reader = new Thread(() -> {
                    try {
                        a.read(ByteBuffer.allocate(10));
                        outcome[0] = "read";
                    } catch (Exception e) {
                        outcome[0] = e.getClass().getSimpleName();
                    }
                });
                reader.start();
                Thread.sleep(300);
                a.close();
                reader.join(5000);
                return outcome[0] + " alive=" + reader.isAlive() + " open=" + a.isOpen();
            }
        });
        check("interrupt a blocked read", () -> {
            final Pipe p = Pipe.open();
            final String[] outcome = new String[1];
            Thread reader = new Thread(() -> {
                try {
                    p.source().read(ByteBuffer.allocate(10));
                    outcome[0] = "read";
                } catch (Exception e) {
                    outcome[0] = e.getClass().getSimpleName() + " interrupted=" + Thread.currentThread().isInterrupted();
                }
            });
            reader.start();
            Thread.sleep(300);
            reader.interrupt();
            reader.join(5000);
            String r = outcome[0] + " alive=" + reader.isAlive() + " open=" + p.source().isOpen();
            p.sink().close();
            return r;
        });
        check("interrupted before the read", () -> {
            Pipe p = Pipe.open();
            Thread.currentThread().interrupt();
            try {
                p.source().read(ByteBuffer.allocate(1));
                return "read";
            } catch (ClosedByInterruptException e) {
                return "ClosedByInterruptException interrupted=" + Thread.interrupted() + " open=" + p.source().isOpen();
            } finally {
                p.sink().close();
            }
        });
        check("interrupt a select", () -> {
            final Selector sel = Selector.open();
            final String[] outcome = new String[1];
            Thread t = new Thread(() -> {
                try {
                    int n = sel.select();
                    outcome[0] = "returned " + n + " interrupted=" + Thread.currentThread().isInterrupted();
                } catch (Exception e) {
                    outcome[0] = e.getClass().getSimpleName();
                }
            });
            t.start();
            Thread.sleep(300);
            t.interrupt();
            t.join(5000);
            boolean open = sel.isOpen();
            sel.close();
            return outcome[0] + " alive=" + t.isAlive() + " open=" + open;
        });
        check("errors", () -> {
            StringBuilder out = new StringBuilder();
            int closedPort;
            try (ServerSocketChannel gone = server()) {
                closedPort = ((InetSocketAddress) gone.getLocalAddress()).getPort();
            }
            try (SocketChannel ch = SocketChannel.open()) {
                ch.connect(new InetSocketAddress(LOOP, closedPort));
            } catch (ConnectException e) {
                out.append("refused");
            }
            try (SocketChannel ch = SocketChannel.open()) {
                ch.read(ByteBuffer.allocate(1));
            } catch (NotYetConnectedException e) {
                out.append(" not connected");
            }
            try (ServerSocketChannel ss = ServerSocketChannel.open()) {
                ss.accept();
            } catch (NotYetBoundException e) {
                out.append(" not bound");
            }
            SocketChannel ch = SocketChannel.open();
            ch.close();
            try {
                ch.connect(new InetSocketAddress(LOOP, 1));
            } catch (ClosedChannelException e) {
                out.append(" closed");
            }
            try (SocketChannel c = SocketChannel.open()) {
                c.connect(InetSocketAddress.createUnresolved("nowhere.invalid", 80));
            } catch (java.nio.channels.UnresolvedAddressException e) {
                out.append(" unresolved");
            }
            try (ServerSocketChannel ss = server(); ServerSocketChannel ss2 = ServerSocketChannel.open()) {
                ss2.bind(ss.getLocalAddress());
            } catch (java.net.BindException e) {
                out.append(" in use");
            }
            return out.toString();
        });
        check("options", () -> {
            try (ServerSocketChannel ss = server(); SocketChannel ch = SocketChannel.open(ss.getLocalAddress())) {
                ch.setOption(StandardSocketOptions.TCP_NODELAY, true);
                boolean nodelay = ch.getOption(StandardSocketOptions.TCP_NODELAY);
                ch.setOption(StandardSocketOptions.SO_KEEPALIVE, true);
                ch.setOption(StandardSocketOptions.SO_LINGER, 5);
                String s = "nodelay=" + nodelay + " keepalive=" + ch.getOption(StandardSocketOptions.SO_KEEPALIVE)
                        + " linger=" + ch.getOption(StandardSocketOptions.SO_LINGER) + " reuse=" + ss.getOption(StandardSocketOptions.SO_REUSEADDR)
                        + " options=" + ch.supportedOptions().contains(StandardSocketOptions.TCP_NODELAY);
                try {
                    ss.setOption(StandardSocketOptions.TCP_NODELAY, true);
                } catch (UnsupportedOperationException e) {
                    s += " unsupported refused";
                }
                return s;
            }
        });
        check("streams over channels", () -> {
            try (ServerSocketChannel ss = server(); SocketChannel a = SocketChannel.open(ss.getLocalAddress());
                 SocketChannel b = ss.accept()) {
                Writer w = Channels.newWriter(a, "UTF-8");
                w.write("line one\nzwei \u00fc\n");
                w.flush();
                OutputStream os = Channels.newOutputStream(a);
                os.write('!');
                os.write(new byte[] {'\n'});
                a.shutdownOutput();
                BufferedReader r = new BufferedReader(Channels.newReader(b, "UTF-8"));
                String all = r.readLine() + "/" + r.readLine() + "/" + r.readLine() + "/" + r.readLine();
                ReadableByteChannel rc = Channels.newChannel(new ByteArrayInputStream(new byte[] {1, 2, 3}));
                ByteBuffer buf = ByteBuffer.allocate(10);
                int n1 = rc.read(buf);
                int n2 = rc.read(buf);
                ByteArrayOutputStream sink = new ByteArrayOutputStream();
                int n3 = Channels.newChannel(sink).write(ByteBuffer.wrap(new byte[] {9, 8}));
                InputStream in = Channels.newInputStream(Channels.newChannel(new ByteArrayInputStream(new byte[] {7})));
                b.configureBlocking(false);
                String mode;
                try {
                    Channels.newInputStream(b).read();
                    mode = "read";
                } catch (IllegalBlockingModeException e) {
                    mode = "non-blocking refused";
                }
                return all + " " + n1 + "," + n2 + "," + n3 + "," + sink.size() + " in=" + in.read() + "," + in.read() + " " + mode;
            }
        });
    }
}
