package javax.crypto;

/** The identity cipher: its output is its input; it needs no init. */
public class NullCipher extends Cipher {
    public NullCipher() {
        super(new NullCipherSpi(), null, null);
    }
}
