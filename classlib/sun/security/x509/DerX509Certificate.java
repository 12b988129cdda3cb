package sun.security.x509;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Principal;
import java.security.PublicKey;
import java.security.Signature;
import java.security.SignatureException;
import java.security.cert.CertificateEncodingException;
import java.security.cert.CertificateException;
import java.security.cert.CertificateExpiredException;
import java.security.cert.CertificateNotYetValidException;
import java.security.cert.CertificateParsingException;
import java.security.cert.X509Certificate;
import java.util.Collections;
import java.util.Date;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import javax.security.auth.x500.X500Principal;
import sun.security.rsa.RsaPublicKey;
import sun.security.util.Der;
import sun.security.util.SignatureAlgorithms;

/** An X.509 certificate parsed from its DER encoding; the fields are read once, when it is made. */
public final class DerX509Certificate extends X509Certificate {
    private static final long serialVersionUID = -3457612960190864406L;

    private final byte[] encoded;
    private final byte[] tbs;
    private final int version;
    private final BigInteger serial;
    private final String sigAlgOid;
    private final byte[] sigAlgParams;
    private final X500Principal issuer;
    private final X500Principal subject;
    private final Date notBefore;
    private final Date notAfter;
    private final PublicKey publicKey;
    private final byte[] signature;
    /** Extension OID to {critical flag, DER OCTET STRING of the value}. */
    private final Map<String, Object[]> extensions = new LinkedHashMap<>();

    /** Parses the certificate; CertificateParsingException when it is malformed. */
    public DerX509Certificate(byte[] der) throws CertificateException {
        try {
            encoded = der.clone();
            List<Der> cert = Der.parse(encoded).children(Der.SEQUENCE);
            if (cert.size() != 3) {
                throw new IOException("a certificate has three parts");
            }
            Der tbsValue = cert.get(0).expect(Der.SEQUENCE);
            tbs = tbsValue.encoded();
            List<Der> algorithm = cert.get(1).children(Der.SEQUENCE);
            sigAlgOid = algorithm.get(0).oid();
            sigAlgParams = algorithm.size() > 1 && algorithm.get(1).tag != Der.NULL ? algorithm.get(1).encoded() : null;
            signature = cert.get(2).bits();

            List<Der> fields = tbsValue.children();
            int i = 0;
            if (fields.get(i).isContext(0)) {
                version = fields.get(i++).child(0).integer().intValue() + 1;
            } else {
                version = 1;
            }
            serial = fields.get(i++).integer();
            i++;   // the signature algorithm again
            issuer = new X500Principal(fields.get(i++).expect(Der.SEQUENCE).encoded());
            List<Der> validity = fields.get(i++).children(Der.SEQUENCE);
            notBefore = validity.get(0).time();
            notAfter = validity.get(1).time();
            subject = new X500Principal(fields.get(i++).expect(Der.SEQUENCE).encoded());
            byte[] spki = fields.get(i++).expect(Der.SEQUENCE).encoded();
            PublicKey key;
            try {
                key = RsaPublicKey.decode(spki);
            } catch (InvalidKeyException e) {
                key = new OpaquePublicKey(spki);
            }
            publicKey = key;
            for (; i < fields.size(); i++) {
                if (fields.get(i).isContext(3)) {
                    for (Der ext : fields.get(i).child(0).children(Der.SEQUENCE)) {
                        List<Der> parts = ext.children(Der.SEQUENCE);
                        boolean critical = parts.size() == 3 && parts.get(1).content().length == 1
                                && parts.get(1).content()[0] != 0;
                        Der value = parts.get(parts.size() - 1).expect(Der.OCTET_STRING);
                        extensions.put(parts.get(0).oid(), new Object[] {critical, value});
                    }
                }
            }
        } catch (IOException | IndexOutOfBoundsException | IllegalArgumentException e) {
            throw new CertificateParsingException(e.toString(), e);
        }
    }

    public void checkValidity() throws CertificateExpiredException, CertificateNotYetValidException {
        checkValidity(new Date());
    }

    public void checkValidity(Date date) throws CertificateExpiredException, CertificateNotYetValidException {
        if (date.before(notBefore)) {
            throw new CertificateNotYetValidException("NotBefore: " + notBefore);
        }
        if (date.after(notAfter)) {
            throw new CertificateExpiredException("NotAfter: " + notAfter);
        }
    }

    public int getVersion() {
        return version;
    }

    public BigInteger getSerialNumber() {
        return serial;
    }

    /** The issuer as a principal whose name is in RFC 1779 style. */
    public Principal getIssuerDN() {
        return new DistinguishedName(issuer);
    }

    public X500Principal getIssuerX500Principal() {
        return issuer;
    }

    /** The subject as a principal whose name is in RFC 1779 style. */
    public Principal getSubjectDN() {
        return new DistinguishedName(subject);
    }

    public X500Principal getSubjectX500Principal() {
        return subject;
    }

    /** A distinguished name whose getName is the RFC 1779 style text; equal when the names are. */
    private static final class DistinguishedName implements Principal, java.io.Serializable {
        private static final long serialVersionUID = 1L;
        private final X500Principal name;

        DistinguishedName(X500Principal name) {
            this.name = name;
        }

        public String getName() {
            return name.toString();
        }

        public String toString() {
            return name.toString();
        }

        public boolean equals(Object o) {
            return o instanceof DistinguishedName && name.equals(((DistinguishedName) o).name);
        }

        public int hashCode() {
            return name.hashCode();
        }
    }

    public Date getNotBefore() {
        return new Date(notBefore.getTime());
    }

    public Date getNotAfter() {
        return new Date(notAfter.getTime());
    }

    public byte[] getTBSCertificate() {
        return tbs.clone();
    }

    public byte[] getSignature() {
        return signature.clone();
    }

    public String getSigAlgName() {
        String name = SignatureAlgorithms.signatureName(sigAlgOid);
        return name == null ? sigAlgOid : name;
    }

    public String getSigAlgOID() {
        return sigAlgOid;
    }

    public byte[] getSigAlgParams() {
        return sigAlgParams == null ? null : sigAlgParams.clone();
    }

    public boolean[] getIssuerUniqueID() {
        return null;
    }

    public boolean[] getSubjectUniqueID() {
        return null;
    }

    /** The nine key-usage bits, or null when the extension is absent. */
    public boolean[] getKeyUsage() {
        Der value = extensionValue("2.5.29.15");
        if (value == null) {
            return null;
        }
        try {
            boolean[] bits = Der.parse(value.content()).bitFlags();
            return bits.length >= 9 ? bits : java.util.Arrays.copyOf(bits, 9);
        } catch (IOException e) {
            return null;
        }
    }

    /** The path length constraint of a CA (Integer.MAX_VALUE without one), -1 for an end entity. */
    public int getBasicConstraints() {
        Der value = extensionValue("2.5.29.19");
        if (value == null) {
            return -1;
        }
        try {
            List<Der> fields = Der.parse(value.content()).children(Der.SEQUENCE);
            if (fields.isEmpty() || fields.get(0).tag != 0x01 || fields.get(0).content()[0] == 0) {
                return -1;
            }
            return fields.size() > 1 ? fields.get(1).integer().intValue() : Integer.MAX_VALUE;
        } catch (IOException e) {
            return -1;
        }
    }

    public List<String> getExtendedKeyUsage() throws CertificateParsingException {
        Der value = extensionValue("2.5.29.37");
        if (value == null) {
            return null;
        }
        try {
            List<String> oids = new java.util.ArrayList<>();
            for (Der oid : Der.parse(value.content()).children(Der.SEQUENCE)) {
                oids.add(oid.oid());
            }
            return Collections.unmodifiableList(oids);
        } catch (IOException e) {
            throw new CertificateParsingException(e);
        }
    }

    private Der extensionValue(String oid) {
        Object[] ext = extensions.get(oid);
        return ext == null ? null : (Der) ext[1];
    }

    public boolean hasUnsupportedCriticalExtension() {
        for (Map.Entry<String, Object[]> e : extensions.entrySet()) {
            if ((Boolean) e.getValue()[0] && !SUPPORTED.contains(e.getKey())) {
                return true;
            }
        }
        return false;
    }

    private static final Set<String> SUPPORTED = new TreeSet<>(java.util.Arrays.asList(
            "2.5.29.15", "2.5.29.19", "2.5.29.37", "2.5.29.14", "2.5.29.35", "2.5.29.17"));

    public Set<String> getCriticalExtensionOIDs() {
        return extensionOids(true);
    }

    public Set<String> getNonCriticalExtensionOIDs() {
        return extensionOids(false);
    }

    private Set<String> extensionOids(boolean critical) {
        if (version < 3 || extensions.isEmpty()) {
            return null;
        }
        Set<String> set = new TreeSet<>();
        for (Map.Entry<String, Object[]> e : extensions.entrySet()) {
            if ((Boolean) e.getValue()[0] == critical) {
                set.add(e.getKey());
            }
        }
        return set;
    }

    /** The DER OCTET STRING that holds the extension's value, or null. */
    public byte[] getExtensionValue(String oid) {
        Der value = extensionValue(oid);
        return value == null ? null : value.encoded();
    }

    public byte[] getEncoded() throws CertificateEncodingException {
        return encoded.clone();
    }

    public void verify(PublicKey key) throws CertificateException, NoSuchAlgorithmException, InvalidKeyException,
            NoSuchProviderException, SignatureException {
        Signature verifier = Signature.getInstance(getSigAlgName());
        verifier.initVerify(key);
        verifier.update(tbs);
        if (!verifier.verify(signature)) {
            throw new SignatureException("Signature does not match.");
        }
    }

    public void verify(PublicKey key, String sigProvider) throws CertificateException, NoSuchAlgorithmException,
            InvalidKeyException, NoSuchProviderException, SignatureException {
        verify(key);
    }

    public PublicKey getPublicKey() {
        return publicKey;
    }

    public String toString() {
        return "[\n[\n  Version: V" + version + "\n  Subject: " + subject + "\n  Signature Algorithm: " + getSigAlgName()
                + ", OID = " + sigAlgOid + "\n\n  Key:  " + publicKey + "\n  Validity: [From: " + notBefore
                + ",\n               To: " + notAfter + "]\n  Issuer: " + issuer + "\n  SerialNumber: [    "
                + serial.toString(16) + "]\n]\n]";
    }

    /** A public key of an algorithm that is not used here: only its encoding is kept. */
    private static final class OpaquePublicKey implements PublicKey {
        private static final long serialVersionUID = 1L;
        private final byte[] encoded;

        OpaquePublicKey(byte[] encoded) {
            this.encoded = encoded;
        }

        public String getAlgorithm() {
            try {
                return Der.parse(encoded).child(0).child(0).oid();
            } catch (IOException e) {
                return "unknown";
            }
        }

        public String getFormat() {
            return "X.509";
        }

        public byte[] getEncoded() {
            return encoded.clone();
        }
    }
}
