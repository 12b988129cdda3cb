package java.security.spec;

import java.math.BigInteger;

/** An RSA private key of more than two primes: the CRT values of the first two and the others' infos. */
public class RSAMultiPrimePrivateCrtKeySpec extends RSAPrivateKeySpec {
    private final BigInteger publicExponent;
    private final BigInteger primeP;
    private final BigInteger primeQ;
    private final BigInteger primeExponentP;
    private final BigInteger primeExponentQ;
    private final BigInteger crtCoefficient;
    private final RSAOtherPrimeInfo[] otherPrimeInfo;

    public RSAMultiPrimePrivateCrtKeySpec(BigInteger modulus, BigInteger publicExponent, BigInteger privateExponent,
            BigInteger primeP, BigInteger primeQ, BigInteger primeExponentP, BigInteger primeExponentQ,
            BigInteger crtCoefficient, RSAOtherPrimeInfo[] otherPrimeInfo) {
        super(modulus, privateExponent);
        require(modulus, "modulus");
        require(publicExponent, "publicExponent");
        require(privateExponent, "privateExponent");
        require(primeP, "primeP");
        require(primeQ, "primeQ");
        require(primeExponentP, "primeExponentP");
        require(primeExponentQ, "primeExponentQ");
        require(crtCoefficient, "crtCoefficient");
        this.publicExponent = publicExponent;
        this.primeP = primeP;
        this.primeQ = primeQ;
        this.primeExponentP = primeExponentP;
        this.primeExponentQ = primeExponentQ;
        this.crtCoefficient = crtCoefficient;
        if (otherPrimeInfo == null) {
            this.otherPrimeInfo = null;
        } else if (otherPrimeInfo.length == 0) {
            throw new IllegalArgumentException("the otherPrimeInfo parameter must not be empty");
        } else {
            this.otherPrimeInfo = otherPrimeInfo.clone();
        }
    }

    /** NullPointerException naming the parameter when the value is null. */
    static void require(Object value, String parameter) {
        if (value == null) {
            throw new NullPointerException("the " + parameter + " parameter must be non-null");
        }
    }

    public BigInteger getPublicExponent() {
        return publicExponent;
    }

    public BigInteger getPrimeP() {
        return primeP;
    }

    public BigInteger getPrimeQ() {
        return primeQ;
    }

    public BigInteger getPrimeExponentP() {
        return primeExponentP;
    }

    public BigInteger getPrimeExponentQ() {
        return primeExponentQ;
    }

    public BigInteger getCrtCoefficient() {
        return crtCoefficient;
    }

    /** A copy of the other primes' infos, or null when there are none. */
    public RSAOtherPrimeInfo[] getOtherPrimeInfo() {
        return otherPrimeInfo == null ? null : otherPrimeInfo.clone();
    }
}
