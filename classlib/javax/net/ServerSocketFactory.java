package javax.net;

import java.io.IOException;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.SocketException;

/** Makes server sockets; getDefault gives plain ones. */
public abstract class ServerSocketFactory {
    protected ServerSocketFactory() {
    }

    public static ServerSocketFactory getDefault() {
        return Plain.INSTANCE;
    }

    /** An unbound server socket, where the factory supports them. */
    public ServerSocket createServerSocket() throws IOException {
        throw new SocketException("Unbound server sockets not implemented");
    }

    public abstract ServerSocket createServerSocket(int port) throws IOException;

    public abstract ServerSocket createServerSocket(int port, int backlog) throws IOException;

    public abstract ServerSocket createServerSocket(int port, int backlog, InetAddress ifAddress) throws IOException;

    /** The default factory: java.net.ServerSocket's own constructors. */
    private static final class Plain extends ServerSocketFactory {
        static final Plain INSTANCE = new Plain();

        public ServerSocket createServerSocket() throws IOException {
            return new ServerSocket();
        }

        public ServerSocket createServerSocket(int port) throws IOException {
            return new ServerSocket(port);
        }

        public ServerSocket createServerSocket(int port, int backlog) throws IOException {
            return new ServerSocket(port, backlog);
        }

        public ServerSocket createServerSocket(int port, int backlog, InetAddress ifAddress) throws IOException {
            return new ServerSocket(port, backlog, ifAddress);
        }
    }
}
