import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.MulticastSocket;
import java.net.NetworkInterface;
import java.net.SocketTimeoutException;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;

// Datagram sockets on loopback: send and receive, packet buffers, time-outs, connected sockets,
// closing under a blocked receive, options and multicast on the loopback interface.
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

    static DatagramPacket packet(String text, DatagramSocket to) {
        byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
        return new DatagramPacket(bytes, bytes.length, LOOP, to.getLocalPort());
    }

    static String text(DatagramPacket p) {
        return new String(p.getData(), p.getOffset(), p.getLength(), StandardCharsets.UTF_8);
    }

    static String receive(DatagramSocket s, int size) throws Exception {
        DatagramPacket p = new DatagramPacket(new byte[size], size);
        s.receive(p);
        return text(p);
    }

    public static void main(String[] args) throws Exception {
        check("round trip", () -> {
            try (DatagramSocket a = new DatagramSocket(0, LOOP); DatagramSocket b = new DatagramSocket(0, LOOP)) {
                a.send(packet("hello datagram", b));
                DatagramPacket p = new DatagramPacket(new byte[100], 3, 90);
                b.receive(p);
                return text(p) + " len=" + p.getLength() + " off=" + p.getOffset() + " fromA=" + (p.getPort() == a.getLocalPort())
                        + " addr=" + p.getAddress().getHostAddress() + " sockaddr=" + p.getSocketAddress().equals(a.getLocalSocketAddress())
                        + " prefix=" + p.getData()[0] + p.getData()[1] + p.getData()[2];
            }
        });
        check("truncated into small buffer, packet reused", () -> {
            try (DatagramSocket a = new DatagramSocket(0, LOOP); DatagramSocket b = new DatagramSocket(0, LOOP)) {
                a.send(packet("0123456789", b));
                a.send(packet("ab", b));
                a.send(packet("xyz", b));
                DatagramPacket p = new DatagramPacket(new byte[4], 4);
                b.receive(p);
                String first = text(p);
                b.receive(p);
                String second = text(p);
                b.receive(p);
                return first + " " + second + " " + text(p) + " len=" + p.getLength();
            }
        });
        check("empty datagram", () -> {
            try (DatagramSocket a = new DatagramSocket(0, LOOP); DatagramSocket b = new DatagramSocket(0, LOOP)) {
                a.send(new DatagramPacket(new byte[0], 0, LOOP, b.getLocalPort()));
                a.send(packet("next", b));
                DatagramPacket p = new DatagramPacket(new byte[8], 8);
                b.receive(p);
                int first = p.getLength();
                p.setLength(8);
                b.receive(p);
                return first + " then " + text(p);
            }
        });
        check("largest datagram", () -> {
            try (DatagramSocket a = new DatagramSocket(0, LOOP); DatagramSocket b = new DatagramSocket(0, LOOP)) {
                b.setReceiveBufferSize(1 << 18);
                byte[] data = new byte[65507];
                for (int i = 0; i < data.length; i++) data[i] = (byte) (i * 31 + 7);
                a.send(new DatagramPacket(data, data.length, LOOP, b.getLocalPort()));
                DatagramPacket p = new DatagramPacket(new byte[70000], 70000);
                b.receive(p);
                return p.getLength() + " equal=" + Arrays.equals(data, Arrays.copyOf(p.getData(), p.getLength()));
            }
        });
        check("receive time-out", () -> {
            try (DatagramSocket s = new DatagramSocket(0, LOOP)) {
                s.setSoTimeout(150);
                try {
                    receive(s, 10);
                    return "received";
                } catch (SocketTimeoutException e) {
                    return "SocketTimeoutException " + e.getMessage() + " timeout=" + s.getSoTimeout() + " stillOpen=" + !s.isClosed();
                }
            }
        });
        check("time-out 0 waits for a late datagram", () -> {
            try (final DatagramSocket a = new DatagramSocket(0, LOOP); final DatagramSocket b = new DatagramSocket(0, LOOP)) {
                b.setSoTimeout(0);
                Thread late = new Thread(() -> {
                    try {
                        Thread.sleep(300);
                        a.send(packet("late", b));
                    } catch (Exception e) {
                        e.printStackTrace();
                    }
                });
                late.start();
                String got = receive(b, 10);
                late.join();
                return got;
            }
        });
        check("negative time-out", () -> {
            try (DatagramSocket s = new DatagramSocket()) {
                s.setSoTimeout(-1);
                return "accepted";
            } catch (IllegalArgumentException e) {
                return "IllegalArgumentException";
            }
        });
        check("connected socket", () -> {
            try (DatagramSocket a = new DatagramSocket(0, LOOP); DatagramSocket b = new DatagramSocket(0, LOOP);
                 DatagramSocket c = new DatagramSocket(0, LOOP)) {
                b.connect(LOOP, a.getLocalPort());
                StringBuilder out = new StringBuilder();
                out.append("connected=").append(b.isConnected()).append(" port=").append(b.getPort() == a.getLocalPort())
                        .append(" remote=").append(b.getRemoteSocketAddress().equals(a.getLocalSocketAddress()));
                try {
                    b.send(packet("wrong port", c));
                    out.append(" sent to other");
                } catch (IllegalArgumentException e) {
                    out.append(" IllegalArgumentException");
                }
                DatagramPacket noAddress = new DatagramPacket("to peer".getBytes(StandardCharsets.UTF_8), 7);
                b.send(noAddress);
                out.append(" filled=").append(noAddress.getPort() == a.getLocalPort());
                out.append(" a got ").append(receive(a, 20));
                c.send(packet("stranger", b));
                a.send(packet("peer", b));
                out.append(" b got ").append(receive(b, 20));
                b.disconnect();
                out.append(" after disconnect connected=").append(b.isConnected()).append(" port=").append(b.getPort())
                        .append(" remote=").append(b.getRemoteSocketAddress()).append(" bound=").append(b.getLocalPort() > 0);
                c.send(packet("now open", b));
                out.append(" b got ").append(receive(b, 20));
                return out.toString();
            }
        });
        check("connected to a closed port", () -> {
            int closedPort;
            try (DatagramSocket gone = new DatagramSocket(0, LOOP)) {
                closedPort = gone.getLocalPort();
            }
            try (DatagramSocket s = new DatagramSocket(0, LOOP)) {
                s.connect(LOOP, closedPort);
                s.setSoTimeout(2000);
                s.send(new DatagramPacket(new byte[1], 1));
                try {
                    receive(s, 10);
                    return "received";
                } catch (java.net.PortUnreachableException e) {
                    return "PortUnreachableException";
                }
            }
        });
        check("close under a blocked receive", () -> {
            final DatagramSocket s = new DatagramSocket(0, LOOP);
            final String[] outcome = new String[1];
            Thread receiver = new Thread(() -> {
                try {
                    receive(s, 10);
                    outcome[0] = "received";
                } catch (Exception e) {
                    outcome[0] = e.getClass().getName();
                }
            });
            receiver.start();
            Thread.sleep(300);
            s.close();
            receiver.join(5000);
            return outcome[0] + " alive=" + receiver.isAlive() + " closed=" + s.isClosed() + " port=" + s.getLocalPort();
        });
        check("closed socket", () -> {
            DatagramSocket s = new DatagramSocket();
            s.close();
            s.close();
            StringBuilder out = new StringBuilder("local=" + s.getLocalAddress() + " " + s.getLocalSocketAddress());
            try {
                s.send(new DatagramPacket(new byte[1], 1, LOOP, 9));
            } catch (java.net.SocketException e) {
                out.append(" send: SocketException");
            }
            try {
                receive(s, 1);
            } catch (java.net.SocketException e) {
                out.append(" receive: SocketException");
            }
            return out.toString();
        });
        check("unbound socket", () -> {
            try (DatagramSocket s = new DatagramSocket(null)) {
                String before = "bound=" + s.isBound() + " port=" + s.getLocalPort() + " sockaddr=" + s.getLocalSocketAddress();
                s.bind(new InetSocketAddress(LOOP, 0));
                String after = " bound=" + s.isBound() + " addr=" + s.getLocalAddress().getHostAddress() + " port>0=" + (s.getLocalPort() > 0);
                try {
                    s.bind(null);
                    return before + after + " rebound";
                } catch (java.net.SocketException e) {
                    return before + after + " rebind: SocketException";
                }
            }
        });
        check("port in use", () -> {
            try (DatagramSocket a = new DatagramSocket(0, LOOP)) {
                try (DatagramSocket b = new DatagramSocket(a.getLocalPort(), LOOP)) {
                    return "bound twice";
                } catch (java.net.BindException e) {
                    return "BindException";
                }
            }
        });
        check("options", () -> {
            try (DatagramSocket s = new DatagramSocket(0, LOOP)) {
                StringBuilder out = new StringBuilder();
                s.setTrafficClass(0x28);
                out.append("tc=").append(s.getTrafficClass());
                s.setBroadcast(false);
                out.append(" broadcast=").append(s.getBroadcast());
                s.setBroadcast(true);
                out.append(",").append(s.getBroadcast());
                s.setReuseAddress(true);
                out.append(" reuse=").append(s.getReuseAddress());
                s.setSendBufferSize(32768);
                out.append(" sndbuf>0=").append(s.getSendBufferSize() > 0);
                for (int bad : new int[] {-1, 256}) {
                    try {
                        s.setTrafficClass(bad);
                    } catch (IllegalArgumentException e) {
                        out.append(" tc ").append(bad).append(" refused");
                    }
                }
                try {
                    s.setReceiveBufferSize(0);
                } catch (IllegalArgumentException e) {
                    out.append(" rcvbuf 0 refused");
                }
                return out.toString();
            }
        });
        check("packets", () -> {
            StringBuilder out = new StringBuilder();
            byte[] b = new byte[10];
            Case[] cases = {
                () -> "" + new DatagramPacket(b, 11).getLength(),
                () -> "" + new DatagramPacket(b, -1, 2).getLength(),
                () -> "" + new DatagramPacket(b, 4, 7).getLength(),
                () -> { DatagramPacket p = new DatagramPacket(b, 2, 5); p.setLength(8); return "" + p.getLength(); },
                () -> { DatagramPacket p = new DatagramPacket(b, 2, 5); p.setLength(7); return "" + p.getLength(); },
                () -> { DatagramPacket p = new DatagramPacket(b, 2, 5); p.setPort(65536); return "" + p.getPort(); },
                () -> { DatagramPacket p = new DatagramPacket(b, 2, 5); p.setData(new byte[3]); return p.getOffset() + "/" + p.getLength(); },
                () -> { DatagramPacket p = new DatagramPacket(b, 2, 5); p.setData(null); return "null data"; },
                () -> { DatagramPacket p = new DatagramPacket(b, 2, 5); return p.getPort() + " " + p.getAddress(); },
                () -> { DatagramPacket p = new DatagramPacket(b, 1, InetSocketAddress.createUnresolved("nowhere", 5)); return "unresolved"; },
                () -> { DatagramPacket p = new DatagramPacket(b, 1, new InetSocketAddress(LOOP, 77)); return p.getSocketAddress().toString(); },
            };
            for (Case c : cases) {
                String r;
                try {
                    r = c.run();
                } catch (Exception e) {
                    r = e.getClass().getSimpleName() + (e instanceof NullPointerException ? "" : "(" + e.getMessage() + ")");
                }
                out.append(" [").append(r).append("]");
            }
            return out.toString().trim();
        });
        check("IPv6 loopback", () -> {
            InetAddress six = InetAddress.getByName("::1");
            try (DatagramSocket a = new DatagramSocket(0, six); DatagramSocket b = new DatagramSocket(0, six)) {
                a.send(new DatagramPacket(new byte[] {1, 2, 3}, 3, six, b.getLocalPort()));
                DatagramPacket p = new DatagramPacket(new byte[8], 8);
                b.receive(p);
                return p.getLength() + " from " + p.getAddress().getHostAddress();
            } catch (java.net.SocketException e) {
                return "no IPv6 here";
            }
        });
        check("multicast options", () -> {
            try (MulticastSocket m = new MulticastSocket(0)) {
                StringBuilder out = new StringBuilder("reuse=" + m.getReuseAddress());
                m.setTimeToLive(7);
                out.append(" ttl=").append(m.getTimeToLive());
                m.setTimeToLive(255);
                out.append(",").append(m.getTimeToLive());
                m.setLoopbackMode(true);
                out.append(" loopDisabled=").append(m.getLoopbackMode());
                m.setLoopbackMode(false);
                out.append(",").append(m.getLoopbackMode());
                try {
                    m.setTimeToLive(256);
                } catch (IllegalArgumentException e) {
                    out.append(" ttl 256 refused");
                }
                try {
                    m.joinGroup(LOOP);
                } catch (java.net.SocketException e) {
                    out.append(" join loopback: SocketException");
                }
                return out.toString();
            }
        });
        check("multicast on lo", () -> {
            NetworkInterface lo = NetworkInterface.getByInetAddress(LOOP);
            InetAddress group = InetAddress.getByName("239.255.42.99");
            try (MulticastSocket receiver = new MulticastSocket(0); MulticastSocket sender = new MulticastSocket(0)) {
                receiver.setSoTimeout(3000);
                try {
                    receiver.joinGroup(new InetSocketAddress(group, 0), lo);
                    sender.setNetworkInterface(lo);
                } catch (java.io.IOException e) {
                    return "not available on this kernel";
                }
                sender.send(new DatagramPacket("group hello".getBytes(StandardCharsets.UTF_8), 11, group, receiver.getLocalPort()));
                String got;
                try {
                    got = receive(receiver, 32);
                } catch (SocketTimeoutException e) {
                    return "not routed on this kernel";
                }
                receiver.leaveGroup(new InetSocketAddress(group, 0), lo);
                return got + " interface=" + sender.getNetworkInterface().getName();
            }
        });
    }
}
