package sun.security.crypto;

import java.security.InvalidKeyException;

/**
 * The AES block cipher (128-bit blocks, 128-, 192- or 256-bit keys). The S-box is derived at class
 * initialisation from the multiplicative inverse in GF(2^8) and the affine map; rounds use four
 * 256-entry word tables per direction, decryption the equivalent inverse cipher.
 */
final class AESCrypt extends BlockCrypt {
    static final int BLOCK_SIZE = 16;

    private static final byte[] SBOX = new byte[256];
    private static final byte[] INV_SBOX = new byte[256];
    private static final int[] TE0 = new int[256], TE1 = new int[256], TE2 = new int[256], TE3 = new int[256];
    private static final int[] TD0 = new int[256], TD1 = new int[256], TD2 = new int[256], TD3 = new int[256];
    private static final int[] LOG = new int[256];
    private static final int[] EXP = new int[510];

    static {
        // powers of the generator 3 give the log and antilog tables of GF(2^8) modulo x^8+x^4+x^3+x+1
        int x = 1;
        for (int i = 0; i < 255; i++) {
            EXP[i] = x;
            EXP[i + 255] = x;
            LOG[x] = i;
            x ^= (x << 1) ^ ((x & 0x80) != 0 ? 0x11B : 0);
        }
        for (int a = 0; a < 256; a++) {
            int inv = a == 0 ? 0 : EXP[255 - LOG[a]];
            int s = inv ^ rotl8(inv, 1) ^ rotl8(inv, 2) ^ rotl8(inv, 3) ^ rotl8(inv, 4) ^ 0x63;
            SBOX[a] = (byte) s;
            INV_SBOX[s] = (byte) a;
        }
        for (int a = 0; a < 256; a++) {
            int s = SBOX[a] & 0xFF;
            int e = (mul(s, 2) << 24) | (s << 16) | (s << 8) | mul(s, 3);
            TE0[a] = e;
            TE1[a] = Integer.rotateRight(e, 8);
            TE2[a] = Integer.rotateRight(e, 16);
            TE3[a] = Integer.rotateRight(e, 24);
            int v = INV_SBOX[a] & 0xFF;
            int d = (mul(v, 14) << 24) | (mul(v, 9) << 16) | (mul(v, 13) << 8) | mul(v, 11);
            TD0[a] = d;
            TD1[a] = Integer.rotateRight(d, 8);
            TD2[a] = Integer.rotateRight(d, 16);
            TD3[a] = Integer.rotateRight(d, 24);
        }
    }

    private static int rotl8(int b, int n) {
        return ((b << n) | (b >>> (8 - n))) & 0xFF;
    }

    private static int mul(int a, int b) {
        return a == 0 || b == 0 ? 0 : EXP[LOG[a] + LOG[b]];
    }

    private final int rounds;
    private final int[] encKey;
    private final int[] decKey;

    /** Expands a key of 16, 24 or 32 bytes. */
    AESCrypt(byte[] key) throws InvalidKeyException {
        super(BLOCK_SIZE);
        if (!isKeySize(key.length)) {
            throw new InvalidKeyException("Invalid AES key length: " + key.length + " bytes");
        }
        int nk = key.length / 4;
        rounds = nk + 6;
        int words = 4 * (rounds + 1);
        encKey = new int[words];
        for (int i = 0; i < nk; i++) {
            encKey[i] = getInt(key, 4 * i);
        }
        int rcon = 1;
        for (int i = nk; i < words; i++) {
            int t = encKey[i - 1];
            if (i % nk == 0) {
                t = subWord(Integer.rotateLeft(t, 8)) ^ (rcon << 24);
                rcon = mul(rcon, 2);
            } else if (nk > 6 && i % nk == 4) {
                t = subWord(t);
            }
            encKey[i] = encKey[i - nk] ^ t;
        }
        // the inverse cipher's round keys: in reverse order, InvMixColumns on all but the first and
        // last, words 1 and 3 of each round swapped (see crypt)
        decKey = new int[words];
        for (int r = 0; r <= rounds; r++) {
            for (int c = 0; c < 4; c++) {
                int w = encKey[4 * (rounds - r) + c];
                if (r > 0 && r < rounds) {
                    w = TD0[SBOX[w >>> 24] & 0xFF] ^ TD1[SBOX[(w >>> 16) & 0xFF] & 0xFF]
                            ^ TD2[SBOX[(w >>> 8) & 0xFF] & 0xFF] ^ TD3[SBOX[w & 0xFF] & 0xFF];
                }
                decKey[4 * r + ((4 - c) & 3)] = w;
            }
        }
    }

    static boolean isKeySize(int bytes) {
        return bytes == 16 || bytes == 24 || bytes == 32;
    }

    private static int subWord(int w) {
        return ((SBOX[w >>> 24] & 0xFF) << 24) | ((SBOX[(w >>> 16) & 0xFF] & 0xFF) << 16)
                | ((SBOX[(w >>> 8) & 0xFF] & 0xFF) << 8) | (SBOX[w & 0xFF] & 0xFF);
    }

    static int getInt(byte[] b, int off) {
        return (b[off] << 24) | ((b[off + 1] & 0xFF) << 16) | ((b[off + 2] & 0xFF) << 8) | (b[off + 3] & 0xFF);
    }

    static void putInt(byte[] b, int off, int v) {
        b[off] = (byte) (v >>> 24);
        b[off + 1] = (byte) (v >>> 16);
        b[off + 2] = (byte) (v >>> 8);
        b[off + 3] = (byte) v;
    }

    void encryptBlock(byte[] in, int inOff, byte[] out, int outOff) {
        crypt(in, inOff, out, outOff, encKey, TE0, TE1, TE2, TE3, SBOX, 4);
    }

    void decryptBlock(byte[] in, int inOff, byte[] out, int outOff) {
        crypt(in, inOff, out, outOff, decKey, TD0, TD1, TD2, TD3, INV_SBOX, 12);
    }

    /**
     * The rounds of either direction. Encryption's ShiftRows takes column c's bytes from words c,
     * c+1, c+2 and c+3; the inverse takes them from c, c+3, c+2 and c+1, which is the same order
     * once words 1 and 3 trade places: decryption reads and writes word 1 at byte 12 and word 3 at
     * byte 4 (second = 12), and its round keys are stored with words 1 and 3 swapped.
     */
    private void crypt(byte[] in, int inOff, byte[] out, int outOff, int[] k,
                       int[] t0, int[] t1, int[] t2, int[] t3, byte[] box, int second) {
        int fourth = 16 - second;
        int s0 = getInt(in, inOff) ^ k[0];
        int s1 = getInt(in, inOff + second) ^ k[1];
        int s2 = getInt(in, inOff + 8) ^ k[2];
        int s3 = getInt(in, inOff + fourth) ^ k[3];
        int ki = 4;
        for (int r = 1; r < rounds; r++) {
            int n0 = t0[s0 >>> 24] ^ t1[(s1 >>> 16) & 0xFF] ^ t2[(s2 >>> 8) & 0xFF] ^ t3[s3 & 0xFF] ^ k[ki];
            int n1 = t0[s1 >>> 24] ^ t1[(s2 >>> 16) & 0xFF] ^ t2[(s3 >>> 8) & 0xFF] ^ t3[s0 & 0xFF] ^ k[ki + 1];
            int n2 = t0[s2 >>> 24] ^ t1[(s3 >>> 16) & 0xFF] ^ t2[(s0 >>> 8) & 0xFF] ^ t3[s1 & 0xFF] ^ k[ki + 2];
            int n3 = t0[s3 >>> 24] ^ t1[(s0 >>> 16) & 0xFF] ^ t2[(s1 >>> 8) & 0xFF] ^ t3[s2 & 0xFF] ^ k[ki + 3];
            s0 = n0;
            s1 = n1;
            s2 = n2;
            s3 = n3;
            ki += 4;
        }
        putInt(out, outOff, lastRound(box, s0, s1, s2, s3) ^ k[ki]);
        putInt(out, outOff + second, lastRound(box, s1, s2, s3, s0) ^ k[ki + 1]);
        putInt(out, outOff + 8, lastRound(box, s2, s3, s0, s1) ^ k[ki + 2]);
        putInt(out, outOff + fourth, lastRound(box, s3, s0, s1, s2) ^ k[ki + 3]);
    }

    /** The last round's substitution of one column: byte 0 of a, 1 of b, 2 of c and 3 of d. */
    private static int lastRound(byte[] box, int a, int b, int c, int d) {
        return ((box[a >>> 24] & 0xFF) << 24) | ((box[(b >>> 16) & 0xFF] & 0xFF) << 16)
                | ((box[(c >>> 8) & 0xFF] & 0xFF) << 8) | (box[d & 0xFF] & 0xFF);
    }
}
