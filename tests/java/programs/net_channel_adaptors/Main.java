import java.io.InputStream;
import java.io.OutputStream;
import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.net.SocketException;
import java.net.SocketTimeoutException;
import java.nio.ByteBuffer;
import java.nio.channels.DatagramChannel;
import java.nio.channels.IllegalBlockingModeException;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;

// The Socket, ServerSocket and DatagramSocket views of channels: binding and accepting through the
// server socket, streams and options through the socket, packets through the datagram socket,
// time-outs, blocking-mode errors, closing through the view, and getChannel of plain sockets.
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

    public static void main(String[] args) throws Exception {
        check("server socket view", () -> {
            try (ServerSocketChannel ssc = ServerSocketChannel.open()) {
                ServerSocket ss = ssc.socket();
                String before = ss.toString() + " " + ss.isBound() + " " + ss.getLocalPort() + " " + ss.getInetAddress();
                ss.setReuseAddress(true);
                ss.bind(new InetSocketAddress(LOOP, 0));
                boolean same = ss == ssc.socket() && ss.getChannel() == ssc;
                String after = ss.isBound() + " " + ss.getInetAddress() + " port>0 " + (ss.getLocalPort() > 0)
                        + " " + ss.getReuseAddress() + " addr " + ssc.getLocalAddress().equals(ss.getLocalSocketAddress());
                return before + " | " + after + " same " + same;
            }
        });
        check("accept through the view", () -> {
            try (ServerSocketChannel ssc = ServerSocketChannel.open()) {
                ssc.socket().bind(new InetSocketAddress(LOOP, 0));
                int port = ssc.socket().getLocalPort();
                Thread t = new Thread(() -> {
                    try (Socket c = new Socket(LOOP, port)) {
                        c.getOutputStream().write("hi!".getBytes());
                        c.getInputStream().read();
                    } catch (Exception e) {
                        System.out.println("client failed " + e);
                    }
                });
                t.start();
                Socket s = ssc.socket().accept();
                byte[] buf = new byte[3];
                InputStream in = s.getInputStream();
                int n = 0;
                while (n < 3) n += in.read(buf, n, 3 - n);
                s.getOutputStream().write(1);
                String r = new String(buf) + " channel " + (s.getChannel() != null) + " connected " + s.isConnected()
                        + " port " + (s.getLocalPort() == port);
                s.close();
                t.join();
                return r + " closed " + s.isClosed() + " channel open " + s.getChannel().isOpen();
            }
        });
        check("accept timeout", () -> {
            try (ServerSocketChannel ssc = ServerSocketChannel.open()) {
                ssc.socket().bind(new InetSocketAddress(LOOP, 0));
                ssc.socket().setSoTimeout(200);
                try {
                    ssc.socket().accept();
                    return "accepted";
                } catch (SocketTimeoutException e) {
                    return "SocketTimeoutException " + ssc.socket().getSoTimeout() + " open " + ssc.isOpen();
                }
            }
        });
        check("accept unbound and non-blocking", () -> {
            StringBuilder sb = new StringBuilder();
            try (ServerSocketChannel ssc = ServerSocketChannel.open()) {
                try {
                    ssc.socket().accept();
                } catch (SocketException e) {
                    sb.append("SocketException ");
                }
                ssc.socket().bind(null);
                ssc.configureBlocking(false);
                try {
                    ssc.socket().accept();
                } catch (IllegalBlockingModeException e) {
                    sb.append("IllegalBlockingMode");
                }
            }
            return sb.toString();
        });
        check("socket view", () -> {
            try (ServerSocket server = new ServerSocket(0, 50, LOOP); SocketChannel sc = SocketChannel.open()) {
                Socket s = sc.socket();
                String before = s.toString() + " " + s.isBound() + " " + s.isConnected() + " " + s.getPort() + " "
                        + s.getLocalPort() + " " + s.getInetAddress();
                s.setTcpNoDelay(true);
                s.setKeepAlive(true);
                s.setSoLinger(true, 5);
                s.setReceiveBufferSize(32768);
                s.setOOBInline(true);
                s.connect(new InetSocketAddress(LOOP, server.getLocalPort()), 2000);
                Socket peer = server.accept();
                String after = s.isConnected() + " " + s.getInetAddress() + " port " + (s.getPort() == server.getLocalPort())
                        + " " + s.getTcpNoDelay() + " " + s.getKeepAlive() + " " + s.getSoLinger() + " "
                        + (s.getReceiveBufferSize() >= 32768) + " " + s.getOOBInline() + " "
                        + s.toString().startsWith("Socket[addr=" + LOOP + ",port=" + server.getLocalPort());
                OutputStream out = s.getOutputStream();
                out.write("abc".getBytes());
                byte[] buf = new byte[3];
                int n = 0;
                while (n < 3) n += peer.getInputStream().read(buf, n, 3 - n);
                s.shutdownOutput();
                String shut = s.isOutputShutdown() + " " + s.isInputShutdown() + " peer reads " + peer.getInputStream().read();
                peer.close();
                return before + " | " + after + " | " + new String(buf) + " " + shut;
            }
        });
        check("read timeout", () -> {
            try (ServerSocket server = new ServerSocket(0, 50, LOOP);
                    SocketChannel sc = SocketChannel.open(new InetSocketAddress(LOOP, server.getLocalPort()))) {
                Socket peer = server.accept();
                Socket s = sc.socket();
                s.setSoTimeout(200);
                String r;
                try {
                    s.getInputStream().read();
                    r = "read";
                } catch (SocketTimeoutException e) {
                    r = "SocketTimeoutException";
                }
                peer.getOutputStream().write(42);
                r += " then " + s.getInputStream().read() + " timeout " + s.getSoTimeout();
                peer.close();
                return r + " eof " + s.getInputStream().read();
            }
        });
        check("socket view errors", () -> {
            StringBuilder sb = new StringBuilder();
            SocketChannel sc = SocketChannel.open();
            Socket s = sc.socket();
            try {
                s.getInputStream();
            } catch (SocketException e) {
                sb.append(e.getMessage()).append("; ");
            }
            try {
                s.getOutputStream();
            } catch (SocketException e) {
                sb.append(e.getMessage()).append("; ");
            }
            sc.configureBlocking(false);
            try {
                s.connect(new InetSocketAddress(LOOP, 9));
            } catch (IllegalBlockingModeException e) {
                sb.append("IllegalBlockingMode; ");
            }
            s.close();
            sb.append("closed ").append(s.isClosed()).append(' ').append(sc.isOpen());
            return sb.toString();
        });
        check("datagram socket view", () -> {
            try (DatagramChannel a = DatagramChannel.open(); DatagramSocket plain = new DatagramSocket(0, LOOP)) {
                DatagramSocket ds = a.socket();
                String before = ds.isBound() + " " + ds.isConnected() + " " + ds.getPort() + " " + ds.getInetAddress();
                ds.bind(new InetSocketAddress(LOOP, 0));
                ds.setBroadcast(true);
                ds.setReceiveBufferSize(65536);
                ds.send(new DatagramPacket("hello".getBytes(), 5, LOOP, plain.getLocalPort()));
                DatagramPacket p = new DatagramPacket(new byte[16], 16);
                plain.receive(p);
                String got = new String(p.getData(), 0, p.getLength()) + " from view " + (p.getPort() == ds.getLocalPort());
                plain.send(new DatagramPacket("back!".getBytes(), 5, ds.getLocalSocketAddress()));
                DatagramPacket q = new DatagramPacket(new byte[64], 2, 10);
                ds.receive(q);
                String back = new String(q.getData(), q.getOffset(), q.getLength()) + " len " + q.getLength() + " from "
                        + (q.getPort() == plain.getLocalPort());
                ds.connect(LOOP, plain.getLocalPort());
                String conn = ds.isConnected() + " " + ds.getInetAddress() + " " + (ds.getPort() == plain.getLocalPort());
                ds.disconnect();
                return before + " | " + got + " | " + back + " | " + conn + " " + ds.isConnected() + " "
                        + ds.getBroadcast() + " same " + (ds == a.socket() && ds.getChannel() == a);
            }
        });
        check("datagram receive timeout", () -> {
            try (DatagramChannel a = DatagramChannel.open()) {
                DatagramSocket ds = a.socket();
                ds.bind(new InetSocketAddress(LOOP, 0));
                ds.setSoTimeout(200);
                try {
                    ds.receive(new DatagramPacket(new byte[4], 4));
                    return "received";
                } catch (SocketTimeoutException e) {
                    return "SocketTimeoutException open " + a.isOpen();
                }
            }
        });
        check("datagram view close", () -> {
            DatagramChannel a = DatagramChannel.open();
            DatagramSocket ds = a.socket();
            ds.close();
            return ds.isClosed() + " " + a.isOpen();
        });
        check("plain sockets have no channel", () -> {
            try (Socket s = new Socket(); ServerSocket ss = new ServerSocket(); DatagramSocket ds = new DatagramSocket()) {
                return s.getChannel() + " " + ss.getChannel() + " " + ds.getChannel();
            }
        });
    }
}
