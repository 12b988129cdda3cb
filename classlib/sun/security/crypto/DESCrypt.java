package sun.security.crypto;

/**
 * DES (an 8-byte key) and triple DES in encrypt-decrypt-encrypt order (a 24-byte key of three DES
 * keys), 64-bit blocks. The parity bit of each key byte is ignored. The initial and final
 * permutations are table lookups, one per input byte; each round's S-boxes carry the P permutation
 * (SP), and the key schedule keeps each round's 48 bits as eight 6-bit values, so a round is eight
 * lookups on the expanded right half. Triple DES runs the three key schedules as 48 rounds between
 * one initial and one final permutation, the halves swapped after every 16.
 */
final class DESCrypt extends BlockCrypt {
    static final int BLOCK_SIZE = 8;

    private static final byte[] IP = {
        58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
        62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
        57, 49, 41, 33, 25, 17, 9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
        61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7,
    };
    private static final byte[] P = {
        16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
        2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25,
    };
    private static final byte[] PC1 = {
        57, 49, 41, 33, 25, 17, 9, 1, 58, 50, 42, 34, 26, 18,
        10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
        63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22,
        14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4,
    };
    private static final byte[] PC2 = {
        14, 17, 11, 24, 1, 5, 3, 28, 15, 6, 21, 10, 23, 19, 12, 4,
        26, 8, 16, 7, 27, 20, 13, 2, 41, 52, 31, 37, 47, 55, 30, 40,
        51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
    };
    private static final int SHIFTS = 0x7efc;   // bit r set: round r's key halves rotate by two, else one
    /** The eight S-boxes, each four rows of sixteen 4-bit values, as hex digits. */
    private static final String SBOXES =
            "e4d12fb83a6c5907" + "0f74e2d1a6cb9538" + "41e8d62bfc973a50" + "fc8249175b3ea06d"
            + "f18e6b34972dc05a" + "3d47f28ec01a69b5" + "0e7ba4d158c6932f" + "d8a13f42b67c05e9"
            + "a09e63f51dc7b428" + "d709346a285ecbf1" + "d6498f30b12c5ae7" + "1ad069874fe3b52c"
            + "7de3069a1285bc4f" + "d8b56f03472c1ae9" + "a690cb7df13e5284" + "3f06a1d8945bc72e"
            + "2c417ab6853fd0e9" + "eb2c47d150fa3986" + "421bad78f9c5630e" + "b8c71e2d6f09a453"
            + "c1af92680d34e75b" + "af427c9561de0b38" + "9ef528c3704a1db6" + "432c95fabe17608d"
            + "4b2ef08d3c975a61" + "d0b7491ae35c2f86" + "14bdc37eaf680592" + "6bd814a7950fe23c"
            + "d2846fb1a93e50c7" + "1fd8a374c56b0e92" + "7b419ce206adf358" + "21e74a8dfc90356b";

    /** SP[64 * i + v]: S-box i's output for the 6-bit value v, in its place after P. */
    private static final int[] SP = new int[8 * 64];
    /** The initial and final permutations: [256 * byte position + byte value], left and right words. */
    private static final int[] IP_L = new int[8 * 256], IP_R = new int[8 * 256];
    private static final int[] FP_L = new int[8 * 256], FP_R = new int[8 * 256];

    static {
        for (int i = 0; i < 8; i++) {
            for (int v = 0; v < 64; v++) {
                int row = ((v >>> 4) & 2) | (v & 1);
                int column = (v >>> 1) & 15;
                int s = Character.digit(SBOXES.charAt(64 * i + 16 * row + column), 16);
                SP[64 * i + v] = (int) permute(s << (28 - 4 * i), 32, P);
            }
        }
        byte[] fp = new byte[64];
        for (int i = 0; i < 64; i++) {
            fp[IP[i] - 1] = (byte) (i + 1);
        }
        for (int pos = 0; pos < 8; pos++) {
            for (int v = 0; v < 256; v++) {
                long in = (long) v << (56 - 8 * pos);
                long ip = permute(in, 64, IP);
                long f = permute(in, 64, fp);
                IP_L[256 * pos + v] = (int) (ip >>> 32);
                IP_R[256 * pos + v] = (int) ip;
                FP_L[256 * pos + v] = (int) (f >>> 32);
                FP_R[256 * pos + v] = (int) f;
            }
        }
    }

    /** Bit i of the result (counted from 1 at the top of table.length bits) is bit table[i-1] of the inBits-bit input. */
    private static long permute(long in, int inBits, byte[] table) {
        long out = 0;
        for (byte from : table) {
            out = (out << 1) | ((in >>> (inBits - from)) & 1);
        }
        return out;
    }

    /** Round keys, eight 6-bit values a round, in encryption and in decryption order. */
    private final int[] encKeys;
    private final int[] decKeys;

    /** A DES key of 8 bytes or a triple DES key of 24 bytes. */
    DESCrypt(byte[] key) {
        super(BLOCK_SIZE);
        int ciphers = key.length / 8;
        encKeys = new int[ciphers * 128];
        decKeys = new int[ciphers * 128];
        for (int c = 0; c < ciphers; c++) {
            int[] schedule = schedule(key, 8 * c);
            // encryption: E(k1) D(k2) E(k3); decryption: D(k3) E(k2) D(k1)
            boolean forward = c % 2 == 0;
            copyRounds(schedule, encKeys, 128 * c, !forward);
            copyRounds(schedule, decKeys, 128 * (ciphers - 1 - c), forward);
        }
    }

    private static void copyRounds(int[] schedule, int[] to, int at, boolean reverse) {
        for (int r = 0; r < 16; r++) {
            System.arraycopy(schedule, 8 * (reverse ? 15 - r : r), to, at + 8 * r, 8);
        }
    }

    /** The 16 round keys of the DES key at key[off], in encryption order. */
    private static int[] schedule(byte[] key, int off) {
        long k = 0;
        for (int i = 0; i < 8; i++) {
            k = (k << 8) | (key[off + i] & 0xFF);
        }
        long cd = permute(k, 64, PC1);
        int c = (int) (cd >>> 28);
        int d = (int) cd & 0xFFFFFFF;
        int[] rounds = new int[128];
        for (int r = 0; r < 16; r++) {
            int shift = (SHIFTS >>> r & 1) + 1;
            c = ((c << shift) | (c >>> (28 - shift))) & 0xFFFFFFF;
            d = ((d << shift) | (d >>> (28 - shift))) & 0xFFFFFFF;
            long sub = permute(((long) c << 28) | d, 56, PC2);
            for (int i = 0; i < 8; i++) {
                rounds[8 * r + i] = (int) (sub >>> (42 - 6 * i)) & 0x3F;
            }
        }
        return rounds;
    }

    void encryptBlock(byte[] in, int inOff, byte[] out, int outOff) {
        crypt(in, inOff, out, outOff, encKeys);
    }

    void decryptBlock(byte[] in, int inOff, byte[] out, int outOff) {
        crypt(in, inOff, out, outOff, decKeys);
    }

    private static void crypt(byte[] in, int inOff, byte[] out, int outOff, int[] keys) {
        int l = 0;
        int r = 0;
        for (int pos = 0; pos < 8; pos++) {
            int v = 256 * pos + (in[inOff + pos] & 0xFF);
            l |= IP_L[v];
            r |= IP_R[v];
        }
        int[] sp = SP;
        for (int k = 0; k < keys.length; k += 8) {
            // the expansion's 6-bit groups are bits 32,1..5 / 4..9 / ... / 28..32,1 of the right half
            int f = sp[((r >>> 27) | (r << 5)) & 0x3F ^ keys[k]]
                    | sp[64 + ((r >>> 23) & 0x3F ^ keys[k + 1])]
                    | sp[128 + ((r >>> 19) & 0x3F ^ keys[k + 2])]
                    | sp[192 + ((r >>> 15) & 0x3F ^ keys[k + 3])]
                    | sp[256 + ((r >>> 11) & 0x3F ^ keys[k + 4])]
                    | sp[320 + ((r >>> 7) & 0x3F ^ keys[k + 5])]
                    | sp[384 + ((r >>> 3) & 0x3F ^ keys[k + 6])]
                    | sp[448 + (((r << 1) | (r >>> 31)) & 0x3F ^ keys[k + 7])];
            int t = l ^ f;
            l = r;
            r = t;
            if ((k + 8) % 128 == 0) {                      // the end of one DES: its halves swap
                t = l;
                l = r;
                r = t;
            }
        }
        long block = 0;
        for (int pos = 0; pos < 4; pos++) {
            int lv = 256 * pos + ((l >>> (24 - 8 * pos)) & 0xFF);
            int rv = 256 * (pos + 4) + ((r >>> (24 - 8 * pos)) & 0xFF);
            block |= ((long) (FP_L[lv] | FP_L[rv]) << 32) | ((FP_R[lv] | FP_R[rv]) & 0xFFFFFFFFL);
        }
        for (int i = 7; i >= 0; i--) {
            out[outOff + i] = (byte) block;
            block >>>= 8;
        }
    }
}
