package java.net;

import java.io.IOException;

/** Host-name services on IPv4 and IPv6. */
class Inet6AddressImpl implements InetAddressImpl {
    private InetAddress anyLocalAddress;
    private InetAddress loopbackAddress;

    public native String getLocalHostName() throws UnknownHostException;

    public native InetAddress[] lookupAllHostAddr(String hostname) throws UnknownHostException;

    public native String getHostByAddr(byte[] addr) throws UnknownHostException;

    private native boolean isReachable0(byte[] addr, int scope, int timeout, byte[] inf, int ttl, int ifScope)
            throws IOException;

    /** The wildcard: :: when IPv6 is preferred, else 0.0.0.0. */
    public synchronized InetAddress anyLocalAddress() {
        if (anyLocalAddress == null) {
            if (InetAddress.preferIPv6Address) {
                anyLocalAddress = new Inet6Address(null, new byte[16]);
                anyLocalAddress.holder().hostName = "::";
            } else {
                anyLocalAddress = new Inet4Address(null, 0);
                anyLocalAddress.holder().hostName = "0.0.0.0";
            }
        }
        return anyLocalAddress;
    }

    public synchronized InetAddress loopbackAddress() {
        if (loopbackAddress == null) {
            if (InetAddress.preferIPv6Address) {
                byte[] one = new byte[16];
                one[15] = 1;
                loopbackAddress = new Inet6Address("localhost", one);
            } else {
                loopbackAddress = new Inet4Address("localhost", 0x7f000001);
            }
        }
        return loopbackAddress;
    }

    public boolean isReachable(InetAddress addr, int timeout, NetworkInterface netif, int ttl)
            throws IOException {
        byte[] ifaddr = null;
        int netifScope = -1;
        int scope = -1;
        if (netif != null) {
            for (InetAddress a : java.util.Collections.list(netif.getInetAddresses())) {
                if (a.getClass().isInstance(addr)) {
                    ifaddr = a.getAddress();
                    if (a instanceof Inet6Address) netifScope = ((Inet6Address) a).getScopeId();
                    break;
                }
            }
            if (ifaddr == null) return false;
        }
        if (addr instanceof Inet6Address) scope = ((Inet6Address) addr).getScopeId();
        return isReachable0(addr.getAddress(), scope, timeout, ifaddr, ttl, netifScope);
    }
}
