package java.security;

import java.security.spec.AlgorithmParameterSpec;
import sun.security.jca.Engines;

/** Generates key pairs with an engine of an installed provider (RSA from the library's own). */
public abstract class KeyPairGenerator extends KeyPairGeneratorSpi {
    private final String algorithm;
    Provider provider;

    protected KeyPairGenerator(String algorithm) {
        this.algorithm = algorithm;
    }

    private static KeyPairGenerator wrap(Object engine, String algorithm, Provider provider) {
        KeyPairGenerator g = engine instanceof KeyPairGenerator ? (KeyPairGenerator) engine
                : new Delegate((KeyPairGeneratorSpi) engine, algorithm);
        g.provider = provider;
        return g;
    }

    public static KeyPairGenerator getInstance(String algorithm) throws NoSuchAlgorithmException {
        Engines.Found f = Engines.find("KeyPairGenerator", algorithm, algorithm + " KeyPairGenerator not available");
        return wrap(f.impl, algorithm, f.provider);
    }

    public static KeyPairGenerator getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return getInstance(algorithm, Engines.provider(provider));
    }

    public static KeyPairGenerator getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return wrap(Engines.find("KeyPairGenerator", algorithm, provider).impl, algorithm, provider);
    }

    public String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public void initialize(int keysize) {
        initialize(keysize, new SecureRandom());
    }

    public void initialize(int keysize, SecureRandom random) {
        // a subclass that is its own engine overrides this
    }

    public void initialize(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
        initialize(params, new SecureRandom());
    }

    public void initialize(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        // a subclass that is its own engine overrides this
    }

    public final KeyPair genKeyPair() {
        return generateKeyPair();
    }

    public KeyPair generateKeyPair() {
        return null;   // a subclass that is its own engine overrides this
    }

    /** A KeyPairGenerator that hands every operation to a provider's engine. */
    private static final class Delegate extends KeyPairGenerator {
        private final KeyPairGeneratorSpi spi;

        Delegate(KeyPairGeneratorSpi spi, String algorithm) {
            super(algorithm);
            this.spi = spi;
        }

        public void initialize(int keysize, SecureRandom random) {
            spi.initialize(keysize, random);
        }

        public void initialize(AlgorithmParameterSpec params, SecureRandom random)
                throws InvalidAlgorithmParameterException {
            spi.initialize(params, random);
        }

        public KeyPair generateKeyPair() {
            return spi.generateKeyPair();
        }
    }
}
