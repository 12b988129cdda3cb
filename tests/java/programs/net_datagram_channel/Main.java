import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.PortUnreachableException;
import java.net.SocketAddress;
import java.net.StandardProtocolFamily;
import java.net.StandardSocketOptions;
import java.nio.ByteBuffer;
import java.nio.channels.AlreadyBoundException;
import java.nio.channels.AsynchronousCloseException;
import java.nio.channels.ClosedByInterruptException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.DatagramChannel;
import java.nio.channels.NotYetConnectedException;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;
import java.nio.channels.UnresolvedAddressException;
import java.nio.channels.UnsupportedAddressTypeException;
import java.util.Arrays;

// Datagram channels on loopback: send and receive with addresses, heap and direct buffers,
// truncation into a short buffer, datagrams of no bytes, connected reads and writes, scatter and
// gather, port-unreachable on a connected channel, non-blocking receives and selectors, options,
// closing and interrupting a blocked receive, and the errors of the API.
public class Main {
    interface Case {
        String run() throws Exception;
    }

    static void check(String name, Case c) {
        String result;
        try {
            result = c.run();
        } catch (Throwable t) {
            result = "threw " + t.getClass().getName() + (t.getMessage() == null ? "" : ": " + t.getMessage());
        }
        System.out.println(name + ": " + result);
    }

    static final InetAddress LOOP = InetAddress.getLoopbackAddress();

    static DatagramChannel bound() throws Exception {
        return DatagramChannel.open().bind(new InetSocketAddress(LOOP, 0));
    }

    static InetSocketAddress addr(DatagramChannel ch) throws Exception {
        return (InetSocketAddress) ch.getLocalAddress();
    }

    static String text(ByteBuffer b) {
        b.flip();
        byte[] a = new byte[b.remaining()];
        b.get(a);
        return new String(a);
    }

    static ByteBuffer bytes(String s) {
        return ByteBuffer.wrap(s.getBytes());
    }

    static int freePort() throws Exception {
        DatagramSocket s = new DatagramSocket(0, LOOP);
        int port = s.getLocalPort();
        s.close();
        return port;
    }

    public static void main(String[] args) throws Exception {
        check("send and receive", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                int sent = a.send(bytes("hello"), addr(b));
                ByteBuffer in = ByteBuffer.allocate(100);
                InetSocketAddress from = (InetSocketAddress) b.receive(in);
                return sent + " " + text(in) + " from a: " + (from.getPort() == addr(a).getPort());
            }
        });
        check("direct buffers", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                ByteBuffer out = ByteBuffer.allocateDirect(64);
                for (int i = 0; i < 40; i++) out.put((byte) i);
                out.flip();
                int sent = a.send(out, addr(b));
                ByteBuffer in = ByteBuffer.allocateDirect(64);
                b.receive(in);
                in.flip();
                int sum = 0;
                while (in.hasRemaining()) sum += in.get();
                return sent + " position " + out.position() + " sum " + sum;
            }
        });
        check("short buffer truncates", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                a.send(bytes("0123456789"), addr(b));
                a.send(bytes("next"), addr(b));
                ByteBuffer in = ByteBuffer.allocate(4);
                b.receive(in);
                String first = text(in);
                ByteBuffer in2 = ByteBuffer.allocate(16);
                b.receive(in2);
                return first + " then " + text(in2);
            }
        });
        check("empty datagram", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                int sent = a.send(ByteBuffer.allocate(0), addr(b));
                ByteBuffer in = ByteBuffer.allocate(8);
                SocketAddress from = b.receive(in);
                return sent + " from " + (from != null) + " position " + in.position();
            }
        });
        check("same sender object", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                a.send(bytes("1"), addr(b));
                a.send(bytes("2"), addr(b));
                SocketAddress s1 = b.receive(ByteBuffer.allocate(8));
                SocketAddress s2 = b.receive(ByteBuffer.allocate(8));
                return "equal " + s1.equals(s2);
            }
        });
        check("connected read and write", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                a.connect(addr(b));
                b.connect(addr(a));
                int w = a.write(bytes("ping"));
                ByteBuffer in = ByteBuffer.allocate(10);
                int r = b.read(in);
                return a.isConnected() + " " + w + " " + r + " " + text(in) + " remote "
                        + a.getRemoteAddress().equals(addr(b));
            }
        });
        check("gather and scatter", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                a.connect(addr(b));
                b.connect(addr(a));
                long w = a.write(new ByteBuffer[] {bytes("ab"), bytes("cde"), bytes("f")});
                ByteBuffer x = ByteBuffer.allocate(3);
                ByteBuffer y = ByteBuffer.allocate(10);
                long r = b.read(new ByteBuffer[] {x, y});
                return w + " " + r + " " + text(x) + "|" + text(y);
            }
        });
        check("connected filters other senders", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound(); DatagramChannel c = bound()) {
                b.connect(addr(a));
                c.send(bytes("stranger"), addr(b));
                a.send(bytes("friend"), addr(b));
                ByteBuffer in = ByteBuffer.allocate(16);
                b.read(in);
                return text(in);
            }
        });
        check("disconnect", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                int port = addr(a).getPort();
                a.connect(addr(b));
                a.disconnect();
                a.disconnect();
                a.send(bytes("after"), addr(b));
                ByteBuffer in = ByteBuffer.allocate(16);
                b.receive(in);
                return a.isConnected() + " " + a.getRemoteAddress() + " " + text(in) + " same port "
                        + (addr(a).getPort() == port);
            }
        });
        check("port unreachable when connected", () -> {
            try (DatagramChannel a = bound()) {
                a.connect(new InetSocketAddress(LOOP, freePort()));
                a.write(bytes("x"));
                Thread.sleep(100);
                try {
                    a.read(ByteBuffer.allocate(4));
                    return "no exception";
                } catch (PortUnreachableException e) {
                    return "PortUnreachableException, still open " + a.isOpen();
                }
            }
        });
        check("refusal skipped when unconnected", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                a.send(bytes("lost"), new InetSocketAddress(LOOP, freePort()));
                Thread.sleep(100);
                b.send(bytes("arrives"), addr(a));
                ByteBuffer in = ByteBuffer.allocate(16);
                a.receive(in);
                return text(in);
            }
        });
        check("non-blocking receive", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                b.configureBlocking(false);
                SocketAddress none = b.receive(ByteBuffer.allocate(8));
                a.send(bytes("late"), addr(b));
                Selector sel = Selector.open();
                b.register(sel, SelectionKey.OP_READ);
                int ready = sel.select(5000);
                ByteBuffer in = ByteBuffer.allocate(8);
                SocketAddress from = b.receive(in);
                sel.close();
                return none + " " + ready + " " + (from != null) + " " + text(in);
            }
        });
        check("selector write readiness", () -> {
            try (DatagramChannel a = bound(); Selector sel = Selector.open()) {
                a.configureBlocking(false);
                SelectionKey key = a.register(sel, SelectionKey.OP_WRITE | SelectionKey.OP_READ);
                int n = sel.selectNow();
                return n + " writable " + key.isWritable() + " readable " + key.isReadable() + " validOps "
                        + a.validOps();
            }
        });
        check("unbound send binds", () -> {
            try (DatagramChannel a = DatagramChannel.open(); DatagramChannel b = bound()) {
                SocketAddress before = a.getLocalAddress();
                a.send(bytes("x"), addr(b));
                return before + " bound after send " + (a.getLocalAddress() != null);
            }
        });
        check("unbound receive binds", () -> {
            try (DatagramChannel a = DatagramChannel.open()) {
                a.configureBlocking(false);
                SocketAddress got = a.receive(ByteBuffer.allocate(4));
                return got + " bound " + (a.getLocalAddress() != null);
            }
        });
        check("options", () -> {
            try (DatagramChannel a = DatagramChannel.open(StandardProtocolFamily.INET)) {
                a.setOption(StandardSocketOptions.SO_BROADCAST, true);
                a.setOption(StandardSocketOptions.SO_REUSEADDR, true);
                a.setOption(StandardSocketOptions.IP_MULTICAST_TTL, 7);
                a.setOption(StandardSocketOptions.IP_MULTICAST_LOOP, false);
                a.setOption(StandardSocketOptions.SO_RCVBUF, 65536);
                return a.getOption(StandardSocketOptions.SO_BROADCAST) + " "
                        + a.getOption(StandardSocketOptions.SO_REUSEADDR) + " "
                        + a.getOption(StandardSocketOptions.IP_MULTICAST_TTL) + " "
                        + a.getOption(StandardSocketOptions.IP_MULTICAST_LOOP) + " "
                        + (a.getOption(StandardSocketOptions.SO_RCVBUF) >= 65536) + " "
                        + a.getOption(StandardSocketOptions.IP_MULTICAST_IF);
            }
        });
        check("option errors", () -> {
            StringBuilder sb = new StringBuilder();
            try (DatagramChannel a = DatagramChannel.open()) {
                try {
                    a.setOption(StandardSocketOptions.TCP_NODELAY, true);
                } catch (UnsupportedOperationException e) {
                    sb.append("UOE ");
                }
                try {
                    a.setOption(StandardSocketOptions.IP_MULTICAST_TTL, 256);
                } catch (IllegalArgumentException e) {
                    sb.append("IAE ");
                }
            }
            return sb.toString();
        });
        check("IPv4 family", () -> {
            try (DatagramChannel a = DatagramChannel.open(StandardProtocolFamily.INET)) {
                a.bind(new InetSocketAddress(LOOP, 0));
                try (DatagramChannel b = bound()) {
                    a.send(bytes("v4"), addr(b));
                    ByteBuffer in = ByteBuffer.allocate(8);
                    InetSocketAddress from = (InetSocketAddress) b.receive(in);
                    return text(in) + " " + from.getAddress().getHostAddress();
                }
            }
        });
        check("errors", () -> {
            StringBuilder sb = new StringBuilder();
            DatagramChannel a = bound();
            try {
                a.bind(null);
            } catch (AlreadyBoundException e) {
                sb.append("AlreadyBound ");
            }
            try {
                a.read(ByteBuffer.allocate(4));
            } catch (NotYetConnectedException e) {
                sb.append("NotYetConnected ");
            }
            try {
                a.write(bytes("x"));
            } catch (NotYetConnectedException e) {
                sb.append("NotYetConnected ");
            }
            try {
                a.send(bytes("x"), InetSocketAddress.createUnresolved("nowhere.invalid", 9));
            } catch (UnresolvedAddressException e) {
                sb.append("Unresolved ");
            }
            try {
                a.send(bytes("x"), new SocketAddress() {});
            } catch (UnsupportedAddressTypeException e) {
                sb.append("UnsupportedAddressType ");
            }
            try {
                a.receive(ByteBuffer.allocate(4).asReadOnlyBuffer());
            } catch (IllegalArgumentException e) {
                sb.append("ReadOnly ");
            }
            a.close();
            try {
                a.receive(ByteBuffer.allocate(4));
            } catch (ClosedChannelException e) {
                sb.append("Closed ");
            }
            try {
                a.getLocalAddress();
            } catch (ClosedChannelException e) {
                sb.append("Closed ");
            }
            a.close();
            return sb.toString();
        });
        check("close wakes a blocked receive", () -> {
            final DatagramChannel a = bound();
            final String[] seen = new String[1];
            Thread t = new Thread(() -> {
                try {
                    a.receive(ByteBuffer.allocate(8));
                    seen[0] = "received";
                } catch (AsynchronousCloseException e) {
                    seen[0] = e.getClass().getName();
                } catch (Exception e) {
                    seen[0] = "other " + e;
                }
            });
            t.start();
            Thread.sleep(200);
            a.close();
            t.join(5000);
            return seen[0];
        });
        check("interrupt wakes a blocked receive", () -> {
            final DatagramChannel a = bound();
            final String[] seen = new String[1];
            Thread t = new Thread(() -> {
                try {
                    a.receive(ByteBuffer.allocate(8));
                    seen[0] = "received";
                } catch (ClosedByInterruptException e) {
                    seen[0] = e.getClass().getName() + " interrupted " + Thread.currentThread().isInterrupted();
                } catch (Exception e) {
                    seen[0] = "other " + e;
                }
            });
            t.start();
            Thread.sleep(200);
            t.interrupt();
            t.join(5000);
            return seen[0] + " open " + a.isOpen();
        });
        check("many datagrams in order", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                int[] seen = new int[200];
                for (int i = 0; i < 200; i++) {
                    ByteBuffer out = ByteBuffer.allocate(4).putInt(i);
                    out.flip();
                    a.send(out, addr(b));
                    ByteBuffer in = ByteBuffer.allocate(4);
                    b.receive(in);
                    in.flip();
                    seen[i] = in.getInt();
                }
                int bad = 0;
                for (int i = 0; i < 200; i++) if (seen[i] != i) bad++;
                return "out of place " + bad;
            }
        });
        check("with DatagramSocket peer", () -> {
            try (DatagramChannel a = bound(); DatagramSocket s = new DatagramSocket(0, LOOP)) {
                a.send(bytes("to socket"), new InetSocketAddress(LOOP, s.getLocalPort()));
                DatagramPacket p = new DatagramPacket(new byte[32], 32);
                s.receive(p);
                String got = new String(p.getData(), 0, p.getLength());
                s.send(new DatagramPacket("back".getBytes(), 4, addr(a)));
                ByteBuffer in = ByteBuffer.allocate(8);
                a.receive(in);
                return got + " / " + text(in);
            }
        });
        check("large datagram", () -> {
            try (DatagramChannel a = bound(); DatagramChannel b = bound()) {
                b.setOption(StandardSocketOptions.SO_RCVBUF, 1 << 20);
                byte[] big = new byte[60000];
                Arrays.fill(big, (byte) 7);
                int sent = a.send(ByteBuffer.wrap(big), addr(b));
                ByteBuffer in = ByteBuffer.allocate(65536);
                b.receive(in);
                return sent + " " + in.position();
            }
        });
    }
}
