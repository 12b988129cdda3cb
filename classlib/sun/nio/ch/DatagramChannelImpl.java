package sun.nio.ch;

import java.io.IOException;
import java.net.DatagramSocket;
import java.net.Inet4Address;
import java.net.Inet6Address;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.NetworkInterface;
import java.net.ProtocolFamily;
import java.net.SocketAddress;
import java.net.SocketOption;
import java.net.StandardProtocolFamily;
import java.net.StandardSocketOptions;
import java.nio.ByteBuffer;
import java.nio.channels.AlreadyBoundException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.DatagramChannel;
import java.nio.channels.MembershipKey;
import java.nio.channels.NotYetConnectedException;
import java.nio.channels.SelectionKey;
import java.nio.channels.UnsupportedAddressTypeException;
import java.nio.channels.spi.SelectorProvider;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.Set;

/** A datagram channel over a registered datagram socket (dual-stack unless opened for IPv4). */
class DatagramChannelImpl extends DatagramChannel implements SelChImpl, InterruptibleIO {
    static {
        IOUtil.fdVal(null);
        initIDs();
    }

    private static final int ST_UNCONNECTED = 0;
    private static final int ST_CONNECTED = 1;

    private final ProtocolFamily family;
    private final boolean ipv6;
    private final ChannelFD cfd;
    private final Object readLock = new Object();
    private final Object writeLock = new Object();
    private final Object stateLock = new Object();
    private final BufferIO readIO = new BufferIO(true);
    private final BufferIO writeIO = new BufferIO(true);
    private int state = ST_UNCONNECTED;
    private InetSocketAddress localAddress;
    private InetSocketAddress remoteAddress;
    private final ArrayList<MembershipKeyImpl> memberships = new ArrayList<MembershipKeyImpl>();

    // Set by receive0: the sender of the last datagram; the address and port it was made of are kept so
    // that datagrams from the same sender hand out the same object.
    private SocketAddress sender;
    private InetAddress cachedSenderInetAddress;
    private int cachedSenderPort;

    DatagramChannelImpl(SelectorProvider provider) throws IOException {
        this(provider, Net.isIPv6Available0() ? StandardProtocolFamily.INET6 : StandardProtocolFamily.INET);
    }

    DatagramChannelImpl(SelectorProvider provider, ProtocolFamily family) throws IOException {
        super(provider);
        if (family == null) throw new NullPointerException("'family' is null");
        if (family != StandardProtocolFamily.INET && family != StandardProtocolFamily.INET6) {
            throw new UnsupportedOperationException("Protocol family not supported");
        }
        if (family == StandardProtocolFamily.INET6 && !Net.isIPv6Available0()) {
            throw new UnsupportedOperationException("IPv6 not available");
        }
        this.family = family;
        this.ipv6 = family == StandardProtocolFamily.INET6;
        cfd = new ChannelFD(Net.datagramSocket(ipv6));
    }

    private DatagramSocket socket;

    public DatagramSocket socket() {
        synchronized (stateLock) {
            if (socket == null) socket = DatagramSocketAdaptor.create(this);
            return socket;
        }
    }

    java.io.FileDescriptor fd() {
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

    private static final Set<SocketOption<?>> OPTIONS;

    static {
        HashSet<SocketOption<?>> set = new HashSet<SocketOption<?>>();
        set.add(StandardSocketOptions.SO_SNDBUF);
        set.add(StandardSocketOptions.SO_RCVBUF);
        set.add(StandardSocketOptions.SO_REUSEADDR);
        set.add(StandardSocketOptions.SO_BROADCAST);
        set.add(StandardSocketOptions.IP_TOS);
        set.add(StandardSocketOptions.IP_MULTICAST_IF);
        set.add(StandardSocketOptions.IP_MULTICAST_TTL);
        set.add(StandardSocketOptions.IP_MULTICAST_LOOP);
        OPTIONS = Collections.unmodifiableSet(set);
    }

    public final Set<SocketOption<?>> supportedOptions() {
        return OPTIONS;
    }

    public <T> DatagramChannel setOption(SocketOption<T> name, T value) throws IOException {
        if (name == null) throw new NullPointerException();
        if (!supportedOptions().contains(name)) throw new UnsupportedOperationException("'" + name + "' not supported");
        synchronized (stateLock) {
            ensureOpen();
            Net.setDatagramOption(cfd.fd, ipv6, name, value);
            return this;
        }
    }

    @SuppressWarnings("unchecked")
    public <T> T getOption(SocketOption<T> name) throws IOException {
        if (name == null) throw new NullPointerException();
        if (!supportedOptions().contains(name)) throw new UnsupportedOperationException("'" + name + "' not supported");
        synchronized (stateLock) {
            ensureOpen();
            return (T) Net.getDatagramOption(cfd.fd, ipv6, name);
        }
    }

    public void beginIO() {
        begin();
    }

    public void endIO(boolean completed) throws java.nio.channels.AsynchronousCloseException {
        end(completed);
    }

    public DatagramChannel bind(SocketAddress local) throws IOException {
        synchronized (readLock) {
            synchronized (writeLock) {
                synchronized (stateLock) {
                    ensureOpen();
                    if (localAddress != null) throw new AlreadyBoundException();
                    InetSocketAddress isa = local == null ? new InetSocketAddress(0) : Net.checkAddress(local);
                    if (!ipv6 && isa.getAddress() instanceof Inet6Address) throw new UnsupportedAddressTypeException();
                    Net.bind(cfd.fd, ipv6, isa.getAddress(), isa.getPort());
                    localAddress = Net.localAddress(cfd.fd);
                }
            }
        }
        return this;
    }

    private void bindIfUnbound() throws IOException {
        synchronized (stateLock) {
            if (localAddress != null) return;
        }
        bind(null);
    }

    public boolean isConnected() {
        synchronized (stateLock) {
            return state == ST_CONNECTED;
        }
    }

    public DatagramChannel connect(SocketAddress sa) throws IOException {
        synchronized (readLock) {
            synchronized (writeLock) {
                synchronized (stateLock) {
                    ensureOpen();
                    if (state != ST_UNCONNECTED) throw new IllegalStateException("Connect already invoked");
                    InetSocketAddress isa = Net.checkAddress(sa);
                    Net.connect(cfd.fd, ipv6, isa.getAddress(), isa.getPort());
                    state = ST_CONNECTED;
                    remoteAddress = isa;
                    sender = isa;
                    cachedSenderInetAddress = isa.getAddress();
                    cachedSenderPort = isa.getPort();
                    localAddress = Net.localAddress(cfd.fd);
                }
            }
        }
        return this;
    }

    public DatagramChannel disconnect() throws IOException {
        synchronized (readLock) {
            synchronized (writeLock) {
                synchronized (stateLock) {
                    if (!isConnected() || !isOpen()) return this;
                    disconnect0(cfd.fd, ipv6);
                    remoteAddress = null;
                    state = ST_UNCONNECTED;
                    localAddress = Net.localAddress(cfd.fd);
                }
            }
        }
        return this;
    }

    public SocketAddress receive(final ByteBuffer dst) throws IOException {
        if (dst.isReadOnly()) throw new IllegalArgumentException("Read-only buffer");
        synchronized (readLock) {
            ensureOpen();
            bindIfUnbound();
            final boolean connected = isConnected();
            // One more than the datagram's size, so that a datagram of no bytes is told apart from
            // nothing received (which the channel's io reports as 0).
            long got = cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    int n;
                    if (dst.isDirect()) {
                        n = receive0(cfd.fd, BufferIO.address(dst), dst.remaining(), connected);
                        if (n > 0) dst.position(dst.position() + n);
                    } else {
                        ByteBuffer tmp = readIO.scratch(dst.remaining());
                        n = receive0(cfd.fd, BufferIO.address(tmp), tmp.remaining(), connected);
                        if (n > 0) {
                            tmp.limit(n);
                            dst.put(tmp);
                        }
                    }
                    return n >= 0 ? n + 1L : n;
                }
            });
            return got > 0 ? sender : null;
        }
    }

    public int send(final ByteBuffer src, SocketAddress target) throws IOException {
        if (src == null) throw new NullPointerException();
        synchronized (writeLock) {
            ensureOpen();
            final InetSocketAddress isa = Net.checkAddress(target);
            boolean connected;
            synchronized (stateLock) {
                connected = state == ST_CONNECTED;
                if (connected && !isa.equals(remoteAddress)) {
                    throw new IllegalArgumentException("Connected address not equal to target address");
                }
            }
            if (connected) return write(src);
            if (!ipv6 && isa.getAddress() instanceof Inet6Address) throw new UnsupportedAddressTypeException();
            bindIfUnbound();
            return (int) cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    int n;
                    if (src.isDirect()) {
                        n = send0(ipv6, cfd.fd, BufferIO.address(src), src.remaining(), isa.getAddress(), isa.getPort());
                    } else {
                        ByteBuffer tmp = writeIO.scratch(src.remaining());
                        ByteBuffer part = src.duplicate();
                        part.limit(part.position() + tmp.remaining());
                        tmp.put(part);
                        tmp.flip();
                        n = send0(ipv6, cfd.fd, BufferIO.address(tmp), tmp.remaining(), isa.getAddress(), isa.getPort());
                    }
                    if (n > 0) src.position(src.position() + n);
                    return n;
                }
            });
        }
    }

    private void ensureConnected() throws IOException {
        synchronized (stateLock) {
            ensureOpen();
            if (state != ST_CONNECTED) throw new NotYetConnectedException();
        }
    }

    public int read(final ByteBuffer dst) throws IOException {
        if (dst == null) throw new NullPointerException();
        synchronized (readLock) {
            ensureConnected();
            return (int) cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return readIO.read(cfd, dst);
                }
            });
        }
    }

    public long read(final ByteBuffer[] dsts, final int offset, final int length) throws IOException {
        BufferIO.checkRange(dsts, offset, length);
        synchronized (readLock) {
            ensureConnected();
            return cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return readIO.read(cfd, dsts, offset, length);
                }
            });
        }
    }

    public int write(final ByteBuffer src) throws IOException {
        if (src == null) throw new NullPointerException();
        synchronized (writeLock) {
            ensureConnected();
            return (int) cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return writeIO.write(cfd, src);
                }
            });
        }
    }

    public long write(final ByteBuffer[] srcs, final int offset, final int length) throws IOException {
        BufferIO.checkRange(srcs, offset, length);
        synchronized (writeLock) {
            ensureConnected();
            return cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return writeIO.write(cfd, srcs, offset, length);
                }
            });
        }
    }

    protected void implConfigureBlocking(boolean block) throws IOException {
        IOUtil.configureBlocking(cfd.fd, block);
    }

    // ---- multicast ----

    public MembershipKey join(InetAddress group, NetworkInterface interf) throws IOException {
        return join(group, interf, null);
    }

    public MembershipKey join(InetAddress group, NetworkInterface interf, InetAddress source) throws IOException {
        if (!group.isMulticastAddress()) throw new IllegalArgumentException("Group not a multicast address");
        if (group instanceof Inet6Address && !ipv6) {
            throw new IllegalArgumentException("Only IPv6 sockets can join IPv6 multicast group");
        }
        if (interf == null) throw new NullPointerException();
        if (source != null) {
            if (source.isAnyLocalAddress()) throw new IllegalArgumentException("Source address is a wildcard address");
            if (source.isMulticastAddress()) throw new IllegalArgumentException("Source address is multicast address");
            if (source.getClass() != group.getClass()) {
                throw new IllegalArgumentException("Source address is different type to group");
            }
        }
        synchronized (stateLock) {
            ensureOpen();
            for (MembershipKeyImpl key : memberships) {
                if (!key.group().equals(group) || !key.networkInterface().equals(interf)) continue;
                if (source == null ? key.sourceAddress() == null : source.equals(key.sourceAddress())) return key;
                // an any-source membership excludes source-specific ones and the other way round
                if (source == null || key.sourceAddress() == null) {
                    throw new IllegalStateException("Already a member to receive all packets");
                }
            }
            int n;
            if (group instanceof Inet4Address) {
                int interfAddress = Net.inet4AsInt(ipv4AddressOf(interf));
                n = Net.joinOrDrop4(true, cfd.fd, Net.inet4AsInt(group), interfAddress,
                        source == null ? 0 : Net.inet4AsInt(source));
                if (n == IOStatus.UNAVAILABLE) throw new UnsupportedOperationException();
            } else {
                n = Net.joinOrDrop6(true, cfd.fd, group.getAddress(), interf.getIndex(),
                        source == null ? null : source.getAddress());
                if (n == IOStatus.UNAVAILABLE) throw new UnsupportedOperationException();
            }
            MembershipKeyImpl key = new MembershipKeyImpl(this, group, interf, source);
            memberships.add(key);
            return key;
        }
    }

    private static InetAddress ipv4AddressOf(NetworkInterface interf) throws IOException {
        for (java.util.Enumeration<InetAddress> e = interf.getInetAddresses(); e.hasMoreElements();) {
            InetAddress a = e.nextElement();
            if (a instanceof Inet4Address) return a;
        }
        throw new IOException("Network interface not configured for IPv4");
    }

    /** Leaves the group of a key (its channel's lock held by the caller through the key). */
    void drop(MembershipKeyImpl key) {
        synchronized (stateLock) {
            if (!key.isValid()) return;
            try {
                if (isOpen()) joinOrDrop(false, key);
            } catch (IOException e) {
                throw new AssertionError(e);
            }
            key.invalidate();
            memberships.remove(key);
        }
    }

    private void joinOrDrop(boolean join, MembershipKeyImpl key) throws IOException {
        InetAddress group = key.group();
        InetAddress source = key.sourceAddress();
        if (group instanceof Inet4Address) {
            Net.joinOrDrop4(join, cfd.fd, Net.inet4AsInt(group), Net.inet4AsInt(ipv4AddressOf(key.networkInterface())),
                    source == null ? 0 : Net.inet4AsInt(source));
        } else {
            Net.joinOrDrop6(join, cfd.fd, group.getAddress(), key.networkInterface().getIndex(),
                    source == null ? null : source.getAddress());
        }
    }

    /** Blocks or unblocks a source of an any-source membership. */
    void blockOrUnblock(boolean block, MembershipKeyImpl key, InetAddress source) throws IOException {
        synchronized (stateLock) {
            if (!key.isValid()) throw new IllegalStateException("key is no longer valid");
            InetAddress group = key.group();
            int n;
            if (group instanceof Inet4Address) {
                n = Net.blockOrUnblock4(block, cfd.fd, Net.inet4AsInt(group),
                        Net.inet4AsInt(ipv4AddressOf(key.networkInterface())), Net.inet4AsInt(source));
            } else {
                n = Net.blockOrUnblock6(block, cfd.fd, group.getAddress(), key.networkInterface().getIndex(),
                        source.getAddress());
            }
            if (n == IOStatus.UNAVAILABLE) throw new UnsupportedOperationException();
        }
    }

    protected void implCloseSelectableChannel() throws IOException {
        synchronized (stateLock) {
            // closing the socket leaves its groups
            for (MembershipKeyImpl key : memberships) key.invalidate();
            memberships.clear();
        }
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
        if ((ops & SelectionKey.OP_WRITE) != 0) events |= EPollSelectorImpl.POLLOUT;
        return events;
    }

    public int translateReadyOps(int events, int interestOps) {
        if ((events & (EPollSelectorImpl.POLLERR | EPollSelectorImpl.POLLHUP)) != 0) return interestOps;
        int ops = 0;
        if ((events & EPollSelectorImpl.POLLIN) != 0) ops |= SelectionKey.OP_READ;
        if ((events & EPollSelectorImpl.POLLOUT) != 0) ops |= SelectionKey.OP_WRITE;
        return ops & interestOps;
    }

    private static native void initIDs();

    private static native void disconnect0(java.io.FileDescriptor fd, boolean isIPv6) throws IOException;

    private native int receive0(java.io.FileDescriptor fd, long address, int len, boolean connected) throws IOException;

    private native int send0(boolean preferIPv6, java.io.FileDescriptor fd, long address, int len, InetAddress addr,
            int port) throws IOException;
}
