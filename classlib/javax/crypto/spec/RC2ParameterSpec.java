package javax.crypto.spec;

import java.security.spec.AlgorithmParameterSpec;
import java.util.Arrays;

/** RC2's parameters: the effective key size in bits and an optional 8-byte IV. */
public class RC2ParameterSpec implements AlgorithmParameterSpec {
    private final int effectiveKeyBits;
    private final byte[] iv;

    public RC2ParameterSpec(int effectiveKeyBits) {
        this.effectiveKeyBits = effectiveKeyBits;
        this.iv = null;
    }

    public RC2ParameterSpec(int effectiveKeyBits, byte[] iv) {
        this(effectiveKeyBits, iv, 0);
    }

    public RC2ParameterSpec(int effectiveKeyBits, byte[] iv, int offset) {
        if (iv == null) {
            throw new IllegalArgumentException("IV missing");
        }
        if (iv.length - offset < 8) {
            throw new IllegalArgumentException("IV too short");
        }
        this.effectiveKeyBits = effectiveKeyBits;
        this.iv = Arrays.copyOfRange(iv, offset, offset + 8);
    }

    public int getEffectiveKeyBits() {
        return effectiveKeyBits;
    }

    public byte[] getIV() {
        return iv == null ? null : iv.clone();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof RC2ParameterSpec)) {
            return false;
        }
        RC2ParameterSpec o = (RC2ParameterSpec) obj;
        return effectiveKeyBits == o.effectiveKeyBits && Arrays.equals(iv, o.iv);
    }

    public int hashCode() {
        return ParameterHashes.weighted(iv) + effectiveKeyBits;
    }
}
