package java.security.spec;

/** Names a standard curve whose domain parameters a generator is to use. */
public class ECGenParameterSpec implements AlgorithmParameterSpec {
    private final String name;

    public ECGenParameterSpec(String stdName) {
        if (stdName == null) {
            throw new NullPointerException("stdName must not be null");
        }
        this.name = stdName;
    }

    public String getName() {
        return name;
    }
}
