package sun.security.crypto;

import java.util.Locale;
import javax.crypto.SecretKey;
import javax.crypto.spec.SecretKeySpec;

/**
 * A secret key of raw bytes, which unlike SecretKeySpec may be empty (a password-based key of an
 * empty password). Hash and equality are those of a SecretKeySpec of the same bytes and algorithm.
 */
class RawSecretKey implements SecretKey {
    private static final long serialVersionUID = 1L;
    private final String algorithm;
    private final byte[] key;

    RawSecretKey(String algorithm, byte[] key) {
        this.algorithm = algorithm;
        this.key = key;
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final String getFormat() {
        return "RAW";
    }

    public final byte[] getEncoded() {
        return key.clone();
    }

    private SecretKeySpec asSpec() {
        return key.length == 0 ? null : new SecretKeySpec(key, algorithm);
    }

    public int hashCode() {
        SecretKeySpec spec = asSpec();
        return spec == null ? algorithm.toLowerCase(Locale.ENGLISH).hashCode() : spec.hashCode();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        SecretKeySpec spec = asSpec();
        return spec != null && obj instanceof SecretKey && "RAW".equalsIgnoreCase(((SecretKey) obj).getFormat())
                && spec.equals(obj);
    }
}
