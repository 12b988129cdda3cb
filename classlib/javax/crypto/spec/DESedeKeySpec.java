package javax.crypto.spec;

import java.security.InvalidKeyException;
import java.util.Arrays;

/** A triple-DES key: three DES keys, 24 bytes. */
public class DESedeKeySpec implements java.security.spec.KeySpec {
    public static final int DES_EDE_KEY_LEN = 24;

    private final byte[] key;

    public DESedeKeySpec(byte[] key) throws InvalidKeyException {
        this(key, 0);
    }

    public DESedeKeySpec(byte[] key, int offset) throws InvalidKeyException {
        if (key.length - offset < DES_EDE_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        this.key = Arrays.copyOfRange(key, offset, offset + DES_EDE_KEY_LEN);
    }

    public byte[] getKey() {
        return key.clone();
    }

    public static boolean isParityAdjusted(byte[] key, int offset) throws InvalidKeyException {
        if (key.length - offset < DES_EDE_KEY_LEN) {   // a null key: NullPointerException, as Java 8
            throw new InvalidKeyException("Wrong key size");
        }
        return DESKeySpec.oddParity(key, offset, DES_EDE_KEY_LEN);
    }
}
