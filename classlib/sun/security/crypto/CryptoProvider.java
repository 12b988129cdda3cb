package sun.security.crypto;

import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.Security;
import java.util.HashMap;
import java.util.Locale;
import sun.security.provider.DigestProvider;

/**
 * The library's provider of ciphers, MACs, key generators, key factories and algorithm
 * parameters. Its properties list every "Type.Algorithm" and alias; engines are made from the
 * tables below by canonical name.
 */
public final class CryptoProvider extends Provider {
    private static final long serialVersionUID = 1L;

    /** The HMACs: name, digest, digest block length in bytes, default key length in bytes. */
    private static final String[][] MACS = {
        {"HmacMD5", "MD5", "64", "64"},
        {"HmacSHA1", "SHA-1", "64", "64"},
        {"HmacSHA224", "SHA-224", "64", "28"},
        {"HmacSHA256", "SHA-256", "64", "32"},
        {"HmacSHA384", "SHA-384", "128", "48"},
        {"HmacSHA512", "SHA-512", "128", "64"},
    };
    /** The password-based key derivations: name and the HMAC they use. */
    private static final String[][] PBKDF2 = {
        {"PBKDF2WithHmacSHA1", "HmacSHA1"},
        {"PBKDF2WithHmacSHA224", "HmacSHA224"},
        {"PBKDF2WithHmacSHA256", "HmacSHA256"},
        {"PBKDF2WithHmacSHA384", "HmacSHA384"},
        {"PBKDF2WithHmacSHA512", "HmacSHA512"},
    };

    public static final CryptoProvider INSTANCE = new CryptoProvider();

    /** "TYPE.NAME" in upper case, for every name and alias, to the canonical name. */
    private final HashMap<String, String> names = new HashMap<String, String>();

    private CryptoProvider() {
        super("KELVRAJCE", 1.8, "AES (ECB, CBC, CTR, GCM), RSA, HMAC, PBKDF2 and key generators");
        String pkg = "sun.security.crypto";
        register("Cipher", "AES", pkg + ".AESCipher", "Rijndael");
        register("Cipher", "RSA", "sun.security.rsa.RsaCipher");
        put("Cipher.RSA SupportedModes", "ECB");
        put("Cipher.RSA SupportedPaddings", sun.security.rsa.RsaCipher.SUPPORTED_PADDINGS);
        put("Cipher.RSA SupportedKeyClasses", "java.security.interfaces.RSAPublicKey|java.security.interfaces.RSAPrivateKey");
        put("Cipher.AES SupportedModes", "ECB|CBC|CTR|GCM");
        put("Cipher.AES SupportedPaddings", "NOPADDING|PKCS5PADDING");
        put("Cipher.AES SupportedKeyFormats", "RAW");
        register("KeyGenerator", "AES", pkg + ".KeyGenerators$AES", "Rijndael");
        register("AlgorithmParameters", "AES", pkg + ".CipherParameters$Iv", "Rijndael");
        register("AlgorithmParameters", "GCM", pkg + ".CipherParameters$Gcm");
        register("AlgorithmParameters", "OAEP", pkg + ".CipherParameters$Oaep");
        for (String[] mac : MACS) {
            register("Mac", mac[0], pkg + ".HmacCore");
            put("Mac." + mac[0] + " SupportedKeyFormats", "RAW");
            register("KeyGenerator", mac[0], pkg + ".KeyGenerators$Hmac");
        }
        for (String[] kdf : PBKDF2) {
            register("SecretKeyFactory", kdf[0], pkg + ".PBKDF2KeyFactory");
        }
    }

    private void register(String type, String name, String className, String... aliases) {
        put(type + "." + name, className);
        names.put(key(type, name), name);
        for (String alias : aliases) {
            put("Alg.Alias." + type + "." + alias, name);
            names.put(key(type, alias), name);
        }
    }

    private static String key(String type, String name) {
        return (type + "." + name).toUpperCase(Locale.ENGLISH);
    }

    /** A new engine of this provider for the type and algorithm (any case, or an alias), or null. */
    public static Object newEngine(String type, String algorithm) {
        String name = INSTANCE.names.get(key(type, algorithm));
        if (name == null) {
            return null;
        }
        if (type.equals("Mac") || type.equals("KeyGenerator")) {
            for (String[] mac : MACS) {
                if (mac[0].equals(name)) {
                    return type.equals("Mac") ? (Object) new HmacCore(mac[1], Integer.parseInt(mac[2]))
                            : new KeyGenerators.Hmac(name, Integer.parseInt(mac[3]));
                }
            }
            return new KeyGenerators.AES();
        } else if (type.equals("SecretKeyFactory")) {
            for (String[] kdf : PBKDF2) {
                if (kdf[0].equals(name)) {
                    return new PBKDF2KeyFactory(name, kdf[1]);
                }
            }
        } else if (type.equals("Cipher")) {
            return name.equals("RSA") ? (Object) new sun.security.rsa.RsaCipher() : new AESCipher();
        } else if (type.equals("AlgorithmParameters")) {
            return name.equals("GCM") ? (Object) new CipherParameters.Gcm()
                    : name.equals("OAEP") ? new CipherParameters.Oaep() : new CipherParameters.Iv();
        }
        return null;
    }

    /** An engine for getInstance(algorithm): notAvailable is the message when there is none. */
    public static Object engine(String type, String algorithm, String notAvailable) throws NoSuchAlgorithmException {
        if (algorithm == null) {
            throw new NullPointerException("null algorithm name");
        }
        Object engine = DigestProvider.newEngine(type, algorithm);
        if (engine == null) {
            engine = newEngine(type, algorithm);
        }
        if (engine == null) {
            throw new NoSuchAlgorithmException(notAvailable);
        }
        return engine;
    }

    /** The first installed provider with that type and algorithm (the one engine() takes it from). */
    public static Provider providerOf(String type, String algorithm) {
        return DigestProvider.newEngine(type, algorithm) != null ? DigestProvider.INSTANCE : INSTANCE;
    }

    /** An engine for getInstance(algorithm, provider). */
    public static Object engine(String type, String algorithm, Provider provider) throws NoSuchAlgorithmException {
        if (provider == null) {
            throw new IllegalArgumentException("missing provider");
        }
        if (algorithm == null) {
            throw new NullPointerException("null algorithm name");
        }
        Object engine = provider == INSTANCE ? newEngine(type, algorithm)
                : provider == DigestProvider.INSTANCE ? DigestProvider.newEngine(type, algorithm) : null;
        if (engine == null) {
            throw new NoSuchAlgorithmException("no such algorithm: " + algorithm + " for provider " + provider.getName());
        }
        return engine;
    }

    /** The installed provider of that name, for getInstance(algorithm, providerName). */
    public static Provider provider(String name) throws NoSuchProviderException {
        if (name == null || name.length() == 0) {
            throw new IllegalArgumentException("missing provider");
        }
        Provider p = Security.getProvider(name);
        if (p == null) {
            throw new NoSuchProviderException("no such provider: " + name);
        }
        return p;
    }
}
