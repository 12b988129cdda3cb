package sun.net.util;

/** The literal forms of IPv4 and IPv6 addresses. */
public final class IPAddressUtil {
    private static final int INADDR4SZ = 4;
    private static final int INADDR16SZ = 16;
    private static final int INT16SZ = 2;

    private IPAddressUtil() {
    }

    /**
     * The four bytes of an IPv4 literal in one of the forms d.d.d.d, d.d.d (the last part two bytes),
     * d.d (the last part three bytes) and d (four bytes), all decimal; null for anything else.
     */
    public static byte[] textToNumericFormatV4(String src) {
        byte[] res = new byte[INADDR4SZ];
        long tmpValue = 0;
        int currByte = 0;
        boolean newOctet = true;
        int len = src.length();
        if (len == 0 || len > 15) return null;
        for (int i = 0; i < len; i++) {
            char c = src.charAt(i);
            if (c == '.') {
                if (newOctet || tmpValue < 0 || tmpValue > 0xff || currByte == 3) return null;
                res[currByte++] = (byte) (tmpValue & 0xff);
                tmpValue = 0;
                newOctet = true;
            } else {
                int digit = Character.digit(c, 10);
                if (digit < 0) return null;
                tmpValue = tmpValue * 10 + digit;
                newOctet = false;
            }
        }
        if (newOctet || tmpValue < 0 || tmpValue >= (1L << ((4 - currByte) * 8))) return null;
        switch (currByte) {
            case 0:
                res[0] = (byte) ((tmpValue >> 24) & 0xff);
                // fall through
            case 1:
                res[1] = (byte) ((tmpValue >> 16) & 0xff);
                // fall through
            case 2:
                res[2] = (byte) ((tmpValue >> 8) & 0xff);
                // fall through
            default:
                res[3] = (byte) (tmpValue & 0xff);
        }
        return res;
    }

    /**
     * The sixteen bytes of an IPv6 literal (hexadecimal groups, one "::", an optional dotted IPv4
     * tail); four bytes when it is an IPv4-mapped address; null when it is not an IPv6 literal.
     */
    public static byte[] textToNumericFormatV6(String src) {
        if (src.length() < 2) return null;
        char[] chars = src.toCharArray();
        byte[] dst = new byte[INADDR16SZ];
        int srcb = 0;
        int srcbLength = chars.length;
        int percent = src.indexOf('%');
        if (percent == srcbLength - 1) return null;
        if (percent != -1) srcbLength = percent;
        int colonp = -1;
        int i = 0;
        int j = 0;
        if (chars[i] == ':' && chars[++i] != ':') return null;
        int curtok = i;
        boolean sawXdigit = false;
        int val = 0;
        while (i < srcbLength) {
            char ch = chars[i++];
            int chval = Character.digit(ch, 16);
            if (chval != -1) {
                val <<= 4;
                val |= chval;
                if (val > 0xffff) return null;
                sawXdigit = true;
                continue;
            }
            if (ch == ':') {
                curtok = i;
                if (!sawXdigit) {
                    if (colonp != -1) return null;
                    colonp = j;
                    continue;
                } else if (i == srcbLength) {
                    return null;
                }
                if (j + INT16SZ > INADDR16SZ) return null;
                dst[j++] = (byte) ((val >> 8) & 0xff);
                dst[j++] = (byte) (val & 0xff);
                sawXdigit = false;
                val = 0;
                continue;
            }
            if (ch == '.' && (j + INADDR4SZ) <= INADDR16SZ) {
                String ia4 = src.substring(curtok, srcbLength);
                int dotCount = 0;
                int index = 0;
                while ((index = ia4.indexOf('.', index)) != -1) {
                    dotCount++;
                    index++;
                }
                if (dotCount != 3) return null;
                byte[] v4addr = textToNumericFormatV4(ia4);
                if (v4addr == null) return null;
                for (int k = 0; k < INADDR4SZ; k++) dst[j++] = v4addr[k];
                sawXdigit = false;
                break;
            }
            return null;
        }
        if (sawXdigit) {
            if (j + INT16SZ > INADDR16SZ) return null;
            dst[j++] = (byte) ((val >> 8) & 0xff);
            dst[j++] = (byte) (val & 0xff);
        }
        if (colonp != -1) {
            int n = j - colonp;
            if (j == INADDR16SZ) return null;
            for (i = 1; i <= n; i++) {
                dst[INADDR16SZ - i] = dst[colonp + n - i];
                dst[colonp + n - i] = 0;
            }
            j = INADDR16SZ;
        }
        if (j != INADDR16SZ) return null;
        byte[] v4 = convertFromIPv4MappedAddress(dst);
        return v4 != null ? v4 : dst;
    }

    public static boolean isIPv4LiteralAddress(String src) {
        return textToNumericFormatV4(src) != null;
    }

    public static boolean isIPv6LiteralAddress(String src) {
        return textToNumericFormatV6(src) != null;
    }

    /** The IPv4 bytes of an IPv4-mapped address (::ffff:a.b.c.d); null for any other. */
    public static byte[] convertFromIPv4MappedAddress(byte[] addr) {
        if (!isIPv4MappedAddress(addr)) return null;
        byte[] v4 = new byte[INADDR4SZ];
        System.arraycopy(addr, 12, v4, 0, INADDR4SZ);
        return v4;
    }

    private static boolean isIPv4MappedAddress(byte[] addr) {
        if (addr.length < INADDR16SZ) return false;
        for (int i = 0; i < 10; i++) {
            if (addr[i] != 0) return false;
        }
        return addr[10] == (byte) 0xff && addr[11] == (byte) 0xff;
    }
}
