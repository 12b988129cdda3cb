package javax.crypto;

import java.io.FilterOutputStream;
import java.io.IOException;
import java.io.OutputStream;

/** Writes to an output stream through a cipher: update on each write, doFinal on close. */
public class CipherOutputStream extends FilterOutputStream {
    private final Cipher cipher;
    private final OutputStream output;
    private final byte[] one = new byte[1];
    private boolean closed;

    public CipherOutputStream(OutputStream os, Cipher c) {
        super(os);
        output = os;
        cipher = c;
    }

    protected CipherOutputStream(OutputStream os) {
        this(os, new NullCipher());
    }

    public void write(int b) throws IOException {
        one[0] = (byte) b;
        write(one, 0, 1);
    }

    public void write(byte[] b) throws IOException {
        write(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        byte[] out = cipher.update(b, off, len);
        if (out != null) {
            output.write(out);
        }
    }

    public void flush() throws IOException {
        output.flush();
    }

    /** Finishes the cipher, writes its last bytes and closes the stream; a failed doFinal writes nothing more. */
    public void close() throws IOException {
        if (closed) {
            return;
        }
        closed = true;
        byte[] last;
        try {
            last = cipher.doFinal();
        } catch (IllegalBlockSizeException | BadPaddingException e) {
            last = null;
        }
        try {
            if (last != null) {
                output.write(last);
            }
            flush();
        } catch (IOException ignored) {
            // closing goes on regardless
        }
        output.close();
    }
}
