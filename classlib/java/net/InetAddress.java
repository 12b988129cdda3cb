package java.net;

import java.io.Serializable;
import java.util.HashMap;

/**
 * An Internet Protocol address, IPv4 ({@link Inet4Address}) or IPv6 ({@link Inet6Address}), with the
 * host name it was made from or found by a reverse lookup.
 *
 * Successful host-name lookups are cached for 30 seconds and failed ones for 10 seconds; the system
 * properties sun.net.inetaddr.ttl and sun.net.inetaddr.negative.ttl change the times (in seconds;
 * -1 caches for ever, 0 not at all).
 */
public class InetAddress implements Serializable {
    private static final long serialVersionUID = 3286316764910316507L;

    /** The serialized fields: the host name, the IPv4 address and the family code. */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("hostName", String.class),
        new java.io.ObjectStreamField("address", Integer.TYPE),
        new java.io.ObjectStreamField("family", Integer.TYPE),
    };

    /** The family codes of the holder. */
    static final int IPv4 = 1;
    static final int IPv6 = 2;

    /** Whether lookups list IPv6 addresses before IPv4 ones (java.net.preferIPv6Addresses). */
    static final boolean preferIPv6Address;

    /** The state the natives read: the names, the IPv4 address and the family. */
    static class InetAddressHolder {
        String originalHostName;
        String hostName;
        int address;
        int family;

        InetAddressHolder() {
        }

        InetAddressHolder(String hostName, int address, int family) {
            this.originalHostName = hostName;
            this.hostName = hostName;
            this.address = address;
            this.family = family;
        }

        String getHostName() {
            return hostName;
        }

        String getOriginalHostName() {
            return originalHostName;
        }

        int getAddress() {
            return address;
        }

        int getFamily() {
            return family;
        }
    }

    final transient InetAddressHolder holder;

    /** The host-name services: IPv6-aware when the platform has IPv6 and it is not turned off. */
    static final InetAddressImpl impl;

    private static final long DEFAULT_POSITIVE_TTL = 30;
    private static final long DEFAULT_NEGATIVE_TTL = 10;
    private static final Object cacheLock = new Object();
    private static final HashMap<String, CacheEntry> addressCache = new HashMap<String, CacheEntry>();
    private static final HashMap<String, CacheEntry> negativeCache = new HashMap<String, CacheEntry>();

    private static final class CacheEntry {
        final InetAddress[] addresses;
        final long expiration;   // System.nanoTime() deadline; Long.MAX_VALUE: never

        CacheEntry(InetAddress[] addresses, long expiration) {
            this.addresses = addresses;
            this.expiration = expiration;
        }
    }

    static {
        preferIPv6Address = Boolean.getBoolean("java.net.preferIPv6Addresses");
        impl = InetAddressImplFactory.create();
    }

    InetAddress() {
        holder = new InetAddressHolder();
    }

    InetAddressHolder holder() {
        return holder;
    }

    public boolean isMulticastAddress() {
        return false;
    }

    public boolean isAnyLocalAddress() {
        return false;
    }

    public boolean isLoopbackAddress() {
        return false;
    }

    public boolean isLinkLocalAddress() {
        return false;
    }

    public boolean isSiteLocalAddress() {
        return false;
    }

    public boolean isMCGlobal() {
        return false;
    }

    public boolean isMCNodeLocal() {
        return false;
    }

    public boolean isMCLinkLocal() {
        return false;
    }

    public boolean isMCSiteLocal() {
        return false;
    }

    public boolean isMCOrgLocal() {
        return false;
    }

    public boolean isReachable(int timeout) throws java.io.IOException {
        return isReachable(null, 0, timeout);
    }

    public boolean isReachable(NetworkInterface netif, int ttl, int timeout) throws java.io.IOException {
        if (ttl < 0) throw new IllegalArgumentException("ttl can't be negative");
        if (timeout < 0) throw new IllegalArgumentException("timeout can't be negative");
        return impl.isReachable(this, timeout, netif, ttl);
    }

    /** The host name; without one, the name a reverse lookup finds, else the address text. */
    public String getHostName() {
        return getHostName(true);
    }

    String getHostName(boolean check) {
        if (holder.hostName == null) holder.hostName = hostFromAddress(this);
        return holder.hostName;
    }

    /** The fully qualified name a reverse lookup finds, else the address text. */
    public String getCanonicalHostName() {
        return hostFromAddress(this);
    }

    private static String hostFromAddress(InetAddress address) {
        try {
            String name = impl.getHostByAddr(address.getAddress());
            if (name == null) return address.getHostAddress();
            // The name must lead back to the address, else the literal stands.
            InetAddress[] forward = impl.lookupAllHostAddr(name);
            for (InetAddress a : forward) {
                if (address.equals(a)) return name;
            }
            return address.getHostAddress();
        } catch (UnknownHostException e) {
            return address.getHostAddress();
        }
    }

    public byte[] getAddress() {
        return null;
    }

    public String getHostAddress() {
        return null;
    }

    public int hashCode() {
        return -1;
    }

    public boolean equals(Object obj) {
        return false;
    }

    public String toString() {
        String name = holder.hostName;
        return (name != null ? name : "") + "/" + getHostAddress();
    }

    /** An address of the raw bytes (4 for IPv4, 16 for IPv6) with the given host name. */
    public static InetAddress getByAddress(String host, byte[] addr) throws UnknownHostException {
        if (host != null && host.length() > 0 && host.charAt(0) == '[') {
            if (host.charAt(host.length() - 1) == ']') host = host.substring(1, host.length() - 1);
        }
        if (addr != null) {
            if (addr.length == Inet4Address.INADDRSZ) return new Inet4Address(host, addr);
            if (addr.length == Inet6Address.INADDRSZ) {
                byte[] v4 = sun.net.util.IPAddressUtil.convertFromIPv4MappedAddress(addr);
                if (v4 != null) return new Inet4Address(host, v4);
                return new Inet6Address(host, addr);
            }
        }
        throw new UnknownHostException("addr is of illegal length");
    }

    public static InetAddress getByAddress(byte[] addr) throws UnknownHostException {
        return getByAddress(null, addr);
    }

    public static InetAddress getByName(String host) throws UnknownHostException {
        return getAllByName(host)[0];
    }

    public static InetAddress[] getAllByName(String host) throws UnknownHostException {
        if (host == null || host.length() == 0) {
            return new InetAddress[] {impl.loopbackAddress()};
        }
        boolean bracketed = false;
        if (host.charAt(0) == '[') {
            if (host.length() > 2 && host.charAt(host.length() - 1) == ']') {
                host = host.substring(1, host.length() - 1);
                bracketed = true;
            } else {
                throw new UnknownHostException(host + ": invalid IPv6 address");
            }
        }
        InetAddress literal = literalAddress(host, bracketed);
        if (literal != null) return new InetAddress[] {literal};
        return getAllByNameLookup(host).clone();
    }

    /** The address a literal names (IPv4 dotted forms, IPv6 with an optional %scope); null for a name. */
    private static InetAddress literalAddress(String host, boolean bracketed) throws UnknownHostException {
        char first = host.charAt(0);
        if (Character.digit(first, 16) == -1 && first != ':') {
            if (bracketed) throw new UnknownHostException(host + ": invalid IPv6 address");
            return null;
        }
        byte[] v4 = sun.net.util.IPAddressUtil.textToNumericFormatV4(host);
        if (v4 != null && !bracketed) return new Inet4Address(null, v4);
        int percent = host.indexOf('%');
        String scope = null;
        String text = host;
        if (percent != -1) {
            scope = host.substring(percent + 1);
            text = host.substring(0, percent);
        }
        byte[] v6 = sun.net.util.IPAddressUtil.textToNumericFormatV6(text);
        if (v6 == null) {
            if (bracketed || host.indexOf(':') != -1) {
                throw new UnknownHostException(host + ": invalid IPv6 address");
            }
            return null;
        }
        if (v6.length == Inet4Address.INADDRSZ) {
            if (scope != null) throw new UnknownHostException(host + ": invalid IPv6 address");
            return new Inet4Address(null, v6);
        }
        if (scope == null) return new Inet6Address(null, v6);
        int numericScope = parseScope(scope);
        if (numericScope >= 0) return new Inet6Address(null, v6, numericScope);
        NetworkInterface nif;
        try {
            nif = NetworkInterface.getByName(scope);
        } catch (SocketException e) {
            nif = null;
        }
        if (nif == null) throw new UnknownHostException("no such interface " + scope);
        return new Inet6Address(null, v6, nif);
    }

    private static int parseScope(String scope) {
        if (scope.length() == 0) return -1;
        int value = 0;
        for (int i = 0; i < scope.length(); i++) {
            int d = Character.digit(scope.charAt(i), 10);
            if (d < 0 || value > (Integer.MAX_VALUE - d) / 10) return -1;
            value = value * 10 + d;
        }
        return value;
    }

    private static InetAddress[] getAllByNameLookup(String host) throws UnknownHostException {
        String key = host.toLowerCase();
        synchronized (cacheLock) {
            long now = System.nanoTime();
            CacheEntry hit = addressCache.get(key);
            if (hit != null) {
                if (hit.expiration - now > 0) return hit.addresses;
                addressCache.remove(key);
            }
            CacheEntry miss = negativeCache.get(key);
            if (miss != null) {
                if (miss.expiration - now > 0) throw new UnknownHostException(host);
                negativeCache.remove(key);
            }
        }
        InetAddress[] found;
        try {
            found = impl.lookupAllHostAddr(host);
            if (found == null || found.length == 0) throw new UnknownHostException(host);
        } catch (UnknownHostException e) {
            remember(negativeCache, key, null, ttl("sun.net.inetaddr.negative.ttl", DEFAULT_NEGATIVE_TTL));
            throw e;
        }
        remember(addressCache, key, found, ttl("sun.net.inetaddr.ttl", DEFAULT_POSITIVE_TTL));
        return found;
    }

    private static long ttl(String property, long defaultSeconds) {
        String value = System.getProperty(property);
        if (value == null) return defaultSeconds;
        try {
            return Long.parseLong(value.trim());
        } catch (NumberFormatException e) {
            return defaultSeconds;
        }
    }

    private static void remember(HashMap<String, CacheEntry> cache, String key, InetAddress[] value,
                                 long seconds) {
        if (seconds == 0) return;
        long expiration = seconds < 0 ? System.nanoTime() + Long.MAX_VALUE / 2
                                       : System.nanoTime() + seconds * 1000000000L;
        synchronized (cacheLock) {
            cache.put(key, new CacheEntry(value, expiration));
        }
    }

    /** The wildcard address 0.0.0.0 (:: when IPv6 addresses are preferred). */
    static InetAddress anyLocalAddress() {
        return impl.anyLocalAddress();
    }

    public static InetAddress getLoopbackAddress() {
        return impl.loopbackAddress();
    }

    /** The local host's address: its name looked up, the loopback address when that fails. */
    public static InetAddress getLocalHost() throws UnknownHostException {
        String local = impl.getLocalHostName();
        if (local.equals("localhost")) return impl.loopbackAddress();
        InetAddress[] all;
        try {
            all = getAllByNameLookup(local);
        } catch (UnknownHostException e) {
            throw new UnknownHostException(local + ": " + e.getMessage());
        }
        InetAddress result = all[0];
        if (result.holder.hostName == null || !result.holder.hostName.equals(local)) {
            result = getByAddress(local, result.getAddress());
        }
        return result;
    }

    /** Whether some platform socket supports IPv6 now (the natives' switch). */
    static boolean ipv6Enabled() {
        return impl instanceof Inet6AddressImpl;
    }

    // ---- serialized form: an IPv4 address travels as an InetAddress of these fields (family 2, the
    // code older releases wrote), read back as an Inet4Address ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = s.putFields();
        fields.put("hostName", holder.hostName);
        fields.put("address", holder.address);
        fields.put("family", holder.family);
        s.writeFields();
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = s.readFields();
        String hostName = (String) fields.get("hostName", null);
        int address = fields.get("address", 0);
        int family = fields.get("family", 0);
        if (family != IPv4 && family != 2) {
            throw new java.io.InvalidObjectException("invalid address family type: " + family);
        }
        sun.misc.Unsafe unsafe = sun.misc.Unsafe.getUnsafe();
        try {
            unsafe.putObject(this, unsafe.objectFieldOffset(InetAddress.class.getDeclaredField("holder")),
                    new InetAddressHolder(hostName, address, family));
        } catch (NoSuchFieldException e) {
            throw new InternalError(e);
        }
    }

    private Object readResolve() throws java.io.ObjectStreamException {
        return new Inet4Address(holder.hostName, holder.address);
    }
}
