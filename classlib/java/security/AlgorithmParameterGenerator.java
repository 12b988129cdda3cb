package java.security;

import java.security.spec.AlgorithmParameterSpec;
import sun.security.jca.Engines;

/**
 * Generates algorithm parameters with an engine of an installed provider (the library's own
 * providers have none: generators come from providers the program installs).
 */
public class AlgorithmParameterGenerator {
    private final AlgorithmParameterGeneratorSpi spi;
    private final Provider provider;
    private final String algorithm;

    protected AlgorithmParameterGenerator(AlgorithmParameterGeneratorSpi paramGenSpi, Provider provider,
            String algorithm) {
        this.spi = paramGenSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static AlgorithmParameterGenerator getInstance(String algorithm) throws NoSuchAlgorithmException {
        Engines.Found f = Engines.find("AlgorithmParameterGenerator", algorithm,
                algorithm + " AlgorithmParameterGenerator not available");
        return new AlgorithmParameterGenerator((AlgorithmParameterGeneratorSpi) f.impl, f.provider, algorithm);
    }

    public static AlgorithmParameterGenerator getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return getInstance(algorithm, Engines.provider(provider));
    }

    public static AlgorithmParameterGenerator getInstance(String algorithm, Provider provider)
            throws NoSuchAlgorithmException {
        Engines.Found f = Engines.find("AlgorithmParameterGenerator", algorithm, provider);
        return new AlgorithmParameterGenerator((AlgorithmParameterGeneratorSpi) f.impl, provider, algorithm);
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final void init(int size) {
        spi.engineInit(size, new SecureRandom());
    }

    public final void init(int size, SecureRandom random) {
        spi.engineInit(size, random);
    }

    public final void init(AlgorithmParameterSpec genParamSpec) throws InvalidAlgorithmParameterException {
        spi.engineInit(genParamSpec, new SecureRandom());
    }

    public final void init(AlgorithmParameterSpec genParamSpec, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        spi.engineInit(genParamSpec, random);
    }

    public final AlgorithmParameters generateParameters() {
        return spi.engineGenerateParameters();
    }
}
