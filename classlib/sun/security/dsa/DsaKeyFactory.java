package sun.security.dsa;

import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactorySpi;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.interfaces.DSAParams;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;
import java.security.spec.DSAParameterSpec;
import java.security.spec.DSAPrivateKeySpec;
import java.security.spec.DSAPublicKeySpec;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;

/** DSA keys from their values (DSAPublicKeySpec, DSAPrivateKeySpec) or encodings (X.509, PKCS #8), and back. */
public final class DsaKeyFactory extends KeyFactorySpi {
    private static final String INAPPROPRIATE = "Inappropriate key specification";

    protected PublicKey engineGeneratePublic(KeySpec keySpec) throws InvalidKeySpecException {
        if (keySpec instanceof DSAPublicKeySpec) {
            DSAPublicKeySpec s = (DSAPublicKeySpec) keySpec;
            return new DsaKeys.Public(s.getY(), new DSAParameterSpec(s.getP(), s.getQ(), s.getG()));
        }
        if (keySpec instanceof X509EncodedKeySpec) {
            try {
                return DsaKeys.decodePublic(((X509EncodedKeySpec) keySpec).getEncoded());
            } catch (InvalidKeyException e) {
                throw new InvalidKeySpecException(INAPPROPRIATE + ": " + e.getMessage());
            }
        }
        throw new InvalidKeySpecException(INAPPROPRIATE);
    }

    protected PrivateKey engineGeneratePrivate(KeySpec keySpec) throws InvalidKeySpecException {
        if (keySpec instanceof DSAPrivateKeySpec) {
            DSAPrivateKeySpec s = (DSAPrivateKeySpec) keySpec;
            return new DsaKeys.Private(s.getX(), new DSAParameterSpec(s.getP(), s.getQ(), s.getG()));
        }
        if (keySpec instanceof PKCS8EncodedKeySpec) {
            try {
                return DsaKeys.decodePrivate(((PKCS8EncodedKeySpec) keySpec).getEncoded());
            } catch (InvalidKeyException e) {
                throw new InvalidKeySpecException(INAPPROPRIATE + ": " + e.getMessage());
            }
        }
        throw new InvalidKeySpecException(INAPPROPRIATE);
    }

    protected <T extends KeySpec> T engineGetKeySpec(Key key, Class<T> keySpec) throws InvalidKeySpecException {
        try {
            if (key instanceof DSAPublicKey) {
                DsaKeys.Public k = DsaKeys.toPublic(key);
                DSAParams p = k.getParams();
                if (keySpec.isAssignableFrom(DSAPublicKeySpec.class)) {
                    return keySpec.cast(new DSAPublicKeySpec(k.getY(), p.getP(), p.getQ(), p.getG()));
                }
                if (keySpec.isAssignableFrom(X509EncodedKeySpec.class)) {
                    return keySpec.cast(new X509EncodedKeySpec(k.getEncoded()));
                }
            } else if (key instanceof DSAPrivateKey) {
                DsaKeys.Private k = DsaKeys.toPrivate(key);
                DSAParams p = k.getParams();
                if (keySpec.isAssignableFrom(DSAPrivateKeySpec.class)) {
                    return keySpec.cast(new DSAPrivateKeySpec(k.getX(), p.getP(), p.getQ(), p.getG()));
                }
                if (keySpec.isAssignableFrom(PKCS8EncodedKeySpec.class)) {
                    return keySpec.cast(new PKCS8EncodedKeySpec(k.getEncoded()));
                }
            }
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException(INAPPROPRIATE + ": " + e.getMessage());
        }
        throw new InvalidKeySpecException(INAPPROPRIATE);
    }

    protected Key engineTranslateKey(Key key) throws InvalidKeyException {
        if (key instanceof DSAPublicKey) {
            return DsaKeys.toPublic(key);
        }
        if (key instanceof DSAPrivateKey) {
            return DsaKeys.toPrivate(key);
        }
        throw new InvalidKeyException("Wrong algorithm type");
    }
}
