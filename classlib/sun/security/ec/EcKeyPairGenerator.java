package sun.security.ec;

import java.math.BigInteger;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.KeyPair;
import java.security.KeyPairGeneratorSpi;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.ECGenParameterSpec;
import java.security.spec.ECParameterSpec;

/** The "EC" key pair generator: a random scalar in [1, n-1] and its multiple of the generator. */
public final class EcKeyPairGenerator extends KeyPairGeneratorSpi {
    private NamedCurve curve = NamedCurve.bySize(256);
    private SecureRandom random;

    public void initialize(int keysize, SecureRandom random) {
        if (keysize < 112) {
            throw new InvalidParameterException("Key size must be at least 112 bits");
        }
        NamedCurve c = NamedCurve.bySize(keysize);
        if (c == null) {
            throw new ProviderException("Curve not supported: " + keysize + " bits");
        }
        this.curve = c;
        this.random = random;
    }

    public void initialize(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        NamedCurve c;
        if (params instanceof ECGenParameterSpec) {
            String name = ((ECGenParameterSpec) params).getName();
            c = NamedCurve.byName(name);
            if (c == null) {
                throw new InvalidAlgorithmParameterException("Unknown curve name: " + name);
            }
        } else if (params instanceof ECParameterSpec) {
            c = NamedCurve.of((ECParameterSpec) params);
            if (c == null) {
                throw new InvalidAlgorithmParameterException("Curve not supported: " + params);
            }
        } else {
            throw new InvalidAlgorithmParameterException("ECParameterSpec or ECGenParameterSpec required for EC");
        }
        this.curve = c;
        this.random = random;
    }

    public KeyPair generateKeyPair() {
        if (random == null) {
            random = new SecureRandom();
        }
        BigInteger s = sun.security.util.DsaForm.randomScalar(curve.getOrder(), random);
        try {
            return new KeyPair(EcKeys.publicKey(new EcMath(curve).multiply(curve.getGenerator(), s,
                    curve.getOrder().bitLength()), curve), EcKeys.privateKey(s, curve));
        } catch (InvalidKeyException e) {
            throw new ProviderException(e);
        }
    }
}
