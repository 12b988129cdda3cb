package sun.security.ec;

/** The elliptic-curve services of the library's provider: their names, aliases and engines. */
public final class EcServices {
    private EcServices() {
    }

    /** {signature name, object identifier or null, digest name or null}. */
    private static final String[][] SIGNATURES = {
        {"NONEwithECDSA", null, null},
        {"SHA1withECDSA", "1.2.840.10045.4.1", "SHA-1"},
        {"SHA224withECDSA", "1.2.840.10045.4.3.1", "SHA-224"},
        {"SHA256withECDSA", "1.2.840.10045.4.3.2", "SHA-256"},
        {"SHA384withECDSA", "1.2.840.10045.4.3.3", "SHA-384"},
        {"SHA512withECDSA", "1.2.840.10045.4.3.4", "SHA-512"},
    };

    /** Registers a service: type, name, class name, aliases. */
    public interface Registrar {
        void register(String type, String name, String className, String... aliases);
    }

    public static void registerAll(Registrar r) {
        String pkg = EcServices.class.getPackage().getName();
        for (String[] s : SIGNATURES) {
            if (s[1] == null) {
                r.register("Signature", s[0], pkg + ".EcdsaSignature");
            } else {
                r.register("Signature", s[0], pkg + ".EcdsaSignature", s[1], "OID." + s[1]);
            }
        }
        String ec = EcKeys.EC_PUBLIC_KEY;
        r.register("KeyFactory", "EC", pkg + ".EcKeyFactory", "EllipticCurve", ec, "OID." + ec);
        r.register("KeyPairGenerator", "EC", pkg + ".EcKeyPairGenerator", "EllipticCurve", ec, "OID." + ec);
        r.register("AlgorithmParameters", "EC", pkg + ".EcParameters", "EllipticCurve", ec, "OID." + ec);
        r.register("KeyAgreement", "ECDH", pkg + ".EcdhKeyAgreement");
    }

    /** A new engine for the type and algorithm (any case, an alias or an object identifier), or null. */
    public static Object newEngine(String type, String algorithm) {
        if (type.equals("Signature")) {
            for (String[] s : SIGNATURES) {
                if (s[0].equalsIgnoreCase(algorithm) || algorithm.equals(s[1])) {
                    return new EcdsaSignature(s[2]);
                }
            }
            return null;
        }
        if (type.equals("KeyAgreement")) {
            return algorithm.equalsIgnoreCase("ECDH") ? new EcdhKeyAgreement() : null;
        }
        if (!algorithm.equalsIgnoreCase("EC") && !algorithm.equalsIgnoreCase("EllipticCurve")
                && !algorithm.equals(EcKeys.EC_PUBLIC_KEY)) {
            return null;
        }
        switch (type) {
            case "KeyFactory":
                return new EcKeyFactory();
            case "KeyPairGenerator":
                return new EcKeyPairGenerator();
            case "AlgorithmParameters":
                return new EcParameters();
            default:
                return null;
        }
    }
}
