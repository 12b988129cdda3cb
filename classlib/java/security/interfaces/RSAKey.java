package java.security.interfaces;

/** A key with an RSA modulus. */
public interface RSAKey {
    java.math.BigInteger getModulus();
}
