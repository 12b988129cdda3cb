package java.net;

/** A proxy setting: a type and the proxy's address; NO_PROXY for a direct connection. */
public class Proxy {
    public enum Type {
        DIRECT,
        HTTP,
        SOCKS
    }

    private final Type type;
    private final SocketAddress sa;

    public static final Proxy NO_PROXY = new Proxy();

    private Proxy() {
        type = Type.DIRECT;
        sa = null;
    }

    public Proxy(Type type, SocketAddress sa) {
        if (type == Type.DIRECT || !(sa instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("type " + type + " is not compatible with address " + sa);
        }
        this.type = type;
        this.sa = sa;
    }

    public Type type() {
        return type;
    }

    public SocketAddress address() {
        return sa;
    }

    public String toString() {
        if (type() == Type.DIRECT) return "DIRECT";
        return type() + " @ " + address();
    }

    public final boolean equals(Object obj) {
        if (!(obj instanceof Proxy)) return false;
        Proxy p = (Proxy) obj;
        if (p.type() != type()) return false;
        return address() == null ? p.address() == null : address().equals(p.address());
    }

    public final int hashCode() {
        return address() == null ? type().hashCode() : type().hashCode() + address().hashCode();
    }
}
