package java.net;

/** An IP address (or an unresolved host name) and a port. */
public class InetSocketAddress extends SocketAddress {
    private static final long serialVersionUID = 5076001401234631237L;

    private final String hostname;
    private final InetAddress addr;
    private final int port;

    private InetSocketAddress(int port, String hostname) {
        this.hostname = hostname;
        this.addr = null;
        this.port = port;
    }

    public InetSocketAddress(int port) {
        this(InetAddress.anyLocalAddress(), port);
    }

    public InetSocketAddress(InetAddress addr, int port) {
        this.hostname = null;
        this.addr = addr == null ? InetAddress.anyLocalAddress() : addr;
        this.port = checkPort(port);
    }

    /** Resolves the host name; an address that cannot be resolved stays unresolved. */
    public InetSocketAddress(String hostname, int port) {
        checkHost(hostname);
        InetAddress resolved = null;
        String name = null;
        try {
            resolved = InetAddress.getByName(hostname);
        } catch (UnknownHostException e) {
            name = hostname;
        }
        this.hostname = name;
        this.addr = resolved;
        this.port = checkPort(port);
    }

    public static InetSocketAddress createUnresolved(String host, int port) {
        return new InetSocketAddress(checkPort(port), checkHost(host));
    }

    private static int checkPort(int port) {
        if (port < 0 || port > 0xFFFF) throw new IllegalArgumentException("port out of range:" + port);
        return port;
    }

    private static String checkHost(String hostname) {
        if (hostname == null) throw new IllegalArgumentException("hostname can't be null");
        return hostname;
    }

    public final int getPort() {
        return port;
    }

    public final InetAddress getAddress() {
        return addr;
    }

    public final String getHostName() {
        if (hostname != null) return hostname;
        return addr != null ? addr.getHostName() : null;
    }

    /** The host name, or the address literal when there is none; never a reverse lookup. */
    public final String getHostString() {
        if (hostname != null) return hostname;
        if (addr != null) {
            String name = addr.holder().getHostName();
            return name != null ? name : addr.getHostAddress();
        }
        return null;
    }

    public final boolean isUnresolved() {
        return addr == null;
    }

    public String toString() {
        if (isUnresolved()) return hostname + ":" + port;
        return addr.toString() + ":" + port;
    }

    public final boolean equals(Object obj) {
        if (!(obj instanceof InetSocketAddress)) return false;
        InetSocketAddress that = (InetSocketAddress) obj;
        boolean sameIP;
        if (addr != null) {
            sameIP = addr.equals(that.addr);
        } else {
            sameIP = hostname != null && that.addr == null && hostname.equalsIgnoreCase(that.hostname);
        }
        return sameIP && port == that.port;
    }

    public final int hashCode() {
        if (addr != null) return addr.hashCode() + port;
        if (hostname != null) return hostname.toLowerCase().hashCode() + port;
        return port;
    }
}
