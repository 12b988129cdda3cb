package java.security.cert;

/** A certificate before its validity period. */
public class CertificateNotYetValidException extends CertificateException {
    private static final long serialVersionUID = 4355919900041064702L;

    public CertificateNotYetValidException() {
    }

    public CertificateNotYetValidException(String msg) {
        super(msg);
    }
}
