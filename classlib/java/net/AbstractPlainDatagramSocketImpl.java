package java.net;

import java.io.FileDescriptor;
import java.io.IOException;

/**
 * The platform's datagram sockets, less their natives. A thread that uses the descriptor counts
 * itself in (acquireFD) and out (releaseFD); a close while others use it wakes them (their waits
 * end with "socket closed") and the last of them closes the descriptor, so that no thread waits on
 * a descriptor that was closed and perhaps reused.
 */
abstract class AbstractPlainDatagramSocketImpl extends DatagramSocketImpl {
    int timeout = 0;
    boolean connected = false;
    private int trafficClass = 0;
    protected InetAddress connectedAddress = null;
    private int connectedPort = -1;

    private final Object fdLock = new Object();
    private int fdUseCount = 0;
    private boolean closePending = false;

    protected synchronized void create() throws SocketException {
        fd = new FileDescriptor();
        try {
            datagramSocketCreate();
        } catch (SocketException e) {
            fd = null;
            throw e;
        }
    }

    protected synchronized void bind(int lport, InetAddress laddr) throws SocketException {
        bind0(lport, laddr);
    }

    protected abstract void bind0(int lport, InetAddress laddr) throws SocketException;

    protected void send(DatagramPacket p) throws IOException {
        acquireFD();
        try {
            sendPacket(p);
        } finally {
            releaseFD();
        }
    }

    abstract void sendPacket(DatagramPacket p) throws IOException;

    protected void connect(InetAddress address, int port) throws SocketException {
        connect0(address, port);
        connectedAddress = address;
        connectedPort = port;
        connected = true;
    }

    protected void disconnect() {
        disconnect0(connectedAddress == null ? -1 : (connectedAddress instanceof Inet6Address ? 2 : 1));
        connected = false;
        connectedAddress = null;
        connectedPort = -1;
    }

    @Deprecated
    protected synchronized int peek(InetAddress i) throws IOException {
        return peekAddress(i);
    }

    abstract int peekAddress(InetAddress i) throws IOException;

    protected int peekData(DatagramPacket p) throws IOException {
        acquireFD();
        try {
            return peekPacket(p);
        } finally {
            releaseFD();
        }
    }

    abstract int peekPacket(DatagramPacket p) throws IOException;

    protected void receive(DatagramPacket p) throws IOException {
        acquireFD();
        try {
            receive0(p);
        } finally {
            releaseFD();
        }
    }

    protected abstract void receive0(DatagramPacket p) throws IOException;

    protected abstract void setTimeToLive(int ttl) throws IOException;

    protected abstract int getTimeToLive() throws IOException;

    @Deprecated
    protected abstract void setTTL(byte ttl) throws IOException;

    @Deprecated
    protected abstract byte getTTL() throws IOException;

    protected void join(InetAddress inetaddr) throws IOException {
        join(inetaddr, null);
    }

    protected void leave(InetAddress inetaddr) throws IOException {
        leave(inetaddr, null);
    }

    protected void joinGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
        if (mcastaddr == null || !(mcastaddr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        join(((InetSocketAddress) mcastaddr).getAddress(), netIf);
    }

    protected void leaveGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
        if (mcastaddr == null || !(mcastaddr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        leave(((InetSocketAddress) mcastaddr).getAddress(), netIf);
    }

    protected abstract void join(InetAddress inetaddr, NetworkInterface netIf) throws IOException;

    protected abstract void leave(InetAddress inetaddr, NetworkInterface netIf) throws IOException;

    protected void close() {
        synchronized (fdLock) {
            if (fd == null || closePending) return;
            if (fdUseCount > 0) {
                closePending = true;
                datagramSocketPreClose();
                return;
            }
        }
        datagramSocketClose();
        fd = null;
    }

    boolean isClosed() {
        return fd == null;
    }

    private void acquireFD() throws SocketException {
        synchronized (fdLock) {
            if (fd == null || closePending) throw new SocketException("Socket closed");
            fdUseCount++;
        }
    }

    private void releaseFD() {
        boolean last;
        synchronized (fdLock) {
            fdUseCount--;
            last = fdUseCount == 0 && closePending;
        }
        if (last) {
            datagramSocketClose();
            fd = null;
        }
    }

    public void setOption(int optID, Object o) throws SocketException {
        if (isClosed()) throw new SocketException("Socket Closed");
        switch (optID) {
            case SO_TIMEOUT:
                if (o == null || !(o instanceof Integer)) throw new SocketException("bad argument for SO_TIMEOUT");
                int tmp = ((Integer) o).intValue();
                if (tmp < 0) throw new IllegalArgumentException("timeout < 0");
                timeout = tmp;
                return;
            case IP_TOS:
                if (o == null || !(o instanceof Integer)) throw new SocketException("bad argument for IP_TOS");
                trafficClass = ((Integer) o).intValue();
                break;
            case SO_REUSEADDR:
            case SO_BROADCAST:
            case IP_MULTICAST_LOOP:
                if (o == null || !(o instanceof Boolean)) {
                    throw new SocketException("bad argument for " + optionName(optID));
                }
                break;
            case SO_BINDADDR:
                throw new SocketException("Cannot re-bind Socket");
            case SO_RCVBUF:
            case SO_SNDBUF:
                if (o == null || !(o instanceof Integer) || ((Integer) o).intValue() < 0) {
                    throw new SocketException("bad argument for SO_SNDBUF or SO_RCVBUF");
                }
                break;
            case IP_MULTICAST_IF:
                if (o == null || !(o instanceof InetAddress)) throw new SocketException("bad argument for IP_MULTICAST_IF");
                break;
            case IP_MULTICAST_IF2:
                if (o == null || !(o instanceof NetworkInterface)) {
                    throw new SocketException("bad argument for IP_MULTICAST_IF2");
                }
                break;
            default:
                throw new SocketException("invalid option: " + optID);
        }
        socketSetOption(optID, o);
    }

    private static String optionName(int optID) {
        switch (optID) {
            case SO_REUSEADDR:
                return "SO_REUSEADDR";
            case SO_BROADCAST:
                return "SO_BROADCAST";
            default:
                return "IP_MULTICAST_LOOP";
        }
    }

    public Object getOption(int optID) throws SocketException {
        if (isClosed()) throw new SocketException("Socket Closed");
        switch (optID) {
            case SO_TIMEOUT:
                return Integer.valueOf(timeout);
            case IP_TOS:
                Object result = socketGetOption(optID);
                if (result instanceof Integer && ((Integer) result).intValue() == -1) return Integer.valueOf(trafficClass);
                // a dual-stack socket keeps the class it was given on the Java side
                if (result instanceof Integer && ((Integer) result).intValue() == 0 && trafficClass != 0) {
                    return Integer.valueOf(trafficClass);
                }
                return result;
            case SO_BINDADDR:
            case IP_MULTICAST_IF:
            case IP_MULTICAST_IF2:
            case SO_RCVBUF:
            case SO_SNDBUF:
            case IP_MULTICAST_LOOP:
            case SO_REUSEADDR:
            case SO_BROADCAST:
                return socketGetOption(optID);
            default:
                throw new SocketException("invalid option: " + optID);
        }
    }

    int trafficClass() {
        return trafficClass;
    }

    int dataAvailable() {
        try {
            return dataAvailable0();
        } catch (SocketException e) {
            return -1;
        }
    }

    protected abstract void datagramSocketCreate() throws SocketException;

    protected abstract void datagramSocketClose();

    protected abstract void datagramSocketPreClose();

    protected abstract void socketSetOption(int opt, Object val) throws SocketException;

    protected abstract Object socketGetOption(int opt) throws SocketException;

    protected abstract void connect0(InetAddress address, int port) throws SocketException;

    protected abstract void disconnect0(int family);

    abstract int dataAvailable0() throws SocketException;
}
