package java.net;

import java.io.IOException;

/** Host-name services on IPv4 only. */
class Inet4AddressImpl implements InetAddressImpl {
    private InetAddress anyLocalAddress;
    private InetAddress loopbackAddress;

    public native String getLocalHostName() throws UnknownHostException;

    public native InetAddress[] lookupAllHostAddr(String hostname) throws UnknownHostException;

    public native String getHostByAddr(byte[] addr) throws UnknownHostException;

    private native boolean isReachable0(byte[] addr, int timeout, byte[] ifaddr, int ttl) throws IOException;

    public synchronized InetAddress anyLocalAddress() {
        if (anyLocalAddress == null) {
            anyLocalAddress = new Inet4Address(null, 0);
            anyLocalAddress.holder().hostName = "0.0.0.0";
        }
        return anyLocalAddress;
    }

    public synchronized InetAddress loopbackAddress() {
        if (loopbackAddress == null) {
            loopbackAddress = new Inet4Address("localhost", 0x7f000001);
        }
        return loopbackAddress;
    }

    public boolean isReachable(InetAddress addr, int timeout, NetworkInterface netif, int ttl)
            throws IOException {
        byte[] ifaddr = null;
        if (netif != null) {
            for (InetAddress a : java.util.Collections.list(netif.getInetAddresses())) {
                if (a instanceof Inet4Address) {
                    ifaddr = a.getAddress();
                    break;
                }
            }
            if (ifaddr == null) return false;
        }
        return isReachable0(addr.getAddress(), timeout, ifaddr, ttl);
    }
}
