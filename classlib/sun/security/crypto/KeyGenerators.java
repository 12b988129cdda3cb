package sun.security.crypto;

import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidParameterException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.KeyGeneratorSpi;
import javax.crypto.SecretKey;
import javax.crypto.spec.SecretKeySpec;

/** Key generators: random bytes of the configured length as a raw secret key of the algorithm. */
final class KeyGenerators {
    private KeyGenerators() {
    }

    private abstract static class Base extends KeyGeneratorSpi {
        private final String algorithm;
        int keyBytes;
        private SecureRandom random;

        Base(String algorithm, int keyBytes) {
            this.algorithm = algorithm;
            this.keyBytes = keyBytes;
        }

        protected void engineInit(SecureRandom random) {
            this.random = random;
        }

        protected void engineInit(AlgorithmParameterSpec params, SecureRandom random)
                throws InvalidAlgorithmParameterException {
            throw new InvalidAlgorithmParameterException(algorithm + " key generation does not take any parameters");
        }

        protected void engineInit(int keysize, SecureRandom random) {
            keyBytes = checkedBytes(keysize);
            this.random = random;
        }

        /** The key length in bytes for a key size in bits, or InvalidParameterException. */
        abstract int checkedBytes(int keysize);

        protected SecretKey engineGenerateKey() {
            if (random == null) {
                random = new SecureRandom();
            }
            byte[] key = new byte[keyBytes];
            random.nextBytes(key);
            return new SecretKeySpec(key, algorithm);
        }
    }

    static final class AES extends Base {
        AES() {
            super("AES", 16);
        }

        int checkedBytes(int keysize) {
            if (keysize % 8 != 0 || !AESCrypt.isKeySize(keysize / 8)) {
                throw new InvalidParameterException("Wrong keysize: must be equal to 128, 192 or 256");
            }
            return keysize / 8;
        }
    }

    static final class Hmac extends Base {
        Hmac(String algorithm, int keyBytes) {
            super(algorithm, keyBytes);
        }

        int checkedBytes(int keysize) {
            if (keysize < 40) {
                throw new InvalidParameterException("Key length must be at least 40 bits");
            }
            return (keysize + 7) / 8;
        }
    }
}
