package sun.security.provider;

/** MD5 (RFC 1321). */
final class MD5 extends BlockDigest {
    private static final int[] S = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    private static final int[] K = new int[64];

    static {
        for (int i = 0; i < 64; i++) {
            K[i] = (int) (long) Math.floor(Math.abs(Math.sin(i + 1)) * 4294967296.0);
        }
    }

    private int[] state;
    private int[] x;

    MD5() {
        super("MD5", 64, 16, 8);
    }

    void resetState() {
        if (state == null) {
            state = new int[4];
            x = new int[16];
        }
        state[0] = 0x67452301;
        state[1] = 0xefcdab89;
        state[2] = 0x98badcfe;
        state[3] = 0x10325476;
    }

    void cloneState() {
        state = state.clone();
        x = new int[16];
    }

    void compress(byte[] b, int off) {
        for (int i = 0; i < 16; i++) {
            int at = off + 4 * i;
            x[i] = (b[at] & 0xff) | ((b[at + 1] & 0xff) << 8) | ((b[at + 2] & 0xff) << 16) | (b[at + 3] << 24);
        }
        int a = state[0];
        int bb = state[1];
        int c = state[2];
        int d = state[3];
        for (int i = 0; i < 64; i++) {
            int f;
            int g;
            int round = i >> 4;
            if (round == 0) {
                f = (bb & c) | (~bb & d);
                g = i;
            } else if (round == 1) {
                f = (d & bb) | (~d & c);
                g = (5 * i + 1) & 15;
            } else if (round == 2) {
                f = bb ^ c ^ d;
                g = (3 * i + 5) & 15;
            } else {
                f = c ^ (bb | ~d);
                g = (7 * i) & 15;
            }
            int t = d;
            d = c;
            c = bb;
            bb = bb + Integer.rotateLeft(a + f + K[i] + x[g], S[(round << 2) | (i & 3)]);
            a = t;
        }
        state[0] += a;
        state[1] += bb;
        state[2] += c;
        state[3] += d;
    }

    void finish() {
        pad(true);
    }

    void output(byte[] out) {
        for (int i = 0; i < 16; i++) {
            out[i] = (byte) (state[i >> 2] >>> (8 * (i & 3)));
        }
    }
}
