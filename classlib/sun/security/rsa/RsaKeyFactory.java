package sun.security.rsa;

import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactorySpi;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPrivateKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAPrivateCrtKeySpec;
import java.security.spec.RSAPrivateKeySpec;
import java.security.spec.RSAPublicKeySpec;
import java.security.spec.X509EncodedKeySpec;

/** The "RSA" key factory: key values and X.509 / PKCS #8 encodings to keys and back. */
public final class RsaKeyFactory extends KeyFactorySpi {
    protected PublicKey engineGeneratePublic(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof X509EncodedKeySpec) {
                return RsaPublicKey.decode(((X509EncodedKeySpec) keySpec).getEncoded());
            } else if (keySpec instanceof RSAPublicKeySpec) {
                RSAPublicKeySpec s = (RSAPublicKeySpec) keySpec;
                return RsaPublicKey.of(s.getModulus(), s.getPublicExponent());
            }
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException(e);
        }
        throw new InvalidKeySpecException("Only RSAPublicKeySpec and X509EncodedKeySpec supported for RSA public keys");
    }

    protected PrivateKey engineGeneratePrivate(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof PKCS8EncodedKeySpec) {
                return RsaPrivateKey.decode(((PKCS8EncodedKeySpec) keySpec).getEncoded());
            } else if (keySpec instanceof RSAPrivateCrtKeySpec) {
                RSAPrivateCrtKeySpec s = (RSAPrivateCrtKeySpec) keySpec;
                return RsaPrivateKey.of(s.getModulus(), s.getPublicExponent(), s.getPrivateExponent(), s.getPrimeP(),
                        s.getPrimeQ(), s.getPrimeExponentP(), s.getPrimeExponentQ(), s.getCrtCoefficient());
            } else if (keySpec instanceof RSAPrivateKeySpec) {
                RSAPrivateKeySpec s = (RSAPrivateKeySpec) keySpec;
                return RsaPrivateKey.of(s.getModulus(), s.getPrivateExponent());
            }
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException(e);
        }
        throw new InvalidKeySpecException(
                "Only RSAPrivate(Crt)KeySpec and PKCS8EncodedKeySpec supported for RSA private keys");
    }

    protected <T extends KeySpec> T engineGetKeySpec(Key key, Class<T> keySpec) throws InvalidKeySpecException {
        try {
            key = engineTranslateKey(key);
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException(e);
        }
        if (key instanceof RSAPublicKey) {
            RSAPublicKey k = (RSAPublicKey) key;
            if (keySpec.isAssignableFrom(RSAPublicKeySpec.class)) {
                return keySpec.cast(new RSAPublicKeySpec(k.getModulus(), k.getPublicExponent()));
            } else if (keySpec.isAssignableFrom(X509EncodedKeySpec.class)) {
                return keySpec.cast(new X509EncodedKeySpec(k.getEncoded()));
            }
            throw new InvalidKeySpecException(
                    "KeySpec must be RSAPublicKeySpec or X509EncodedKeySpec for RSA public keys");
        }
        RSAPrivateKey k = (RSAPrivateKey) key;
        if (keySpec.isAssignableFrom(PKCS8EncodedKeySpec.class)) {
            return keySpec.cast(new PKCS8EncodedKeySpec(k.getEncoded()));
        } else if (keySpec.isAssignableFrom(RSAPrivateCrtKeySpec.class) && k instanceof RSAPrivateCrtKey) {
            RSAPrivateCrtKey c = (RSAPrivateCrtKey) k;
            return keySpec.cast(new RSAPrivateCrtKeySpec(c.getModulus(), c.getPublicExponent(),
                    c.getPrivateExponent(), c.getPrimeP(), c.getPrimeQ(), c.getPrimeExponentP(),
                    c.getPrimeExponentQ(), c.getCrtCoefficient()));
        } else if (keySpec.isAssignableFrom(RSAPrivateKeySpec.class)) {
            return keySpec.cast(new RSAPrivateKeySpec(k.getModulus(), k.getPrivateExponent()));
        } else if (keySpec.isAssignableFrom(RSAPrivateCrtKeySpec.class)) {
            throw new InvalidKeySpecException("RSAPrivateCrtKeySpec can only be used with CRT keys");
        }
        throw new InvalidKeySpecException(
                "KeySpec must be RSAPrivate(Crt)KeySpec or PKCS8EncodedKeySpec for RSA private keys");
    }

    protected Key engineTranslateKey(Key key) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("Key must not be null");
        }
        if (!"RSA".equals(key.getAlgorithm())) {
            throw new InvalidKeyException("Expected a RSA key, but got " + key.getAlgorithm());
        }
        if (key instanceof RsaPublicKey || key instanceof RsaPrivateKey) {
            return key;
        }
        if (key instanceof PublicKey) {
            if (key instanceof RSAPublicKey) {
                RSAPublicKey k = (RSAPublicKey) key;
                return RsaPublicKey.of(k.getModulus(), k.getPublicExponent());
            } else if ("X.509".equals(key.getFormat())) {
                return RsaPublicKey.decode(key.getEncoded());
            }
            throw new InvalidKeyException("Public keys must be instance of RSAPublicKey or have X.509 encoding");
        } else if (key instanceof PrivateKey) {
            if (key instanceof RSAPrivateCrtKey) {
                RSAPrivateCrtKey c = (RSAPrivateCrtKey) key;
                return RsaPrivateKey.of(c.getModulus(), c.getPublicExponent(), c.getPrivateExponent(), c.getPrimeP(),
                        c.getPrimeQ(), c.getPrimeExponentP(), c.getPrimeExponentQ(), c.getCrtCoefficient());
            } else if (key instanceof RSAPrivateKey) {
                RSAPrivateKey k = (RSAPrivateKey) key;
                return RsaPrivateKey.of(k.getModulus(), k.getPrivateExponent());
            } else if ("PKCS#8".equals(key.getFormat())) {
                return RsaPrivateKey.decode(key.getEncoded());
            }
            throw new InvalidKeyException(
                    "Private keys must be instance of RSAPrivate(Crt)Key or have PKCS#8 encoding");
        }
        throw new InvalidKeyException("Neither a public nor a private key");
    }
}
