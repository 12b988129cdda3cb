import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import javax.net.ServerSocketFactory;
import javax.net.SocketFactory;

/** The default socket factories make working plain sockets; a factory without unconnected sockets says so. */
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void attempt(String what, Step step) {
        try {
            System.out.println(what + ": " + step.run());
        } catch (Throwable t) {
            System.out.println(what + ": " + t.getClass().getName() + ": " + t.getMessage());
        }
    }

    /** Connects with the socket, sends a byte and reads back its successor from the accepted end. */
    static String exchange(ServerSocket server, Socket client, int value) throws IOException {
        try (Socket accepted = server.accept()) {
            OutputStream out = client.getOutputStream();
            out.write(value);
            out.flush();
            int got = accepted.getInputStream().read();
            accepted.getOutputStream().write(got + 1);
            accepted.getOutputStream().flush();
            InputStream in = client.getInputStream();
            return got + "->" + in.read() + " connected=" + client.isConnected() + " remote port ok="
                    + (client.getPort() == server.getLocalPort());
        } finally {
            client.close();
        }
    }

    public static void main(String[] args) throws Exception {
        final SocketFactory sf = SocketFactory.getDefault();
        final ServerSocketFactory ssf = ServerSocketFactory.getDefault();
        System.out.println("same default " + (sf == SocketFactory.getDefault()) + " "
                + (ssf == ServerSocketFactory.getDefault()));
        final InetAddress loopback = InetAddress.getByName("127.0.0.1");
        try (ServerSocket server = ssf.createServerSocket(0, 5, loopback)) {
            System.out.println("server bound " + server.isBound() + " " + server.getInetAddress().getHostAddress());
            int port = server.getLocalPort();
            System.out.println("by name " + exchange(server, sf.createSocket("127.0.0.1", port), 1));
            System.out.println("by address " + exchange(server, sf.createSocket(loopback, port), 2));
            Socket local = sf.createSocket(loopback, port, loopback, 0);
            System.out.println("local bound " + local.getLocalAddress().getHostAddress());
            System.out.println("with local address " + exchange(server, local, 3));
            Socket unconnected = sf.createSocket();
            System.out.println("unconnected " + unconnected.isConnected());
            unconnected.connect(server.getLocalSocketAddress());
            System.out.println("connected later " + exchange(server, unconnected, 4));
        }
        try (ServerSocket unbound = ssf.createServerSocket()) {
            System.out.println("unbound " + unbound.isBound());
        }
        try (ServerSocket any = ssf.createServerSocket(0)) {
            System.out.println("any port bound " + any.isBound() + " " + (any.getLocalPort() > 0));
        }

        SocketFactory bare = new SocketFactory() {
            public Socket createSocket(String host, int port) {
                return null;
            }

            public Socket createSocket(String host, int port, InetAddress localHost, int localPort) {
                return null;
            }

            public Socket createSocket(InetAddress host, int port) {
                return null;
            }

            public Socket createSocket(InetAddress address, int port, InetAddress localAddress, int localPort) {
                return null;
            }
        };
        ServerSocketFactory bareServer = new ServerSocketFactory() {
            public ServerSocket createServerSocket(int port) {
                return null;
            }

            public ServerSocket createServerSocket(int port, int backlog) {
                return null;
            }

            public ServerSocket createServerSocket(int port, int backlog, InetAddress ifAddress) {
                return null;
            }
        };
        attempt("bare unconnected", bare::createSocket);
        attempt("bare unbound", bareServer::createServerSocket);
    }
}
