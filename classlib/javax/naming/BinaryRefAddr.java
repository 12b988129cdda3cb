package javax.naming;

import java.util.Arrays;

/** An address whose content is bytes. */
public class BinaryRefAddr extends RefAddr {
    private static final long serialVersionUID = -3415254970957330361L;

    private byte[] buf;

    public BinaryRefAddr(String addrType, byte[] src) {
        this(addrType, src, 0, src.length);
    }

    public BinaryRefAddr(String addrType, byte[] src, int offset, int count) {
        super(addrType);
        buf = Arrays.copyOfRange(src, offset, offset + count);
    }

    public Object getContent() {
        return buf;
    }

    public boolean equals(Object obj) {
        return obj instanceof BinaryRefAddr && addrType.equals(((BinaryRefAddr) obj).addrType)
            && Arrays.equals(buf, ((BinaryRefAddr) obj).buf);
    }

    public int hashCode() {
        int hash = addrType.hashCode();
        for (byte b : buf) {
            hash += b;
        }
        return hash;
    }

    /** The type and the first 32 bytes in hexadecimal. */
    public String toString() {
        StringBuilder text = new StringBuilder("Address Type: " + addrType + "\n");
        text.append("AddressContents: ");
        for (int i = 0; i < buf.length && i < 32; i++) {
            text.append(Integer.toHexString(buf[i])).append(' ');
        }
        if (buf.length >= 32) {
            text.append(" ...\n");
        }
        return text.toString();
    }
}
