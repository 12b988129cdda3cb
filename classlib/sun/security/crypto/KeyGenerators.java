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
            byte[] key = new byte[keyBytes];
            random().nextBytes(key);
            return new SecretKeySpec(key, algorithm);
        }

        final SecureRandom random() {
            if (random == null) {
                random = new SecureRandom();
            }
            return random;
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

    /**
     * DES keys (56 bits) and triple DES keys (168 bits, three DES keys, or 112 bits, where the
     * third is the first): odd parity in every byte, no weak or semi-weak DES key, and no two
     * neighbouring DES keys alike.
     */
    static final class DES extends Base {
        private final boolean triple;

        DES(boolean triple) {
            super(triple ? "DESede" : "DES", triple ? 24 : 8);
            this.triple = triple;
        }

        int checkedBytes(int keysize) {
            if (triple ? keysize != 112 && keysize != 168 : keysize != 56) {
                throw new InvalidParameterException("Wrong keysize: must be equal to " + (triple ? "112 or 168" : "56"));
            }
            return keysize == 112 ? 16 : keysize == 168 ? 24 : 8;
        }

        protected SecretKey engineGenerateKey() {
            byte[] key = new byte[triple ? 24 : 8];
            do {
                random().nextBytes(key);
                if (keyBytes == 16) {
                    System.arraycopy(key, 0, key, 16, 8);
                }
                DESKeyFactory.setOddParity(key);
            } while (!usable(key));
            return new SecretKeySpec(key, triple ? "DESede" : "DES");
        }

        private static boolean usable(byte[] key) {
            for (int off = 0; off < key.length; off += 8) {
                if (DESKeyFactory.isWeak(key, off)) {
                    return false;
                }
                for (int i = 0; off > 0 && i < 8 && key[off - 8 + i] == key[off + i]; i++) {
                    if (i == 7) {
                        return false;
                    }
                }
            }
            return true;
        }
    }

    static final class Blowfish extends Base {
        Blowfish() {
            super("Blowfish", 16);
        }

        int checkedBytes(int keysize) {
            if (keysize % 8 != 0 || keysize < 32 || keysize > 8 * BlowfishCrypt.MAX_KEY_BYTES) {
                throw new InvalidParameterException(
                        "Keysize must be multiple of 8, and can only range from 32 to 448 (inclusive)");
            }
            return keysize / 8;
        }
    }

    static final class Arcfour extends Base {
        Arcfour() {
            super("ARCFOUR", 16);
        }

        int checkedBytes(int keysize) {
            if (keysize < 40 || keysize > 1024) {
                throw new InvalidParameterException("Key length for ARCFOUR must be between 40 and 1024 bits");
            }
            return (keysize + 7) / 8;
        }
    }
}
