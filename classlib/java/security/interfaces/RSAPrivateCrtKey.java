package java.security.interfaces;

import java.math.BigInteger;

/** An RSA private key with the values of the Chinese remainder theorem. */
public interface RSAPrivateCrtKey extends RSAPrivateKey {
    static final long serialVersionUID = -5682214253527700368L;

    BigInteger getPublicExponent();

    BigInteger getPrimeP();

    BigInteger getPrimeQ();

    BigInteger getPrimeExponentP();

    BigInteger getPrimeExponentQ();

    BigInteger getCrtCoefficient();
}
