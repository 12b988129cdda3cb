package sun.security.util;

/**
 * The RSA signature algorithms that are verified here, with their object identifiers and the
 * digests they sign; and the object identifiers of the digests.
 */
public final class SignatureAlgorithms {
    private SignatureAlgorithms() {
    }

    /** {signature name, signature OID, digest name, digest OID}. */
    private static final String[][] RSA = {
        {"SHA1withRSA", "1.2.840.113549.1.1.5", "SHA-1", "1.3.14.3.2.26"},
        {"SHA224withRSA", "1.2.840.113549.1.1.14", "SHA-224", "2.16.840.1.101.3.4.2.4"},
        {"SHA256withRSA", "1.2.840.113549.1.1.11", "SHA-256", "2.16.840.1.101.3.4.2.1"},
        {"SHA384withRSA", "1.2.840.113549.1.1.12", "SHA-384", "2.16.840.1.101.3.4.2.2"},
        {"SHA512withRSA", "1.2.840.113549.1.1.13", "SHA-512", "2.16.840.1.101.3.4.2.3"},
        {"MD5withRSA", "1.2.840.113549.1.1.4", "MD5", "1.2.840.113549.2.5"},
    };

    public static final String RSA_ENCRYPTION = "1.2.840.113549.1.1.1";

    /** The row of the signature algorithm named (in any case) or with that OID; null when unknown. */
    private static String[] row(String nameOrOid) {
        for (String[] r : RSA) {
            if (r[0].equalsIgnoreCase(nameOrOid) || r[1].equals(nameOrOid)) {
                return r;
            }
        }
        return null;
    }

    /** The standard name of the signature algorithm, or null. */
    public static String signatureName(String nameOrOid) {
        String[] r = row(nameOrOid);
        return r == null ? null : r[0];
    }

    /** The digest that the signature algorithm signs, or null. */
    public static String digestOf(String nameOrOid) {
        String[] r = row(nameOrOid);
        return r == null ? null : r[2];
    }

    /** The object identifier of the digest, or null. */
    public static String digestOid(String digest) {
        for (String[] r : RSA) {
            if (r[2].equalsIgnoreCase(digest)) {
                return r[3];
            }
        }
        return null;
    }

    /** The standard names of the RSA signature algorithms. */
    public static String[] rsaSignatures() {
        String[] names = new String[RSA.length];
        for (int i = 0; i < RSA.length; i++) {
            names[i] = RSA[i][0];
        }
        return names;
    }

    /** The object identifier of the signature algorithm, or null. */
    public static String signatureOid(String nameOrOid) {
        String[] r = row(nameOrOid);
        return r == null ? null : r[1];
    }

    /** The standard name of a digest given in any case or as "SHA1", or null when it is not one of the table's. */
    public static String canonicalDigest(String digest) {
        String d = digest.equalsIgnoreCase("SHA1") || digest.equalsIgnoreCase("SHA") ? "SHA-1" : digest;
        for (String[] r : RSA) {
            if (r[2].equalsIgnoreCase(d)) {
                return r[2];
            }
        }
        return null;
    }

    /** The digest name of its object identifier, or null. */
    public static String digestName(String oid) {
        for (String[] r : RSA) {
            if (r[3].equals(oid)) {
                return r[2];
            }
        }
        return null;
    }

    /** The RSA signature algorithm that signs the digest, or null. */
    public static String rsaWith(String digest) {
        for (String[] r : RSA) {
            if (r[2].equalsIgnoreCase(digest)) {
                return r[0];
            }
        }
        return null;
    }
}
