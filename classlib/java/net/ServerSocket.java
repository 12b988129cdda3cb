package java.net;

import java.io.FileDescriptor;
import java.io.IOException;

/** A server socket: it waits for connections and hands each out as a Socket. */
public class ServerSocket implements java.io.Closeable {
    private boolean created = false;
    private boolean bound = false;
    private boolean closed = false;
    private final Object closeLock = new Object();
    private SocketImpl impl;

    private static SocketImplFactory factory = null;

    public ServerSocket() throws IOException {
        setImpl();
    }

    public ServerSocket(int port) throws IOException {
        this(port, 50, null);
    }

    public ServerSocket(int port, int backlog) throws IOException {
        this(port, backlog, null);
    }

    public ServerSocket(int port, int backlog, InetAddress bindAddr) throws IOException {
        setImpl();
        if (port < 0 || port > 0xFFFF) throw new IllegalArgumentException("Port value out of range: " + port);
        if (backlog < 1) backlog = 50;
        try {
            bind(new InetSocketAddress(bindAddr, port), backlog);
        } catch (IOException e) {
            close();
            throw e;
        }
    }

    SocketImpl getImpl() throws SocketException {
        if (!created) createImpl();
        return impl;
    }

    private void setImpl() {
        impl = factory != null ? factory.createSocketImpl() : new PlainSocketImpl();
        if (impl != null) impl.setServerSocket(this);
    }

    void createImpl() throws SocketException {
        if (impl == null) setImpl();
        try {
            impl.create(true);
            created = true;
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    public void bind(SocketAddress endpoint) throws IOException {
        bind(endpoint, 50);
    }

    public void bind(SocketAddress endpoint, int backlog) throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (isBound()) throw new SocketException("Already bound");
        if (endpoint == null) endpoint = new InetSocketAddress(0);
        if (!(endpoint instanceof InetSocketAddress)) throw new IllegalArgumentException("Unsupported address type");
        InetSocketAddress epoint = (InetSocketAddress) endpoint;
        if (epoint.isUnresolved()) throw new SocketException("Unresolved address");
        if (backlog < 1) backlog = 50;
        try {
            getImpl().bind(epoint.getAddress(), epoint.getPort());
            getImpl().listen(backlog);
            bound = true;
        } catch (IOException e) {
            bound = false;
            throw e;
        }
    }

    public InetAddress getInetAddress() {
        if (!isBound()) return null;
        try {
            return getImpl().getInetAddress();
        } catch (SocketException e) {
            return null;
        }
    }

    public int getLocalPort() {
        if (!isBound()) return -1;
        try {
            return getImpl().getLocalPort();
        } catch (SocketException e) {
            return -1;
        }
    }

    public SocketAddress getLocalSocketAddress() {
        if (!isBound()) return null;
        return new InetSocketAddress(getInetAddress(), getLocalPort());
    }

    public Socket accept() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (!isBound()) throw new SocketException("Socket is not bound yet");
        Socket s = new Socket((SocketImpl) null);
        implAccept(s);
        return s;
    }

    protected final void implAccept(Socket s) throws IOException {
        SocketImpl si = null;
        try {
            if (s.impl == null) s.setImpl();
            else s.impl.reset();
            si = s.impl;
            s.impl = null;
            si.address = new Inet4Address();
            si.fd = new FileDescriptor();
            getImpl().accept(si);
        } catch (IOException e) {
            if (si != null) si.reset();
            s.impl = si;
            throw e;
        }
        s.impl = si;
        s.postAccept();
    }

    public void close() throws IOException {
        synchronized (closeLock) {
            if (isClosed()) return;
            if (created) impl.close();
            closed = true;
        }
    }

    public boolean isBound() {
        return bound;
    }

    public boolean isClosed() {
        synchronized (closeLock) {
            return closed;
        }
    }

    public synchronized void setSoTimeout(int timeout) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_TIMEOUT, Integer.valueOf(timeout));
    }

    public synchronized int getSoTimeout() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        Object o = getImpl().getOption(SocketOptions.SO_TIMEOUT);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public void setReuseAddress(boolean on) throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public boolean getReuseAddress() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        return ((Boolean) getImpl().getOption(SocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public String toString() {
        if (!isBound()) return "ServerSocket[unbound]";
        InetAddress in = impl.getInetAddress();
        return "ServerSocket[addr=" + in + ",localport=" + impl.getLocalPort() + "]";
    }

    void setBound() {
        bound = true;
    }

    void setCreated() {
        created = true;
    }

    public static synchronized void setSocketFactory(SocketImplFactory fac) throws IOException {
        if (factory != null) throw new SocketException("factory already defined");
        factory = fac;
    }

    public synchronized void setReceiveBufferSize(int size) throws SocketException {
        if (!(size > 0)) throw new IllegalArgumentException("negative receive size");
        if (isClosed()) throw new SocketException("Socket is closed");
        getImpl().setOption(SocketOptions.SO_RCVBUF, Integer.valueOf(size));
    }

    public synchronized int getReceiveBufferSize() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
        Object o = getImpl().getOption(SocketOptions.SO_RCVBUF);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public void setPerformancePreferences(int connectionTime, int latency, int bandwidth) {
    }

    /** The channel of a socket made by a channel; null for one made by its constructors. */
    public java.nio.channels.ServerSocketChannel getChannel() {
        return null;
    }
}
