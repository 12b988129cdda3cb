package javax.crypto.spec;

/** The hash the RC parameter classes give their IV: each byte weighted by its index. */
final class ParameterHashes {
    private ParameterHashes() {
    }

    static int weighted(byte[] iv) {
        int h = 0;
        if (iv != null) {
            for (int i = 1; i < iv.length; i++) {
                h += iv[i] * i;
            }
        }
        return h;
    }
}
