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

    /** A datagram socket of the family: IPv4 only for INET, dual-stack otherwise. */
    static FileDescriptor datagramSocket(boolean preferIPv6) throws IOException {
        return IOUtil.newFD(socket0(preferIPv6, false, false, false));
    }

    static FileDescriptor serverSocket() throws IOException {
        return IOUtil.newFD(socket0(true, true, true, false));
    }

    static void bind(FileDescriptor fd, InetAddress addr, int port) throws IOException {
        bind0(fd, true, false, addr, port);
    }

    static void bind(FileDescriptor fd, boolean preferIPv6, InetAddress addr, int port) throws IOException {
        bind0(fd, preferIPv6, false, addr, port);
    }

    static int connect(FileDescriptor fd, boolean preferIPv6, InetAddress remote, int port) throws IOException {
        return connect0(preferIPv6, fd, remote, port);
    }

    /** The address as the int of its four bytes, first byte highest. */
    static int inet4AsInt(InetAddress address) {
        byte[] b = address.getAddress();
        return ((b[0] & 0xff) << 24) | ((b[1] & 0xff) << 16) | ((b[2] & 0xff) << 8) | (b[3] & 0xff);
    }

    static InetAddress inet4FromInt(int value) {
        byte[] b = {(byte) (value >>> 24), (byte) (value >>> 16), (byte) (value >>> 8), (byte) value};
        try {
            return InetAddress.getByAddress(b);
        } catch (java.net.UnknownHostException e) {
            throw new InternalError(e);
        }
    }

    // multicast options of the two protocol levels
    private static final int IPPROTO_IPV6 = 41;
    private static final int IP_MULTICAST_TTL = 33;
    private static final int IP_MULTICAST_LOOP = 34;
    private static final int IPV6_MULTICAST_HOPS = 18;
    private static final int IPV6_MULTICAST_LOOP = 19;

    /**
     * Sets an option of a datagram socket: the multicast options go to the IPv4 level of an IPv4
     * socket and to both levels of a dual-stack one (IPv4 traffic of a dual-stack socket follows the
     * IPv4 settings); the others as for stream sockets.
     */
    static void setDatagramOption(FileDescriptor fd, boolean ipv6, SocketOption<?> name, Object value) throws IOException {
        if (value == null) throw new IllegalArgumentException("Invalid option value");
        if (name == StandardSocketOptions.IP_MULTICAST_IF) {
            java.net.NetworkInterface ni = (java.net.NetworkInterface) value;
            InetAddress v4 = null;
            for (java.util.Enumeration<InetAddress> e = ni.getInetAddresses(); e.hasMoreElements();) {
                InetAddress a = e.nextElement();
                if (a instanceof java.net.Inet4Address) {
                    v4 = a;
                    break;
                }
            }
            if (ipv6) {
                int index = ni.getIndex();
                if (index == -1) throw new IOException("Network interface cannot be identified");
                setInterface6(fd, index);
                if (v4 != null) setInterface4(fd, inet4AsInt(v4));
            } else {
                if (v4 == null) throw new IOException("Network interface not configured for IPv4");
                setInterface4(fd, inet4AsInt(v4));
            }
            return;
        }
        if (name == StandardSocketOptions.IP_MULTICAST_TTL) {
            int ttl = ((Integer) value).intValue();
            if (ttl < 0 || ttl > 255) throw new IllegalArgumentException("Invalid TTL/hop value");
            if (ipv6) setIntOption0(fd, false, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, ttl, true);
            setIntOption0(fd, false, IPPROTO_IP, IP_MULTICAST_TTL, ttl, ipv6);
            return;
        }
        if (name == StandardSocketOptions.IP_MULTICAST_LOOP) {
            int loop = ((Boolean) value).booleanValue() ? 1 : 0;
            if (ipv6) setIntOption0(fd, false, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, loop, true);
            setIntOption0(fd, false, IPPROTO_IP, IP_MULTICAST_LOOP, loop, ipv6);
            return;
        }
        setSocketOption(fd, name, value);
    }

    static Object getDatagramOption(FileDescriptor fd, boolean ipv6, SocketOption<?> name) throws IOException {
        if (name == StandardSocketOptions.IP_MULTICAST_IF) {
            if (ipv6) {
                int index = getInterface6(fd);
                return index == 0 ? null : java.net.NetworkInterface.getByIndex(index);
            }
            int address = getInterface4(fd);
            return address == 0 ? null : java.net.NetworkInterface.getByInetAddress(inet4FromInt(address));
        }
        if (name == StandardSocketOptions.IP_MULTICAST_TTL) {
            return Integer.valueOf(ipv6 ? getIntOption0(fd, false, IPPROTO_IPV6, IPV6_MULTICAST_HOPS)
                    : getIntOption0(fd, false, IPPROTO_IP, IP_MULTICAST_TTL));
        }
        if (name == StandardSocketOptions.IP_MULTICAST_LOOP) {
            return Boolean.valueOf((ipv6 ? getIntOption0(fd, false, IPPROTO_IPV6, IPV6_MULTICAST_LOOP)
                    : getIntOption0(fd, false, IPPROTO_IP, IP_MULTICAST_LOOP)) != 0);
        }
        return getSocketOption(fd, name);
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
        if (name == StandardSocketOptions.SO_BROADCAST) return new int[] {SOL_SOCKET, 6};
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

    /** 0 done, IOStatus.UNAVAILABLE when the socket cannot do it; source 0 for none. */
    static native int joinOrDrop4(boolean join, FileDescriptor fd, int group, int interf, int source) throws IOException;

    static native int blockOrUnblock4(boolean block, FileDescriptor fd, int group, int interf, int source)
            throws IOException;

    /** source null for none. */
    static native int joinOrDrop6(boolean join, FileDescriptor fd, byte[] group, int index, byte[] source)
            throws IOException;

    static native int blockOrUnblock6(boolean block, FileDescriptor fd, byte[] group, int index, byte[] source)
            throws IOException;

    static native void setInterface4(FileDescriptor fd, int interf) throws IOException;

    static native int getInterface4(FileDescriptor fd) throws IOException;

    static native void setInterface6(FileDescriptor fd, int index) throws IOException;

    static native int getInterface6(FileDescriptor fd) throws IOException;

    static native boolean canIPv6SocketJoinIPv4Group0();
}
