package java.security.spec;

/**
 * The parameters of RSA-PSS signatures: message digest, mask generation function with its
 * parameters, salt length in bytes and trailer field.
 */
public class PSSParameterSpec implements AlgorithmParameterSpec {
    /** SHA-1, MGF1 over SHA-1, 20 bytes of salt, trailer field 1. */
    public static final PSSParameterSpec DEFAULT = new PSSParameterSpec(20);

    private final String mdName;
    private final String mgfName;
    private final AlgorithmParameterSpec mgfSpec;
    private final int saltLen;
    private final int trailerField;

    public PSSParameterSpec(String mdName, String mgfName, AlgorithmParameterSpec mgfSpec, int saltLen,
            int trailerField) {
        if (mdName == null) {
            throw new NullPointerException("digest algorithm is null");
        }
        if (mgfName == null) {
            throw new NullPointerException("mask generation function algorithm is null");
        }
        if (saltLen < 0) {
            throw new IllegalArgumentException("negative saltLen value: " + saltLen);
        }
        if (trailerField < 0) {
            throw new IllegalArgumentException("negative trailerField: " + trailerField);
        }
        this.mdName = mdName;
        this.mgfName = mgfName;
        this.mgfSpec = mgfSpec;
        this.saltLen = saltLen;
        this.trailerField = trailerField;
    }

    /** SHA-1 and MGF1 over SHA-1 with the salt length given and trailer field 1. */
    public PSSParameterSpec(int saltLen) {
        this("SHA-1", "MGF1", MGF1ParameterSpec.SHA1, saltLen, 1);
    }

    public String getDigestAlgorithm() {
        return mdName;
    }

    public String getMGFAlgorithm() {
        return mgfName;
    }

    public AlgorithmParameterSpec getMGFParameters() {
        return mgfSpec;
    }

    public int getSaltLength() {
        return saltLen;
    }

    public int getTrailerField() {
        return trailerField;
    }
}
