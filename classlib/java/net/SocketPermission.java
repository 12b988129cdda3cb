package java.net;

import java.security.Permission;
import java.security.PermissionCollection;
import java.util.Arrays;
import sun.net.util.IPAddressUtil;
import sun.security.util.ActionList;

/**
 * Network access: "host[:portrange]" with the actions connect, listen, accept and resolve (any of
 * the first three implies resolve). The host is a name, "*", a domain wildcard "*.domain", or an
 * IPv4 or bracketed IPv6 address; the port range "p", "p-", "-p", "p-q" or "*" (all ports when
 * left out). Hosts are compared as written (names without case, addresses by value): names are not
 * looked up.
 */
public final class SocketPermission extends Permission implements java.io.Serializable {
    private static final long serialVersionUID = -7204263841984476862L;
    private static final String[] WORDS = {"connect", "listen", "accept", "resolve"};
    private static final int RESOLVE = 8;
    private static final int ALL = 15;
    private static final int PORT_MIN = 0;
    private static final int PORT_MAX = 65535;

    private transient int mask;
    private transient int[] portrange;
    private transient boolean wildcard;
    private transient String cname;
    private transient byte[] address;
    private transient String hostname;
    private String actions;

    public SocketPermission(String host, String action) {
        super(host.isEmpty() ? "localhost" : host);
        if (action == null) {
            throw new NullPointerException("action can't be null");
        }
        if (action.isEmpty()) {
            throw new IllegalArgumentException("action can't be empty");
        }
        init(getName(), ActionList.parse(action, WORDS));
    }

    private void init(String host, int m) {
        if ((m & ALL) != m) {
            throw new IllegalArgumentException("invalid actions mask");
        }
        mask = m | RESOLVE;
        String port = null;
        if (host.startsWith("[")) {
            int rb = host.indexOf(']');
            if (rb == -1) {
                throw new IllegalArgumentException("invalid host/port: " + host);
            }
            int sep = host.indexOf(':', rb + 1);
            if (sep != -1) {
                port = host.substring(sep + 1);
            }
            host = host.substring(1, rb);
        } else {
            int sep = host.indexOf(':');
            if (sep != -1 && sep == host.lastIndexOf(':')) {
                port = host.substring(sep + 1);
                host = host.substring(0, sep);
            }
        }
        try {
            portrange = parsePort(port);
        } catch (IllegalArgumentException e) {
            throw new IllegalArgumentException("invalid port range: " + port);
        }
        if (host.lastIndexOf('*') > 0) {
            throw new IllegalArgumentException("invalid host wildcard specification");
        }
        if (host.startsWith("*")) {
            wildcard = true;
            if (host.equals("*")) {
                cname = "";
            } else if (host.startsWith("*.")) {
                cname = host.substring(1).toLowerCase();
            } else {
                throw new IllegalArgumentException("invalid host wildcard specification");
            }
            return;
        }
        if (!host.isEmpty()) {
            char ch = host.charAt(0);
            if (ch == ':' || Character.digit(ch, 16) != -1) {
                address = IPAddressUtil.textToNumericFormatV4(host);
                if (address == null) {
                    address = IPAddressUtil.textToNumericFormatV6(host);
                }
            }
        }
        hostname = host.toLowerCase();
    }

    private static int[] parsePort(String port) {
        if (port == null || port.isEmpty() || port.equals("*")) {
            return new int[] {PORT_MIN, PORT_MAX};
        }
        int dash = port.indexOf('-');
        if (dash == -1) {
            int p = Integer.parseInt(port);
            return new int[] {p, p};
        }
        String low = port.substring(0, dash);
        String high = port.substring(dash + 1);
        int l = low.isEmpty() ? PORT_MIN : Integer.parseInt(low);
        int h = high.isEmpty() ? PORT_MAX : Integer.parseInt(high);
        if (l < 0 || h < 0 || h < l) {
            throw new IllegalArgumentException("invalid port range");
        }
        return new int[] {l, h};
    }

    int getMask() {
        return mask;
    }

    public boolean implies(Permission p) {
        if (!(p instanceof SocketPermission)) {
            return false;
        }
        if (p == this) {
            return true;
        }
        SocketPermission that = (SocketPermission) p;
        return (mask & that.mask) == that.mask && impliesIgnoreMask(that);
    }

    /** Whether this host and port range cover that one's, whatever the actions. */
    boolean impliesIgnoreMask(SocketPermission that) {
        if ((that.mask & RESOLVE) != that.mask
                && !inRange(portrange[0], portrange[1], that.portrange[0], that.portrange[1])) {
            return false;
        }
        if (wildcard && cname.isEmpty()) {
            return true;
        }
        if (wildcard) {
            return that.wildcard ? that.cname.endsWith(cname) : that.hostname.endsWith(cname);
        }
        if (that.wildcard) {
            return false;
        }
        if (address != null || that.address != null) {
            return address != null && that.address != null && Arrays.equals(address, that.address);
        }
        return hostname.equals(that.hostname);
    }

    /**
     * Whether the ports low..high lie in the range policyLow..policyHigh; port 0 stands for the
     * system's ephemeral ports, which a range starting at 0 also covers.
     */
    private static boolean inRange(int policyLow, int policyHigh, int low, int high) {
        int[] ephemeral = EphemeralPorts.RANGE;
        if (low == 0) {
            if (!inRange(policyLow, policyHigh, ephemeral[0], ephemeral[1])) {
                return false;
            }
            if (high == 0) {
                return true;
            }
            low = 1;
        }
        if (policyLow == 0 && policyHigh == 0) {
            return low >= ephemeral[0] && high <= ephemeral[1];
        }
        if (policyLow != 0) {
            return low >= policyLow && high <= policyHigh;
        }
        if (policyHigh >= ephemeral[0] - 1) {
            return high <= policyHigh;
        }
        if (high <= policyHigh) {
            return true;
        }
        return low >= ephemeral[0] && high <= ephemeral[1];
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof SocketPermission)) {
            return false;
        }
        SocketPermission that = (SocketPermission) obj;
        if (mask != that.mask) {
            return false;
        }
        if ((that.mask & RESOLVE) != that.mask
                && (portrange[0] != that.portrange[0] || portrange[1] != that.portrange[1])) {
            return false;
        }
        if (getName().equalsIgnoreCase(that.getName())) {
            return true;
        }
        return !wildcard && !that.wildcard && address != null && that.address != null
                && Arrays.equals(address, that.address);
    }

    public int hashCode() {
        if (address != null) {
            return Arrays.hashCode(address);
        }
        return getName().toLowerCase().hashCode();
    }

    public String getActions() {
        if (actions == null) {
            actions = ActionList.format(mask, WORDS);
        }
        return actions;
    }

    public PermissionCollection newPermissionCollection() {
        return new SocketPermissionCollection();
    }

    /** The kernel's range of ephemeral ports (32768-60999 when it cannot be read). */
    private static final class EphemeralPorts {
        static final int[] RANGE = read();

        private static int[] read() {
            try (java.io.BufferedReader r = new java.io.BufferedReader(
                    new java.io.FileReader("/proc/sys/net/ipv4/ip_local_port_range"))) {
                String[] parts = r.readLine().trim().split("\\s+");
                return new int[] {Integer.parseInt(parts[0]), Integer.parseInt(parts[1])};
            } catch (Exception e) {
                return new int[] {32768, 60999};
            }
        }
    }
}

/** Socket permissions; a target is implied when the actions of the entries covering it add up to its own. */
final class SocketPermissionCollection extends sun.security.util.ActionMaskCollection implements java.io.Serializable {
    private static final long serialVersionUID = 1L;

    SocketPermissionCollection() {
        super(SocketPermission.class);
    }

    protected int mask(Permission p) {
        return ((SocketPermission) p).getMask();
    }

    protected boolean covers(Permission held, Permission asked) {
        return ((SocketPermission) held).impliesIgnoreMask((SocketPermission) asked);
    }
}
