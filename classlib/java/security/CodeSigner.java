package java.security;

import java.security.cert.CertPath;

/** A signer of code: its certificate path and, if the signature was timestamped, the timestamp. */
public final class CodeSigner implements java.io.Serializable {
    private static final long serialVersionUID = 6819288105193937581L;

    private final CertPath signerCertPath;
    private final Timestamp timestamp;

    public CodeSigner(CertPath signerCertPath, Timestamp timestamp) {
        if (signerCertPath == null) {
            throw new NullPointerException();
        }
        this.signerCertPath = signerCertPath;
        this.timestamp = timestamp;
    }

    public CertPath getSignerCertPath() {
        return signerCertPath;
    }

    public Timestamp getTimestamp() {
        return timestamp;
    }

    public int hashCode() {
        return timestamp == null ? signerCertPath.hashCode() : signerCertPath.hashCode() + timestamp.hashCode();
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof CodeSigner)) {
            return false;
        }
        CodeSigner that = (CodeSigner) obj;
        if (this == that) {
            return true;
        }
        if (timestamp == null ? that.timestamp != null : !timestamp.equals(that.timestamp)) {
            return false;
        }
        return signerCertPath.equals(that.signerCertPath);
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        sb.append("(");
        sb.append("Signer: " + signerCertPath.getCertificates().get(0));
        if (timestamp != null) {
            sb.append("timestamp: " + timestamp);
        }
        sb.append(")");
        return sb.toString();
    }
}
