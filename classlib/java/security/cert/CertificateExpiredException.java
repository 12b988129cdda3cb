package java.security.cert;

/** A certificate past its validity period. */
public class CertificateExpiredException extends CertificateException {
    private static final long serialVersionUID = 9071001339691533771L;

    public CertificateExpiredException() {
    }

    public CertificateExpiredException(String msg) {
        super(msg);
    }
}
