package java.security;

import java.util.Random;
import sun.security.jca.Engines;

/**
 * Random bytes from a SecureRandom engine: by default the first installed provider's (the library's
 * own reads the kernel's source, /dev/urandom).
 */
public class SecureRandom extends Random {
    private static final long serialVersionUID = 4940670005562187L;
    private SecureRandomSpi secureRandomSpi;
    private Provider provider;
    private String algorithm;

    public SecureRandom() {
        super(0);
        for (Provider p : Security.getProviders()) {
            for (Provider.Service s : p.getServices()) {
                if (s.getType().equals("SecureRandom")) {
                    try {
                        secureRandomSpi = (SecureRandomSpi) s.newInstance(null);
                        provider = p;
                        algorithm = s.getAlgorithm();
                        return;
                    } catch (NoSuchAlgorithmException e) {
                        // try the next service
                    }
                }
            }
        }
        secureRandomSpi = new sun.security.provider.NativeRandom();
        provider = sun.security.provider.DigestProvider.INSTANCE;
        algorithm = "NativePRNG";
    }

    public SecureRandom(byte[] seed) {
        this();
        setSeed(seed);
    }

    protected SecureRandom(SecureRandomSpi secureRandomSpi, Provider provider) {
        this(secureRandomSpi, provider, null);
    }

    private SecureRandom(SecureRandomSpi secureRandomSpi, Provider provider, String algorithm) {
        super(0);
        this.secureRandomSpi = secureRandomSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static SecureRandom getInstance(String algorithm) throws NoSuchAlgorithmException {
        return make(Engines.find("SecureRandom", algorithm, algorithm + " SecureRandom not available"), algorithm);
    }

    public static SecureRandom getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return make(Engines.findIn("SecureRandom", algorithm, provider), algorithm);
    }

    public static SecureRandom getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return make(Engines.find("SecureRandom", algorithm, provider), algorithm);
    }

    private static SecureRandom make(Engines.Found f, String algorithm) {
        return new SecureRandom((SecureRandomSpi) f.impl, f.provider, algorithm);
    }

    public static SecureRandom getInstanceStrong() throws NoSuchAlgorithmException {
        return getInstance("NativePRNG");
    }

    public String getAlgorithm() {
        return algorithm != null ? algorithm : "unknown";
    }

    public final Provider getProvider() {
        return provider;
    }

    public synchronized void setSeed(byte[] seed) {
        if (seed == null) {
            throw new NullPointerException();
        }
        secureRandomSpi.engineSetSeed(seed);
    }

    /**
     * The seed goes to the engine as 8 bytes, lowest first. Random's constructor calls this before the
     * engine exists: that seed is not passed on.
     */
    public void setSeed(long seed) {
        if (seed != 0 && secureRandomSpi != null) {
            byte[] b = new byte[8];
            for (int i = 0; i < 8; i++) {
                b[i] = (byte) (seed >>> (8 * i));
            }
            secureRandomSpi.engineSetSeed(b);
        }
    }

    public synchronized void nextBytes(byte[] bytes) {
        secureRandomSpi.engineNextBytes(bytes);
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
        return secureRandomSpi.engineGenerateSeed(numBytes);
    }

    public static byte[] getSeed(int numBytes) {
        return new SecureRandom().generateSeed(numBytes);
    }
}
