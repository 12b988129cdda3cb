package javax.crypto.spec;

import java.security.spec.AlgorithmParameterSpec;

/** The parameters of Galois/Counter mode: the authentication tag's length in bits and the IV. */
public class GCMParameterSpec implements AlgorithmParameterSpec {
    private final int tLen;
    private final byte[] iv;

    public GCMParameterSpec(int tLen, byte[] src) {
        this(tLen, src, 0, src == null ? 0 : src.length);
    }

    public GCMParameterSpec(int tLen, byte[] src, int offset, int len) {
        if (tLen < 0) {
            throw new IllegalArgumentException("Length argument is negative");
        }
        if (src == null) {
            throw new IllegalArgumentException("src array is null");
        }
        if (offset < 0 || len < 0 || len > src.length - offset) {
            throw new IllegalArgumentException("Invalid buffer arguments");
        }
        this.tLen = tLen;
        this.iv = java.util.Arrays.copyOfRange(src, offset, offset + len);
    }

    public int getTLen() {
        return tLen;
    }

    public byte[] getIV() {
        return iv.clone();
    }
}
