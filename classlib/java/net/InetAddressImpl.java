package java.net;

import java.io.IOException;

/** The host-name services of InetAddress, on IPv4 only or on IPv4 and IPv6. */
interface InetAddressImpl {
    String getLocalHostName() throws UnknownHostException;

    InetAddress[] lookupAllHostAddr(String hostname) throws UnknownHostException;

    String getHostByAddr(byte[] addr) throws UnknownHostException;

    InetAddress anyLocalAddress();

    InetAddress loopbackAddress();

    boolean isReachable(InetAddress addr, int timeout, NetworkInterface netif, int ttl) throws IOException;
}
