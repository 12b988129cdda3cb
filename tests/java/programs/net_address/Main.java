import java.net.Inet4Address;
import java.net.Inet6Address;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.InterfaceAddress;
import java.net.NetworkInterface;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

// Internet addresses (literals, their forms and classes), socket addresses and the loopback
// interface.
public class Main {
    interface Case {
        String run() throws Exception;
    }

    static void check(String name, Case c) {
        String result;
        try {
            result = c.run();
        } catch (Throwable t) {
            result = "threw " + t.getClass().getName() + ": " + t.getMessage();
        }
        System.out.println(name + ": " + result);
    }

    static String describe(InetAddress a) {
        return a + " " + a.getClass().getSimpleName() + " any=" + a.isAnyLocalAddress() + " loop=" + a.isLoopbackAddress()
                + " link=" + a.isLinkLocalAddress() + " site=" + a.isSiteLocalAddress() + " mc=" + a.isMulticastAddress()
                + " mcglobal=" + a.isMCGlobal() + " mclink=" + a.isMCLinkLocal() + " mcsite=" + a.isMCSiteLocal()
                + " mcorg=" + a.isMCOrgLocal() + " mcnode=" + a.isMCNodeLocal() + " bytes=" + a.getAddress().length;
    }

    public static void main(String[] args) throws Exception {
        String[] literals = {
            "127.0.0.1", "10.1.2.3", "172.16.0.1", "172.32.0.1", "192.168.1.1", "169.254.3.4", "224.0.0.1",
            "224.0.1.1", "239.255.0.1", "239.192.0.1", "0.0.0.0", "255.255.255.255", "127.1", "10.65536",
            "16909060", "::1", "::", "fe80::1", "fec0::1", "ff02::1", "ff0e::1", "ff05::2", "ff08::3",
            "ff01::1", "::ffff:10.0.0.1", "::10.0.0.1", "2001:db8::8:800:200c:417a", "[::1]", "1:2:3:4:5:6:7:8",
            "FE80::ABCD%5", "[fe80::1%2]",
        };
        for (final String s : literals) {
            check("literal " + s, () -> describe(InetAddress.getByName(s)));
        }
        String[] bad = {"1.2.66051", "1.2.3.4.5", "[1.2.3.4", "[::1", "1::2::3", "[10.0.0.1]", "1:2:3:4:5:6:7:8:9", "::ffff:1.2.3.4%1", ":1:2"};
        for (final String s : bad) {
            check("bad " + s, () -> {
                try {
                    return "resolved " + InetAddress.getByName(s);
                } catch (java.net.UnknownHostException e) {
                    return "UnknownHostException";
                }
            });
        }
        check("by address", () -> InetAddress.getByAddress("host", new byte[] {1, 2, 3, 4}) + " "
                + InetAddress.getByAddress(new byte[] {(byte) 192, (byte) 168, 0, 1}) + " "
                + InetAddress.getByAddress("six", new byte[] {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, (byte) 255, (byte) 255, 1, 2, 3, 4}).getClass().getSimpleName()
                + " " + Inet6Address.getByAddress("h", new byte[16], 3));
        check("illegal length", () -> {
            try {
                return "made " + InetAddress.getByAddress(new byte[5]);
            } catch (java.net.UnknownHostException e) {
                return e.getMessage();
            }
        });
        check("loopback", () -> InetAddress.getLoopbackAddress() + " " + InetAddress.getByName(null) + " "
                + InetAddress.getByName("") + " " + InetAddress.getByName("localhost").isLoopbackAddress());
        check("equality", () -> InetAddress.getByName("127.0.0.1").equals(InetAddress.getByAddress("x", new byte[] {127, 0, 0, 1}))
                + " " + InetAddress.getByName("::1").equals(InetAddress.getByName("0:0:0:0:0:0:0:1"))
                + " " + InetAddress.getByName("127.0.0.1").equals(InetAddress.getByName("::1"))
                + " " + (InetAddress.getByName("1.2.3.4").hashCode() == 0x01020304));
        check("host names", () -> {
            InetAddress a = InetAddress.getByName("127.0.0.1");
            String before = a.toString();
            String name = a.getHostName();
            return before + " -> " + name + " " + a + " " + a.getHostAddress();
        });
        check("socket addresses", () -> {
            InetSocketAddress a = new InetSocketAddress("127.0.0.1", 80);
            InetSocketAddress b = new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 80);
            InetSocketAddress w = new InetSocketAddress(8080);
            InetSocketAddress u = InetSocketAddress.createUnresolved("example.invalid", 9);
            return a + " " + a.equals(b) + " " + (a.hashCode() == b.hashCode()) + " " + a.getHostString() + " "
                    + w.getAddress().isAnyLocalAddress() + " " + w.getPort() + " " + u.isUnresolved() + " "
                    + u.getHostName() + " " + u.getHostString() + " " + u.getAddress() + " "
                    + u.equals(InetSocketAddress.createUnresolved("EXAMPLE.invalid", 9));
        });
        check("socket address errors", () -> {
            List<String> out = new ArrayList<String>();
            try {
                new InetSocketAddress((String) null, 1);
            } catch (IllegalArgumentException e) {
                out.add(e.getMessage());
            }
            try {
                new InetSocketAddress(65536);
            } catch (IllegalArgumentException e) {
                out.add(e.getMessage());
            }
            return out.toString();
        });
        check("interface lo", () -> {
            NetworkInterface lo = NetworkInterface.getByName("lo");
            List<String> addresses = new ArrayList<String>();
            for (InetAddress a : Collections.list(lo.getInetAddresses())) {
                if (a instanceof Inet4Address) addresses.add(a.toString());
            }
            String prefix = "";
            for (InterfaceAddress ia : lo.getInterfaceAddresses()) {
                if (ia.getAddress() instanceof Inet4Address) prefix = ia.getNetworkPrefixLength() + " " + ia.getBroadcast();
            }
            return lo.getName() + " " + lo.getDisplayName() + " up=" + lo.isUp() + " loopback=" + lo.isLoopback()
                    + " p2p=" + lo.isPointToPoint() + " virtual=" + lo.isVirtual() + " parent=" + lo.getParent()
                    + " mac=" + lo.getHardwareAddress() + " mtu>0=" + (lo.getMTU() > 0) + " v4=" + addresses
                    + " prefix=" + prefix + " index>0=" + (lo.getIndex() > 0) + " " + lo;
        });
        check("interface lookups", () -> {
            NetworkInterface lo = NetworkInterface.getByName("lo");
            NetworkInterface byAddress = NetworkInterface.getByInetAddress(InetAddress.getByName("127.0.0.1"));
            NetworkInterface byIndex = NetworkInterface.getByIndex(lo.getIndex());
            boolean listed = Collections.list(NetworkInterface.getNetworkInterfaces()).contains(lo);
            return byAddress.getName() + " " + byIndex.getName() + " " + lo.equals(byIndex) + " listed=" + listed
                    + " none=" + NetworkInterface.getByName("no-such-if0") + " " + NetworkInterface.getByIndex(0)
                    + " " + NetworkInterface.getByInetAddress(InetAddress.getByName("192.0.2.1"));
        });
    }
}
