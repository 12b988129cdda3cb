package java.net;

import java.io.IOException;

/** A datagram socket that joins and leaves multicast groups. */
public class MulticastSocket extends DatagramSocket {
    private final Object ttlLock = new Object();
    private final Object infLock = new Object();

    public MulticastSocket() throws IOException {
        this(new InetSocketAddress(0));
    }

    public MulticastSocket(int port) throws IOException {
        this(new InetSocketAddress(port));
    }

    public MulticastSocket(SocketAddress bindaddr) throws IOException {
        super((SocketAddress) null);
        setReuseAddress(true);
        if (bindaddr != null) {
            try {
                bind(bindaddr);
            } finally {
                if (!isBound()) close();
            }
        }
    }

    @Deprecated
    public void setTTL(byte ttl) throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setTTL(ttl);
    }

    public void setTimeToLive(int ttl) throws IOException {
        if (ttl < 0 || ttl > 255) throw new IllegalArgumentException("ttl out of range");
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setTimeToLive(ttl);
    }

    @Deprecated
    public byte getTTL() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        return getImpl().getTTL();
    }

    public int getTimeToLive() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        return getImpl().getTimeToLive();
    }

    private void checkGroup(InetAddress mcastaddr) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        checkAddress(mcastaddr, "joinGroup");
        if (!mcastaddr.isMulticastAddress()) throw new SocketException("Not a multicast address");
    }

    public void joinGroup(InetAddress mcastaddr) throws IOException {
        checkGroup(mcastaddr);
        getImpl().join(mcastaddr);
    }

    public void leaveGroup(InetAddress mcastaddr) throws IOException {
        checkGroup(mcastaddr);
        getImpl().leave(mcastaddr);
    }

    private InetAddress groupOf(SocketAddress mcastaddr) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (mcastaddr == null || !(mcastaddr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetAddress group = ((InetSocketAddress) mcastaddr).getAddress();
        checkGroup(group);
        return group;
    }

    public void joinGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
        groupOf(mcastaddr);
        getImpl().joinGroup(mcastaddr, netIf);
    }

    public void leaveGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
        groupOf(mcastaddr);
        getImpl().leaveGroup(mcastaddr, netIf);
    }

    public void setInterface(InetAddress inf) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        checkAddress(inf, "setInterface");
        synchronized (infLock) {
            getImpl().setOption(SocketOptions.IP_MULTICAST_IF, inf);
        }
    }

    public InetAddress getInterface() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        synchronized (infLock) {
            return (InetAddress) getImpl().getOption(SocketOptions.IP_MULTICAST_IF);
        }
    }

    public void setNetworkInterface(NetworkInterface netIf) throws SocketException {
        synchronized (infLock) {
            getImpl().setOption(SocketOptions.IP_MULTICAST_IF2, netIf);
        }
    }

    public NetworkInterface getNetworkInterface() throws SocketException {
        return (NetworkInterface) getImpl().getOption(SocketOptions.IP_MULTICAST_IF2);
    }

    public void setLoopbackMode(boolean disable) throws SocketException {
        getImpl().setOption(SocketOptions.IP_MULTICAST_LOOP, Boolean.valueOf(disable));
    }

    public boolean getLoopbackMode() throws SocketException {
        return ((Boolean) getImpl().getOption(SocketOptions.IP_MULTICAST_LOOP)).booleanValue();
    }

    @Deprecated
    public void send(DatagramPacket p, byte ttl) throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        synchronized (ttlLock) {
            synchronized (p) {
                int saved = getTimeToLive();
                getImpl().setTTL(ttl);
                try {
                    send(p);
                } finally {
                    getImpl().setTimeToLive(saved);
                }
            }
        }
    }
}
