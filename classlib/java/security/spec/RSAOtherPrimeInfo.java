package java.security.spec;

import java.math.BigInteger;

/** One more prime of a multi-prime RSA key: the prime, its CRT exponent and its CRT coefficient. */
public class RSAOtherPrimeInfo {
    private final BigInteger prime;
    private final BigInteger primeExponent;
    private final BigInteger crtCoefficient;

    public RSAOtherPrimeInfo(BigInteger prime, BigInteger primeExponent, BigInteger crtCoefficient) {
        RSAMultiPrimePrivateCrtKeySpec.require(prime, "prime");
        RSAMultiPrimePrivateCrtKeySpec.require(primeExponent, "primeExponent");
        RSAMultiPrimePrivateCrtKeySpec.require(crtCoefficient, "crtCoefficient");
        this.prime = prime;
        this.primeExponent = primeExponent;
        this.crtCoefficient = crtCoefficient;
    }

    public final BigInteger getPrime() {
        return prime;
    }

    public final BigInteger getExponent() {
        return primeExponent;
    }

    public final BigInteger getCrtCoefficient() {
        return crtCoefficient;
    }
}
