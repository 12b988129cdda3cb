package java.security.interfaces;

/** An RSA private key: modulus and private exponent. */
public interface RSAPrivateKey extends java.security.PrivateKey, RSAKey {
    static final long serialVersionUID = 5187144804936595022L;

    java.math.BigInteger getPrivateExponent();
}
