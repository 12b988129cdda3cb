package java.net;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;

/** A network interface of this machine: its name, index, addresses and sub-interfaces. */
public final class NetworkInterface {
    private String name;
    private String displayName;
    private int index;
    private InetAddress[] addrs;
    private InterfaceAddress[] bindings;
    private NetworkInterface[] childs;
    private NetworkInterface parent = null;
    private boolean virtual = false;

    static {
        init();
    }

    /** For the natives, which fill the fields. */
    NetworkInterface() {
    }

    public String getName() {
        return name;
    }

    public Enumeration<InetAddress> getInetAddresses() {
        return Collections.enumeration(Arrays.asList(addrs != null ? addrs : new InetAddress[0]));
    }

    public List<InterfaceAddress> getInterfaceAddresses() {
        List<InterfaceAddress> list = new ArrayList<InterfaceAddress>(1);
        if (bindings != null) list.addAll(Arrays.asList(bindings));
        return list;
    }

    public Enumeration<NetworkInterface> getSubInterfaces() {
        return Collections.enumeration(Arrays.asList(childs != null ? childs : new NetworkInterface[0]));
    }

    public NetworkInterface getParent() {
        return parent;
    }

    public int getIndex() {
        return index;
    }

    public String getDisplayName() {
        return "".equals(displayName) ? null : displayName;
    }

    public static NetworkInterface getByName(String name) throws SocketException {
        if (name == null) throw new NullPointerException();
        return getByName0(name);
    }

    public static NetworkInterface getByIndex(int index) throws SocketException {
        if (index < 0) throw new IllegalArgumentException("Interface index can't be negative");
        return getByIndex0(index);
    }

    public static NetworkInterface getByInetAddress(InetAddress addr) throws SocketException {
        if (addr == null) throw new NullPointerException();
        if (!(addr instanceof Inet4Address || addr instanceof Inet6Address)) {
            throw new IllegalArgumentException("invalid address type");
        }
        return getByInetAddress0(addr);
    }

    /** Every interface that is up, or null when there is none. */
    public static Enumeration<NetworkInterface> getNetworkInterfaces() throws SocketException {
        NetworkInterface[] all = getAll();
        if (all == null || all.length == 0) return null;
        return Collections.enumeration(Arrays.asList(all));
    }

    public boolean isUp() throws SocketException {
        return isUp0(name, index);
    }

    public boolean isLoopback() throws SocketException {
        return isLoopback0(name, index);
    }

    public boolean isPointToPoint() throws SocketException {
        return isP2P0(name, index);
    }

    public boolean supportsMulticast() throws SocketException {
        return supportsMulticast0(name, index);
    }

    /** The hardware (MAC) address, or null when the interface has none. */
    public byte[] getHardwareAddress() throws SocketException {
        for (InetAddress a : addrs) {
            if (a instanceof Inet4Address) return getMacAddr0(a.getAddress(), name, index);
        }
        return getMacAddr0(null, name, index);
    }

    public int getMTU() throws SocketException {
        return getMTU0(name, index);
    }

    public boolean isVirtual() {
        return virtual;
    }

    /** Whether the interface has an address of the kind (IPv6 when true). */
    boolean hasAddressOfKind(boolean ipv6) {
        if (addrs == null) return false;
        for (InetAddress a : addrs) {
            if ((a instanceof Inet6Address) == ipv6) return true;
        }
        return false;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof NetworkInterface)) return false;
        NetworkInterface that = (NetworkInterface) obj;
        if (name == null ? that.name != null : !name.equals(that.name)) return false;
        if (addrs == null) return that.addrs == null;
        if (that.addrs == null || addrs.length != that.addrs.length) return false;
        for (InetAddress a : addrs) {
            boolean found = false;
            for (InetAddress b : that.addrs) {
                if (a.equals(b)) {
                    found = true;
                    break;
                }
            }
            if (!found) return false;
        }
        return true;
    }

    public int hashCode() {
        return name == null ? 0 : name.hashCode();
    }

    public String toString() {
        String result = "name:" + (name == null ? "null" : name);
        if (displayName != null) result += " (" + displayName + ")";
        return result;
    }

    private static native void init();

    private static native NetworkInterface[] getAll() throws SocketException;

    private static native NetworkInterface getByName0(String name) throws SocketException;

    private static native NetworkInterface getByIndex0(int index) throws SocketException;

    private static native NetworkInterface getByInetAddress0(InetAddress addr) throws SocketException;

    private static native boolean isUp0(String name, int ind) throws SocketException;

    private static native boolean isLoopback0(String name, int ind) throws SocketException;

    private static native boolean supportsMulticast0(String name, int ind) throws SocketException;

    private static native boolean isP2P0(String name, int ind) throws SocketException;

    private static native byte[] getMacAddr0(byte[] inAddr, String name, int ind) throws SocketException;

    private static native int getMTU0(String name, int ind) throws SocketException;
}
