package sun.security.crypto;

import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.InvalidParameterSpecException;
import java.security.spec.KeySpec;
import java.util.Arrays;
import javax.crypto.BadPaddingException;
import javax.crypto.Cipher;
import javax.crypto.CipherSpi;
import javax.crypto.IllegalBlockSizeException;
import javax.crypto.NoSuchPaddingException;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactorySpi;
import javax.crypto.ShortBufferException;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.PBEKeySpec;
import javax.crypto.spec.PBEParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * Password-based encryption: a key and IV derived from the password (the key's ASCII bytes), a
 * salt and an iteration count, then a block cipher in CBC mode with PKCS#5 padding.
 * PBEWithMD5AndDES derives DES's key and IV from iterated MD5 (PKCS #5 v1.5, an 8-byte salt);
 * PBEWithSHA1AndDESede derives a three-key DESede key and IV by the PKCS #12 method over SHA-1;
 * PBEWithHmacSHA256AndAES_128 derives an AES key by PBKDF2 and takes its IV from the parameters
 * (PKCS #5 v2.0). Encryption without parameters makes a random salt (and IV).
 */
final class PBECipher extends CipherSpi {
    /** The ciphers: name, default salt length, default iteration count. */
    static final String[][] KINDS = {
        {"PBEWithMD5AndDES", "8", "10"},
        {"PBEWithSHA1AndDESede", "20", "1024"},
        {"PBEWithHmacSHA256AndAES_128", "20", "4096"},
    };
    private static final int MD5_DES = 0;
    private static final int PKCS12_DESEDE = 1;
    private static final int PBES2_AES = 2;

    private final int kind;
    private final BlockModeCipher cipher;
    private byte[] salt;
    private int iterations;
    private byte[] iv;

    PBECipher(String name) {
        int k = 0;
        while (!KINDS[k][0].equals(name)) {
            k++;
        }
        kind = k;
        cipher = kind == PBES2_AES ? new BlockModeCipher.AES() : new BlockModeCipher.DES(kind == PKCS12_DESEDE);
        try {
            cipher.engineSetMode("CBC");
            cipher.engineSetPadding("PKCS5Padding");
        } catch (GeneralSecurityException e) {
            throw new ProviderException(e);
        }
    }

    protected void engineSetMode(String mode) throws NoSuchAlgorithmException {
        if (!mode.equalsIgnoreCase("CBC")) {
            throw new NoSuchAlgorithmException("Invalid cipher mode: " + mode);
        }
    }

    protected void engineSetPadding(String padding) throws NoSuchPaddingException {
        if (!padding.equalsIgnoreCase("PKCS5Padding")) {
            throw new NoSuchPaddingException("Invalid padding scheme: " + padding);
        }
    }

    protected int engineGetBlockSize() {
        return cipher.engineGetBlockSize();
    }

    protected int engineGetOutputSize(int inputLen) {
        return cipher.engineGetOutputSize(inputLen);
    }

    protected byte[] engineGetIV() {
        return cipher.engineGetIV();
    }

    protected AlgorithmParameters engineGetParameters() {
        if (salt == null) {
            return null;
        }
        try {
            AlgorithmParameters params = AlgorithmParameters.getInstance(KINDS[kind][0]);
            params.init(kind == PBES2_AES ? new PBEParameterSpec(salt, iterations, new IvParameterSpec(iv))
                    : new PBEParameterSpec(salt, iterations));
            return params;
        } catch (GeneralSecurityException e) {
            throw new ProviderException("Cannot build the cipher's parameters", e);
        }
    }

    protected int engineGetKeySize(Key key) throws InvalidKeyException {
        return password(key).length * 8;
    }

    /** The password's bytes of a PBE key. */
    private static byte[] password(Key key) throws InvalidKeyException {
        byte[] raw = key == null ? null : key.getEncoded();
        String algorithm = key == null ? null : key.getAlgorithm();
        if (raw == null || algorithm == null || !algorithm.regionMatches(true, 0, "PBE", 0, 3)) {
            throw new InvalidKeyException("Missing password");
        }
        return raw;
    }

    protected void engineInit(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        try {
            engineInit(opmode, key, (AlgorithmParameterSpec) null, random);
        } catch (InvalidAlgorithmParameterException e) {
            throw new InvalidKeyException("requires PBE parameters");
        }
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        PBEParameterSpec spec = null;
        if (params != null) {
            try {
                spec = params.getParameterSpec(PBEParameterSpec.class);
            } catch (InvalidParameterSpecException e) {
                throw new InvalidAlgorithmParameterException("Wrong parameter type: PBE expected");
            }
        }
        engineInit(opmode, key, spec, random);
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        byte[] pass = password(key);
        boolean decrypt = opmode == Cipher.DECRYPT_MODE || opmode == Cipher.UNWRAP_MODE;
        byte[] newSalt;
        int count;
        byte[] newIv = null;
        if (params == null) {
            if (decrypt) {
                throw new InvalidAlgorithmParameterException("Parameters missing");
            }
            newSalt = random(random, Integer.parseInt(KINDS[kind][1]));
            count = Integer.parseInt(KINDS[kind][2]);
        } else {
            if (!(params instanceof PBEParameterSpec)) {
                throw new InvalidAlgorithmParameterException(kind == PKCS12_DESEDE ? "PBEParameterSpec type required"
                        : "Wrong parameter type: PBE expected");
            }
            PBEParameterSpec pbe = (PBEParameterSpec) params;
            newSalt = pbe.getSalt();
            count = pbe.getIterationCount();
            if (kind == MD5_DES ? newSalt.length != 8 : newSalt.length < 8) {
                throw new InvalidAlgorithmParameterException("Salt must be " + (kind == MD5_DES ? "" : "at least ")
                        + "8 bytes long");
            }
            if (count <= 0) {
                if (kind != PBES2_AES || count < 0) {
                    throw new InvalidAlgorithmParameterException("IterationCount must be a positive number");
                }
                count = Integer.parseInt(KINDS[kind][2]);
            }
            if (kind == PBES2_AES) {
                AlgorithmParameterSpec ivSpec = pbe.getParameterSpec();
                if (ivSpec != null && !(ivSpec instanceof IvParameterSpec)) {
                    throw new InvalidAlgorithmParameterException("Wrong parameter type: IV expected");
                }
                if (ivSpec == null && decrypt) {
                    throw new InvalidAlgorithmParameterException("Missing parameter type: IV expected");
                }
                newIv = ivSpec == null ? null : ((IvParameterSpec) ivSpec).getIV();
            }
        }
        byte[] derivedKey;
        if (kind == MD5_DES) {
            byte[] dk = md5Iterated(pass, newSalt, count);
            derivedKey = Arrays.copyOf(dk, 8);
            newIv = Arrays.copyOfRange(dk, 8, 16);
        } else if (kind == PKCS12_DESEDE) {
            derivedKey = pkcs12(pass, newSalt, count, 1, 24);
            newIv = pkcs12(pass, newSalt, count, 2, 8);
        } else {
            char[] chars = asChars(pass);
            derivedKey = PBKDF2KeyFactory.derive("HmacSHA256", chars, newSalt, count, 16);
            Arrays.fill(chars, '\0');
            if (newIv == null) {
                newIv = random(random, 16);
            }
        }
        String algorithm = kind == PBES2_AES ? "AES" : kind == MD5_DES ? "DES" : "DESede";
        cipher.engineInit(opmode, new SecretKeySpec(derivedKey, algorithm), new IvParameterSpec(newIv), random);
        Arrays.fill(derivedKey, (byte) 0);
        salt = newSalt.clone();
        iterations = count;
        iv = newIv;
    }

    private static byte[] random(SecureRandom random, int n) {
        byte[] b = new byte[n];
        (random == null ? new SecureRandom() : random).nextBytes(b);
        return b;
    }

    private static char[] asChars(byte[] ascii) {
        char[] chars = new char[ascii.length];
        for (int i = 0; i < ascii.length; i++) {
            chars[i] = (char) (ascii[i] & 0xFF);
        }
        return chars;
    }

    /** PKCS #5 v1.5: MD5 of the password and salt, then of that digest, count times in all. */
    private static byte[] md5Iterated(byte[] pass, byte[] salt, int count) {
        MessageDigest md = digest("MD5");
        md.update(pass);
        md.update(salt);
        byte[] dk = md.digest();
        for (int i = 1; i < count; i++) {
            dk = md.digest(dk);
        }
        return dk;
    }

    private static MessageDigest digest(String name) {
        try {
            return MessageDigest.getInstance(name);
        } catch (NoSuchAlgorithmException e) {
            throw new ProviderException(e);
        }
    }

    /**
     * PKCS #12's derivation over SHA-1 (64-byte blocks): n bytes for the purpose id (1 key, 2 IV)
     * from the salt and the password as big-endian UTF-16 with a terminating zero character.
     */
    private static byte[] pkcs12(byte[] pass, byte[] salt, int count, int id, int n) {
        final int v = 64;
        final int u = 20;
        byte[] bmp = new byte[2 * pass.length + 2];
        for (int i = 0; i < pass.length; i++) {
            bmp[2 * i + 1] = pass[i];
        }
        int sLen = v * ((salt.length + v - 1) / v);
        int pLen = v * ((bmp.length + v - 1) / v);
        byte[] input = new byte[sLen + pLen];             // I: the salt, then the password, each repeated to whole blocks
        for (int i = 0; i < sLen; i++) {
            input[i] = salt[i % salt.length];
        }
        for (int i = 0; i < pLen; i++) {
            input[sLen + i] = bmp[i % bmp.length];
        }
        byte[] diversifier = new byte[v];
        Arrays.fill(diversifier, (byte) id);
        MessageDigest md = digest("SHA-1");
        byte[] out = new byte[n];
        byte[] b = new byte[v];
        for (int done = 0; ; ) {
            md.update(diversifier);
            md.update(input);
            byte[] a = md.digest();
            for (int i = 1; i < count; i++) {
                a = md.digest(a);
            }
            int take = Math.min(u, n - done);
            System.arraycopy(a, 0, out, done, take);
            done += take;
            if (done == n) {
                return out;
            }
            for (int i = 0; i < v; i++) {
                b[i] = a[i % u];
            }
            for (int block = 0; block < input.length; block += v) {   // each block of I += B + 1
                int carry = 1;
                for (int i = v - 1; i >= 0; i--) {
                    carry += (input[block + i] & 0xFF) + (b[i] & 0xFF);
                    input[block + i] = (byte) carry;
                    carry >>>= 8;
                }
            }
        }
    }

    protected byte[] engineUpdate(byte[] input, int inputOffset, int inputLen) {
        return cipher.engineUpdate(input, inputOffset, inputLen);
    }

    protected int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        return cipher.engineUpdate(input, inputOffset, inputLen, output, outputOffset);
    }

    protected byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen)
            throws IllegalBlockSizeException, BadPaddingException {
        return cipher.engineDoFinal(input, inputOffset, inputLen);
    }

    protected int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        return cipher.engineDoFinal(input, inputOffset, inputLen, output, outputOffset);
    }

    protected byte[] engineWrap(Key key) throws IllegalBlockSizeException, InvalidKeyException {
        return cipher.engineWrap(key);
    }

    protected Key engineUnwrap(byte[] wrappedKey, String wrappedKeyAlgorithm, int wrappedKeyType)
            throws InvalidKeyException, NoSuchAlgorithmException {
        return cipher.engineUnwrap(wrappedKey, wrappedKeyAlgorithm, wrappedKeyType);
    }

    /** The PBE ciphers' key factory: a key of the password's ASCII bytes, named after the cipher. */
    static final class KeyFactory extends SecretKeyFactorySpi {
        private final String algorithm;

        KeyFactory(String algorithm) {
            this.algorithm = algorithm;
        }

        protected SecretKey engineGenerateSecret(KeySpec keySpec) throws InvalidKeySpecException {
            if (!(keySpec instanceof PBEKeySpec)) {
                throw new InvalidKeySpecException("Invalid key spec");
            }
            char[] password = ((PBEKeySpec) keySpec).getPassword();
            byte[] ascii = new byte[password.length];
            for (int i = 0; i < password.length; i++) {
                if (password[i] < ' ' || password[i] > '~') {
                    throw new InvalidKeySpecException("Password is not ASCII");
                }
                ascii[i] = (byte) password[i];
            }
            Arrays.fill(password, '\0');
            return new RawSecretKey(algorithm, ascii);
        }

        @SuppressWarnings("rawtypes")
        protected KeySpec engineGetKeySpec(SecretKey key, Class keySpec) throws InvalidKeySpecException {
            byte[] raw = key == null ? null : key.getEncoded();
            if (raw == null || !"RAW".equalsIgnoreCase(key.getFormat())
                    || !key.getAlgorithm().regionMatches(true, 0, "PBE", 0, 3)) {
                throw new InvalidKeySpecException("Invalid key format/algorithm");
            }
            if (keySpec == null || !keySpec.isAssignableFrom(PBEKeySpec.class)) {
                throw new InvalidKeySpecException("Invalid key spec");
            }
            char[] password = asChars(raw);
            PBEKeySpec spec = new PBEKeySpec(password);
            Arrays.fill(password, '\0');
            return spec;
        }

        protected SecretKey engineTranslateKey(SecretKey key) throws InvalidKeyException {
            byte[] raw = key == null ? null : key.getEncoded();
            if (raw == null || !"RAW".equalsIgnoreCase(key.getFormat())
                    || !key.getAlgorithm().regionMatches(true, 0, "PBE", 0, 3)) {
                throw new InvalidKeyException("Invalid key format/algorithm");
            }
            try {
                return engineGenerateSecret(new PBEKeySpec(asChars(raw)));
            } catch (InvalidKeySpecException e) {
                throw new InvalidKeyException("Cannot translate key: " + e.getMessage());
            }
        }
    }
}
