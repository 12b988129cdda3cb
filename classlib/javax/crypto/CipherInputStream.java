package javax.crypto;

import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;

/**
 * Reads an input stream through a cipher: bytes are read from the stream in chunks, passed to
 * update, and at the stream's end to doFinal, whose failure surfaces as an IOException.
 */
public class CipherInputStream extends FilterInputStream {
    private final Cipher cipher;
    private final InputStream input;
    private final byte[] chunk = new byte[512];
    private boolean done;
    private byte[] output;
    private int start;
    private int finish;
    private boolean closed;

    public CipherInputStream(InputStream is, Cipher c) {
        super(is);
        input = is;
        cipher = c;
    }

    protected CipherInputStream(InputStream is) {
        this(is, new NullCipher());
    }

    /** Refills the output; -1 at the end. */
    private int fill() throws IOException {
        if (done) {
            return -1;
        }
        int n = input.read(chunk);
        if (n == -1) {
            done = true;
            try {
                output = cipher.doFinal();
            } catch (IllegalBlockSizeException | BadPaddingException e) {
                output = null;
                throw new IOException(e);
            }
            start = 0;
            finish = output == null ? 0 : output.length;
            return finish == 0 ? -1 : finish;
        }
        output = cipher.update(chunk, 0, n);
        start = 0;
        finish = output == null ? 0 : output.length;
        return finish;
    }

    public int read() throws IOException {
        while (start >= finish) {
            if (fill() == -1) {
                return -1;
            }
        }
        return output[start++] & 0xFF;
    }

    public int read(byte[] b) throws IOException {
        return read(b, 0, b.length);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        while (start >= finish) {
            if (fill() == -1) {
                return -1;
            }
        }
        if (len <= 0) {
            return 0;
        }
        int n = Math.min(len, finish - start);
        if (b != null) {
            System.arraycopy(output, start, b, off, n);
        }
        start += n;
        return n;
    }

    public long skip(long n) throws IOException {
        int available = finish - start;
        if (n > available) {
            n = available;
        }
        if (n < 0) {
            return 0;
        }
        start += (int) n;
        return n;
    }

    public int available() throws IOException {
        return finish - start;
    }

    public void close() throws IOException {
        if (closed) {
            return;
        }
        closed = true;
        input.close();
        if (!done) {
            try {
                cipher.doFinal();
            } catch (BadPaddingException | IllegalBlockSizeException e) {
                // the rest was never read; its result does not matter
            }
        }
        start = 0;
        finish = 0;
    }

    public boolean markSupported() {
        return false;
    }
}
