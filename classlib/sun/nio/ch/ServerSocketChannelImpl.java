package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.SocketAddress;
import java.net.SocketOption;
import java.net.StandardSocketOptions;
import java.nio.channels.AlreadyBoundException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.NotYetBoundException;
import java.nio.channels.SelectionKey;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;
import java.nio.channels.spi.SelectorProvider;
import java.util.Collections;
import java.util.HashSet;
import java.util.Set;

/** A server socket channel over a registered listening socket. */
class ServerSocketChannelImpl extends ServerSocketChannel implements SelChImpl {
    static {
        IOUtil.fdVal(null);
        initIDs();
    }

    private final ChannelFD cfd;
    private final Object lock = new Object();
    private final Object stateLock = new Object();
    private InetSocketAddress localAddress;

    ServerSocketChannelImpl(SelectorProvider provider) throws IOException {
        super(provider);
        cfd = new ChannelFD(Net.serverSocket());
    }

    private ServerSocket socket;

    public ServerSocket socket() {
        synchronized (stateLock) {
            if (socket == null) socket = ServerSocketAdaptor.create(this);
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

    boolean isBound() {
        synchronized (stateLock) {
            return localAddress != null;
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

    private static final Set<SocketOption<?>> OPTIONS;

    static {
        HashSet<SocketOption<?>> set = new HashSet<SocketOption<?>>();
        set.add(StandardSocketOptions.SO_RCVBUF);
        set.add(StandardSocketOptions.SO_REUSEADDR);
        OPTIONS = Collections.unmodifiableSet(set);
    }

    public final Set<SocketOption<?>> supportedOptions() {
        return OPTIONS;
    }

    public <T> ServerSocketChannel setOption(SocketOption<T> name, T value) throws IOException {
        if (name == null) throw new NullPointerException();
        if (!OPTIONS.contains(name)) throw new UnsupportedOperationException("'" + name + "' not supported");
        synchronized (stateLock) {
            ensureOpen();
            Net.setSocketOption(cfd.fd, name, value);
            return this;
        }
    }

    @SuppressWarnings("unchecked")
    public <T> T getOption(SocketOption<T> name) throws IOException {
        if (name == null) throw new NullPointerException();
        if (!OPTIONS.contains(name)) throw new UnsupportedOperationException("'" + name + "' not supported");
        synchronized (stateLock) {
            ensureOpen();
            return (T) Net.getSocketOption(cfd.fd, name);
        }
    }

    public ServerSocketChannel bind(SocketAddress local, int backlog) throws IOException {
        synchronized (lock) {
            synchronized (stateLock) {
                ensureOpen();
                if (localAddress != null) throw new AlreadyBoundException();
                InetSocketAddress isa = local == null ? new InetSocketAddress(0) : Net.checkAddress(local);
                Net.bind(cfd.fd, isa.getAddress(), isa.getPort());
                Net.listen(cfd.fd, backlog < 1 ? 50 : backlog);
                localAddress = Net.localAddress(cfd.fd);
            }
        }
        return this;
    }

    public SocketChannel accept() throws IOException {
        synchronized (lock) {
            synchronized (stateLock) {
                ensureOpen();
                if (localAddress == null) throw new NotYetBoundException();
            }
            int n = 0;
            FileDescriptor newfd = new FileDescriptor();
            InetSocketAddress[] isaa = new InetSocketAddress[1];
            cfd.enter();
            try {
                begin();
                for (;;) {
                    n = accept0(cfd.fd, newfd, isaa);
                    if (n == IOStatus.INTERRUPTED && isOpen()) continue;
                    break;
                }
            } catch (IOException e) {
                if (isOpen()) throw e;
            } finally {
                end(n > 0);
                cfd.leave(isRegistered());
            }
            if (n < 1) return null;
            SocketChannelImpl sc = new SocketChannelImpl(provider(), newfd, isaa[0]);
            return sc;
        }
    }

    protected void implConfigureBlocking(boolean block) throws IOException {
        IOUtil.configureBlocking(cfd.fd, block);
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
        return (ops & SelectionKey.OP_ACCEPT) != 0 ? EPollSelectorImpl.POLLIN : 0;
    }

    public int translateReadyOps(int events, int interestOps) {
        return EPollSelectorImpl.readyIf(events, EPollSelectorImpl.POLLIN, SelectionKey.OP_ACCEPT, interestOps);
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(getClass().getSuperclass().getName()).append('[');
        if (!isOpen()) {
            sb.append("closed");
        } else {
            synchronized (stateLock) {
                sb.append(localAddress == null ? "unbound" : localAddress.toString());
            }
        }
        return sb.append(']').toString();
    }

    private static native void initIDs();

    /** 1 with the new socket's descriptor and the peer's address set, or an IOStatus. */
    private static native int accept0(FileDescriptor ssfd, FileDescriptor newfd, InetSocketAddress[] isaa) throws IOException;
}
