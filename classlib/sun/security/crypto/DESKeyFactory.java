package sun.security.crypto;

import java.security.InvalidKeyException;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.util.Arrays;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactorySpi;
import javax.crypto.spec.DESKeySpec;
import javax.crypto.spec.DESedeKeySpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * The secret key factories of DES and triple DES: keys from DESKeySpec / DESedeKeySpec or from a
 * SecretKeySpec of the algorithm, with every byte's low bit set for odd parity.
 */
final class DESKeyFactory extends SecretKeyFactorySpi {
    private final boolean triple;

    DESKeyFactory(boolean triple) {
        this.triple = triple;
    }

    /** Sets the low bit of every byte so that each has an odd number of one bits. */
    static void setOddParity(byte[] key) {
        for (int i = 0; i < key.length; i++) {
            int b = key[i] & 0xFE;
            key[i] = (byte) (b | (~Integer.bitCount(b) & 1));
        }
    }

    static boolean isWeak(byte[] key, int off) {
        try {
            return DESKeySpec.isWeak(key, off);
        } catch (InvalidKeyException e) {
            throw new IllegalArgumentException(e);
        }
    }

    private String algorithm() {
        return triple ? "DESede" : "DES";
    }

    private int keyLength() {
        return triple ? DESedeKeySpec.DES_EDE_KEY_LEN : DESKeySpec.DES_KEY_LEN;
    }

    /** The raw bytes of a key of this algorithm in RAW format, or InvalidKeySpecException. */
    private byte[] rawKey(SecretKey key) throws InvalidKeySpecException {
        String name = key == null ? null : key.getAlgorithm();
        byte[] raw = key == null || !"RAW".equalsIgnoreCase(key.getFormat()) ? null : key.getEncoded();
        if (raw == null || name == null
                || !(name.equalsIgnoreCase(algorithm()) || (triple && name.equalsIgnoreCase("TripleDES")))) {
            throw new InvalidKeySpecException("Inappropriate key format/algorithm");
        }
        return raw;
    }

    /** A key of the first bytes of raw (a SecretKeySpec of any algorithm gives them), parity set. */
    protected SecretKey engineGenerateSecret(KeySpec keySpec) throws InvalidKeySpecException {
        byte[] raw;
        if (keySpec instanceof SecretKeySpec) {
            raw = ((SecretKeySpec) keySpec).getEncoded();
        } else if (!triple && keySpec instanceof DESKeySpec) {
            raw = ((DESKeySpec) keySpec).getKey();
        } else if (triple && keySpec instanceof DESedeKeySpec) {
            raw = ((DESedeKeySpec) keySpec).getKey();
        } else {
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        if (raw.length < keyLength()) {
            throw new InvalidKeySpecException("Wrong key size");
        }
        byte[] key = Arrays.copyOf(raw, keyLength());
        setOddParity(key);
        return new SecretKeySpec(key, algorithm());
    }

    protected KeySpec engineGetKeySpec(SecretKey key, Class keySpec) throws InvalidKeySpecException {
        byte[] raw = rawKey(key);
        try {
            if (!triple && keySpec != null && keySpec.isAssignableFrom(DESKeySpec.class)) {
                return new DESKeySpec(raw);
            }
            if (triple && keySpec != null && keySpec.isAssignableFrom(DESedeKeySpec.class)) {
                return new DESedeKeySpec(raw);
            }
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException("Secret key has wrong size");
        }
        throw new InvalidKeySpecException("Inappropriate key specification");
    }

    protected SecretKey engineTranslateKey(SecretKey key) throws InvalidKeyException {
        try {
            return engineGenerateSecret(new SecretKeySpec(rawKey(key), algorithm()));
        } catch (InvalidKeySpecException e) {
            throw new InvalidKeyException(e.getMessage().startsWith("Inappropriate") ? e.getMessage()
                    : "Cannot translate key");
        }
    }
}
