package java.security.cert;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.NoSuchAlgorithmException;
import java.security.Principal;
import java.security.Provider;
import java.security.PublicKey;
import java.security.SignatureException;
import java.util.Collection;
import java.util.Date;
import java.util.List;
import javax.security.auth.x500.X500Principal;

/** An X.509 certificate. */
public abstract class X509Certificate extends Certificate implements X509Extension {
    private static final long serialVersionUID = -2491127588187038216L;

    protected X509Certificate() {
        super("X.509");
    }

    public abstract void checkValidity() throws CertificateExpiredException, CertificateNotYetValidException;

    public abstract void checkValidity(Date date) throws CertificateExpiredException, CertificateNotYetValidException;

    public abstract int getVersion();

    public abstract BigInteger getSerialNumber();

    public abstract Principal getIssuerDN();

    /** The issuer, read from the encoded certificate. */
    public X500Principal getIssuerX500Principal() {
        return nameOf(3);
    }

    public abstract Principal getSubjectDN();

    /** The subject, read from the encoded certificate. */
    public X500Principal getSubjectX500Principal() {
        return nameOf(5);
    }

    /** The name that is field i of the to-be-signed certificate (counted as in a version 3 one). */
    private X500Principal nameOf(int i) {
        try {
            List<sun.security.util.Der> fields = sun.security.util.Der.parse(getTBSCertificate()).children();
            int at = fields.get(0).isContext(0) ? i : i - 1;
            return new X500Principal(fields.get(at).encoded());
        } catch (java.io.IOException | CertificateEncodingException | IndexOutOfBoundsException e) {
            throw new IllegalStateException("malformed certificate", e);
        }
    }

    public abstract Date getNotBefore();

    public abstract Date getNotAfter();

    public abstract byte[] getTBSCertificate() throws CertificateEncodingException;

    public abstract byte[] getSignature();

    public abstract String getSigAlgName();

    public abstract String getSigAlgOID();

    public abstract byte[] getSigAlgParams();

    public abstract boolean[] getIssuerUniqueID();

    public abstract boolean[] getSubjectUniqueID();

    public abstract boolean[] getKeyUsage();

    public List<String> getExtendedKeyUsage() throws CertificateParsingException {
        return null;
    }

    public abstract int getBasicConstraints();

    public Collection<List<?>> getSubjectAlternativeNames() throws CertificateParsingException {
        return null;
    }

    public Collection<List<?>> getIssuerAlternativeNames() throws CertificateParsingException {
        return null;
    }

    public void verify(PublicKey key, Provider sigProvider) throws CertificateException, NoSuchAlgorithmException,
            InvalidKeyException, SignatureException {
        throw new UnsupportedOperationException();
    }
}
