package java.security.interfaces;

/** An RSA public key: modulus and public exponent. */
public interface RSAPublicKey extends java.security.PublicKey, RSAKey {
    static final long serialVersionUID = -8727434096241101194L;

    java.math.BigInteger getPublicExponent();
}
