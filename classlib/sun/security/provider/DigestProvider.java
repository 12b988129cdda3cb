package sun.security.provider;

import java.security.MessageDigest;
import java.security.Provider;
import java.util.Arrays;
import sun.security.dsa.DsaKeyFactory;
import sun.security.dsa.DsaKeyPairGenerator;
import sun.security.dsa.DsaKeys;
import sun.security.dsa.DsaSignature;
import sun.security.ec.EcServices;
import sun.security.jca.Engines;
import sun.security.rsa.RsaKeyFactory;
import sun.security.rsa.RsaKeyPairGenerator;
import sun.security.rsa.RsaSignature;
import sun.security.util.SignatureAlgorithms;

/** The library's provider: the message digests below, the kernel's random source and SHA1PRNG, RSA, DSA and EC signatures and keys, ECDH, JKS stores. */
public final class DigestProvider extends Provider {
    private static final long serialVersionUID = 1L;
    private static final Engines.Source ENGINES = new Engines.Source() {
        public Object newEngine(String type, String algorithm) {
            return DigestProvider.newEngine(type, algorithm);
        }
    };
    public static final DigestProvider INSTANCE = new DigestProvider();

    private DigestProvider() {
        super("KELVRA", 1.8, "MD5, SHA-1, SHA-224, SHA-256, SHA-384 and SHA-512 digests; SecureRandom; RSA, DSA and EC signatures and keys, ECDH; JKS key stores");
        register("MessageDigest", "MD5", MD5.class.getName());
        register("MessageDigest", "SHA", SHA1.class.getName(), "SHA-1", "SHA1");
        register("MessageDigest", "SHA-224", SHA2.class.getName() + "$SHA224");
        register("MessageDigest", "SHA-256", SHA2.class.getName() + "$SHA256");
        register("MessageDigest", "SHA-384", SHA5.class.getName() + "$SHA384");
        register("MessageDigest", "SHA-512", SHA5.class.getName() + "$SHA512");
        register("SecureRandom", "NativePRNG", NativeRandom.class.getName());
        register("SecureRandom", "SHA1PRNG", Sha1Random.class.getName());
        for (String name : SignatureAlgorithms.rsaSignatures()) {
            String oid = SignatureAlgorithms.signatureOid(name);
            register("Signature", name, "sun.security.rsa.RsaSignature", oid, "OID." + oid);
        }
        String rsa = SignatureAlgorithms.RSA_ENCRYPTION;
        register("KeyFactory", "RSA", "sun.security.rsa.RsaKeyFactory", rsa, "OID." + rsa);
        register("KeyPairGenerator", "RSA", "sun.security.rsa.RsaKeyPairGenerator", rsa, "OID." + rsa);
        for (String[] dsa : DsaSignature.NAMES) {
            register("Signature", dsa[0], DsaSignature.class.getName(), Arrays.copyOfRange(dsa, 2, dsa.length));
        }
        String dsa = DsaKeys.DSA_OID;
        register("KeyFactory", "DSA", DsaKeyFactory.class.getName(), dsa, "OID." + dsa, "1.3.14.3.2.12");
        register("KeyPairGenerator", "DSA", DsaKeyPairGenerator.class.getName(), dsa, "OID." + dsa, "1.3.14.3.2.12");
        register("KeyStore", "JKS", JavaKeyStore.class.getName());
        EcServices.registerAll(new EcServices.Registrar() {   // no lambda: the provider is built at start-up
            public void register(String type, String name, String className, String... aliases) {
                DigestProvider.this.register(type, name, className, aliases);
            }
        });
    }

    private void register(String type, String name, String className, String... aliases) {
        putService(new Engines.BuiltinService(this, ENGINES, type, name, className, Arrays.asList(aliases), null));
    }

    /**
     * A new engine of this provider for the type and algorithm (any case, an alias or an object
     * identifier), or null; digests come from newDigest.
     */
    public static Object newEngine(String type, String algorithm) {
        if (type.equals("MessageDigest")) {
            return newDigest(algorithm);
        }
        if (type.equals("SecureRandom")) {
            if (algorithm.equalsIgnoreCase("SHA1PRNG")) {
                return new Sha1Random();
            }
            return algorithm.equalsIgnoreCase("NativePRNG") ? new NativeRandom() : null;
        }
        if (type.equals("KeyStore")) {
            return algorithm.equalsIgnoreCase("JKS") ? new JavaKeyStore() : null;
        }
        String a = algorithm.startsWith("OID.") ? algorithm.substring(4) : algorithm;
        Object ec = EcServices.newEngine(type, a);
        if (ec != null) {
            return ec;
        }
        if (type.equals("Signature")) {
            DsaSignature dsa = DsaSignature.forName(a);
            if (dsa != null) {
                return dsa;
            }
            String digest = SignatureAlgorithms.digestOf(a);
            return digest == null ? null : new RsaSignature(digest);
        }
        if (a.equalsIgnoreCase("DSA") || a.equals(DsaKeys.DSA_OID) || a.equals("1.3.14.3.2.12")) {
            return type.equals("KeyFactory") ? (Object) new DsaKeyFactory()
                    : type.equals("KeyPairGenerator") ? new DsaKeyPairGenerator() : null;
        }
        if (!a.equalsIgnoreCase("RSA") && !a.equals(SignatureAlgorithms.RSA_ENCRYPTION)) {
            return null;
        }
        if (type.equals("KeyFactory")) {
            return new RsaKeyFactory();
        } else if (type.equals("KeyPairGenerator")) {
            return new RsaKeyPairGenerator();
        }
        return null;
    }

    /** A new digest for a standard name (case-insensitive, with the usual aliases), or null. */
    public static MessageDigest newDigest(String algorithm) {
        String a = algorithm.toUpperCase();
        if (a.equals("MD5")) {
            return new MD5();
        } else if (a.equals("SHA") || a.equals("SHA-1") || a.equals("SHA1")) {
            return new SHA1();
        } else if (a.equals("SHA-224")) {
            return new SHA2.SHA224();
        } else if (a.equals("SHA-256")) {
            return new SHA2.SHA256();
        } else if (a.equals("SHA-384")) {
            return new SHA5.SHA384();
        } else if (a.equals("SHA-512")) {
            return new SHA5.SHA512();
        }
        return null;
    }
}
