package sun.security.dsa;

import java.math.BigInteger;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidParameterException;
import java.security.KeyPair;
import java.security.KeyPairGeneratorSpi;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.DSAParameterSpec;
import sun.security.util.DsaForm;

/**
 * DSA key pairs: x uniform in [1, q), y = g^x mod p. The domain parameters are given, or the
 * library's own for primes of 1024/160, 2048/224 and 2048/256 bits, or for other sizes made here
 * (a prime q, then p = 1 mod 2q, g = 2^((p-1)/q) mod p). 1024 bits unless initialised.
 */
public final class DsaKeyPairGenerator extends KeyPairGeneratorSpi {
    private int primeBits = 1024;
    private int subprimeBits = 160;
    private DSAParameterSpec params;
    private SecureRandom random;

    public void initialize(int keysize, SecureRandom random) {
        int n = keysize <= 1024 ? 160 : keysize == 2048 ? 224 : 256;
        boolean supported = keysize >= 512 && keysize <= 1024 && keysize % 64 == 0
                || keysize == 2048 || keysize == 3072;
        if (!supported) {
            throw new InvalidParameterException("Unsupported prime and subprime size combination: " + keysize + ", " + n);
        }
        primeBits = keysize;
        subprimeBits = n;
        params = null;
        this.random = random;
    }

    public void initialize(AlgorithmParameterSpec spec, SecureRandom random) throws InvalidAlgorithmParameterException {
        if (!(spec instanceof DSAParameterSpec)) {
            throw new InvalidAlgorithmParameterException("Inappropriate parameter");
        }
        params = (DSAParameterSpec) spec;
        primeBits = params.getP().bitLength();
        subprimeBits = params.getQ().bitLength();
        this.random = random;
    }

    public KeyPair generateKeyPair() {
        if (random == null) {
            random = new SecureRandom();
        }
        if (params == null) {
            params = DsaKeys.domain(primeBits, subprimeBits);
            if (params == null) {
                params = makeDomain(primeBits, subprimeBits, random);
            }
        }
        BigInteger x = DsaForm.randomScalar(params.getQ(), random);
        BigInteger y = params.getG().modPow(x, params.getP());
        return new KeyPair(new DsaKeys.Public(y, params), new DsaKeys.Private(x, params));
    }

    private static DSAParameterSpec makeDomain(int l, int n, SecureRandom random) {
        BigInteger q = BigInteger.probablePrime(n, random);
        BigInteger twoQ = q.shiftLeft(1);
        BigInteger p;
        do {
            BigInteger x = new BigInteger(l, random).setBit(l - 1);
            p = x.subtract(x.mod(twoQ)).add(BigInteger.ONE);
        } while (p.bitLength() != l || !p.isProbablePrime(80));
        BigInteger e = p.subtract(BigInteger.ONE).divide(q);
        BigInteger g;
        for (BigInteger h = BigInteger.valueOf(2); ; h = h.add(BigInteger.ONE)) {
            g = h.modPow(e, p);
            if (!g.equals(BigInteger.ONE)) {
                break;
            }
        }
        return new DSAParameterSpec(p, q, g);
    }
}
