package sun.nio.ch;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.net.SocketAddress;
import java.net.SocketException;
import java.net.SocketImpl;
import java.net.SocketOption;
import java.net.SocketTimeoutException;
import java.net.StandardSocketOptions;
import java.nio.ByteBuffer;
import java.nio.channels.Channels;
import java.nio.channels.IllegalBlockingModeException;
import java.nio.channels.SocketChannel;

/**
 * The Socket view of a socket channel: every operation goes to the channel. Streams and
 * time-outs need the channel in blocking mode.
 */
final class SocketAdaptor extends Socket {
    private final SocketChannelImpl sc;
    private volatile int timeout;
    private InputStream in;

    private SocketAdaptor(SocketChannelImpl sc) throws SocketException {
        super((SocketImpl) null);
        this.sc = sc;
    }

    static Socket create(SocketChannelImpl sc) {
        try {
            return new SocketAdaptor(sc);
        } catch (SocketException e) {
            throw new InternalError("Should not reach here");
        }
    }

    public SocketChannel getChannel() {
        return sc;
    }

    public void connect(SocketAddress remote) throws IOException {
        connect(remote, 0);
    }

    public void connect(SocketAddress remote, int timeout) throws IOException {
        if (remote == null) throw new IllegalArgumentException("connect: The address can't be null");
        if (timeout < 0) throw new IllegalArgumentException("connect: timeout can't be negative");
        synchronized (sc.blockingLock()) {
            if (!sc.isBlocking()) throw new IllegalBlockingModeException();
            if (timeout == 0) {
                sc.connect(remote);
                return;
            }
            sc.configureBlocking(false);
            try {
                if (sc.connect(remote)) return;
                long deadline = System.currentTimeMillis() + timeout;
                do {
                    try {
                        AdaptorSupport.awaitReady(sc, sc.fd(), EPollSelectorImpl.POLLOUT,
                                deadline - System.currentTimeMillis(), "connect timed out");
                    } catch (SocketTimeoutException e) {
                        sc.close();
                        throw e;
                    }
                } while (!sc.finishConnect());
            } finally {
                if (sc.isOpen()) sc.configureBlocking(true);
            }
        }
    }

    public void bind(SocketAddress local) throws IOException {
        sc.bind(local);
    }

    public InetAddress getInetAddress() {
        InetSocketAddress remote = sc.remoteAddress();
        return remote == null ? null : remote.getAddress();
    }

    public InetAddress getLocalAddress() {
        if (!sc.isOpen()) return wildcard();
        InetSocketAddress local = sc.localAddress();
        return local == null ? wildcard() : local.getAddress();
    }

    private static InetAddress wildcard() {
        return new InetSocketAddress(0).getAddress();
    }

    public int getPort() {
        InetSocketAddress remote = sc.remoteAddress();
        return remote == null ? 0 : remote.getPort();
    }

    public int getLocalPort() {
        InetSocketAddress local = sc.localAddress();
        return local == null ? -1 : local.getPort();
    }

    public SocketAddress getRemoteSocketAddress() {
        return sc.remoteAddress();
    }

    public SocketAddress getLocalSocketAddress() {
        return sc.localAddress();
    }

    public InputStream getInputStream() throws IOException {
        if (!sc.isOpen()) throw new SocketException("Socket is closed");
        if (!sc.isConnected()) throw new SocketException("Socket is not connected");
        if (!sc.isInputOpen()) throw new SocketException("Socket input is shutdown");
        synchronized (this) {
            if (in == null) in = new TimedInputStream();
            return in;
        }
    }

    /** Reads of the channel that give up after the socket's time-out. */
    private final class TimedInputStream extends InputStream {
        private final InputStream plain = Channels.newInputStream(sc);

        public int read() throws IOException {
            byte[] one = new byte[1];
            int n = read(one, 0, 1);
            return n <= 0 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (off < 0 || len < 0 || len > b.length - off) throw new IndexOutOfBoundsException();
            if (len == 0) return 0;
            int t = timeout;
            if (t > 0) {
                synchronized (sc.blockingLock()) {
                    if (!sc.isBlocking()) throw new IllegalBlockingModeException();
                }
                AdaptorSupport.awaitReady(sc, sc.fd(), EPollSelectorImpl.POLLIN, t, "Read timed out");
            }
            return plain.read(b, off, len);
        }

        public int available() throws IOException {
            return plain.available();
        }

        public void close() throws IOException {
            sc.close();
        }
    }

    public OutputStream getOutputStream() throws IOException {
        if (!sc.isOpen()) throw new SocketException("Socket is closed");
        if (!sc.isConnected()) throw new SocketException("Socket is not connected");
        if (!sc.isOutputOpen()) throw new SocketException("Socket output is shutdown");
        return Channels.newOutputStream(sc);
    }

    private void setOption(SocketOption<?> name, Object value) throws SocketException {
        AdaptorSupport.setOption(sc, name, value);
    }

    private Object getOption(SocketOption<?> name) throws SocketException {
        return AdaptorSupport.getOption(sc, name);
    }

    public void setTcpNoDelay(boolean on) throws SocketException {
        setOption(StandardSocketOptions.TCP_NODELAY, Boolean.valueOf(on));
    }

    public boolean getTcpNoDelay() throws SocketException {
        return ((Boolean) getOption(StandardSocketOptions.TCP_NODELAY)).booleanValue();
    }

    public void setSoLinger(boolean on, int linger) throws SocketException {
        if (!on) linger = -1;
        else if (linger < 0) throw new IllegalArgumentException("invalid value for SO_LINGER");
        setOption(StandardSocketOptions.SO_LINGER, Integer.valueOf(linger));
    }

    public int getSoLinger() throws SocketException {
        return ((Integer) getOption(StandardSocketOptions.SO_LINGER)).intValue();
    }

    public void sendUrgentData(int data) throws IOException {
        throw new SocketException("Urgent data not supported");
    }

    public void setOOBInline(boolean on) throws SocketException {
        try {
            sc.setOOBInline(on);
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public boolean getOOBInline() throws SocketException {
        try {
            return sc.getOOBInline();
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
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

    public void setKeepAlive(boolean on) throws SocketException {
        setOption(StandardSocketOptions.SO_KEEPALIVE, Boolean.valueOf(on));
    }

    public boolean getKeepAlive() throws SocketException {
        return ((Boolean) getOption(StandardSocketOptions.SO_KEEPALIVE)).booleanValue();
    }

    public void setTrafficClass(int tc) throws SocketException {
        setOption(StandardSocketOptions.IP_TOS, Integer.valueOf(tc));
    }

    public int getTrafficClass() throws SocketException {
        return ((Integer) getOption(StandardSocketOptions.IP_TOS)).intValue();
    }

    public void setReuseAddress(boolean on) throws SocketException {
        setOption(StandardSocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public boolean getReuseAddress() throws SocketException {
        return ((Boolean) getOption(StandardSocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public void close() throws IOException {
        sc.close();
    }

    public void shutdownInput() throws IOException {
        try {
            sc.shutdownInput();
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public void shutdownOutput() throws IOException {
        try {
            sc.shutdownOutput();
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public String toString() {
        if (sc.isConnected()) {
            return "Socket[addr=" + getInetAddress() + ",port=" + getPort() + ",localport=" + getLocalPort() + "]";
        }
        return "Socket[unconnected]";
    }

    public boolean isConnected() {
        return sc.isConnected();
    }

    public boolean isBound() {
        return sc.localAddress() != null;
    }

    public boolean isClosed() {
        return !sc.isOpen();
    }

    public boolean isInputShutdown() {
        return !sc.isInputOpen();
    }

    public boolean isOutputShutdown() {
        return !sc.isOutputOpen();
    }
}
