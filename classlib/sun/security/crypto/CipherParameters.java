package sun.security.crypto;

import java.io.IOException;
import java.security.AlgorithmParametersSpi;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import java.util.List;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.OAEPParameterSpec;
import javax.crypto.spec.PBEParameterSpec;
import javax.crypto.spec.PSource;
import java.security.spec.MGF1ParameterSpec;
import sun.security.util.SignatureAlgorithms;
import sun.security.util.Der;

/**
 * The ciphers' parameters: an IV (DER: OCTET STRING) and GCM's IV with tag length (DER: SEQUENCE
 * of OCTET STRING and INTEGER, the tag length in bytes). Only the primary (DER) format exists.
 */
final class CipherParameters {
    private CipherParameters() {
    }

    private abstract static class Base extends AlgorithmParametersSpi {
        protected void engineInit(byte[] params, String format) throws IOException {
            if (format != null && !format.equalsIgnoreCase("ASN.1")) {
                throw new IllegalArgumentException("Only support ASN.1 format");
            }
            engineInit(params);
        }

        protected byte[] engineGetEncoded(String format) throws IOException {
            if (format != null && !format.equalsIgnoreCase("ASN.1")) {
                throw new IllegalArgumentException("Only support ASN.1 format");
            }
            return engineGetEncoded();
        }

        static InvalidParameterSpecException inappropriate() {
            return new InvalidParameterSpecException("Inappropriate parameter specification");
        }

        static String hex(byte[] b) {
            StringBuilder sb = new StringBuilder();
            for (byte x : b) {
                sb.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
            }
            return sb.toString();
        }
    }

    static final class Iv extends Base {
        private byte[] iv;

        protected void engineInit(AlgorithmParameterSpec spec) throws InvalidParameterSpecException {
            if (!(spec instanceof IvParameterSpec)) {
                throw inappropriate();
            }
            iv = ((IvParameterSpec) spec).getIV();
        }

        protected void engineInit(byte[] params) throws IOException {
            iv = Der.parse(params).expect(Der.OCTET_STRING).content();
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(IvParameterSpec.class)) {
                return spec.cast(new IvParameterSpec(iv));
            }
            throw inappropriate();
        }

        protected byte[] engineGetEncoded() {
            return Der.encode(Der.OCTET_STRING, iv);
        }

        protected String engineToString() {
            return "iv: " + hex(iv);
        }
    }

    static final class Gcm extends Base {
        private byte[] iv;
        private int tagBytes;

        protected void engineInit(AlgorithmParameterSpec spec) throws InvalidParameterSpecException {
            if (!(spec instanceof GCMParameterSpec)) {
                throw inappropriate();
            }
            GCMParameterSpec gcm = (GCMParameterSpec) spec;
            int bits = gcm.getTLen();
            if (bits < 96 || bits > 128 || bits % 8 != 0) {
                throw new InvalidParameterSpecException("GCM parameter parsing error: unsupported tag length: " + bits);
            }
            iv = gcm.getIV();
            tagBytes = bits / 8;
        }

        protected void engineInit(byte[] params) throws IOException {
            List<Der> fields = Der.parse(params).children(Der.SEQUENCE);
            if (fields.isEmpty() || fields.size() > 2) {
                throw new IOException("GCM parameter parsing error: SEQUENCE of 1 or 2 fields expected");
            }
            byte[] nonce = fields.get(0).expect(Der.OCTET_STRING).content();
            int tag = 12;   // the default tag length in bytes
            if (fields.size() == 2) {
                byte[] value = fields.get(1).expect(Der.INTEGER).content();
                if (value.length != 1) {
                    throw new IOException("GCM parameter parsing error: bad tag length");
                }
                tag = value[0];
            }
            if (tag < 12 || tag > 16) {
                throw new IOException("GCM parameter parsing error: unsupported tag length: " + tag * 8);
            }
            iv = nonce;
            tagBytes = tag;
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(GCMParameterSpec.class)) {
                return spec.cast(new GCMParameterSpec(tagBytes * 8, iv));
            }
            throw inappropriate();
        }

        protected byte[] engineGetEncoded() {
            return Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.OCTET_STRING, iv),
                    Der.encode(Der.INTEGER, new byte[] {(byte) tagBytes})));
        }

        protected String engineToString() {
            return "iv: " + hex(iv) + ", tLen(bits): " + tagBytes * 8;
        }
    }

    /**
     * OAEP's digest, MGF1 digest and encoding input: DER RSAES-OAEP-params (RFC 8017 A.2.1), a
     * SEQUENCE of [0] hash AlgorithmIdentifier, [1] MGF1 with its hash, [2] pSpecified with P. Fields
     * left out when read take their defaults (SHA-1, MGF1 over SHA-1, empty P).
     */
    static final class Oaep extends Base {
        private static final String MGF1 = "1.2.840.113549.1.1.8";
        private static final String P_SPECIFIED = "1.2.840.113549.1.1.9";
        private String md;
        private String mgfMd;
        private byte[] p;

        protected void engineInit(AlgorithmParameterSpec spec) throws InvalidParameterSpecException {
            if (!(spec instanceof OAEPParameterSpec)) {
                throw inappropriate();
            }
            OAEPParameterSpec o = (OAEPParameterSpec) spec;
            if (!o.getMGFAlgorithm().equalsIgnoreCase("MGF1")) {
                throw new InvalidParameterSpecException("Unsupported mgf " + o.getMGFAlgorithm() + "; MGF1 only");
            }
            if (!(o.getMGFParameters() instanceof MGF1ParameterSpec)) {
                throw new InvalidParameterSpecException("Inappropriate mgf parameters; non-null MGF1ParameterSpec only");
            }
            if (!(o.getPSource() instanceof PSource.PSpecified)) {
                throw new InvalidParameterSpecException("Unsupported pSource " + o.getPSource().getAlgorithm()
                        + "; PSpecified only");
            }
            String m = SignatureAlgorithms.canonicalDigest(o.getDigestAlgorithm());
            String g = SignatureAlgorithms.canonicalDigest(
                    ((MGF1ParameterSpec) o.getMGFParameters()).getDigestAlgorithm());
            if (m == null || g == null) {
                throw new InvalidParameterSpecException("Unsupported digest algorithm");
            }
            md = m;
            mgfMd = g;
            p = ((PSource.PSpecified) o.getPSource()).getValue();
        }

        private static String digestOf(Der algId) throws IOException {
            String name = SignatureAlgorithms.digestName(algId.child(0).oid());
            if (name == null) {
                throw new IOException("Unsupported digest " + algId.child(0).oid());
            }
            return name;
        }

        protected void engineInit(byte[] params) throws IOException {
            String m = "SHA-1";
            String g = "SHA-1";
            byte[] label = new byte[0];
            for (Der field : Der.parse(params).children(Der.SEQUENCE)) {
                Der algId = field.child(0).expect(Der.SEQUENCE);
                if (field.isContext(0)) {
                    m = digestOf(algId);
                } else if (field.isContext(1)) {
                    if (!algId.child(0).oid().equals(MGF1)) {
                        throw new IOException("Only MGF1 mgf is supported");
                    }
                    g = digestOf(algId.child(1).expect(Der.SEQUENCE));
                } else if (field.isContext(2)) {
                    if (!algId.child(0).oid().equals(P_SPECIFIED)) {
                        throw new IOException("Wrong OID for pSpecified");
                    }
                    label = algId.child(1).expect(Der.OCTET_STRING).content();
                } else {
                    throw new IOException("Invalid encoded OAEPParameters");
                }
            }
            md = m;
            mgfMd = g;
            p = label;
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(OAEPParameterSpec.class)) {
                return spec.cast(new OAEPParameterSpec(md, "MGF1", new MGF1ParameterSpec(mgfMd),
                        new PSource.PSpecified(p)));
            }
            throw inappropriate();
        }

        private static byte[] hashId(String digest) {
            return Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(SignatureAlgorithms.digestOid(digest)),
                    new byte[] {5, 0}));
        }

        protected byte[] engineGetEncoded() {
            byte[] mgf = Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(MGF1), hashId(mgfMd)));
            byte[] src = Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(P_SPECIFIED), Der.encode(Der.OCTET_STRING, p)));
            return Der.encode(Der.SEQUENCE, Der.concat(Der.encode(0xa0, hashId(md)), Der.encode(0xa1, mgf),
                    Der.encode(0xa2, src)));
        }

        protected String engineToString() {
            return "MD: " + md + "\nMGF: MGF1" + mgfMd + "\nPSource: PSpecified " + (p.length == 0 ? "" : hex(p)) + "\n";
        }
    }

    private static byte[] integer(int value) {
        return Der.encode(Der.INTEGER, java.math.BigInteger.valueOf(value).toByteArray());
    }

    private static int smallInteger(Der value) throws IOException {
        java.math.BigInteger v = value.expect(Der.INTEGER).integer();
        if (v.signum() < 0 || v.bitLength() > 31) {
            throw new IOException("Integer out of range: " + v);
        }
        return v.intValue();
    }

    /** PBE parameters of PKCS #5 v1.5 and PKCS #12: DER SEQUENCE of the salt and the iteration count. */
    static final class Pbe extends Base {
        private byte[] salt;
        private int iterations;

        protected void engineInit(AlgorithmParameterSpec spec) throws InvalidParameterSpecException {
            if (!(spec instanceof PBEParameterSpec)) {
                throw inappropriate();
            }
            salt = ((PBEParameterSpec) spec).getSalt();
            iterations = ((PBEParameterSpec) spec).getIterationCount();
        }

        protected void engineInit(byte[] params) throws IOException {
            List<Der> fields = Der.parse(params).children(Der.SEQUENCE);
            if (fields.size() != 2) {
                throw new IOException("PBE parameter parsing error: SEQUENCE of salt and iteration count expected");
            }
            byte[] s = fields.get(0).expect(Der.OCTET_STRING).content();
            iterations = smallInteger(fields.get(1));
            salt = s;
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(PBEParameterSpec.class)) {
                return spec.cast(new PBEParameterSpec(salt, iterations));
            }
            throw inappropriate();
        }

        protected byte[] engineGetEncoded() {
            return Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.OCTET_STRING, salt), integer(iterations)));
        }

        protected String engineToString() {
            return "salt: " + hex(salt) + ", iterationCount: " + iterations;
        }
    }

    /**
     * PBEWithHmacSHA256AndAES_128's parameters (PKCS #5 v2.0 PBES2-params): a SEQUENCE of the key
     * derivation (PBKDF2 with salt, iteration count, key length and HMAC-SHA256) and the encryption
     * scheme (AES-128 in CBC mode with its IV).
     */
    static final class Pbes2 extends Base {
        private static final String PBKDF2 = "1.2.840.113549.1.5.12";
        private static final String HMAC_SHA256 = "1.2.840.113549.2.9";
        private static final String AES128_CBC = "2.16.840.1.101.3.4.1.2";
        private byte[] salt;
        private int iterations;
        private byte[] iv;

        protected void engineInit(AlgorithmParameterSpec spec) throws InvalidParameterSpecException {
            if (!(spec instanceof PBEParameterSpec)) {
                throw inappropriate();
            }
            PBEParameterSpec pbe = (PBEParameterSpec) spec;
            if (!(pbe.getParameterSpec() instanceof IvParameterSpec)) {
                throw new InvalidParameterSpecException("IvParameterSpec of the cipher's IV expected");
            }
            salt = pbe.getSalt();
            iterations = pbe.getIterationCount();
            iv = ((IvParameterSpec) pbe.getParameterSpec()).getIV();
        }

        protected void engineInit(byte[] params) throws IOException {
            Der root = Der.parse(params).expect(Der.SEQUENCE);
            Der kdf = root.child(0).expect(Der.SEQUENCE);
            Der scheme = root.child(1).expect(Der.SEQUENCE);
            if (!kdf.child(0).oid().equals(PBKDF2)) {
                throw new IOException("PBE parameter parsing error: expecting the object identifier for PBKDF2");
            }
            List<Der> kdfParams = kdf.child(1).children(Der.SEQUENCE);
            byte[] s = kdfParams.get(0).expect(Der.OCTET_STRING).content();
            int count = smallInteger(kdfParams.get(1));
            for (int i = 2; i < kdfParams.size(); i++) {
                Der field = kdfParams.get(i);
                if (field.tag == Der.INTEGER ? smallInteger(field) != 16
                        : !field.expect(Der.SEQUENCE).child(0).oid().equals(HMAC_SHA256)) {
                    throw new IOException("PBE parameter parsing error: key length or HMAC of another cipher");
                }
            }
            if (!scheme.child(0).oid().equals(AES128_CBC)) {
                throw new IOException("PBE parameter parsing error: expecting the object identifier for AES cipher");
            }
            iv = scheme.child(1).expect(Der.OCTET_STRING).content();
            salt = s;
            iterations = count;
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(PBEParameterSpec.class)) {
                return spec.cast(new PBEParameterSpec(salt, iterations, new IvParameterSpec(iv)));
            }
            throw inappropriate();
        }

        protected byte[] engineGetEncoded() {
            byte[] prf = Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(HMAC_SHA256), new byte[] {5, 0}));
            byte[] kdfParams = Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.OCTET_STRING, salt),
                    integer(iterations), integer(16), prf));
            byte[] kdf = Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(PBKDF2), kdfParams));
            byte[] scheme = Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(AES128_CBC),
                    Der.encode(Der.OCTET_STRING, iv)));
            return Der.encode(Der.SEQUENCE, Der.concat(kdf, scheme));
        }

        protected String engineToString() {
            return "PBEWithHmacSHA256AndAES_128";
        }
    }
}
