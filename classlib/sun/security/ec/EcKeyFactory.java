package sun.security.ec;

import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactorySpi;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.interfaces.ECPrivateKey;
import java.security.interfaces.ECPublicKey;
import java.security.spec.ECPrivateKeySpec;
import java.security.spec.ECPublicKeySpec;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;

/** The "EC" key factory: key values and X.509 / PKCS #8 encodings to keys and back. */
public final class EcKeyFactory extends KeyFactorySpi {
    protected PublicKey engineGeneratePublic(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof X509EncodedKeySpec) {
                return EcKeys.decodePublic(((X509EncodedKeySpec) keySpec).getEncoded());
            } else if (keySpec instanceof ECPublicKeySpec) {
                ECPublicKeySpec s = (ECPublicKeySpec) keySpec;
                return EcKeys.publicKey(s.getW(), s.getParams());
            }
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException(e);
        }
        throw new InvalidKeySpecException("Only ECPublicKeySpec and X509EncodedKeySpec supported for EC public keys");
    }

    protected PrivateKey engineGeneratePrivate(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof PKCS8EncodedKeySpec) {
                return EcKeys.decodePrivate(((PKCS8EncodedKeySpec) keySpec).getEncoded());
            } else if (keySpec instanceof ECPrivateKeySpec) {
                ECPrivateKeySpec s = (ECPrivateKeySpec) keySpec;
                return EcKeys.privateKey(s.getS(), s.getParams());
            }
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException(e);
        }
        throw new InvalidKeySpecException("Only ECPrivateKeySpec and PKCS8EncodedKeySpec supported for EC private keys");
    }

    protected <T extends KeySpec> T engineGetKeySpec(Key key, Class<T> keySpec) throws InvalidKeySpecException {
        try {
            key = engineTranslateKey(key);
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException(e);
        }
        if (key instanceof ECPublicKey) {
            ECPublicKey k = (ECPublicKey) key;
            if (keySpec.isAssignableFrom(ECPublicKeySpec.class)) {
                return keySpec.cast(new ECPublicKeySpec(k.getW(), k.getParams()));
            } else if (keySpec.isAssignableFrom(X509EncodedKeySpec.class)) {
                return keySpec.cast(new X509EncodedKeySpec(k.getEncoded()));
            }
            throw new InvalidKeySpecException("KeySpec must be ECPublicKeySpec or X509EncodedKeySpec for EC public keys");
        }
        ECPrivateKey k = (ECPrivateKey) key;
        if (keySpec.isAssignableFrom(PKCS8EncodedKeySpec.class)) {
            return keySpec.cast(new PKCS8EncodedKeySpec(k.getEncoded()));
        } else if (keySpec.isAssignableFrom(ECPrivateKeySpec.class)) {
            return keySpec.cast(new ECPrivateKeySpec(k.getS(), k.getParams()));
        }
        throw new InvalidKeySpecException("KeySpec must be ECPrivateKeySpec or PKCS8EncodedKeySpec for EC private keys");
    }

    protected Key engineTranslateKey(Key key) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("Key must not be null");
        }
        if (!"EC".equals(key.getAlgorithm())) {
            throw new InvalidKeyException("Not an EC key: " + key.getAlgorithm());
        }
        if (key instanceof PublicKey) {
            if (key instanceof ECPublicKey) {
                return EcKeys.toPublic(key);
            } else if ("X.509".equals(key.getFormat())) {
                return EcKeys.decodePublic(key.getEncoded());
            }
            throw new InvalidKeyException("Public keys must be instance of ECPublicKey or have X.509 encoding");
        } else if (key instanceof PrivateKey) {
            if (key instanceof ECPrivateKey) {
                return EcKeys.toPrivate(key);
            } else if ("PKCS#8".equals(key.getFormat())) {
                return EcKeys.decodePrivate(key.getEncoded());
            }
            throw new InvalidKeyException("Private keys must be instance of ECPrivateKey or have PKCS#8 encoding");
        }
        throw new InvalidKeyException("Neither a public nor a private key");
    }
}
