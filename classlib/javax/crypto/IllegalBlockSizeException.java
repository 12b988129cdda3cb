package javax.crypto;

/** Input whose length does not suit the cipher's block size. */
public class IllegalBlockSizeException extends java.security.GeneralSecurityException {
    private static final long serialVersionUID = -1965144811953540392L;

    public IllegalBlockSizeException() {
    }

    public IllegalBlockSizeException(String msg) {
        super(msg);
    }
}
