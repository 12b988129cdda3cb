package sun.security.rsa;

import java.math.BigInteger;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.KeyPair;
import java.security.KeyPairGeneratorSpi;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.RSAKeyGenParameterSpec;

/** The "RSA" key pair generator: two probable primes from SecureRandom, public exponent 65537 unless given. */
public final class RsaKeyPairGenerator extends KeyPairGeneratorSpi {
    static final int MIN_BITS = 512;
    static final int MAX_BITS = 64 * 1024;

    private int keysize = 2048;
    private BigInteger publicExponent = RSAKeyGenParameterSpec.F4;
    private SecureRandom random;

    private static String checkSize(int keysize) {
        if (keysize < MIN_BITS) {
            return "RSA keys must be at least " + MIN_BITS + " bits long";
        } else if (keysize > MAX_BITS) {
            return "RSA keys must be no longer than " + MAX_BITS + " bits";
        }
        return null;
    }

    public void initialize(int keysize, SecureRandom random) {
        String problem = checkSize(keysize);
        if (problem != null) {
            throw new InvalidParameterException(problem);
        }
        this.keysize = keysize;
        this.publicExponent = RSAKeyGenParameterSpec.F4;
        this.random = random;
    }

    public void initialize(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        if (!(params instanceof RSAKeyGenParameterSpec)) {
            throw new InvalidAlgorithmParameterException("Params must be instance of RSAKeyGenParameterSpec");
        }
        RSAKeyGenParameterSpec spec = (RSAKeyGenParameterSpec) params;
        BigInteger e = spec.getPublicExponent();
        if (e == null) {
            e = RSAKeyGenParameterSpec.F4;
        } else if (e.compareTo(RSAKeyGenParameterSpec.F0) < 0) {
            throw new InvalidAlgorithmParameterException("Public exponent must be 3 or larger");
        } else if (!e.testBit(0)) {
            throw new InvalidAlgorithmParameterException("Public exponent must be an odd number");
        } else if (e.bitLength() > spec.getKeysize()) {
            throw new InvalidAlgorithmParameterException("Public exponent must be smaller than key size");
        }
        String problem = checkSize(spec.getKeysize());
        if (problem != null) {
            throw new InvalidAlgorithmParameterException("Invalid key sizes", new InvalidKeyException(problem));
        }
        this.keysize = spec.getKeysize();
        this.publicExponent = e;
        this.random = random;
    }

    public KeyPair generateKeyPair() {
        if (random == null) {
            random = new SecureRandom();
        }
        BigInteger e = publicExponent;
        int lp = (keysize + 1) / 2;
        int lq = keysize - lp;
        while (true) {
            BigInteger p = prime(lp, e);
            BigInteger q = prime(lq, e);
            if (p.compareTo(q) < 0) {
                BigInteger t = p;
                p = q;
                q = t;
            }
            BigInteger n = p.multiply(q);
            if (p.equals(q) || n.bitLength() != keysize) {
                continue;
            }
            BigInteger p1 = p.subtract(BigInteger.ONE);
            BigInteger q1 = q.subtract(BigInteger.ONE);
            BigInteger d = e.modInverse(p1.multiply(q1));
            try {
                RsaPublicKey pub = RsaPublicKey.of(n, e);
                RsaPrivateKey priv = RsaPrivateKey.of(n, e, d, p, q, d.mod(p1), d.mod(q1), q.modInverse(p));
                return new KeyPair(pub, priv);
            } catch (InvalidKeyException ex) {
                throw new ProviderException(ex);
            }
        }
    }

    /** A probable prime of that many bits with p - 1 prime to e. */
    private BigInteger prime(int bits, BigInteger e) {
        while (true) {
            BigInteger p = BigInteger.probablePrime(bits, random);
            if (p.subtract(BigInteger.ONE).gcd(e).equals(BigInteger.ONE)) {
                return p;
            }
        }
    }
}
