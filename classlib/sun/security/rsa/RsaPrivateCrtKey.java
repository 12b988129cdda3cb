package sun.security.rsa;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.interfaces.RSAPrivateCrtKey;

/** An RSA private key with its public exponent, primes, prime exponents and CRT coefficient. */
final class RsaPrivateCrtKey extends RsaPrivateKey implements RSAPrivateCrtKey {
    private static final long serialVersionUID = 1L;

    /** n, e, d, p, q, dp, dq, qinv. */
    private final BigInteger[] values;

    RsaPrivateCrtKey(BigInteger[] values) throws InvalidKeyException {
        super(values);
        for (BigInteger v : values) {
            if (v.signum() <= 0) {
                throw new InvalidKeyException("RSA key values must be positive");
            }
        }
        this.values = values.clone();
    }

    public BigInteger getPublicExponent() {
        return values[1];
    }

    public BigInteger getPrimeP() {
        return values[3];
    }

    public BigInteger getPrimeQ() {
        return values[4];
    }

    public BigInteger getPrimeExponentP() {
        return values[5];
    }

    public BigInteger getPrimeExponentQ() {
        return values[6];
    }

    public BigInteger getCrtCoefficient() {
        return values[7];
    }
}
