package javax.crypto.spec;

import java.security.InvalidKeyException;
import java.util.Arrays;

/** A DES key: 8 bytes, each with odd parity in its low bit. */
public class DESKeySpec implements java.security.spec.KeySpec {
    public static final int DES_KEY_LEN = 8;

    /** The 4 weak and 12 semi-weak DES keys. */
    private static final long[] WEAK = {
        0x0101010101010101L, 0xFEFEFEFEFEFEFEFEL, 0x1F1F1F1F0E0E0E0EL, 0xE0E0E0E0F1F1F1F1L,
        0x01FE01FE01FE01FEL, 0xFE01FE01FE01FE01L, 0x1FE01FE00EF10EF1L, 0xE01FE01FF10EF10EL,
        0x01E001E001F101F1L, 0xE001E001F101F101L, 0x1FFE1FFE0EFE0EFEL, 0xFE1FFE1FFE0EFE0EL,
        0x011F011F010E010EL, 0x1F011F010E010E01L, 0xE0FEE0FEF1FEF1FEL, 0xFEE0FEE0FEF1FEF1L,
    };

    private final byte[] key;

    public DESKeySpec(byte[] key) throws InvalidKeyException {
        this(key, 0);
    }

    public DESKeySpec(byte[] key, int offset) throws InvalidKeyException {
        if (key.length - offset < DES_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        this.key = Arrays.copyOfRange(key, offset, offset + DES_KEY_LEN);
    }

    public byte[] getKey() {
        return key.clone();
    }

    static void check(byte[] key, int offset, int len) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("null key");
        }
        if (key.length - offset < len) {
            throw new InvalidKeyException("Wrong key size");
        }
    }

    /** Whether each of the len bytes from offset has an odd number of one bits. */
    static boolean oddParity(byte[] key, int offset, int len) {
        for (int i = 0; i < len; i++) {
            if ((Integer.bitCount(key[offset + i] & 0xff) & 1) == 0) {
                return false;
            }
        }
        return true;
    }

    public static boolean isParityAdjusted(byte[] key, int offset) throws InvalidKeyException {
        check(key, offset, DES_KEY_LEN);
        return oddParity(key, offset, DES_KEY_LEN);
    }

    public static boolean isWeak(byte[] key, int offset) throws InvalidKeyException {
        check(key, offset, DES_KEY_LEN);
        long v = 0;
        for (int i = 0; i < DES_KEY_LEN; i++) {
            v = (v << 8) | (key[offset + i] & 0xff);
        }
        for (long w : WEAK) {
            if (w == v) {
                return true;
            }
        }
        return false;
    }
}
