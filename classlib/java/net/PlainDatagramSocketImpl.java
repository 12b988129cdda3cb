package java.net;

import java.io.IOException;

/** The natives of the platform's datagram sockets. */
class PlainDatagramSocketImpl extends AbstractPlainDatagramSocketImpl {
    static {
        init();
    }

    protected void socketSetOption(int opt, Object val) throws SocketException {
        socketSetOption0(opt, val);
    }

    void sendPacket(DatagramPacket p) throws IOException {
        send0(p, trafficClass());
    }

    int peekAddress(InetAddress i) throws IOException {
        return peek0(i);
    }

    int peekPacket(DatagramPacket p) throws IOException {
        return peekData0(p);
    }

    int dataAvailable0() throws SocketException {
        return dataAvailable1();
    }

    protected synchronized native void bind0(int lport, InetAddress laddr) throws SocketException;

    private native void send0(DatagramPacket p, int trafficClass) throws IOException;

    private synchronized native int peek0(InetAddress i) throws IOException;

    private synchronized native int peekData0(DatagramPacket p) throws IOException;

    protected synchronized native void receive0(DatagramPacket p) throws IOException;

    protected native void setTimeToLive(int ttl) throws IOException;

    protected native int getTimeToLive() throws IOException;

    @Deprecated
    protected native void setTTL(byte ttl) throws IOException;

    @Deprecated
    protected native byte getTTL() throws IOException;

    protected native void join(InetAddress inetaddr, NetworkInterface netIf) throws IOException;

    protected native void leave(InetAddress inetaddr, NetworkInterface netIf) throws IOException;

    protected native void datagramSocketCreate() throws SocketException;

    protected native void datagramSocketClose();

    protected native void datagramSocketPreClose();

    protected native void socketSetOption0(int opt, Object val) throws SocketException;

    protected native Object socketGetOption(int opt) throws SocketException;

    protected native void connect0(InetAddress address, int port) throws SocketException;

    protected native void disconnect0(int family);

    private native int dataAvailable1();

    private static native void init();
}
