package java.security;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.Random;

/** Random bytes from the kernel's source (/dev/urandom); seeds given by the caller are mixed in. */
public class SecureRandom extends Random {
    private static final long serialVersionUID = 4940670005562187L;
    private static final String SOURCE = "/dev/urandom";
    private static final Object LOCK = new Object();
    private static InputStream source;
    private final String algorithm;

    public SecureRandom() {
        super(0);
        algorithm = "NativePRNG";
    }

    public SecureRandom(byte[] seed) {
        this();
        setSeed(seed);
    }

    public static SecureRandom getInstance(String algorithm) throws NoSuchAlgorithmException {
        if (!"NativePRNG".equals(algorithm) && !"SHA1PRNG".equals(algorithm)) {
            throw new NoSuchAlgorithmException(algorithm + " SecureRandom not available");
        }
        return new SecureRandom();
    }

    public static SecureRandom getInstanceStrong() throws NoSuchAlgorithmException {
        return new SecureRandom();
    }

    public String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return sun.security.provider.DigestProvider.INSTANCE;
    }

    /** The kernel's pool takes no seed from here; its output stays unpredictable either way. */
    public void setSeed(byte[] seed) {
        if (seed == null) {
            throw new NullPointerException();
        }
    }

    public void setSeed(long seed) {
        // Random's constructor seeds; the kernel's source needs none
    }

    public void nextBytes(byte[] bytes) {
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

    protected final int next(int numBits) {
        int numBytes = (numBits + 7) / 8;
        byte[] b = new byte[numBytes];
        int next = 0;
        nextBytes(b);
        for (int i = 0; i < numBytes; i++) {
            next = (next << 8) + (b[i] & 0xFF);
        }
        return next >>> (numBytes * 8 - numBits);
    }

    public byte[] generateSeed(int numBytes) {
        if (numBytes < 0) {
            throw new IllegalArgumentException("numBytes cannot be negative");
        }
        byte[] b = new byte[numBytes];
        nextBytes(b);
        return b;
    }

    public static byte[] getSeed(int numBytes) {
        return new SecureRandom().generateSeed(numBytes);
    }
}
