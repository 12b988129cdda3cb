package sun.security.provider;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.security.ProviderException;
import java.security.SecureRandomSpi;

/** Random bytes from the kernel's source (/dev/urandom); the kernel's pool takes no seed from here. */
public final class NativeRandom extends SecureRandomSpi {
    private static final long serialVersionUID = 1L;
    private static final String SOURCE = "/dev/urandom";
    private static final Object LOCK = new Object();
    private static InputStream source;

    protected void engineSetSeed(byte[] seed) {
        // the kernel's output stays unpredictable whatever the caller mixes in
    }

    protected void engineNextBytes(byte[] bytes) {
        synchronized (LOCK) {
            try {
                if (source == null) {
                    source = new FileInputStream(SOURCE);
                }
                int off = 0;
                while (off < bytes.length) {
                    int n = source.read(bytes, off, bytes.length - off);
                    if (n < 0) {
                        throw new IOException("end of " + SOURCE);
                    }
                    off += n;
                }
            } catch (IOException e) {
                throw new ProviderException("nextBytes() failed", e);
            }
        }
    }

    protected byte[] engineGenerateSeed(int numBytes) {
        byte[] b = new byte[numBytes];
        engineNextBytes(b);
        return b;
    }
}
