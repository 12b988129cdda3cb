package sun.security.rsa;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.KeyRep;
import java.security.PrivateKey;
import java.security.interfaces.RSAPrivateKey;
import java.util.Arrays;
import java.util.List;
import sun.security.util.Der;
import sun.security.util.SignatureAlgorithms;

/**
 * An RSA private key of modulus and private exponent, encoded as PKCS #8 PrivateKeyInfo. Its
 * toString is Object's: the key's values are never printed.
 */
public class RsaPrivateKey implements RSAPrivateKey {
    private static final long serialVersionUID = 1L;

    private final BigInteger modulus;
    private final BigInteger privateExponent;
    private final byte[] encoded;

    /** values: n, e, d, p, q, dp, dq, qinv (zeros where the key has no such value). */
    RsaPrivateKey(BigInteger[] values) throws InvalidKeyException {
        for (BigInteger v : values) {
            if (v == null) {
                throw new InvalidKeyException("RSA key values must not be null");
            }
        }
        if (values[0].signum() <= 0 || values[2].signum() <= 0) {
            throw new InvalidKeyException("RSA key values must be positive");
        }
        this.modulus = values[0];
        this.privateExponent = values[2];
        byte[] ints = Der.encode(Der.INTEGER, new byte[] {0});
        for (BigInteger v : values) {
            ints = Der.concat(ints, Der.encode(Der.INTEGER, v.toByteArray()));
        }
        byte[] key = Der.encode(Der.SEQUENCE, ints);
        this.encoded = Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.INTEGER, new byte[] {0}),
                RsaCore.algorithmId(), Der.encode(Der.OCTET_STRING, key)));
    }

    /** A key of modulus and private exponent only. */
    public static RsaPrivateKey of(BigInteger n, BigInteger d) throws InvalidKeyException {
        BigInteger z = BigInteger.ZERO;
        return new RsaPrivateKey(new BigInteger[] {n, z, d, z, z, z, z, z});
    }

    /** A key with all the CRT values. */
    public static RsaPrivateKey of(BigInteger n, BigInteger e, BigInteger d, BigInteger p, BigInteger q,
            BigInteger dp, BigInteger dq, BigInteger qinv) throws InvalidKeyException {
        return new RsaPrivateCrtKey(new BigInteger[] {n, e, d, p, q, dp, dq, qinv});
    }

    /**
     * The key of a PKCS #8 PrivateKeyInfo: a CRT key unless its RSAPrivateKey leaves the CRT
     * values zero.
     */
    public static RsaPrivateKey decode(byte[] pkcs8) throws InvalidKeyException {
        try {
            List<Der> info = Der.parse(pkcs8).children(Der.SEQUENCE);
            if (info.size() < 3 || info.get(0).integer().signum() != 0) {
                throw new InvalidKeyException("invalid key format");
            }
            String alg = info.get(1).child(0).oid();
            if (!alg.equals(SignatureAlgorithms.RSA_ENCRYPTION)) {
                throw new InvalidKeyException("not an RSA key: " + alg);
            }
            List<Der> key = Der.parse(info.get(2).expect(Der.OCTET_STRING).content()).children(Der.SEQUENCE);
            if (key.size() < 9 || key.get(0).integer().signum() != 0) {
                throw new InvalidKeyException("invalid RSA private key");
            }
            BigInteger[] v = new BigInteger[8];
            boolean crt = true;
            for (int i = 0; i < 8; i++) {
                v[i] = key.get(i + 1).integer();
                if (i != 0 && i != 2 && v[i].signum() == 0) {
                    crt = false;
                }
            }
            return crt ? new RsaPrivateCrtKey(v) : of(v[0], v[2]);
        } catch (IOException e) {
            throw new InvalidKeyException("invalid key format", e);
        }
    }

    public BigInteger getModulus() {
        return modulus;
    }

    public BigInteger getPrivateExponent() {
        return privateExponent;
    }

    public String getAlgorithm() {
        return "RSA";
    }

    public String getFormat() {
        return "PKCS#8";
    }

    public byte[] getEncoded() {
        return encoded.clone();
    }

    public boolean equals(Object o) {
        return o == this || o instanceof PrivateKey && Arrays.equals(encoded, ((PrivateKey) o).getEncoded());
    }

    public int hashCode() {
        return Arrays.hashCode(encoded);
    }

    /** Serialised as its encoding, which any provider's RSA key factory reads back. */
    private Object writeReplace() {
        return new KeyRep(KeyRep.Type.PRIVATE, "RSA", "PKCS#8", encoded);
    }
}
