package sun.nio.ch;

import java.io.IOException;
import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.DatagramSocketImpl;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.NetworkInterface;
import java.net.SocketAddress;
import java.net.SocketException;
import java.net.SocketOption;
import java.net.SocketTimeoutException;
import java.net.StandardSocketOptions;
import java.nio.ByteBuffer;
import java.nio.channels.DatagramChannel;
import java.nio.channels.IllegalBlockingModeException;

/**
 * The DatagramSocket view of a datagram channel: every operation goes to the channel. Receives and
 * time-outs need the channel in blocking mode.
 */
final class DatagramSocketAdaptor extends DatagramSocket {
    private final DatagramChannelImpl dc;
    private volatile int timeout;

    private DatagramSocketAdaptor(DatagramChannelImpl dc) {
        super(new NoImpl());
        this.dc = dc;
    }

    static DatagramSocket create(DatagramChannelImpl dc) {
        return new DatagramSocketAdaptor(dc);
    }

    public DatagramChannel getChannel() {
        return dc;
    }

    public void bind(SocketAddress local) throws SocketException {
        try {
            dc.bind(local == null ? new InetSocketAddress(0) : local);
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public void connect(InetAddress address, int port) {
        try {
            connect(new InetSocketAddress(address, port));
        } catch (SocketException e) {
            // Java's connect(InetAddress, int) reports no failure
        }
    }

    public void connect(SocketAddress remote) throws SocketException {
        if (remote == null) throw new IllegalArgumentException("Address can't be null");
        try {
            if (dc.isConnected()) dc.disconnect();
            dc.connect(remote);
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public void disconnect() {
        try {
            dc.disconnect();
        } catch (IOException e) {
            throw new Error(e);
        }
    }

    public boolean isBound() {
        return dc.localAddress() != null;
    }

    public boolean isConnected() {
        return dc.isConnected();
    }

    public InetAddress getInetAddress() {
        InetSocketAddress remote = dc.remoteAddress();
        return remote == null ? null : remote.getAddress();
    }

    public int getPort() {
        InetSocketAddress remote = dc.remoteAddress();
        return remote == null ? -1 : remote.getPort();
    }

    public SocketAddress getRemoteSocketAddress() {
        return dc.remoteAddress();
    }

    public SocketAddress getLocalSocketAddress() {
        return dc.localAddress();
    }

    public InetAddress getLocalAddress() {
        if (isClosed()) return null;
        InetSocketAddress local = dc.localAddress();
        return local == null ? new InetSocketAddress(0).getAddress() : local.getAddress();
    }

    public int getLocalPort() {
        if (isClosed()) return -1;
        InetSocketAddress local = dc.localAddress();
        return local == null ? 0 : local.getPort();
    }

    public void send(DatagramPacket p) throws IOException {
        synchronized (dc.blockingLock()) {
            if (!dc.isBlocking()) throw new IllegalBlockingModeException();
            try {
                synchronized (p) {
                    ByteBuffer bb = ByteBuffer.wrap(p.getData(), p.getOffset(), p.getLength());
                    if (dc.isConnected()) {
                        if (p.getAddress() == null) {
                            InetSocketAddress remote = dc.remoteAddress();
                            p.setPort(remote.getPort());
                            p.setAddress(remote.getAddress());
                            dc.write(bb);
                        } else {
                            dc.send(bb, p.getSocketAddress());
                        }
                    } else {
                        dc.send(bb, p.getSocketAddress());
                    }
                }
            } catch (IOException e) {
                throw AdaptorSupport.socketException(e);
            }
        }
    }

    public void receive(DatagramPacket p) throws IOException {
        synchronized (dc.blockingLock()) {
            if (!dc.isBlocking()) throw new IllegalBlockingModeException();
            try {
                synchronized (p) {
                    ByteBuffer bb = ByteBuffer.wrap(p.getData(), p.getOffset(), p.getLength());
                    int t = timeout;
                    if (t > 0) AdaptorSupport.awaitReady(dc, dc.fd(), EPollSelectorImpl.POLLIN, t, "Receive timed out");
                    SocketAddress sender = dc.receive(bb);
                    p.setLength(bb.position() - p.getOffset());
                    p.setSocketAddress(sender);
                }
            } catch (IOException e) {
                if (e instanceof SocketTimeoutException) throw e;
                throw AdaptorSupport.socketException(e);
            }
        }
    }

    private void setOption(SocketOption<?> name, Object value) throws SocketException {
        AdaptorSupport.setOption(dc, name, value);
    }

    private Object getOption(SocketOption<?> name) throws SocketException {
        return AdaptorSupport.getOption(dc, name);
    }

    public void setSoTimeout(int timeout) throws SocketException {
        if (timeout < 0) throw new IllegalArgumentException("timeout can't be negative");
        this.timeout = timeout;
    }

    public int getSoTimeout() throws SocketException {
        return timeout;
    }

    public void setSendBufferSize(int size) throws SocketException {
        if (size <= 0) throw new IllegalArgumentException("Invalid send size");
        setOption(StandardSocketOptions.SO_SNDBUF, Integer.valueOf(size));
    }

    public int getSendBufferSize() throws SocketException {
        return ((Integer) getOption(StandardSocketOptions.SO_SNDBUF)).intValue();
    }

    public void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) throw new IllegalArgumentException("Invalid receive size");
        setOption(StandardSocketOptions.SO_RCVBUF, Integer.valueOf(size));
    }

    public int getReceiveBufferSize() throws SocketException {
        return ((Integer) getOption(StandardSocketOptions.SO_RCVBUF)).intValue();
    }

    public void setReuseAddress(boolean on) throws SocketException {
        setOption(StandardSocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public boolean getReuseAddress() throws SocketException {
        return ((Boolean) getOption(StandardSocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public void setBroadcast(boolean on) throws SocketException {
        setOption(StandardSocketOptions.SO_BROADCAST, Boolean.valueOf(on));
    }

    public boolean getBroadcast() throws SocketException {
        return ((Boolean) getOption(StandardSocketOptions.SO_BROADCAST)).booleanValue();
    }

    public void setTrafficClass(int tc) throws SocketException {
        setOption(StandardSocketOptions.IP_TOS, Integer.valueOf(tc));
    }

    public int getTrafficClass() throws SocketException {
        return ((Integer) getOption(StandardSocketOptions.IP_TOS)).intValue();
    }

    public void close() {
        try {
            dc.close();
        } catch (IOException e) {
            throw new Error(e);
        }
    }

    public boolean isClosed() {
        return !dc.isOpen();
    }

    /** The socket implementation of the adaptor: never used, every operation goes to the channel. */
    @SuppressWarnings("deprecation")
    private static final class NoImpl extends DatagramSocketImpl {
        private static SocketException unused() {
            return new SocketException("Datagram socket adaptor has no implementation");
        }

        protected void create() throws SocketException {
        }

        protected void bind(int lport, InetAddress laddr) throws SocketException {
            throw unused();
        }

        protected void send(DatagramPacket p) throws IOException {
            throw unused();
        }

        protected int peek(InetAddress i) throws IOException {
            throw unused();
        }

        protected int peekData(DatagramPacket p) throws IOException {
            throw unused();
        }

        protected void receive(DatagramPacket p) throws IOException {
            throw unused();
        }

        @Deprecated
        protected void setTTL(byte ttl) throws IOException {
            throw unused();
        }

        @Deprecated
        protected byte getTTL() throws IOException {
            throw unused();
        }

        protected void setTimeToLive(int ttl) throws IOException {
            throw unused();
        }

        protected int getTimeToLive() throws IOException {
            throw unused();
        }

        protected void join(InetAddress inetaddr) throws IOException {
            throw unused();
        }

        protected void leave(InetAddress inetaddr) throws IOException {
            throw unused();
        }

        protected void joinGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
            throw unused();
        }

        protected void leaveGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
            throw unused();
        }

        protected void close() {
        }

        public void setOption(int optID, Object value) throws SocketException {
            throw unused();
        }

        public Object getOption(int optID) throws SocketException {
            throw unused();
        }
    }
}
