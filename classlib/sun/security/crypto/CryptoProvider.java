package sun.security.crypto;

import java.security.Provider;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;
import sun.security.jca.Engines;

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

    /** The 64-bit block ciphers: name, cipher class, key generator class and aliases. */
    private static final String[][] BLOCK_CIPHERS = {
        {"DES", ".BlockModeCipher$DES", ".KeyGenerators$DES"},
        {"DESede", ".BlockModeCipher$DES", ".KeyGenerators$DES", "TripleDES"},
        {"Blowfish", ".BlockModeCipher$Blowfish", ".KeyGenerators$Blowfish"},
    };

    private static final Engines.Source ENGINES = new Engines.Source() {
        public Object newEngine(String type, String algorithm) {
            return CryptoProvider.newEngine(type, algorithm);
        }
    };
    public static final CryptoProvider INSTANCE = new CryptoProvider();

    private CryptoProvider() {
        super("KELVRAJCE", 1.8, "AES (ECB, CBC, CFB, OFB, CTR, GCM), DES, DESede, Blowfish (ECB, CBC, CFB, OFB,"
                + " CTR), ARCFOUR, PBE, RSA, HMAC, PBKDF2 and key generators");
        String pkg = "sun.security.crypto";
        register("Cipher", "AES", pkg + ".BlockModeCipher$AES", attributes("SupportedModes", "ECB|CBC|CFB|OFB|CTR|GCM",
                "SupportedPaddings", "NOPADDING|PKCS5PADDING", "SupportedKeyFormats", "RAW"), "Rijndael");
        for (String[] cipher : BLOCK_CIPHERS) {
            register("Cipher", cipher[0], pkg + cipher[1], attributes("SupportedModes", "ECB|CBC|CFB|OFB|CTR",
                    "SupportedPaddings", "NOPADDING|PKCS5PADDING", "SupportedKeyFormats", "RAW"), aliases(cipher));
            register("KeyGenerator", cipher[0], pkg + cipher[2], null, aliases(cipher));
            register("AlgorithmParameters", cipher[0], pkg + ".CipherParameters$Iv", null, aliases(cipher));
        }
        register("Cipher", "ARCFOUR", pkg + ".ArcfourCipher", attributes("SupportedModes", "ECB",
                "SupportedPaddings", "NOPADDING", "SupportedKeyFormats", "RAW"), "RC4");
        register("KeyGenerator", "ARCFOUR", pkg + ".KeyGenerators$Arcfour", null, "RC4");
        for (String[] pbe : PBECipher.KINDS) {
            register("Cipher", pbe[0], pkg + ".PBECipher", null);
            register("SecretKeyFactory", pbe[0], pkg + ".PBECipher$KeyFactory", null);
            register("AlgorithmParameters", pbe[0], pkg + (pbe[0].contains("Hmac") ? ".CipherParameters$Pbes2"
                    : ".CipherParameters$Pbe"), null);
        }
        register("SecretKeyFactory", "DES", pkg + ".DESKeyFactory", null);
        register("SecretKeyFactory", "DESede", pkg + ".DESKeyFactory", null, "TripleDES");
        register("Cipher", "RSA", "sun.security.rsa.RsaCipher", attributes("SupportedModes", "ECB",
                "SupportedPaddings", sun.security.rsa.RsaCipher.SUPPORTED_PADDINGS, "SupportedKeyClasses",
                "java.security.interfaces.RSAPublicKey|java.security.interfaces.RSAPrivateKey"));
        register("KeyGenerator", "AES", pkg + ".KeyGenerators$AES", null, "Rijndael");
        register("AlgorithmParameters", "AES", pkg + ".CipherParameters$Iv", null, "Rijndael");
        register("AlgorithmParameters", "GCM", pkg + ".CipherParameters$Gcm", null);
        register("AlgorithmParameters", "OAEP", pkg + ".CipherParameters$Oaep", null);
        for (String[] mac : MACS) {
            register("Mac", mac[0], pkg + ".HmacCore", attributes("SupportedKeyFormats", "RAW"));
            register("KeyGenerator", mac[0], pkg + ".KeyGenerators$Hmac", null);
        }
        for (String[] kdf : PBKDF2) {
            register("SecretKeyFactory", kdf[0], pkg + ".PBKDF2KeyFactory", null);
        }
    }

    private static String[] aliases(String[] row) {
        return Arrays.copyOfRange(row, 3, row.length);
    }

    private static Map<String, String> attributes(String... namesAndValues) {
        LinkedHashMap<String, String> m = new LinkedHashMap<String, String>();
        for (int i = 0; i < namesAndValues.length; i += 2) {
            m.put(namesAndValues[i], namesAndValues[i + 1]);
        }
        return m;
    }

    private void register(String type, String name, String className, Map<String, String> attributes,
            String... aliases) {
        putService(new Engines.BuiltinService(this, ENGINES, type, name, className, Arrays.asList(aliases),
                attributes));
    }


    /** A new engine of this provider for the type and algorithm (any case, or an alias), or null. */
    public static Object newEngine(String type, String algorithm) {
        Provider.Service service = INSTANCE.getService(type, algorithm);
        if (service == null) {
            return null;
        }
        String name = service.getAlgorithm();
        if (type.equals("Mac") || type.equals("KeyGenerator")) {
            for (String[] mac : MACS) {
                if (mac[0].equals(name)) {
                    return type.equals("Mac") ? (Object) new HmacCore(mac[1], Integer.parseInt(mac[2]))
                            : new KeyGenerators.Hmac(name, Integer.parseInt(mac[3]));
                }
            }
            switch (name) {
                case "DES":
                case "DESede":
                    return new KeyGenerators.DES(name.equals("DESede"));
                case "Blowfish":
                    return new KeyGenerators.Blowfish();
                case "ARCFOUR":
                    return new KeyGenerators.Arcfour();
                default:
                    return new KeyGenerators.AES();
            }
        } else if (type.equals("SecretKeyFactory")) {
            if (name.startsWith("DES")) {
                return new DESKeyFactory(name.equals("DESede"));
            }
            if (name.startsWith("PBEWith")) {
                return new PBECipher.KeyFactory(name);
            }
            for (String[] kdf : PBKDF2) {
                if (kdf[0].equals(name)) {
                    return new PBKDF2KeyFactory(name, kdf[1]);
                }
            }
        } else if (type.equals("Cipher")) {
            switch (name) {
                case "RSA":
                    return new sun.security.rsa.RsaCipher();
                case "DES":
                case "DESede":
                    return new BlockModeCipher.DES(name.equals("DESede"));
                case "Blowfish":
                    return new BlockModeCipher.Blowfish();
                case "ARCFOUR":
                    return new ArcfourCipher();
                case "AES":
                    return new BlockModeCipher.AES();
                default:
                    return new PBECipher(name);
            }
        } else if (type.equals("AlgorithmParameters")) {
            return name.equals("GCM") ? (Object) new CipherParameters.Gcm()
                    : name.equals("OAEP") ? new CipherParameters.Oaep()
                    : name.equals("PBEWithHmacSHA256AndAES_128") ? new CipherParameters.Pbes2()
                    : name.startsWith("PBEWith") ? new CipherParameters.Pbe() : new CipherParameters.Iv();
        }
        return null;
    }
}
