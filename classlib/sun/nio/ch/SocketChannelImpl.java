package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.net.SocketAddress;
import java.net.SocketOption;
import java.net.StandardSocketOptions;
import java.nio.ByteBuffer;
import java.nio.channels.AlreadyBoundException;
import java.nio.channels.AlreadyConnectedException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.ConnectionPendingException;
import java.nio.channels.NoConnectionPendingException;
import java.nio.channels.NotYetConnectedException;
import java.nio.channels.SelectionKey;
import java.nio.channels.SocketChannel;
import java.nio.channels.spi.SelectorProvider;
import java.util.Collections;
import java.util.HashSet;
import java.util.Set;

/** A socket channel over a registered stream socket. */
class SocketChannelImpl extends SocketChannel implements SelChImpl, InterruptibleIO {
    private static final int ST_UNCONNECTED = 0;
    private static final int ST_PENDING = 1;
    private static final int ST_CONNECTED = 2;

    private final ChannelFD cfd;
    private final Object readLock = new Object();
    private final Object writeLock = new Object();
    private final Object stateLock = new Object();
    private final BufferIO readIO = new BufferIO();
    private final BufferIO writeIO = new BufferIO();
    private int state = ST_UNCONNECTED;
    private InetSocketAddress localAddress;
    private InetSocketAddress remoteAddress;
    private boolean inputShutdown;
    private boolean outputShutdown;

    SocketChannelImpl(SelectorProvider provider) throws IOException {
        super(provider);
        cfd = new ChannelFD(Net.socket(true));
    }

    /** An accepted connection. */
    SocketChannelImpl(SelectorProvider provider, FileDescriptor fd, InetSocketAddress remote) throws IOException {
        super(provider);
        cfd = new ChannelFD(fd);
        state = ST_CONNECTED;
        remoteAddress = remote;
        localAddress = Net.localAddress(fd);
    }

    private Socket socket;

    public Socket socket() {
        synchronized (stateLock) {
            if (socket == null) socket = SocketAdaptor.create(this);
            return socket;
        }
    }

    FileDescriptor fd() {
        return cfd.fd;
    }

    InetSocketAddress localAddress() {
        synchronized (stateLock) {
            return localAddress;
        }
    }

    InetSocketAddress remoteAddress() {
        synchronized (stateLock) {
            return remoteAddress;
        }
    }

    boolean isInputOpen() {
        synchronized (stateLock) {
            return !inputShutdown && isOpen();
        }
    }

    boolean isOutputOpen() {
        synchronized (stateLock) {
            return !outputShutdown && isOpen();
        }
    }

    private static final int SOL_SOCKET = 1;
    private static final int SO_OOBINLINE = 10;

    void setOOBInline(boolean on) throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            Net.setIntOption0(cfd.fd, false, SOL_SOCKET, SO_OOBINLINE, on ? 1 : 0, false);
        }
    }

    boolean getOOBInline() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            return Net.getIntOption0(cfd.fd, false, SOL_SOCKET, SO_OOBINLINE) != 0;
        }
    }

    private void ensureOpen() throws ClosedChannelException {
        if (!isOpen()) throw new ClosedChannelException();
    }

    public SocketAddress getLocalAddress() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            return localAddress;
        }
    }

    public SocketAddress getRemoteAddress() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            return remoteAddress;
        }
    }

    public <T> SocketChannel setOption(SocketOption<T> name, T value) throws IOException {
        if (name == null) throw new NullPointerException();
        if (!supportedOptions().contains(name)) throw new UnsupportedOperationException("'" + name + "' not supported");
        synchronized (stateLock) {
            ensureOpen();
            Net.setSocketOption(cfd.fd, name, value);
            return this;
        }
    }

    @SuppressWarnings("unchecked")
    public <T> T getOption(SocketOption<T> name) throws IOException {
        if (name == null) throw new NullPointerException();
        if (!supportedOptions().contains(name)) throw new UnsupportedOperationException("'" + name + "' not supported");
        synchronized (stateLock) {
            ensureOpen();
            return (T) Net.getSocketOption(cfd.fd, name);
        }
    }

    private static final Set<SocketOption<?>> OPTIONS;

    static {
        HashSet<SocketOption<?>> set = new HashSet<SocketOption<?>>();
        set.add(StandardSocketOptions.SO_SNDBUF);
        set.add(StandardSocketOptions.SO_RCVBUF);
        set.add(StandardSocketOptions.SO_KEEPALIVE);
        set.add(StandardSocketOptions.SO_REUSEADDR);
        set.add(StandardSocketOptions.SO_LINGER);
        set.add(StandardSocketOptions.TCP_NODELAY);
        set.add(StandardSocketOptions.IP_TOS);
        OPTIONS = Collections.unmodifiableSet(set);
    }

    public final Set<SocketOption<?>> supportedOptions() {
        return OPTIONS;
    }

    private void ensureReadOpen() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            if (state != ST_CONNECTED) throw new NotYetConnectedException();
        }
    }

    private void ensureWriteOpen() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            if (outputShutdown) throw new java.nio.channels.ClosedChannelException();
            if (state != ST_CONNECTED) throw new NotYetConnectedException();
        }
    }

    public void beginIO() {
        begin();
    }

    public void endIO(boolean completed) throws java.nio.channels.AsynchronousCloseException {
        end(completed);
    }

    private long io(InterruptibleIO.Op op, boolean reading) throws IOException {
        if (reading) {
            ensureReadOpen();
            if (inputShutdown) return -1;
        } else {
            ensureWriteOpen();
        }
        return cfd.io(this, op);
    }

    public int read(final ByteBuffer dst) throws IOException {
        if (dst == null) throw new NullPointerException();
        synchronized (readLock) {
            return (int) io(new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return readIO.read(cfd, dst);
                }
            }, true);
        }
    }

    public long read(final ByteBuffer[] dsts, final int offset, final int length) throws IOException {
        BufferIO.checkRange(dsts, offset, length);
        synchronized (readLock) {
            return io(new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return readIO.read(cfd, dsts, offset, length);
                }
            }, true);
        }
    }

    public int write(final ByteBuffer src) throws IOException {
        if (src == null) throw new NullPointerException();
        synchronized (writeLock) {
            return (int) io(new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return writeIO.write(cfd, src);
                }
            }, false);
        }
    }

    public long write(final ByteBuffer[] srcs, final int offset, final int length) throws IOException {
        BufferIO.checkRange(srcs, offset, length);
        synchronized (writeLock) {
            return io(new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return writeIO.write(cfd, srcs, offset, length);
                }
            }, false);
        }
    }

    protected void implConfigureBlocking(boolean block) throws IOException {
        IOUtil.configureBlocking(cfd.fd, block);
    }

    public SocketChannel bind(SocketAddress local) throws IOException {
        synchronized (readLock) {
            synchronized (writeLock) {
                synchronized (stateLock) {
                    ensureOpen();
                    if (state == ST_PENDING) throw new ConnectionPendingException();
                    if (localAddress != null) throw new AlreadyBoundException();
                    InetSocketAddress isa = local == null ? new InetSocketAddress(0) : Net.checkAddress(local);
                    Net.bind(cfd.fd, isa.getAddress(), isa.getPort());
                    localAddress = Net.localAddress(cfd.fd);
                }
            }
        }
        return this;
    }

    public boolean isConnected() {
        synchronized (stateLock) {
            return state == ST_CONNECTED;
        }
    }

    public boolean isConnectionPending() {
        synchronized (stateLock) {
            return state == ST_PENDING;
        }
    }

    public boolean connect(SocketAddress sa) throws IOException {
        synchronized (readLock) {
            synchronized (writeLock) {
                InetSocketAddress isa;
                synchronized (stateLock) {
                    ensureOpen();
                    if (state == ST_CONNECTED) throw new AlreadyConnectedException();
                    if (state == ST_PENDING) throw new ConnectionPendingException();
                    isa = Net.checkAddress(sa);
                }
                java.net.InetAddress target = isa.getAddress();
                if (target.isAnyLocalAddress()) target = java.net.InetAddress.getLocalHost();
                int n = 0;
                cfd.enter();
                try {
                    begin();
                    n = Net.connect(cfd.fd, target, isa.getPort());
                } finally {
                    end(n > 0 || n == IOStatus.UNAVAILABLE);
                    cfd.leave(isRegistered());
                }
                synchronized (stateLock) {
                    remoteAddress = isa;
                    localAddress = Net.localAddress(cfd.fd);
                    if (n > 0) {
                        state = ST_CONNECTED;
                        return true;
                    }
                    state = ST_PENDING;
                    return false;
                }
            }
        }
    }

    public boolean finishConnect() throws IOException {
        synchronized (readLock) {
            synchronized (writeLock) {
                synchronized (stateLock) {
                    ensureOpen();
                    if (state == ST_CONNECTED) return true;
                    if (state != ST_PENDING) throw new NoConnectionPendingException();
                }
                int n = 0;
                boolean ok = false;
                cfd.enter();
                try {
                    begin();
                    n = checkConnect(cfd.fd, isBlocking(), false);
                    ok = true;
                } finally {
                    end(ok && (n > 0 || isOpen()));
                    cfd.leave(isRegistered());
                    if (!ok) close();
                }
                synchronized (stateLock) {
                    if (n > 0) {
                        state = ST_CONNECTED;
                        localAddress = Net.localAddress(cfd.fd);
                        return true;
                    }
                    return false;
                }
            }
        }
    }

    public SocketChannel shutdownInput() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            if (state != ST_CONNECTED) throw new NotYetConnectedException();
            if (!inputShutdown) {
                Net.shutdown(cfd.fd, 0);
                inputShutdown = true;
            }
            return this;
        }
    }

    public SocketChannel shutdownOutput() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            if (state != ST_CONNECTED) throw new NotYetConnectedException();
            if (!outputShutdown) {
                Net.shutdown(cfd.fd, 1);
                outputShutdown = true;
            }
            return this;
        }
    }

    protected void implCloseSelectableChannel() throws IOException {
        cfd.close(isRegistered());
    }

    public void kill() throws IOException {
        cfd.kill();
    }

    public int getFDVal() {
        return cfd.fdVal;
    }

    public int translateInterestOps(int ops) {
        int events = 0;
        if ((ops & SelectionKey.OP_READ) != 0) events |= EPollSelectorImpl.POLLIN;
        if ((ops & (SelectionKey.OP_WRITE | SelectionKey.OP_CONNECT)) != 0) events |= EPollSelectorImpl.POLLOUT;
        return events;
    }

    public int translateReadyOps(int events, int interestOps) {
        if ((events & (EPollSelectorImpl.POLLERR | EPollSelectorImpl.POLLHUP)) != 0) return interestOps;
        int ops = 0;
        boolean connected = isConnected();
        if ((events & EPollSelectorImpl.POLLIN) != 0 && connected) ops |= SelectionKey.OP_READ;
        if ((events & EPollSelectorImpl.POLLOUT) != 0) {
            ops |= isConnectionPending() ? SelectionKey.OP_CONNECT : (connected ? SelectionKey.OP_WRITE : 0);
        }
        return ops & interestOps;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(getClass().getSuperclass().getName()).append('[');
        if (!isOpen()) {
            sb.append("closed");
        } else {
            synchronized (stateLock) {
                sb.append(state == ST_CONNECTED ? "connected" : state == ST_PENDING ? "connection-pending" : "unconnected");
                if (localAddress != null) sb.append(" local=").append(localAddress);
                if (remoteAddress != null) sb.append(" remote=").append(remoteAddress);
            }
        }
        return sb.append(']').toString();
    }

    /** 1 when the pending connect completed, 0 while it is still in progress. */
    private static native int checkConnect(FileDescriptor fd, boolean block, boolean ready) throws IOException;
}
