package sun.security.rsa;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.interfaces.RSAKey;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPrivateKey;
import java.security.interfaces.RSAPublicKey;
import javax.crypto.BadPaddingException;
import sun.security.util.Der;
import sun.security.util.SignatureAlgorithms;

/** The RSA primitives over BigInteger and the conversions between integers and octet strings. */
final class RsaCore {
    private RsaCore() {
    }

    /** AlgorithmIdentifier { rsaEncryption, NULL }. */
    static byte[] algorithmId() {
        return Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(SignatureAlgorithms.RSA_ENCRYPTION), new byte[] {5, 0}));
    }

    /** The modulus length in bytes. */
    static int length(RSAKey key) {
        return (key.getModulus().bitLength() + 7) / 8;
    }

    /** The key as an RSA key, or InvalidKeyException naming its class. */
    static RSAKey rsaKey(Key key) throws InvalidKeyException {
        if (!(key instanceof RSAPublicKey) && !(key instanceof RSAPrivateKey)) {
            throw new InvalidKeyException("No installed provider supports this key: "
                    + (key == null ? "(null)" : key.getClass().getName()));
        }
        return (RSAKey) key;
    }

    /** The k-byte big-endian form of v (0 <= v < 256^k). */
    static byte[] toBytes(BigInteger v, int k) {
        byte[] b = v.toByteArray();
        byte[] out = new byte[k];
        int copy = Math.min(b.length, k);
        System.arraycopy(b, b.length - copy, out, k - copy, copy);
        return out;
    }

    /** The integer of the message; BadPaddingException when it is not below the modulus. */
    private static BigInteger parse(byte[] msg, int off, int len, BigInteger n) throws BadPaddingException {
        BigInteger m = new BigInteger(1, java.util.Arrays.copyOfRange(msg, off, off + len));
        if (m.compareTo(n) >= 0) {
            throw new BadPaddingException("Message is larger than modulus");
        }
        return m;
    }

    /** m^e mod n, k bytes. */
    static byte[] publicOp(RSAPublicKey key, byte[] msg, int off, int len) throws BadPaddingException {
        BigInteger n = key.getModulus();
        return toBytes(parse(msg, off, len, n).modPow(key.getPublicExponent(), n), length(key));
    }

    /**
     * c^d mod n, k bytes. A key with its primes computes by the Chinese remainder theorem and checks
     * the result against the public exponent, so that a faulty computation never leaves here.
     */
    static byte[] privateOp(RSAPrivateKey key, byte[] msg, int off, int len) throws BadPaddingException {
        BigInteger n = key.getModulus();
        BigInteger c = parse(msg, off, len, n);
        BigInteger m;
        if (key instanceof RSAPrivateCrtKey) {
            RSAPrivateCrtKey crt = (RSAPrivateCrtKey) key;
            BigInteger p = crt.getPrimeP();
            BigInteger q = crt.getPrimeQ();
            BigInteger m1 = c.modPow(crt.getPrimeExponentP(), p);
            BigInteger m2 = c.modPow(crt.getPrimeExponentQ(), q);
            BigInteger h = m1.subtract(m2).multiply(crt.getCrtCoefficient()).mod(p);
            m = h.multiply(q).add(m2);
            if (!m.modPow(crt.getPublicExponent(), n).equals(c)) {
                m = c.modPow(key.getPrivateExponent(), n);
            }
        } else {
            m = c.modPow(key.getPrivateExponent(), n);
        }
        return toBytes(m, length(key));
    }

    /** Applies the key: the public operation for a public key, the private one otherwise. */
    static byte[] apply(RSAKey key, byte[] msg, int off, int len) throws BadPaddingException {
        return key instanceof RSAPublicKey ? publicOp((RSAPublicKey) key, msg, off, len)
                : privateOp((RSAPrivateKey) key, msg, off, len);
    }

    /** PKCS #1 v1.5 block type 1 (00 01 FF .. FF 00 data) or 2 (00 02 random non-zero 00 data), k bytes. */
    static byte[] pad(byte[] data, int off, int len, int k, int type, java.util.Random random) {
        byte[] em = new byte[k];
        em[1] = (byte) type;
        int psEnd = k - len - 1;
        if (type == 1) {
            java.util.Arrays.fill(em, 2, psEnd, (byte) 0xff);
        } else {
            byte[] r = new byte[64];
            int used = r.length;
            for (int i = 2; i < psEnd; i++) {
                byte b = 0;
                while (b == 0) {
                    if (used == r.length) {
                        random.nextBytes(r);
                        used = 0;
                    }
                    b = r[used++];
                }
                em[i] = b;
            }
        }
        System.arraycopy(data, off, em, k - len, len);
        return em;
    }

    /**
     * The data of a PKCS #1 v1.5 block of the type; BadPaddingException when the block is not one.
     * The whole block is always examined.
     */
    static byte[] unpad(byte[] em, int type) throws BadPaddingException {
        int bad = (em[0] | (em[1] ^ type)) & 0xff;
        int sep = -1;
        for (int i = 2; i < em.length; i++) {
            int b = em[i] & 0xff;
            if (sep < 0) {
                if (b == 0) {
                    sep = i;
                } else if (type == 1 && b != 0xff) {
                    bad |= 1;
                }
            }
        }
        if (bad != 0 || sep < 10) {
            throw new BadPaddingException("Decryption error");
        }
        return java.util.Arrays.copyOfRange(em, sep + 1, em.length);
    }
}
