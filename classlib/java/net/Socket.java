package java.net;

import java.io.Closeable;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/** A client stream socket: an end point of a connection between two machines. */
public class Socket implements Closeable {
    private boolean created = false;
    private boolean bound = false;
    private boolean connected = false;
    private boolean closed = false;
    private final Object closeLock = new Object();
    private boolean shutIn = false;
    private boolean shutOut = false;

    SocketImpl impl;

    private static SocketImplFactory factory = null;

    public Socket() {
        setImpl();
    }

    protected Socket(SocketImpl impl) throws SocketException {
        this.impl = impl;
        if (impl != null) impl.setSocket(this);
    }

    /**
     * An unconnected socket that reaches its peer through the proxy: SOCKS or an HTTP tunnel, or
     * directly for Proxy.NO_PROXY and other direct proxies.
     */
    public Socket(Proxy proxy) {
        if (proxy == null) {
            throw new IllegalArgumentException("Invalid Proxy");
        }
        if (proxy.type() == Proxy.Type.DIRECT) {
            impl = factory == null ? new PlainSocketImpl() : factory.createSocketImpl();
        } else {
            if (!(proxy.address() instanceof InetSocketAddress)) {
                throw new IllegalArgumentException("Invalid Proxy");
            }
            InetSocketAddress server = (InetSocketAddress) proxy.address();
            SecurityManager security = System.getSecurityManager();
            if (security != null) {
                security.checkConnect(server.isUnresolved() ? server.getHostName()
                                      : server.getAddress().getHostAddress(), server.getPort());
            }
            impl = new ProxiedSocketImpl(new Proxy(proxy.type(), server));
        }
        if (impl != null) {
            impl.setSocket(this);
        }
    }

    public Socket(String host, int port) throws UnknownHostException, IOException {
        this(host != null ? new InetSocketAddress(host, port) : new InetSocketAddress(InetAddress.getByName(null), port),
             (SocketAddress) null, true);
    }

    public Socket(InetAddress address, int port) throws IOException {
        this(address != null ? new InetSocketAddress(address, port) : null, (SocketAddress) null, true);
    }

    public Socket(String host, int port, InetAddress localAddr, int localPort) throws IOException {
        this(host != null ? new InetSocketAddress(host, port) : new InetSocketAddress(InetAddress.getByName(null), port),
             new InetSocketAddress(localAddr, localPort), true);
    }

    /** With stream false, a datagram socket: DatagramSocket is the class for that. */
    @Deprecated
    public Socket(String host, int port, boolean stream) throws IOException {
        this(host != null ? new InetSocketAddress(host, port) : new InetSocketAddress(InetAddress.getByName(null), port),
             (SocketAddress) null, stream);
    }

    @Deprecated
    public Socket(InetAddress host, int port, boolean stream) throws IOException {
        this(host != null ? new InetSocketAddress(host, port) : null, new InetSocketAddress(0), stream);
    }

    public Socket(InetAddress address, int port, InetAddress localAddr, int localPort) throws IOException {
        this(address != null ? new InetSocketAddress(address, port) : null,
             new InetSocketAddress(localAddr, localPort), true);
    }

    private Socket(SocketAddress address, SocketAddress localAddr, boolean stream) throws IOException {
        setImpl();
        if (address == null) throw new NullPointerException();
        try {
            createImpl(stream);
            if (localAddr != null) bind(localAddr);
            connect(address);
        } catch (IOException e) {
            closeAfterFailure(e);
            throw e;
        } catch (IllegalArgumentException e) {
            closeAfterFailure(e);
            throw e;
        }
    }

    private void closeAfterFailure(Exception e) {
        try {
            close();
        } catch (IOException ce) {
            e.addSuppressed(ce);
        }
    }

    void createImpl(boolean stream) throws SocketException {
        if (impl == null) setImpl();
        try {
            impl.create(stream);
            created = true;
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    void setImpl() {
        impl = factory != null ? factory.createSocketImpl() : new PlainSocketImpl();
        if (impl != null) impl.setSocket(this);
    }

    SocketImpl getImpl() throws SocketException {
        if (!created) createImpl(true);
        return impl;
    }

    public void connect(SocketAddress endpoint) throws IOException {
        connect(endpoint, 0);
    }

    public void connect(SocketAddress endpoint, int timeout) throws IOException {
        if (endpoint == null) throw new IllegalArgumentException("connect: The address can't be null");
        if (timeout < 0) throw new IllegalArgumentException("connect: timeout can't be negative");
        if (isClosed()) throw new SocketException("Socket is closed");
        if (isConnected()) throw new SocketException("already connected");
        if (!(endpoint instanceof InetSocketAddress)) throw new IllegalArgumentException("Unsupported address type");
        if (!created) createImpl(true);
        impl.connect(endpoint, timeout);
        connected = true;
        bound = true;
    }

    public void bind(SocketAddress bindpoint) throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (isBound()) throw new SocketException("Already bound");
        if (bindpoint != null && !(bindpoint instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress epoint = (InetSocketAddress) bindpoint;
        if (epoint != null && epoint.isUnresolved()) throw new SocketException("Unresolved address");
        if (epoint == null) epoint = new InetSocketAddress(0);
        getImpl().bind(epoint.getAddress(), epoint.getPort());
        bound = true;
    }

    final void postAccept() {
        connected = true;
        created = true;
        bound = true;
    }

    void setCreated() {
        created = true;
    }

    void setBound() {
        bound = true;
    }

    void setConnected() {
        connected = true;
    }

    public InetAddress getInetAddress() {
        if (!isConnected()) return null;
        try {
            return getImpl().getInetAddress();
        } catch (SocketException e) {
            return null;
        }
    }

    public InetAddress getLocalAddress() {
        if (!isBound()) return InetAddress.anyLocalAddress();
        try {
            InetAddress in = (InetAddress) getImpl().getOption(SocketOptions.SO_BINDADDR);
            if (in == null || in.isAnyLocalAddress()) in = InetAddress.anyLocalAddress();
            return in;
        } catch (Exception e) {
            return InetAddress.anyLocalAddress();
        }
    }

    public int getPort() {
        if (!isConnected()) return 0;
        try {
            return getImpl().getPort();
        } catch (SocketException e) {
            return -1;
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

    public SocketAddress getRemoteSocketAddress() {
        if (!isConnected()) return null;
        return new InetSocketAddress(getInetAddress(), getPort());
    }

    public SocketAddress getLocalSocketAddress() {
        if (!isBound()) return null;
        return new InetSocketAddress(getLocalAddress(), getLocalPort());
    }


    public InputStream getInputStream() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (!isConnected()) throw new SocketException("Socket is not connected");
        if (isInputShutdown()) throw new SocketException("Socket input is shutdown");
        return impl.getInputStream();
    }

    public OutputStream getOutputStream() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (!isConnected()) throw new SocketException("Socket is not connected");
        if (isOutputShutdown()) throw new SocketException("Socket output is shutdown");
        return impl.getOutputStream();
    }

    private void checkOpen() throws SocketException {
        if (isClosed()) throw new SocketException("Socket is closed");
    }

    public void setTcpNoDelay(boolean on) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.TCP_NODELAY, Boolean.valueOf(on));
    }

    public boolean getTcpNoDelay() throws SocketException {
        checkOpen();
        return ((Boolean) getImpl().getOption(SocketOptions.TCP_NODELAY)).booleanValue();
    }

    public void setSoLinger(boolean on, int linger) throws SocketException {
        checkOpen();
        if (!on) {
            getImpl().setOption(SocketOptions.SO_LINGER, Boolean.valueOf(on));
        } else {
            if (linger < 0) throw new IllegalArgumentException("invalid value for SO_LINGER");
            getImpl().setOption(SocketOptions.SO_LINGER, Integer.valueOf(Math.min(linger, 65535)));
        }
    }

    public int getSoLinger() throws SocketException {
        checkOpen();
        Object o = getImpl().getOption(SocketOptions.SO_LINGER);
        return o instanceof Integer ? ((Integer) o).intValue() : -1;
    }

    public void sendUrgentData(int data) throws IOException {
        if (!getImpl().supportsUrgentData()) throw new SocketException("Urgent data not supported");
        getImpl().sendUrgentData(data);
    }

    public void setOOBInline(boolean on) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.SO_OOBINLINE, Boolean.valueOf(on));
    }

    public boolean getOOBInline() throws SocketException {
        checkOpen();
        return ((Boolean) getImpl().getOption(SocketOptions.SO_OOBINLINE)).booleanValue();
    }

    public synchronized void setSoTimeout(int timeout) throws SocketException {
        checkOpen();
        if (timeout < 0) throw new IllegalArgumentException("timeout can't be negative");
        getImpl().setOption(SocketOptions.SO_TIMEOUT, Integer.valueOf(timeout));
    }

    public synchronized int getSoTimeout() throws SocketException {
        checkOpen();
        Object o = getImpl().getOption(SocketOptions.SO_TIMEOUT);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public synchronized void setSendBufferSize(int size) throws SocketException {
        if (!(size > 0)) throw new IllegalArgumentException("negative send size");
        checkOpen();
        getImpl().setOption(SocketOptions.SO_SNDBUF, Integer.valueOf(size));
    }

    public synchronized int getSendBufferSize() throws SocketException {
        checkOpen();
        Object o = getImpl().getOption(SocketOptions.SO_SNDBUF);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public synchronized void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) throw new IllegalArgumentException("invalid receive size");
        checkOpen();
        getImpl().setOption(SocketOptions.SO_RCVBUF, Integer.valueOf(size));
    }

    public synchronized int getReceiveBufferSize() throws SocketException {
        checkOpen();
        Object o = getImpl().getOption(SocketOptions.SO_RCVBUF);
        return o instanceof Integer ? ((Integer) o).intValue() : 0;
    }

    public void setKeepAlive(boolean on) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.SO_KEEPALIVE, Boolean.valueOf(on));
    }

    public boolean getKeepAlive() throws SocketException {
        checkOpen();
        return ((Boolean) getImpl().getOption(SocketOptions.SO_KEEPALIVE)).booleanValue();
    }

    public void setTrafficClass(int tc) throws SocketException {
        if (tc < 0 || tc > 255) throw new IllegalArgumentException("tc is not in range 0 -- 255");
        checkOpen();
        try {
            getImpl().setOption(SocketOptions.IP_TOS, Integer.valueOf(tc));
        } catch (SocketException e) {
            if (!isConnected()) throw e;
        }
    }

    public int getTrafficClass() throws SocketException {
        return ((Integer) getImpl().getOption(SocketOptions.IP_TOS)).intValue();
    }

    public void setReuseAddress(boolean on) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public boolean getReuseAddress() throws SocketException {
        checkOpen();
        return ((Boolean) getImpl().getOption(SocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public synchronized void close() throws IOException {
        synchronized (closeLock) {
            if (isClosed()) return;
            if (created) impl.close();
            closed = true;
        }
    }

    public void shutdownInput() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (!isConnected()) throw new SocketException("Socket is not connected");
        if (isInputShutdown()) throw new SocketException("Socket input is already shutdown");
        getImpl().shutdownInput();
        shutIn = true;
    }

    public void shutdownOutput() throws IOException {
        if (isClosed()) throw new SocketException("Socket is closed");
        if (!isConnected()) throw new SocketException("Socket is not connected");
        if (isOutputShutdown()) throw new SocketException("Socket output is already shutdown");
        getImpl().shutdownOutput();
        shutOut = true;
    }

    public String toString() {
        try {
            if (isConnected()) {
                return "Socket[addr=" + getImpl().getInetAddress() + ",port=" + getImpl().getPort()
                        + ",localport=" + getImpl().getLocalPort() + "]";
            }
        } catch (SocketException e) {
        }
        return "Socket[unconnected]";
    }

    public boolean isConnected() {
        return connected;
    }

    public boolean isBound() {
        return bound;
    }

    public boolean isClosed() {
        synchronized (closeLock) {
            return closed;
        }
    }

    public boolean isInputShutdown() {
        return shutIn;
    }

    public boolean isOutputShutdown() {
        return shutOut;
    }

    public static synchronized void setSocketImplFactory(SocketImplFactory fac) throws IOException {
        if (factory != null) throw new SocketException("factory already defined");
        factory = fac;
    }

    public void setPerformancePreferences(int connectionTime, int latency, int bandwidth) {
    }

    /** The channel of a socket made by a channel; null for one made by its constructors. */
    public java.nio.channels.SocketChannel getChannel() {
        return null;
    }
}
