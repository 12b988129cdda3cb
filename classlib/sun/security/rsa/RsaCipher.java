package sun.security.rsa;

import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactory;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;
import java.security.interfaces.RSAKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.InvalidParameterSpecException;
import java.security.spec.MGF1ParameterSpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;
import java.util.Arrays;
import java.util.Locale;
import javax.crypto.BadPaddingException;
import javax.crypto.Cipher;
import javax.crypto.CipherSpi;
import javax.crypto.IllegalBlockSizeException;
import javax.crypto.NoSuchPaddingException;
import javax.crypto.ShortBufferException;
import javax.crypto.spec.OAEPParameterSpec;
import javax.crypto.spec.PSource;
import javax.crypto.spec.SecretKeySpec;
import sun.security.provider.DigestProvider;

/**
 * RSA encryption (RFC 8017): "NoPadding", "PKCS1Padding" (block type 2 with a public key, type 1
 * with a private key) and OAEP with a digest and MGF1. The data of one block is collected by
 * update and processed by doFinal.
 */
public final class RsaCipher extends CipherSpi {
    /** The OAEP paddings by name: OAEPWith<digest>AndMGF1Padding (MGF1 over SHA-1 unless parameters say otherwise). */
    private static final String[] OAEP_DIGESTS = {"SHA-1", "SHA1", "SHA-224", "SHA-256", "SHA-384", "SHA-512"};
    public static final String SUPPORTED_PADDINGS;

    static {
        StringBuilder b = new StringBuilder("NOPADDING|PKCS1PADDING|OAEPPADDING");
        for (String d : OAEP_DIGESTS) {
            b.append("|OAEPWITH").append(d).append("ANDMGF1PADDING");
        }
        SUPPORTED_PADDINGS = b.toString();
    }

    private static final int NONE = 0;
    private static final int PKCS1 = 1;
    private static final int OAEP = 2;

    private int padding = PKCS1;
    /** The digest that the OAEP padding names, until init takes its parameters. */
    private String oaepDigest = "SHA-1";
    private OAEPParameterSpec oaepSpec;
    private MessageDigest md;
    private MessageDigest mgfMd;
    private byte[] label;

    private RSAKey key;
    private boolean encrypt;
    private SecureRandom random;
    private byte[] buffer = new byte[0];
    private int buffered;

    protected void engineSetMode(String mode) throws NoSuchAlgorithmException {
        if (!mode.equalsIgnoreCase("ECB")) {
            throw new NoSuchAlgorithmException("Unsupported mode " + mode);
        }
    }

    protected void engineSetPadding(String name) throws NoSuchPaddingException {
        String p = name.toUpperCase(Locale.ENGLISH);
        if (p.equals("NOPADDING")) {
            padding = NONE;
        } else if (p.equals("PKCS1PADDING")) {
            padding = PKCS1;
        } else if (p.equals("OAEPPADDING")) {
            padding = OAEP;
            oaepDigest = "SHA-1";
        } else {
            for (String d : OAEP_DIGESTS) {
                if (p.equals("OAEPWITH" + d + "ANDMGF1PADDING")) {
                    padding = OAEP;
                    oaepDigest = d.equals("SHA1") ? "SHA-1" : d;
                    return;
                }
            }
            throw new NoSuchPaddingException("Padding " + name + " not supported");
        }
    }

    protected int engineGetBlockSize() {
        return 0;
    }

    protected int engineGetOutputSize(int inputLen) {
        return key == null ? 0 : RsaCore.length(key);
    }

    protected byte[] engineGetIV() {
        return null;
    }

    protected AlgorithmParameters engineGetParameters() {
        if (padding != OAEP) {
            return null;
        }
        try {
            AlgorithmParameters params = AlgorithmParameters.getInstance("OAEP");
            params.init(oaepSpec != null ? oaepSpec : spec(oaepDigest));
            return params;
        } catch (NoSuchAlgorithmException | InvalidParameterSpecException e) {
            throw new RuntimeException("Cannot create OAEP parameters", e);
        }
    }

    private static OAEPParameterSpec spec(String digest) {
        return new OAEPParameterSpec(digest, "MGF1", MGF1ParameterSpec.SHA1, PSource.PSpecified.DEFAULT);
    }

    protected void engineInit(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        try {
            engineInit(opmode, key, (AlgorithmParameterSpec) null, random);
        } catch (InvalidAlgorithmParameterException e) {
            throw new InvalidKeyException("Wrong parameters", e);
        }
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        RSAKey k = RsaCore.rsaKey(key);
        boolean enc = opmode == Cipher.ENCRYPT_MODE || opmode == Cipher.WRAP_MODE;
        boolean pub = k instanceof RSAPublicKey;
        OAEPParameterSpec spec = null;
        if (padding == OAEP) {
            if (enc != pub) {
                throw new InvalidKeyException("OAEP cannot be used to sign or verify signatures");
            }
            if (params != null && !(params instanceof OAEPParameterSpec)) {
                throw new InvalidAlgorithmParameterException("Wrong Parameters for OAEP Padding");
            }
            spec = params != null ? (OAEPParameterSpec) params : spec(oaepDigest);
            if (!spec.getMGFAlgorithm().equalsIgnoreCase("MGF1")) {
                throw new InvalidAlgorithmParameterException("Unsupported MGF algo: " + spec.getMGFAlgorithm());
            }
            if (!(spec.getMGFParameters() instanceof MGF1ParameterSpec)) {
                throw new InvalidAlgorithmParameterException("Wrong MGF parameters for OAEP Padding");
            }
            if (!(spec.getPSource() instanceof PSource.PSpecified)) {
                throw new InvalidAlgorithmParameterException("Unsupported pSource " + spec.getPSource().getAlgorithm());
            }
            String mgfDigest = ((MGF1ParameterSpec) spec.getMGFParameters()).getDigestAlgorithm();
            MessageDigest m = digest(spec.getDigestAlgorithm());
            MessageDigest g = digest(mgfDigest);
            if (RsaCore.length(k) < 2 * m.getDigestLength() + 2) {
                throw new InvalidKeyException("Key is too short for encryption using OAEPPadding with "
                        + spec.getDigestAlgorithm() + " and MGF1" + mgfDigest);
            }
            md = m;
            mgfMd = g;
            label = ((PSource.PSpecified) spec.getPSource()).getValue();
        } else if (params != null) {
            throw new InvalidAlgorithmParameterException("Parameters not supported");
        }
        this.oaepSpec = spec;
        this.key = k;
        this.encrypt = enc;
        this.random = random != null ? random : padding == NONE ? null : new SecureRandom();
        this.buffer = new byte[RsaCore.length(k) + 1];
        this.buffered = 0;
    }

    private static MessageDigest digest(String name) throws InvalidKeyException {
        MessageDigest d = DigestProvider.newDigest(name);
        if (d == null) {
            throw new InvalidKeyException("Digest not available",
                    new NoSuchAlgorithmException(name + " MessageDigest not available"));
        }
        return d;
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        AlgorithmParameterSpec spec = null;
        if (params != null) {
            if (padding != OAEP) {
                throw new InvalidAlgorithmParameterException("Parameters not supported");
            }
            try {
                spec = params.getParameterSpec(OAEPParameterSpec.class);
            } catch (InvalidParameterSpecException e) {
                throw new InvalidAlgorithmParameterException("Wrong parameter", e);
            }
        }
        engineInit(opmode, key, spec, random);
    }

    /** The longest input doFinal accepts. */
    private int maxInput() {
        int k = RsaCore.length(key);
        if (!encrypt || padding == NONE) {
            return k;
        }
        return padding == PKCS1 ? k - 11 : k - 2 * md.getDigestLength() - 2;
    }

    protected byte[] engineUpdate(byte[] input, int inputOffset, int inputLen) {
        collect(input, inputOffset, inputLen);
        return new byte[0];
    }

    protected int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset) {
        collect(input, inputOffset, inputLen);
        return 0;
    }

    /** Keeps the input; what exceeds the buffer is only counted, for doFinal's error. */
    private void collect(byte[] input, int off, int len) {
        if (len <= 0) {
            return;
        }
        int room = Math.max(0, buffer.length - buffered);
        System.arraycopy(input, off, buffer, buffered, Math.min(room, len));
        buffered = buffered > Integer.MAX_VALUE - len ? Integer.MAX_VALUE : buffered + len;
    }

    protected byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen)
            throws IllegalBlockSizeException, BadPaddingException {
        if (input != null) {
            collect(input, inputOffset, inputLen);
        }
        int n = buffered;
        buffered = 0;
        try {
            if (n > maxInput()) {
                throw new IllegalBlockSizeException("Data must not be longer than " + maxInput() + " bytes");
            }
            return process(buffer, n);
        } finally {
            Arrays.fill(buffer, (byte) 0);
        }
    }

    protected int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        int k = RsaCore.length(key);
        if (output.length - outputOffset < k) {
            throw new ShortBufferException("Need " + k + " bytes for output");
        }
        byte[] out = engineDoFinal(input, inputOffset, inputLen);
        System.arraycopy(out, 0, output, outputOffset, out.length);
        return out.length;
    }

    private byte[] process(byte[] data, int len) throws BadPaddingException {
        int k = RsaCore.length(key);
        if (encrypt) {
            byte[] em;
            if (padding == NONE) {
                return RsaCore.apply(key, data, 0, len);
            } else if (padding == PKCS1) {
                em = RsaCore.pad(data, 0, len, k, key instanceof RSAPublicKey ? 2 : 1, random);
            } else {
                em = oaepEncode(data, len, k);
            }
            return RsaCore.apply(key, em, 0, k);
        }
        byte[] em = RsaCore.apply(key, data, 0, len);
        if (padding == NONE) {
            return em;
        } else if (padding == PKCS1) {
            return RsaCore.unpad(em, key instanceof RSAPublicKey ? 1 : 2);
        }
        return oaepDecode(em);
    }

    /** MGF1 (RFC 8017 B.2.1): xors len bytes of the mask of the seed into out at off. */
    private void mgf1(byte[] seed, int seedOff, int seedLen, byte[] out, int off, int len) {
        byte[] counter = new byte[4];
        int done = 0;
        for (int c = 0; done < len; c++) {
            counter[0] = (byte) (c >>> 24);
            counter[1] = (byte) (c >>> 16);
            counter[2] = (byte) (c >>> 8);
            counter[3] = (byte) c;
            mgfMd.update(seed, seedOff, seedLen);
            mgfMd.update(counter);
            byte[] h = mgfMd.digest();
            for (int i = 0; i < h.length && done < len; i++) {
                out[off + done++] ^= h[i];
            }
        }
    }

    /** EM = 00 || maskedSeed || maskedDB with DB = lHash || 00.. || 01 || M. */
    private byte[] oaepEncode(byte[] m, int mLen, int k) {
        int h = md.getDigestLength();
        byte[] em = new byte[k];
        byte[] lHash = md.digest(label);
        System.arraycopy(lHash, 0, em, 1 + h, h);
        em[k - mLen - 1] = 1;
        System.arraycopy(m, 0, em, k - mLen, mLen);
        byte[] seed = new byte[h];
        random.nextBytes(seed);
        System.arraycopy(seed, 0, em, 1, h);
        mgf1(em, 1, h, em, 1 + h, k - h - 1);
        mgf1(em, 1 + h, k - h - 1, em, 1, h);
        return em;
    }

    /** The message of an OAEP block; every check is made before the one error is reported. */
    private byte[] oaepDecode(byte[] em) throws BadPaddingException {
        int k = em.length;
        int h = md.getDigestLength();
        byte[] lHash = md.digest(label);
        mgf1(em, 1 + h, k - h - 1, em, 1, h);
        mgf1(em, 1, h, em, 1 + h, k - h - 1);
        int bad = em[0];
        for (int i = 0; i < h; i++) {
            bad |= em[1 + h + i] ^ lHash[i];
        }
        int one = -1;
        for (int i = 1 + 2 * h; i < k; i++) {
            if (one < 0) {
                if (em[i] == 1) {
                    one = i;
                } else if (em[i] != 0) {
                    bad |= 1;
                }
            }
        }
        if (bad != 0 || one < 0) {
            throw new BadPaddingException("Decryption error");
        }
        return Arrays.copyOfRange(em, one + 1, k);
    }

    protected byte[] engineWrap(Key key) throws IllegalBlockSizeException, InvalidKeyException {
        byte[] encoded = key == null ? null : key.getEncoded();
        if (encoded == null || encoded.length == 0) {
            throw new InvalidKeyException("Could not obtain encoded key");
        }
        if (encoded.length > maxInput()) {
            throw new InvalidKeyException("Key is too long for wrapping");
        }
        try {
            return engineDoFinal(encoded, 0, encoded.length);
        } catch (BadPaddingException e) {
            throw new InvalidKeyException("Wrapping failed", e);
        }
    }

    protected Key engineUnwrap(byte[] wrappedKey, String algorithm, int type)
            throws InvalidKeyException, NoSuchAlgorithmException {
        if (wrappedKey.length > RsaCore.length(key)) {
            throw new InvalidKeyException("Key is too long for unwrapping");
        }
        byte[] encoded;
        try {
            encoded = engineDoFinal(wrappedKey, 0, wrappedKey.length);
        } catch (BadPaddingException | IllegalBlockSizeException e) {
            throw new InvalidKeyException("Unwrapping failed", e);
        }
        if (type == Cipher.SECRET_KEY) {
            return new SecretKeySpec(encoded, algorithm);
        }
        KeyFactory factory;
        try {
            factory = KeyFactory.getInstance(algorithm);
        } catch (NoSuchAlgorithmException e) {
            throw new NoSuchAlgorithmException("No installed providers can create keys for the " + algorithm
                    + "algorithm");
        }
        try {
            return type == Cipher.PUBLIC_KEY ? factory.generatePublic(new X509EncodedKeySpec(encoded))
                    : factory.generatePrivate(new PKCS8EncodedKeySpec(encoded));
        } catch (InvalidKeySpecException e) {
            throw new InvalidKeyException(type == Cipher.PUBLIC_KEY ? "Cannot construct public key"
                    : "Cannot construct private key", e);
        }
    }

    protected int engineGetKeySize(Key key) throws InvalidKeyException {
        return RsaCore.rsaKey(key).getModulus().bitLength();
    }
}
