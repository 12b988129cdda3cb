package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.SocketAddress;
import java.net.SocketOption;
import java.net.StandardSocketOptions;
import java.nio.channels.UnresolvedAddressException;
import java.nio.channels.UnsupportedAddressTypeException;

/** The socket toolbox of the channels: creation, bind, connect, options. */
final class Net {
    static {
        IOUtil.fdVal(null);
        initIDs();
    }

    private Net() {
    }

    // socket levels and option numbers of the platform
    private static final int SOL_SOCKET = 1;
    private static final int IPPROTO_TCP = 6;
    private static final int IPPROTO_IP = 0;

    static InetSocketAddress checkAddress(SocketAddress sa) {
        if (sa == null) throw new NullPointerException();
        if (!(sa instanceof InetSocketAddress)) throw new UnsupportedAddressTypeException();
        InetSocketAddress isa = (InetSocketAddress) sa;
        if (isa.isUnresolved()) throw new UnresolvedAddressException();
        return isa;
    }

    static FileDescriptor socket(boolean stream) throws IOException {
        return IOUtil.newFD(socket0(true, stream, false, false));
    }

    static FileDescriptor serverSocket() throws IOException {
        return IOUtil.newFD(socket0(true, true, true, false));
    }

    static void bind(FileDescriptor fd, InetAddress addr, int port) throws IOException {
        bind0(fd, true, false, addr, port);
    }

    /** 1 connected, IOStatus.UNAVAILABLE while a non-blocking connect is in progress. */
    static int connect(FileDescriptor fd, InetAddress remote, int port) throws IOException {
        return connect0(true, fd, remote, port);
    }

    static InetSocketAddress localAddress(FileDescriptor fd) throws IOException {
        return new InetSocketAddress(localInetAddress(fd), localPort(fd));
    }

    /** level and option of a standard option; null for those the channels do not have. */
    private static int[] nativeOption(SocketOption<?> name) {
        if (name == StandardSocketOptions.SO_RCVBUF) return new int[] {SOL_SOCKET, 8};
        if (name == StandardSocketOptions.SO_SNDBUF) return new int[] {SOL_SOCKET, 7};
        if (name == StandardSocketOptions.SO_REUSEADDR) return new int[] {SOL_SOCKET, 2};
        if (name == StandardSocketOptions.SO_KEEPALIVE) return new int[] {SOL_SOCKET, 9};
        if (name == StandardSocketOptions.SO_LINGER) return new int[] {SOL_SOCKET, 13};
        if (name == StandardSocketOptions.TCP_NODELAY) return new int[] {IPPROTO_TCP, 1};
        if (name == StandardSocketOptions.IP_TOS) return new int[] {IPPROTO_IP, 1};
        return null;
    }

    static void setSocketOption(FileDescriptor fd, SocketOption<?> name, Object value) throws IOException {
        if (value == null) throw new IllegalArgumentException("Invalid option value");
        int[] option = nativeOption(name);
        if (option == null) throw new UnsupportedOperationException("'" + name + "' not supported");
        int v;
        if (value instanceof Boolean) {
            v = ((Boolean) value).booleanValue() ? 1 : 0;
        } else {
            v = ((Integer) value).intValue();
            if ((name == StandardSocketOptions.SO_RCVBUF || name == StandardSocketOptions.SO_SNDBUF) && v < 0) {
                throw new IllegalArgumentException("Invalid send/receive buffer size");
            }
            if (name == StandardSocketOptions.SO_LINGER && v > 65535) v = 65535;
            if (name == StandardSocketOptions.IP_TOS && (v < 0 || v > 255)) {
                throw new IllegalArgumentException("Invalid IP_TOS value");
            }
        }
        setIntOption0(fd, false, option[0], option[1], v, true);
    }

    static Object getSocketOption(FileDescriptor fd, SocketOption<?> name) throws IOException {
        int[] option = nativeOption(name);
        if (option == null) throw new UnsupportedOperationException("'" + name + "' not supported");
        int v = getIntOption0(fd, false, option[0], option[1]);
        if (name.type() == Boolean.class) return Boolean.valueOf(v != 0);
        return Integer.valueOf(v);
    }

    static native void initIDs();

    static native boolean isIPv6Available0();

    static native int socket0(boolean preferIPv6, boolean stream, boolean reuse, boolean fastLoopback) throws IOException;

    static native void bind0(FileDescriptor fd, boolean preferIPv6, boolean useExclBind, InetAddress addr, int port)
            throws IOException;

    static native int connect0(boolean preferIPv6, FileDescriptor fd, InetAddress remote, int remotePort) throws IOException;

    static native void listen(FileDescriptor fd, int backlog) throws IOException;

    static native void shutdown(FileDescriptor fd, int how) throws IOException;

    static native int localPort(FileDescriptor fd) throws IOException;

    static native InetAddress localInetAddress(FileDescriptor fd) throws IOException;

    static native int getIntOption0(FileDescriptor fd, boolean mayNeedConversion, int level, int opt) throws IOException;

    static native void setIntOption0(FileDescriptor fd, boolean mayNeedConversion, int level, int opt, int arg, boolean isIPv6)
            throws IOException;

    static native int poll(FileDescriptor fd, int events, long timeout) throws IOException;
}
