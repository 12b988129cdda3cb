package javax.crypto.spec;

import java.security.spec.AlgorithmParameterSpec;

/** The sizes in bits of the prime and of the private value for generating Diffie-Hellman parameters. */
public class DHGenParameterSpec implements AlgorithmParameterSpec {
    private final int primeSize;
    private final int exponentSize;

    public DHGenParameterSpec(int primeSize, int exponentSize) {
        this.primeSize = primeSize;
        this.exponentSize = exponentSize;
    }

    public int getPrimeSize() {
        return primeSize;
    }

    public int getExponentSize() {
        return exponentSize;
    }
}
