package sun.security.crypto;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.security.InvalidKeyException;
import java.security.ProviderException;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.util.Arrays;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactorySpi;
import javax.crypto.interfaces.PBEKey;
import javax.crypto.spec.PBEKeySpec;

/** PBKDF2 (PKCS #5 v2.0) with an HMAC as its pseudo-random function; the password is UTF-8 encoded. */
final class PBKDF2KeyFactory extends SecretKeyFactorySpi {
    private final String algorithm;
    private final String macName;

    PBKDF2KeyFactory(String algorithm, String macName) {
        this.algorithm = algorithm;
        this.macName = macName;
    }

    protected SecretKey engineGenerateSecret(KeySpec keySpec) throws InvalidKeySpecException {
        if (!(keySpec instanceof PBEKeySpec)) {
            throw new InvalidKeySpecException("Invalid key spec");
        }
        PBEKeySpec spec = (PBEKeySpec) keySpec;
        char[] password = spec.getPassword();
        byte[] salt = spec.getSalt();
        if (salt == null) {
            throw new InvalidKeySpecException("Salt not found");
        }
        int iterations = spec.getIterationCount();
        if (iterations == 0) {
            throw new InvalidKeySpecException("Iteration count not found");
        }
        if (spec.getKeyLength() == 0) {
            throw new InvalidKeySpecException("Key length not found");
        }
        byte[] key = derive(macName, password, salt, iterations, spec.getKeyLength() / 8);
        return new Key(algorithm, key, password, salt, iterations);
    }

    /** PBKDF2 with the named HMAC: length bytes from the password's UTF-8 bytes and the salt. */
    static byte[] derive(String macName, char[] password, byte[] salt, int iterations, int length) {
        ByteBuffer encoded = StandardCharsets.UTF_8.encode(CharBuffer.wrap(password));
        byte[] secret = new byte[encoded.remaining()];
        encoded.get(secret);
        HmacCore prf = (HmacCore) CryptoProvider.newEngine("Mac", macName);
        try {
            prf.engineInit(new RawSecretKey("HMAC", secret), null);
        } catch (GeneralSecurityException e) {
            throw new ProviderException(e);
        }
        Arrays.fill(secret, (byte) 0);
        byte[] out = new byte[length];
        byte[] index = new byte[4];
        for (int block = 1, done = 0; done < length; block++) {
            AESCrypt.putInt(index, 0, block);
            prf.engineUpdate(salt, 0, salt.length);
            prf.engineUpdate(index, 0, 4);
            byte[] u = prf.engineDoFinal();
            byte[] t = u.clone();
            for (int i = 1; i < iterations; i++) {
                prf.engineUpdate(u, 0, u.length);
                u = prf.engineDoFinal();
                for (int j = 0; j < t.length; j++) {
                    t[j] ^= u[j];
                }
            }
            int n = Math.min(t.length, length - done);
            System.arraycopy(t, 0, out, done, n);
            done += n;
        }
        return out;
    }

    @SuppressWarnings("rawtypes")
    protected KeySpec engineGetKeySpec(SecretKey key, Class keySpec) throws InvalidKeySpecException {
        if (!(key instanceof PBEKey) || !algorithm.equalsIgnoreCase(key.getAlgorithm())
                || !"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeySpecException("Invalid key format/algorithm");
        }
        if (keySpec == null || !keySpec.isAssignableFrom(PBEKeySpec.class)) {
            throw new InvalidKeySpecException("Invalid key spec");
        }
        PBEKey pbe = (PBEKey) key;
        return new PBEKeySpec(pbe.getPassword(), pbe.getSalt(), pbe.getIterationCount(), key.getEncoded().length * 8);
    }

    protected SecretKey engineTranslateKey(SecretKey key) throws InvalidKeyException {
        if (key instanceof PBEKey && algorithm.equalsIgnoreCase(key.getAlgorithm())
                && "RAW".equalsIgnoreCase(key.getFormat())) {
            if (key instanceof Key) {
                return key;
            }
            PBEKey pbe = (PBEKey) key;
            try {
                return engineGenerateSecret(new PBEKeySpec(pbe.getPassword(), pbe.getSalt(), pbe.getIterationCount(),
                        key.getEncoded().length * 8));
            } catch (InvalidKeySpecException | IllegalArgumentException e) {
                throw new InvalidKeyException("Cannot translate key: " + e.getMessage());
            }
        }
        throw new InvalidKeyException("Invalid key format/algorithm");
    }

    /** A derived key that remembers the password, salt and iteration count it came from. */
    static final class Key extends RawSecretKey implements PBEKey {
        private static final long serialVersionUID = 1L;
        private final char[] password;
        private final byte[] salt;
        private final int iterations;

        Key(String algorithm, byte[] key, char[] password, byte[] salt, int iterations) {
            super(algorithm, key);
            this.password = password.clone();
            this.salt = salt.clone();
            this.iterations = iterations;
        }

        public char[] getPassword() {
            return password.clone();
        }

        public byte[] getSalt() {
            return salt.clone();
        }

        public int getIterationCount() {
            return iterations;
        }
    }
}
