import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.ConnectException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.net.SocketException;
import java.net.SocketTimeoutException;

// Stream sockets on loopback: echo, half-close, time-outs, refusal, reset, closes from another
// thread while accept or read waits, socket state and options.
public class Main {
    static final InetAddress LOOPBACK = InetAddress.getLoopbackAddress();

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

    static String thrown(Case c) {
        try {
            return "no exception: " + c.run();
        } catch (Throwable t) {
            return t.getClass().getName() + ": " + t.getMessage();
        }
    }

    static byte[] pattern(int n) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) b[i] = (byte) (i * 31 + (i >>> 8));
        return b;
    }

    static int readFully(InputStream in, byte[] b) throws IOException {
        int total = 0;
        while (total < b.length) {
            int n = in.read(b, total, b.length - total);
            if (n < 0) break;
            total += n;
        }
        return total;
    }

    /** A server thread that runs the action on the first accepted connection. */
    static Thread serve(final ServerSocket server, final Handler handler) {
        Thread t = new Thread() {
            public void run() {
                try {
                    Socket s = server.accept();
                    try {
                        handler.handle(s);
                    } finally {
                        s.close();
                    }
                } catch (IOException e) {
                    System.out.println("server failed: " + e);
                }
            }
        };
        t.start();
        return t;
    }

    interface Handler {
        void handle(Socket s) throws IOException;
    }

    static void sleep(int ms) {
        try {
            Thread.sleep(ms);
        } catch (InterruptedException e) {
            throw new RuntimeException(e);
        }
    }

    public static void main(String[] args) throws Exception {
        check("echo 200000 bytes", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                Thread t = serve(server, new Handler() {
                    public void handle(Socket s) throws IOException {
                        InputStream in = s.getInputStream();
                        OutputStream out = s.getOutputStream();
                        byte[] buf = new byte[7000];
                        int n;
                        while ((n = in.read(buf)) > 0) out.write(buf, 0, n);
                    }
                });
                final Socket c = new Socket(LOOPBACK, server.getLocalPort());
                final byte[] data = pattern(200000);
                Thread writer = new Thread() {
                    public void run() {
                        try {
                            c.getOutputStream().write(data);
                            c.shutdownOutput();
                        } catch (IOException e) {
                            System.out.println("writer failed: " + e);
                        }
                    }
                };
                writer.start();
                byte[] back = new byte[data.length];
                int got = readFully(c.getInputStream(), back);
                int after = c.getInputStream().read();
                writer.join();
                t.join();
                c.close();
                server.close();
                return got + " bytes, equal " + java.util.Arrays.equals(data, back) + ", then " + after;
            }
        });

        check("half-close", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                final StringBuilder seen = new StringBuilder();
                Thread t = serve(server, new Handler() {
                    public void handle(Socket s) throws IOException {
                        InputStream in = s.getInputStream();
                        int b;
                        while ((b = in.read()) != -1) seen.append((char) b);
                        s.getOutputStream().write("bye".getBytes("US-ASCII"));
                    }
                });
                Socket c = new Socket(LOOPBACK, server.getLocalPort());
                c.getOutputStream().write("hello".getBytes("US-ASCII"));
                c.shutdownOutput();
                byte[] reply = new byte[10];
                int n = readFully(c.getInputStream(), reply);
                t.join();
                String state = c.isOutputShutdown() + " " + c.isInputShutdown();
                String again = thrown(new Case() {
                    public String run() throws Exception {
                        return String.valueOf(c.getOutputStream());
                    }
                });
                c.close();
                server.close();
                return "server read " + seen + ", client read " + new String(reply, 0, n, "US-ASCII")
                        + ", shut " + state + ", output " + again;
            }
        });

        check("read time-out", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                Socket c = new Socket(LOOPBACK, server.getLocalPort());
                Socket s = server.accept();
                c.setSoTimeout(100);
                String first = thrown(() -> String.valueOf(c.getInputStream().read()));
                s.getOutputStream().write(42);
                int after = c.getInputStream().read();
                int timeout = c.getSoTimeout();
                c.close();
                s.close();
                server.close();
                return first + "; then read " + after + ", timeout " + timeout;
            }
        });

        check("accept time-out", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                server.setSoTimeout(50);
                String r = thrown(() -> String.valueOf(server.accept()));
                server.close();
                return r;
            }
        });

        check("refused", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                int port = server.getLocalPort();
                server.close();
                return thrown(() -> String.valueOf(new Socket(LOOPBACK, port)));
            }
        });

        check("reset by peer", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                Socket c = new Socket(LOOPBACK, server.getLocalPort());
                Socket s = server.accept();
                s.setSoLinger(true, 0);
                s.close();
                sleep(50);
                String r = thrown(() -> String.valueOf(c.getInputStream().read()));
                c.close();
                server.close();
                return r;
            }
        });

        check("close under accept", new Case() {
            public String run() throws Exception {
                final ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                final String[] result = new String[1];
                Thread t = new Thread(() -> result[0] = thrown(() -> String.valueOf(server.accept())));
                t.start();
                sleep(200);
                server.close();
                t.join();
                return result[0] + ", closed " + server.isClosed();
            }
        });

        check("close under read", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                final Socket c = new Socket(LOOPBACK, server.getLocalPort());
                Socket s = server.accept();
                final String[] result = new String[1];
                Thread t = new Thread(() -> result[0] = thrown(() -> String.valueOf(c.getInputStream().read())));
                t.start();
                sleep(200);
                c.close();
                t.join();
                s.close();
                server.close();
                return result[0];
            }
        });

        check("unconnected state", new Case() {
            public String run() throws Exception {
                Socket s = new Socket();
                String r = s + " bound " + s.isBound() + " connected " + s.isConnected() + " port " + s.getPort()
                        + " localport " + s.getLocalPort() + " address " + s.getInetAddress()
                        + " remote " + s.getRemoteSocketAddress() + " local " + s.getLocalSocketAddress();
                String in = thrown(() -> String.valueOf(s.getInputStream()));
                s.close();
                String closed = thrown(() -> String.valueOf(s.getInputStream()));
                String again = thrown(() -> {
                    s.connect(new InetSocketAddress(LOOPBACK, 1));
                    return "";
                });
                return r + "; " + in + "; " + closed + "; " + again + "; " + new ServerSocket();
            }
        });

        check("argument errors", new Case() {
            public String run() throws Exception {
                Socket s = new Socket();
                String a = thrown(() -> {
                    s.connect(null);
                    return "";
                });
                String b = thrown(() -> {
                    s.connect(new InetSocketAddress(LOOPBACK, 1), -1);
                    return "";
                });
                String c = thrown(() -> {
                    s.setSoTimeout(-1);
                    return "";
                });
                String d = thrown(() -> {
                    s.setSendBufferSize(0);
                    return "";
                });
                String e = thrown(() -> {
                    s.setTrafficClass(256);
                    return "";
                });
                String f = thrown(() -> String.valueOf(new ServerSocket(70000)));
                String g = thrown(() -> String.valueOf(new InetSocketAddress(LOOPBACK, -1)));
                s.close();
                return a + "; " + b + "; " + c + "; " + d + "; " + e + "; " + f + "; " + g;
            }
        });

        check("connected state and options", new Case() {
            public String run() throws Exception {
                ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                Socket c = new Socket(LOOPBACK, server.getLocalPort());
                Socket s = server.accept();
                StringBuilder sb = new StringBuilder();
                sb.append("peer ports match ").append(c.getPort() == server.getLocalPort() && s.getPort() == c.getLocalPort());
                sb.append(", addresses ").append(c.getInetAddress()).append(' ').append(s.getInetAddress());
                sb.append(", local ").append(c.getLocalAddress()).append(' ').append(s.getLocalAddress());
                sb.append(", string ok ").append(c.toString().equals("Socket[addr=" + c.getInetAddress() + ",port="
                        + c.getPort() + ",localport=" + c.getLocalPort() + "]"));
                sb.append(", server ").append(server.toString().equals("ServerSocket[addr=" + LOOPBACK + ",localport="
                        + server.getLocalPort() + "]"));
                c.setTcpNoDelay(true);
                sb.append(", nodelay ").append(c.getTcpNoDelay());
                c.setTcpNoDelay(false);
                sb.append(' ').append(c.getTcpNoDelay());
                c.setKeepAlive(true);
                sb.append(", keepalive ").append(c.getKeepAlive());
                sb.append(", linger ").append(c.getSoLinger());
                c.setSoLinger(true, 5);
                sb.append(' ').append(c.getSoLinger());
                c.setSoLinger(false, 0);
                sb.append(' ').append(c.getSoLinger());
                c.setOOBInline(true);
                sb.append(", oobinline ").append(c.getOOBInline());
                sb.append(", reuse ").append(server.getReuseAddress());
                sb.append(", buffers positive ").append(c.getSendBufferSize() > 0 && c.getReceiveBufferSize() > 0);
                c.close();
                s.close();
                server.close();
                sb.append(", closed ").append(thrown(() -> String.valueOf(c.getTcpNoDelay())));
                return sb.toString();
            }
        });

        check("many clients", new Case() {
            public String run() throws Exception {
                final ServerSocket server = new ServerSocket(0, 50, LOOPBACK);
                final int clients = 20;
                Thread acceptor = new Thread() {
                    public void run() {
                        try {
                            for (int i = 0; i < clients; i++) {
                                Socket s = server.accept();
                                int b = s.getInputStream().read();
                                s.getOutputStream().write(b + 1);
                                s.close();
                            }
                        } catch (IOException e) {
                            System.out.println("acceptor failed: " + e);
                        }
                    }
                };
                acceptor.start();
                int sum = 0;
                for (int i = 0; i < clients; i++) {
                    Socket c = new Socket(LOOPBACK, server.getLocalPort());
                    c.getOutputStream().write(i);
                    sum += c.getInputStream().read();
                    c.close();
                }
                acceptor.join();
                server.close();
                return "sum " + sum;
            }
        });
    }
}
