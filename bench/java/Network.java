import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.ByteBuffer;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;

/**
 * Loopback network kernels over socket channels: `Network KERNEL [SCALE]` runs one kernel and prints
 * "KERNEL checksum C time_ns T ops N" (T measured around the kernel alone, N operations done).
 *   echoRoundTrips  a client sends 64 bytes and waits for their echo from a server thread, N times
 *   bulkThroughput  a client writes N bytes in 64 KB writes; a server thread reads and counts them
 */
public class Network {
    static final String[] KERNELS = {"echoRoundTrips", "bulkThroughput"};
    static final long[] BASE = {20000, 256L * 1024 * 1024};

    static void readFully(SocketChannel ch, ByteBuffer b) throws Exception {
        while (b.hasRemaining()) {
            if (ch.read(b) < 0) throw new IllegalStateException("end of stream");
        }
    }

    static long echoRoundTrips(final long n) throws Exception {
        final ServerSocketChannel ss = ServerSocketChannel.open();
        ss.bind(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0));
        Thread server = new Thread() {
            public void run() {
                try (SocketChannel ch = ss.accept()) {
                    ByteBuffer b = ByteBuffer.allocateDirect(64);
                    for (long i = 0; i < n; i++) {
                        b.clear();
                        readFully(ch, b);
                        b.flip();
                        while (b.hasRemaining()) ch.write(b);
                    }
                } catch (Exception e) {
                    throw new RuntimeException(e);
                }
            }
        };
        server.start();
        long sum = 0;
        try (SocketChannel ch = SocketChannel.open(ss.getLocalAddress())) {
            ByteBuffer b = ByteBuffer.allocateDirect(64);
            for (long i = 0; i < n; i++) {
                b.clear();
                b.putLong(0, i);
                while (b.hasRemaining()) ch.write(b);
                b.clear();
                readFully(ch, b);
                sum += b.getLong(0) & 1023;
            }
        }
        server.join();
        ss.close();
        return sum;
    }

    static long bulkThroughput(final long n) throws Exception {
        final ServerSocketChannel ss = ServerSocketChannel.open();
        ss.bind(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0));
        final long[] received = new long[1];
        Thread server = new Thread() {
            public void run() {
                try (SocketChannel ch = ss.accept()) {
                    ByteBuffer b = ByteBuffer.allocateDirect(65536);
                    int r;
                    while ((r = ch.read(b)) >= 0) {
                        received[0] += r;
                        b.clear();
                    }
                } catch (Exception e) {
                    throw new RuntimeException(e);
                }
            }
        };
        server.start();
        try (SocketChannel ch = SocketChannel.open(ss.getLocalAddress())) {
            ByteBuffer b = ByteBuffer.allocateDirect(65536);
            for (long sent = 0; sent < n;) {
                b.clear();
                if (n - sent < b.capacity()) b.limit((int) (n - sent));
                sent += ch.write(b);
            }
        }
        server.join();
        ss.close();
        return received[0];
    }

    public static void main(String[] args) throws Exception {
        if (args.length == 0) {
            for (String k : KERNELS) System.out.println(k);
            return;
        }
        int index = java.util.Arrays.asList(KERNELS).indexOf(args[0]);
        if (index < 0) throw new IllegalArgumentException("unknown kernel " + args[0]);
        double scale = args.length > 1 ? Double.parseDouble(args[1]) : 1.0;
        long n = Math.max(1, (long) (BASE[index] * scale));
        long start = System.nanoTime();
        long checksum = index == 0 ? echoRoundTrips(n) : bulkThroughput(n);
        long time = System.nanoTime() - start;
        System.out.println(args[0] + " checksum " + checksum + " time_ns " + time + " ops " + n);
    }
}
