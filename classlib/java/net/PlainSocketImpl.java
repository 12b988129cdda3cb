package java.net;

import java.io.FileDescriptor;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The platform's stream sockets. A thread that uses the descriptor counts itself in (acquireFD) and
 * out (releaseFD); a close while others use it shuts the socket down, which wakes them with
 * "Socket closed", and the last of them closes the descriptor.
 */
class PlainSocketImpl extends SocketImpl {
    int timeout;
    private int trafficClass;
    private boolean shut_rd = false;
    private boolean shut_wr = false;
    private SocketInputStream socketInputStream = null;
    private SocketOutputStream socketOutputStream = null;

    private int fdUseCount = 0;
    private final Object fdLock = new Object();
    private boolean closePending = false;
    private boolean stream;

    static final int SHUT_RD = 0;
    static final int SHUT_WR = 1;

    static {
        initProto();
    }

    PlainSocketImpl() {
    }

    PlainSocketImpl(FileDescriptor fd) {
        this.fd = fd;
    }

    protected synchronized void create(boolean stream) throws IOException {
        this.stream = stream;
        fd = new FileDescriptor();
        socketCreate(stream);
        if (socket != null) socket.setCreated();
        if (serverSocket != null) serverSocket.setCreated();
    }

    protected void connect(String host, int port) throws UnknownHostException, IOException {
        boolean connected = false;
        try {
            InetAddress address = InetAddress.getByName(host);
            this.port = port;
            this.address = address;
            connectToAddress(address, port, timeout);
            connected = true;
        } finally {
            if (!connected) {
                try {
                    close();
                } catch (IOException ignored) {
                }
            }
        }
    }

    protected void connect(InetAddress address, int port) throws IOException {
        this.port = port;
        this.address = address;
        try {
            connectToAddress(address, port, timeout);
        } catch (IOException e) {
            close();
            throw e;
        }
    }

    protected void connect(SocketAddress address, int timeout) throws IOException {
        boolean connected = false;
        try {
            if (address == null || !(address instanceof InetSocketAddress)) {
                throw new IllegalArgumentException("unsupported address type");
            }
            InetSocketAddress addr = (InetSocketAddress) address;
            if (addr.isUnresolved()) throw new UnknownHostException(addr.getHostName());
            this.port = addr.getPort();
            this.address = addr.getAddress();
            connectToAddress(this.address, port, timeout);
            connected = true;
        } finally {
            if (!connected) {
                try {
                    close();
                } catch (IOException ignored) {
                }
            }
        }
    }

    private void connectToAddress(InetAddress address, int port, int timeout) throws IOException {
        if (address.isAnyLocalAddress()) {
            doConnect(InetAddress.getLocalHost(), port, timeout);
        } else {
            doConnect(address, port, timeout);
        }
    }

    synchronized void doConnect(InetAddress address, int port, int timeout) throws IOException {
        try {
            acquireFD();
            try {
                socketConnect(address, port, timeout);
                synchronized (fdLock) {
                    if (closePending) throw new SocketException("Socket closed");
                }
                if (socket != null) {
                    socket.setBound();
                    socket.setConnected();
                }
            } finally {
                releaseFD();
            }
        } catch (IOException e) {
            close();
            throw e;
        }
        this.address = address;
        this.port = port;
    }

    protected synchronized void bind(InetAddress address, int lport) throws IOException {
        socketBind(address, lport);
        if (socket != null) socket.setBound();
        if (serverSocket != null) serverSocket.setBound();
    }

    protected synchronized void listen(int count) throws IOException {
        socketListen(count);
    }

    protected void accept(SocketImpl s) throws IOException {
        acquireFD();
        try {
            socketAccept(s);
        } finally {
            releaseFD();
        }
    }

    protected synchronized InputStream getInputStream() throws IOException {
        synchronized (fdLock) {
            if (isClosedOrPending()) throw new IOException("Socket Closed");
            if (shut_rd) throw new IOException("Socket input is shutdown");
            if (socketInputStream == null) socketInputStream = new SocketInputStream(this);
        }
        return socketInputStream;
    }

    protected synchronized OutputStream getOutputStream() throws IOException {
        synchronized (fdLock) {
            if (isClosedOrPending()) throw new IOException("Socket Closed");
            if (shut_wr) throw new IOException("Socket output is shutdown");
            if (socketOutputStream == null) socketOutputStream = new SocketOutputStream(this);
        }
        return socketOutputStream;
    }

    protected synchronized int available() throws IOException {
        if (isClosedOrPending()) throw new IOException("Stream closed.");
        if (shut_rd) return 0;
        int n = 0;
        acquireFD();
        try {
            n = socketAvailable();
        } finally {
            releaseFD();
        }
        return n;
    }

    /** Closes at once when no thread uses the descriptor; else wakes the users, the last closes. */
    protected void close() throws IOException {
        synchronized (fdLock) {
            if (fd != null) {
                if (fdUseCount == 0) {
                    if (closePending) return;
                    closePending = true;
                    try {
                        socketClose0(false);
                    } finally {
                        fd = null;
                    }
                    return;
                }
                if (!closePending) {
                    closePending = true;
                    fdUseCount--;
                    socketClose0(true);
                }
            }
        }
    }

    void reset() throws IOException {
        if (fd != null) socketClose0(false);
        fd = null;
        super.reset();
    }

    protected void shutdownInput() throws IOException {
        if (fd != null) {
            socketShutdown(SHUT_RD);
            if (socketInputStream != null) socketInputStream.setEOF(true);
            shut_rd = true;
        }
    }

    protected void shutdownOutput() throws IOException {
        if (fd != null) {
            socketShutdown(SHUT_WR);
            shut_wr = true;
        }
    }

    protected boolean supportsUrgentData() {
        return true;
    }

    protected void sendUrgentData(int data) throws IOException {
        if (fd == null) throw new IOException("Socket Closed");
        socketSendUrgentData(data);
    }

    FileDescriptor acquireFD() {
        synchronized (fdLock) {
            fdUseCount++;
            return fd;
        }
    }

    void releaseFD() {
        synchronized (fdLock) {
            fdUseCount--;
            if (fdUseCount == -1 && fd != null) {
                try {
                    socketClose0(false);
                } catch (IOException ignored) {
                } finally {
                    fd = null;
                }
            }
        }
    }

    boolean isClosedOrPending() {
        synchronized (fdLock) {
            return closePending || fd == null;
        }
    }

    int getTimeout() {
        return timeout;
    }

    public void setOption(int opt, Object val) throws SocketException {
        if (isClosedOrPending()) throw new SocketException("Socket Closed");
        boolean on = true;
        switch (opt) {
            case SO_LINGER:
                if (val == null || (!(val instanceof Integer) && !(val instanceof Boolean))) {
                    throw new SocketException("Bad parameter for option");
                }
                if (val instanceof Boolean) on = false;
                break;
            case SO_TIMEOUT:
                if (val == null || !(val instanceof Integer)) throw new SocketException("Bad parameter for SO_TIMEOUT");
                int tmp = ((Integer) val).intValue();
                if (tmp < 0) throw new IllegalArgumentException("timeout < 0");
                timeout = tmp;
                break;
            case IP_TOS:
                if (val == null || !(val instanceof Integer)) throw new SocketException("bad argument for IP_TOS");
                trafficClass = ((Integer) val).intValue();
                break;
            case SO_BINDADDR:
                throw new SocketException("Cannot re-bind socket");
            case TCP_NODELAY:
                if (val == null || !(val instanceof Boolean)) throw new SocketException("bad parameter for TCP_NODELAY");
                on = ((Boolean) val).booleanValue();
                break;
            case SO_SNDBUF:
            case SO_RCVBUF:
                if (val == null || !(val instanceof Integer) || !(((Integer) val).intValue() > 0)) {
                    throw new SocketException("bad parameter for SO_SNDBUF or SO_RCVBUF");
                }
                break;
            case SO_KEEPALIVE:
                if (val == null || !(val instanceof Boolean)) throw new SocketException("bad parameter for SO_KEEPALIVE");
                on = ((Boolean) val).booleanValue();
                break;
            case SO_OOBINLINE:
                if (val == null || !(val instanceof Boolean)) throw new SocketException("bad parameter for SO_OOBINLINE");
                on = ((Boolean) val).booleanValue();
                break;
            case SO_REUSEADDR:
                if (val == null || !(val instanceof Boolean)) throw new SocketException("bad parameter for SO_REUSEADDR");
                on = ((Boolean) val).booleanValue();
                break;
            default:
                throw new SocketException("unrecognized TCP option: " + opt);
        }
        socketSetOption0(opt, on, val);
    }

    public Object getOption(int opt) throws SocketException {
        if (isClosedOrPending()) throw new SocketException("Socket Closed");
        if (opt == SO_TIMEOUT) return Integer.valueOf(timeout);
        int ret;
        switch (opt) {
            case TCP_NODELAY:
            case SO_OOBINLINE:
            case SO_KEEPALIVE:
            case SO_REUSEADDR:
                ret = socketGetOption(opt, null);
                return Boolean.valueOf(ret != -1);
            case SO_LINGER:
                ret = socketGetOption(opt, null);
                return ret == -1 ? (Object) Boolean.FALSE : (Object) Integer.valueOf(ret);
            case SO_BINDADDR:
                InetAddressContainer in = new InetAddressContainer();
                socketGetOption(opt, in);
                return in.addr;
            case SO_SNDBUF:
            case SO_RCVBUF:
                return Integer.valueOf(socketGetOption(opt, null));
            case IP_TOS:
                try {
                    ret = socketGetOption(opt, null);
                    return Integer.valueOf(ret == -1 ? trafficClass : ret);
                } catch (SocketException e) {
                    return Integer.valueOf(trafficClass);
                }
            default:
                return null;
        }
    }

    private static native void initProto();

    native void socketCreate(boolean isServer) throws IOException;

    native void socketConnect(InetAddress address, int port, int timeout) throws IOException;

    native void socketBind(InetAddress address, int port) throws IOException;

    native void socketListen(int count) throws IOException;

    native void socketAccept(SocketImpl s) throws IOException;

    native int socketAvailable() throws IOException;

    native void socketClose0(boolean useDeferredClose) throws IOException;

    native void socketShutdown(int howto) throws IOException;

    native void socketSetOption0(int cmd, boolean on, Object value) throws SocketException;

    native int socketGetOption(int opt, Object iaContainerObj) throws SocketException;

    native void socketSendUrgentData(int data) throws IOException;
}
