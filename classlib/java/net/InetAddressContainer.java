package java.net;

/** The slot through which the socket natives hand back an address option. */
class InetAddressContainer {
    InetAddress addr;
}
