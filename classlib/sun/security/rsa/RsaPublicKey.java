package sun.security.rsa;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.KeyRep;
import java.security.interfaces.RSAPublicKey;
import java.util.List;
import sun.security.util.Der;
import sun.security.util.SignatureAlgorithms;

/** An RSA public key read from its X.509 SubjectPublicKeyInfo encoding. */
public final class RsaPublicKey implements RSAPublicKey {
    private static final long serialVersionUID = 2644735423591199609L;

    private final BigInteger modulus;
    private final BigInteger exponent;
    private final byte[] encoded;

    private RsaPublicKey(BigInteger modulus, BigInteger exponent, byte[] encoded) {
        this.modulus = modulus;
        this.exponent = exponent;
        this.encoded = encoded;
    }

    /** The key of that modulus and exponent, with its SubjectPublicKeyInfo encoding. */
    public static RsaPublicKey of(BigInteger n, BigInteger e) throws InvalidKeyException {
        if (n == null || e == null) {
            throw new InvalidKeyException("RSA key values must not be null");
        }
        if (n.signum() <= 0 || e.signum() <= 0) {
            throw new InvalidKeyException("RSA key values must be positive");
        }
        byte[] key = Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.INTEGER, n.toByteArray()),
                Der.encode(Der.INTEGER, e.toByteArray())));
        byte[] bits = Der.concat(new byte[] {0}, key);
        return new RsaPublicKey(n, e, Der.encode(Der.SEQUENCE, Der.concat(RsaCore.algorithmId(),
                Der.encode(Der.BIT_STRING, bits))));
    }

    /** The key of a SubjectPublicKeyInfo; InvalidKeyException when it is no RSA key. */
    public static RsaPublicKey decode(byte[] spki) throws InvalidKeyException {
        try {
            List<Der> info = Der.parse(spki).children(Der.SEQUENCE);
            if (info.size() != 2) {
                throw new InvalidKeyException("malformed public key");
            }
            String alg = info.get(0).child(0).oid();
            if (!alg.equals(SignatureAlgorithms.RSA_ENCRYPTION)) {
                throw new InvalidKeyException("not an RSA key: " + alg);
            }
            List<Der> key = Der.parse(info.get(1).bits()).children(Der.SEQUENCE);
            if (key.size() != 2) {
                throw new InvalidKeyException("malformed RSA key");
            }
            BigInteger n = key.get(0).integer();
            BigInteger e = key.get(1).integer();
            if (n.signum() <= 0 || e.signum() <= 0) {
                throw new InvalidKeyException("malformed RSA key");
            }
            return new RsaPublicKey(n, e, spki.clone());
        } catch (IOException e) {
            throw new InvalidKeyException("malformed public key", e);
        }
    }

    public BigInteger getModulus() {
        return modulus;
    }

    public BigInteger getPublicExponent() {
        return exponent;
    }

    public String getAlgorithm() {
        return "RSA";
    }

    public String getFormat() {
        return "X.509";
    }

    public byte[] getEncoded() {
        return encoded.clone();
    }

    public boolean equals(Object o) {
        return o == this || o instanceof java.security.PublicKey
                && java.util.Arrays.equals(encoded, ((java.security.PublicKey) o).getEncoded());
    }

    public int hashCode() {
        return java.util.Arrays.hashCode(encoded);
    }

    /** Serialised as its encoding, which any provider's RSA key factory reads back. */
    private Object writeReplace() {
        return new KeyRep(KeyRep.Type.PUBLIC, "RSA", "X.509", encoded);
    }

    public String toString() {
        return "RSA public key, " + modulus.bitLength() + " bits\n  modulus: " + modulus + "\n  public exponent: "
                + exponent;
    }
}
