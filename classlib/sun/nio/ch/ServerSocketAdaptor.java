package sun.nio.ch;

import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.net.SocketAddress;
import java.net.SocketException;
import java.net.SocketTimeoutException;
import java.net.StandardSocketOptions;
import java.nio.channels.IllegalBlockingModeException;
import java.nio.channels.NotYetBoundException;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;

/** The ServerSocket view of a server socket channel: every operation goes to the channel. */
final class ServerSocketAdaptor extends ServerSocket {
    private final ServerSocketChannelImpl ssc;
    private volatile int timeout;

    private ServerSocketAdaptor(ServerSocketChannelImpl ssc) throws IOException {
        this.ssc = ssc;
    }

    static ServerSocket create(ServerSocketChannelImpl ssc) {
        try {
            return new ServerSocketAdaptor(ssc);
        } catch (IOException e) {
            throw new Error(e);
        }
    }

    public ServerSocketChannel getChannel() {
        return ssc;
    }

    public void bind(SocketAddress local) throws IOException {
        bind(local, 50);
    }

    public void bind(SocketAddress local, int backlog) throws IOException {
        if (local == null) local = new InetSocketAddress(0);
        try {
            ssc.bind(local, backlog);
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public InetAddress getInetAddress() {
        InetSocketAddress local = ssc.localAddress();
        return local == null ? null : local.getAddress();
    }

    public int getLocalPort() {
        InetSocketAddress local = ssc.localAddress();
        return local == null ? -1 : local.getPort();
    }

    public SocketAddress getLocalSocketAddress() {
        return ssc.localAddress();
    }

    public Socket accept() throws IOException {
        synchronized (ssc.blockingLock()) {
            try {
                if (!ssc.isBound()) throw new NotYetBoundException();
                if (!ssc.isBlocking()) throw new IllegalBlockingModeException();
                int t = timeout;
                if (t > 0) AdaptorSupport.awaitReady(ssc, ssc.fd(), EPollSelectorImpl.POLLIN, t, "Accept timed out");
                SocketChannel sc = ssc.accept();
                if (sc == null) throw new IllegalBlockingModeException();
                return sc.socket();
            } catch (NotYetBoundException e) {
                throw new SocketException("Socket is not bound yet");
            } catch (SocketTimeoutException e) {
                throw e;
            } catch (IOException e) {
                throw AdaptorSupport.socketException(e);
            }
        }
    }

    public void close() throws IOException {
        ssc.close();
    }

    public boolean isBound() {
        return ssc.isBound();
    }

    public boolean isClosed() {
        return !ssc.isOpen();
    }

    public void setSoTimeout(int timeout) throws SocketException {
        if (timeout < 0) throw new IllegalArgumentException("timeout can't be negative");
        this.timeout = timeout;
    }

    public int getSoTimeout() throws IOException {
        return timeout;
    }

    public void setReuseAddress(boolean on) throws SocketException {
        try {
            ssc.setOption(StandardSocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public boolean getReuseAddress() throws SocketException {
        try {
            return ssc.getOption(StandardSocketOptions.SO_REUSEADDR).booleanValue();
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public String toString() {
        if (!isBound()) return "ServerSocket[unbound]";
        return "ServerSocket[addr=" + getInetAddress() + ",localport=" + getLocalPort() + "]";
    }

    public void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) throw new IllegalArgumentException("size cannot be 0 or negative");
        try {
            ssc.setOption(StandardSocketOptions.SO_RCVBUF, Integer.valueOf(size));
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }

    public int getReceiveBufferSize() throws SocketException {
        try {
            return ssc.getOption(StandardSocketOptions.SO_RCVBUF).intValue();
        } catch (IOException e) {
            throw AdaptorSupport.socketException(e);
        }
    }
}
