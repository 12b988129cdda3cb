package java.net;

import java.io.Closeable;
import java.io.IOException;

/**
 * A socket for sending and receiving datagrams. A connected socket exchanges datagrams with its
 * one peer only (the kernel filters what arrives).
 */
public class DatagramSocket implements Closeable {
    private static DatagramSocketImplFactory factory;

    private boolean created = false;
    private boolean bound = false;
    private boolean closed = false;
    private final Object closeLock = new Object();
    DatagramSocketImpl impl;

    private static final int ST_NOT_CONNECTED = 0;
    private static final int ST_CONNECTED = 1;
    int connectState = ST_NOT_CONNECTED;
    InetAddress connectedAddress = null;
    int connectedPort = -1;

    public DatagramSocket() throws SocketException {
        this(new InetSocketAddress(0));
    }

    protected DatagramSocket(DatagramSocketImpl impl) {
        if (impl == null) throw new NullPointerException();
        this.impl = impl;
    }

    public DatagramSocket(SocketAddress bindaddr) throws SocketException {
        createImpl();
        if (bindaddr != null) {
            try {
                bind(bindaddr);
            } finally {
                if (!isBound()) close();
            }
        }
    }

    public DatagramSocket(int port) throws SocketException {
        this(port, null);
    }

    public DatagramSocket(int port, InetAddress laddr) throws SocketException {
        this(new InetSocketAddress(laddr, port));
    }

    void createImpl() throws SocketException {
        if (impl == null) {
            impl = factory != null ? factory.createDatagramSocketImpl() : new PlainDatagramSocketImpl();
        }
        impl.create();
        created = true;
    }

    DatagramSocketImpl getImpl() throws SocketException {
        if (!created) createImpl();
        return impl;
    }

    public synchronized void bind(SocketAddress addr) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (isBound()) throw new SocketException("already bound");
        if (addr == null) addr = new InetSocketAddress(0);
        if (!(addr instanceof InetSocketAddress)) throw new IllegalArgumentException("Unsupported address type!");
        InetSocketAddress epoint = (InetSocketAddress) addr;
        if (epoint.isUnresolved()) throw new SocketException("Unresolved address");
        InetAddress iaddr = epoint.getAddress();
        checkAddress(iaddr, "bind");
        try {
            getImpl().bind(epoint.getPort(), iaddr);
        } catch (SocketException e) {
            getImpl().close();
            throw e;
        }
        bound = true;
    }

    void checkAddress(InetAddress addr, String op) {
        if (addr == null) return;
        if (!(addr instanceof Inet4Address || addr instanceof Inet6Address)) {
            throw new IllegalArgumentException(op + ": invalid address type");
        }
    }

    private synchronized void connectInternal(InetAddress address, int port) throws SocketException {
        if (port < 0 || port > 0xFFFF) throw new IllegalArgumentException("connect: " + port);
        if (address == null) throw new IllegalArgumentException("connect: null address");
        checkAddress(address, "connect");
        if (isClosed()) return;
        if (!isBound()) bind(new InetSocketAddress(0));
        getImpl().connect(address, port);
        connectState = ST_CONNECTED;
        connectedAddress = address;
        connectedPort = port;
    }

    public void connect(InetAddress address, int port) {
        try {
            connectInternal(address, port);
        } catch (SocketException se) {
            throw new Error("connect failed", se);
        }
    }

    public void connect(SocketAddress addr) throws SocketException {
        if (addr == null) throw new IllegalArgumentException("Address can't be null");
        if (!(addr instanceof InetSocketAddress)) throw new IllegalArgumentException("Unsupported address type");
        InetSocketAddress epoint = (InetSocketAddress) addr;
        if (epoint.isUnresolved()) throw new SocketException("Unresolved address");
        connectInternal(epoint.getAddress(), epoint.getPort());
    }

    public void disconnect() {
        synchronized (this) {
            if (isClosed()) return;
            if (connectState == ST_CONNECTED) impl.disconnect();
            connectedAddress = null;
            connectedPort = -1;
            connectState = ST_NOT_CONNECTED;
        }
    }

    public boolean isBound() {
        return bound;
    }

    public boolean isConnected() {
        return connectState != ST_NOT_CONNECTED;
    }

    public InetAddress getInetAddress() {
        return connectedAddress;
    }

    public int getPort() {
        return connectedPort;
    }

    public SocketAddress getRemoteSocketAddress() {
        if (!isConnected()) return null;
        return new InetSocketAddress(getInetAddress(), getPort());
    }

    public SocketAddress getLocalSocketAddress() {
        if (isClosed() || !isBound()) return null;
        return new InetSocketAddress(getLocalAddress(), getLocalPort());
    }

    public void send(DatagramPacket p) throws IOException {
        synchronized (p) {
            if (isClosed()) throw new SocketException("Socket is closed");
            checkAddress(p.getAddress(), "send");
            if (connectState != ST_NOT_CONNECTED) {
                InetAddress packetAddress = p.getAddress();
                if (packetAddress == null) {
                    p.setAddress(connectedAddress);
                    p.setPort(connectedPort);
                } else if (!packetAddress.equals(connectedAddress) || p.getPort() != connectedPort) {
                    throw new IllegalArgumentException("connected address and packet address differ");
                }
            }
            if (!isBound()) bind(new InetSocketAddress(0));
            getImpl().send(p);
        }
    }

    public synchronized void receive(DatagramPacket p) throws IOException {
        synchronized (p) {
            if (isClosed()) throw new SocketException("Socket is closed");
            if (!isBound()) bind(new InetSocketAddress(0));
            getImpl().receive(p);
        }
    }

    public InetAddress getLocalAddress() {
        if (isClosed()) return null;
        InetAddress in;
        try {
            in = (InetAddress) getImpl().getOption(SocketOptions.SO_BINDADDR);
            if (in.isAnyLocalAddress()) in = InetAddress.anyLocalAddress();
        } catch (Exception e) {
            in = InetAddress.anyLocalAddress();
        }
        return in;
    }

    public int getLocalPort() {
        if (isClosed()) return -1;
        try {
            return getImpl().getLocalPort();
        } catch (Exception e) {
            return 0;
        }
    }

    public synchronized void setSoTimeout(int timeout) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_TIMEOUT, Integer.valueOf(timeout));
    }

    public synchronized int getSoTimeout() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (getImpl() == null) return 0;
        Object o = getImpl().getOption(SocketOptions.SO_TIMEOUT);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public synchronized void setSendBufferSize(int size) throws SocketException {
        if (size <= 0) throw new IllegalArgumentException("negative send size");
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_SNDBUF, Integer.valueOf(size));
    }

    public synchronized int getSendBufferSize() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        Object o = getImpl().getOption(SocketOptions.SO_SNDBUF);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public synchronized void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) throw new IllegalArgumentException("invalid receive size");
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_RCVBUF, Integer.valueOf(size));
    }

    public synchronized int getReceiveBufferSize() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        Object o = getImpl().getOption(SocketOptions.SO_RCVBUF);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public synchronized void setReuseAddress(boolean on) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public synchronized boolean getReuseAddress() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        return ((Boolean) getImpl().getOption(SocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public synchronized void setBroadcast(boolean on) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_BROADCAST, Boolean.valueOf(on));
    }

    public synchronized boolean getBroadcast() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        return ((Boolean) getImpl().getOption(SocketOptions.SO_BROADCAST)).booleanValue();
    }

    public synchronized void setTrafficClass(int tc) throws SocketException {
        if (tc < 0 || tc > 255) throw new IllegalArgumentException("tc is not in range 0 -- 255");
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.IP_TOS, Integer.valueOf(tc));
    }

    public synchronized int getTrafficClass() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        return ((Integer) getImpl().getOption(SocketOptions.IP_TOS)).intValue();
    }

    public void close() {
        synchronized (closeLock) {
            if (isClosed()) return;
            if (impl != null) impl.close();
            closed = true;
        }
    }

    public boolean isClosed() {
        synchronized (closeLock) {
            return closed;
        }
    }

    public static synchronized void setDatagramSocketImplFactory(DatagramSocketImplFactory fac) throws IOException {
        if (factory != null) throw new SocketException("factory already defined");
        factory = fac;
    }

    /** The channel of a socket made by a channel; null for one made by its constructors. */
    public java.nio.channels.DatagramChannel getChannel() {
        return null;
    }
}
