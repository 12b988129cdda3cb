package java.net;

/**
 * An IPv6 address with an optional scope: a numeric scope id, or the interface whose index it is.
 * Its text form is eight hexadecimal groups without compression, with "%scope" when a scope is set.
 */
public final class Inet6Address extends InetAddress {
    static final int INADDRSZ = 16;
    private static final long serialVersionUID = 6880410070516793377L;

    /** The state the natives read and write. */
    final class Inet6AddressHolder {
        byte[] ipaddress;
        int scope_id;
        boolean scope_id_set;
        NetworkInterface scope_ifname;
        boolean scope_ifname_set;

        Inet6AddressHolder() {
            ipaddress = new byte[INADDRSZ];
        }

        boolean isAnyLocalAddress() {
            for (int i = 0; i < INADDRSZ; i++) {
                if (ipaddress[i] != 0) return false;
            }
            return true;
        }
    }

    final transient Inet6AddressHolder holder6;

    // ---- serialized form: the address bytes, the scope and the name of the scope's interface ----

    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("ipaddress", byte[].class),
        new java.io.ObjectStreamField("scope_id", int.class),
        new java.io.ObjectStreamField("scope_id_set", boolean.class),
        new java.io.ObjectStreamField("scope_ifname_set", boolean.class),
        new java.io.ObjectStreamField("ifname", String.class),
    };

    private synchronized void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        NetworkInterface nif = holder6.scope_ifname;
        java.io.ObjectOutputStream.PutField f = s.putFields();
        f.put("ipaddress", holder6.ipaddress);
        f.put("scope_id", holder6.scope_id);
        f.put("scope_id_set", holder6.scope_id_set);
        f.put("scope_ifname_set", holder6.scope_ifname_set || nif != null);
        f.put("ifname", nif == null ? null : nif.getName());
        s.writeFields();
    }

    /**
     * Reads the form above. A scope named by an interface takes that interface's index here, or
     * is dropped when no interface has that name.
     */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField f = s.readFields();
        Object bytes = f.get("ipaddress", null);
        int scopeId = f.get("scope_id", -1);
        boolean scopeIdSet = f.get("scope_id_set", false);
        boolean ifnameSet = f.get("scope_ifname_set", false);
        Object ifname = f.get("ifname", null);
        if (!(bytes instanceof byte[]) || ((byte[]) bytes).length != INADDRSZ) {
            throw new java.io.InvalidObjectException("invalid address length: "
                    + (bytes instanceof byte[] ? ((byte[]) bytes).length : -1));
        }
        if (holder().family != IPv6) {
            throw new java.io.InvalidObjectException("invalid address family type");
        }
        NetworkInterface nif = null;
        if (ifname instanceof String && !((String) ifname).isEmpty()) {
            try {
                nif = NetworkInterface.getByName((String) ifname);
            } catch (SocketException e) {
                nif = null;
            }
            if (nif == null) {
                scopeIdSet = false;
                ifnameSet = false;
                scopeId = 0;
            } else {
                ifnameSet = true;
                scopeId = nif.getIndex();
            }
        }
        Inet6AddressHolder h = new Inet6AddressHolder();
        h.ipaddress = ((byte[]) bytes).clone();
        h.scope_id = scopeId;
        h.scope_id_set = scopeIdSet;
        h.scope_ifname = nif;
        h.scope_ifname_set = ifnameSet;
        sun.misc.Unsafe unsafe = sun.misc.Unsafe.getUnsafe();
        try {
            unsafe.putObject(this, unsafe.objectFieldOffset(Inet6Address.class.getDeclaredField("holder6")), h);
        } catch (NoSuchFieldException e) {
            throw new InternalError(e);
        }
    }

    /** For the natives, which fill the holders. */
    Inet6Address() {
        holder().hostName = null;
        holder().family = IPv6;
        holder6 = new Inet6AddressHolder();
    }

    Inet6Address(String hostName, byte[] addr) {
        this(hostName, addr, 0);
        holder6.scope_id_set = false;
        holder6.scope_id = 0;
    }

    Inet6Address(String hostName, byte[] addr, int scopeId) {
        holder().hostName = hostName;
        holder().originalHostName = hostName;
        holder().family = IPv6;
        holder6 = new Inet6AddressHolder();
        if (addr.length == INADDRSZ) holder6.ipaddress = addr.clone();
        if (scopeId >= 0) {
            holder6.scope_id = scopeId;
            holder6.scope_id_set = true;
        }
    }

    Inet6Address(String hostName, byte[] addr, NetworkInterface nif) throws UnknownHostException {
        this(hostName, addr, 0);
        holder6.scope_id_set = false;
        if (!nif.hasAddressOfKind(true)) {
            throw new UnknownHostException("no scope_id found");
        }
        holder6.scope_ifname = nif;
        holder6.scope_ifname_set = true;
        holder6.scope_id = nif.getIndex();
        holder6.scope_id_set = true;
    }

    public static Inet6Address getByAddress(String host, byte[] addr, NetworkInterface nif)
            throws UnknownHostException {
        host = unbracket(host);
        if (addr == null || addr.length != INADDRSZ) throw new UnknownHostException("addr is of illegal length");
        return new Inet6Address(host, addr, nif);
    }

    public static Inet6Address getByAddress(String host, byte[] addr, int scope_id) throws UnknownHostException {
        host = unbracket(host);
        if (addr == null || addr.length != INADDRSZ) throw new UnknownHostException("addr is of illegal length");
        return new Inet6Address(host, addr, scope_id);
    }

    private static String unbracket(String host) {
        if (host != null && host.length() > 0 && host.charAt(0) == '['
                && host.charAt(host.length() - 1) == ']') {
            return host.substring(1, host.length() - 1);
        }
        return host;
    }

    public int getScopeId() {
        return holder6.scope_id;
    }

    public NetworkInterface getScopedInterface() {
        return holder6.scope_ifname;
    }

    public boolean isMulticastAddress() {
        return (holder6.ipaddress[0] & 0xff) == 0xff;
    }

    public boolean isAnyLocalAddress() {
        return holder6.isAnyLocalAddress();
    }

    public boolean isLoopbackAddress() {
        byte[] a = holder6.ipaddress;
        for (int i = 0; i < 15; i++) {
            if (a[i] != 0) return false;
        }
        return a[15] == 1;
    }

    public boolean isLinkLocalAddress() {
        byte[] a = holder6.ipaddress;
        return (a[0] & 0xff) == 0xfe && (a[1] & 0xc0) == 0x80;
    }

    public boolean isSiteLocalAddress() {
        byte[] a = holder6.ipaddress;
        return (a[0] & 0xff) == 0xfe && (a[1] & 0xc0) == 0xc0;
    }

    private int multicastScope() {
        return isMulticastAddress() ? holder6.ipaddress[1] & 0x0f : -1;
    }

    public boolean isMCGlobal() {
        return multicastScope() == 0x0e;
    }

    public boolean isMCNodeLocal() {
        return multicastScope() == 0x01;
    }

    public boolean isMCLinkLocal() {
        return multicastScope() == 0x02;
    }

    public boolean isMCSiteLocal() {
        return multicastScope() == 0x05;
    }

    public boolean isMCOrgLocal() {
        return multicastScope() == 0x08;
    }

    public byte[] getAddress() {
        return holder6.ipaddress.clone();
    }

    public String getHostAddress() {
        String text = numericToTextFormat(holder6.ipaddress);
        if (holder6.scope_ifname != null) return text + "%" + holder6.scope_ifname.getName();
        if (holder6.scope_id_set) return text + "%" + holder6.scope_id;
        return text;
    }

    /** Whether the address is an IPv4-compatible one (::a.b.c.d). */
    public boolean isIPv4CompatibleAddress() {
        byte[] a = holder6.ipaddress;
        for (int i = 0; i < 12; i++) {
            if (a[i] != 0) return false;
        }
        return true;
    }

    public int hashCode() {
        byte[] a = holder6.ipaddress;
        int hash = 0;
        for (int i = 0; i < INADDRSZ; i += 4) {
            hash += ((a[i] & 0xff) << 24) | ((a[i + 1] & 0xff) << 16) | ((a[i + 2] & 0xff) << 8) | (a[i + 3] & 0xff);
        }
        return hash;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Inet6Address)) return false;
        return java.util.Arrays.equals(holder6.ipaddress, ((Inet6Address) obj).holder6.ipaddress);
    }

    static String numericToTextFormat(byte[] src) {
        StringBuilder sb = new StringBuilder(39);
        for (int i = 0; i < INADDRSZ / 2; i++) {
            sb.append(Integer.toHexString(((src[i << 1] << 8) & 0xff00) | (src[(i << 1) + 1] & 0xff)));
            if (i < INADDRSZ / 2 - 1) sb.append(':');
        }
        return sb.toString();
    }
}
