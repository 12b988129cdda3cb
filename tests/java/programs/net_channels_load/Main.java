import java.io.File;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.ByteBuffer;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;
import java.util.Iterator;

// 2,000 concurrent connections on one server selector thread, each echoing 64 KB back to a client
// driven by a second selector thread. Each connection's bytes are a slice of one pattern at an
// offset of its own; the byte counts are checked exactly and every 61st byte against the pattern
// (a check of every byte would make the interpreter's own loop the measure of the test). The
// process holds the same descriptors afterwards as before.
public class Main {
    static int CONNECTIONS = 2000;
    static final int SIZE = 64 * 1024;

    static int openDescriptors() {
        String[] fds = new File("/proc/self/fd").list();
        return fds == null ? -1 : fds.length;
    }

    static final int STRIDE = 61;
    static final byte[] PATTERN = new byte[SIZE + 1024];

    static {
        for (int i = 0; i < PATTERN.length; i++) PATTERN[i] = (byte) (i * 7 + (i >> 8) * 13);
    }

    static int offsetOf(int connection) {
        return (connection * 37) % 1024;
    }

    /** A client connection: what it still has to send and what came back so far. */
    static final class Client {
        final int id;
        final ByteBuffer out;
        int received;
        boolean corrupt;

        Client(int id) {
            this.id = id;
            out = ByteBuffer.wrap(PATTERN, offsetOf(id), SIZE);
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length > 0) CONNECTIONS = Integer.parseInt(args[0]);
        int before = openDescriptors();
        final ServerSocketChannel ss = ServerSocketChannel.open();
        ss.bind(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), CONNECTIONS);
        ss.configureBlocking(false);
        final InetSocketAddress address = (InetSocketAddress) ss.getLocalAddress();
        final Selector serverSelector = Selector.open();
        ss.register(serverSelector, SelectionKey.OP_ACCEPT);
        final long[] echoed = new long[1];
        final int[] maxOpen = new int[1];
        Thread server = new Thread(() -> {
            try {
                int closed = 0;
                int open = 0;
                while (closed < CONNECTIONS) {
                    serverSelector.select();
                    for (Iterator<SelectionKey> it = serverSelector.selectedKeys().iterator(); it.hasNext();) {
                        SelectionKey k = it.next();
                        it.remove();
                        if (k.isAcceptable()) {
                            SocketChannel ch;
                            while ((ch = ss.accept()) != null) {
                                ch.configureBlocking(false);
                                ch.register(serverSelector, SelectionKey.OP_READ, ByteBuffer.allocateDirect(16384));
                                open++;
                                if (open > maxOpen[0]) maxOpen[0] = open;
                            }
                            continue;
                        }
                        SocketChannel ch = (SocketChannel) k.channel();
                        ByteBuffer buf = (ByteBuffer) k.attachment();
                        if (k.isReadable() && buf.hasRemaining()) {
                            if (ch.read(buf) < 0 && buf.position() == 0) {
                                ch.close();
                                closed++;
                                open--;
                                continue;
                            }
                        }
                        buf.flip();
                        echoed[0] += ch.write(buf);
                        buf.compact();
                        k.interestOps(buf.position() > 0 ? SelectionKey.OP_READ | SelectionKey.OP_WRITE : SelectionKey.OP_READ);
                    }
                }
            } catch (Exception e) {
                e.printStackTrace();
            }
        });
        server.start();

        Selector clients = Selector.open();
        for (int i = 0; i < CONNECTIONS; i++) {
            SocketChannel ch = SocketChannel.open();
            ch.configureBlocking(false);
            ch.connect(address);
            ch.register(clients, SelectionKey.OP_CONNECT, new Client(i));
        }
        int finished = 0;
        int corrupt = 0;
        long received = 0;
        ByteBuffer in = ByteBuffer.allocate(16384);
        while (finished < CONNECTIONS) {
            clients.select();
            for (Iterator<SelectionKey> it = clients.selectedKeys().iterator(); it.hasNext();) {
                SelectionKey k = it.next();
                it.remove();
                SocketChannel ch = (SocketChannel) k.channel();
                Client c = (Client) k.attachment();
                if (k.isConnectable()) {
                    ch.finishConnect();
                    k.interestOps(SelectionKey.OP_READ | SelectionKey.OP_WRITE);
                    continue;
                }
                if (k.isWritable()) {
                    ch.write(c.out);
                    if (!c.out.hasRemaining()) k.interestOps(SelectionKey.OP_READ);
                }
                if (k.isReadable()) {
                    in.clear();
                    int n = ch.read(in);
                    int base = offsetOf(c.id) + c.received;
                    for (int i = (STRIDE - c.received % STRIDE) % STRIDE; i < n; i += STRIDE) {
                        if (in.get(i) != PATTERN[base + i]) c.corrupt = true;
                    }
                    if (n > 0) {
                        c.received += n;
                        received += n;
                    }
                    if (c.received == SIZE || n < 0) {
                        if (c.corrupt || c.received != SIZE) corrupt++;
                        finished++;
                        k.cancel();
                        ch.close();
                    }
                }
            }
        }
        clients.close();
        server.join();
        serverSelector.close();
        ss.close();
        System.out.println("connections: " + CONNECTIONS + ", accepted at once on the server at most: " + (maxOpen[0] > 1 ? "several" : "" + maxOpen[0]));
        System.out.println("bytes received: " + received + " of " + (long) CONNECTIONS * SIZE + ", echoed " + echoed[0]);
        System.out.println("corrupt or short connections: " + corrupt);
        System.out.println("descriptors back to start: " + (openDescriptors() == before));
    }
}
