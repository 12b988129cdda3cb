package java.net;

/** One address of a network interface: the address, its IPv4 broadcast address and prefix length. */
public class InterfaceAddress {
    private InetAddress address = null;
    private Inet4Address broadcast = null;
    private short maskLength = 0;

    InterfaceAddress() {
    }

    public InetAddress getAddress() {
        return address;
    }

    public InetAddress getBroadcast() {
        return broadcast;
    }

    public short getNetworkPrefixLength() {
        return maskLength;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof InterfaceAddress)) return false;
        InterfaceAddress other = (InterfaceAddress) obj;
        if (address == null ? other.address != null : !address.equals(other.address)) return false;
        if (broadcast == null ? other.broadcast != null : !broadcast.equals(other.broadcast)) return false;
        return maskLength == other.maskLength;
    }

    public int hashCode() {
        return address.hashCode() + (broadcast != null ? broadcast.hashCode() : 0) + maskLength;
    }

    public String toString() {
        return address + "/" + maskLength + " [" + broadcast + "]";
    }
}
