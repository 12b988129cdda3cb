package java.net;

/** An IPv4 address; its four bytes live in the holder's address word, most significant first. */
public final class Inet4Address extends InetAddress {
    static final int INADDRSZ = 4;
    private static final long serialVersionUID = 3286316764910316507L;

    /** For the natives, which fill the holder. */
    Inet4Address() {
        holder().hostName = null;
        holder().address = 0;
        holder().family = IPv4;
    }

    Inet4Address(String hostName, byte[] addr) {
        holder().hostName = hostName;
        holder().originalHostName = hostName;
        holder().family = IPv4;
        if (addr != null && addr.length == INADDRSZ) {
            holder().address = ((addr[0] & 0xff) << 24) | ((addr[1] & 0xff) << 16)
                    | ((addr[2] & 0xff) << 8) | (addr[3] & 0xff);
        }
    }

    Inet4Address(String hostName, int address) {
        holder().hostName = hostName;
        holder().originalHostName = hostName;
        holder().family = IPv4;
        holder().address = address;
    }

    public boolean isMulticastAddress() {
        return (holder().address & 0xf0000000) == 0xe0000000;
    }

    public boolean isAnyLocalAddress() {
        return holder().address == 0;
    }

    public boolean isLoopbackAddress() {
        return (holder().address >>> 24) == 127;
    }

    public boolean isLinkLocalAddress() {
        int a = holder().address;
        return (a >>> 24) == 169 && ((a >>> 16) & 0xff) == 254;
    }

    public boolean isSiteLocalAddress() {
        int a = holder().address;
        int b0 = a >>> 24;
        int b1 = (a >>> 16) & 0xff;
        return b0 == 10 || (b0 == 172 && (b1 & 0xf0) == 16) || (b0 == 192 && b1 == 168);
    }

    public boolean isMCGlobal() {
        int a = holder().address;
        int b0 = a >>> 24;
        int b1 = (a >>> 16) & 0xff;
        int b2 = (a >>> 8) & 0xff;
        return (b0 >= 224 && b0 <= 238) && !(b0 == 224 && b1 == 0 && b2 == 0);
    }

    public boolean isMCNodeLocal() {
        return false;
    }

    public boolean isMCLinkLocal() {
        int a = holder().address;
        return (a >>> 8) == 0xe00000;
    }

    public boolean isMCSiteLocal() {
        int a = holder().address;
        return (a >>> 16) == 0xefff;
    }

    public boolean isMCOrgLocal() {
        int a = holder().address;
        int b0 = a >>> 24;
        int b1 = (a >>> 16) & 0xff;
        return b0 == 239 && b1 >= 192 && b1 <= 195;
    }

    public byte[] getAddress() {
        int a = holder().address;
        return new byte[] {(byte) (a >>> 24), (byte) (a >>> 16), (byte) (a >>> 8), (byte) a};
    }

    public String getHostAddress() {
        return numericToTextFormat(getAddress());
    }

    public int hashCode() {
        return holder().address;
    }

    public boolean equals(Object obj) {
        return obj instanceof Inet4Address && ((InetAddress) obj).holder().address == holder().address;
    }

    static String numericToTextFormat(byte[] src) {
        return (src[0] & 0xff) + "." + (src[1] & 0xff) + "." + (src[2] & 0xff) + "." + (src[3] & 0xff);
    }

    /** Written as an InetAddress of the host name and address, as Java writes an IPv4 address. */
    private Object writeReplace() throws java.io.ObjectStreamException {
        InetAddress inet = new InetAddress();
        inet.holder().hostName = holder().hostName;
        inet.holder().address = holder().address;
        inet.holder().family = 2;
        return inet;
    }
}
