package java.security;

import java.security.cert.CertPath;
import java.util.Date;

/** A signature timestamp: the time and the certificate path of the authority that stamped it. */
public final class Timestamp implements java.io.Serializable {
    private static final long serialVersionUID = -5502683707821851294L;

    private final Date timestamp;
    private final CertPath signerCertPath;

    public Timestamp(Date timestamp, CertPath signerCertPath) {
        if (timestamp == null || signerCertPath == null) {
            throw new NullPointerException();
        }
        this.timestamp = new Date(timestamp.getTime());
        this.signerCertPath = signerCertPath;
    }

    public Date getTimestamp() {
        return new Date(timestamp.getTime());
    }

    public CertPath getSignerCertPath() {
        return signerCertPath;
    }

    public int hashCode() {
        return timestamp.hashCode() + signerCertPath.hashCode();
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Timestamp)) {
            return false;
        }
        Timestamp that = (Timestamp) obj;
        return this == that || timestamp.equals(that.getTimestamp()) && signerCertPath.equals(that.getSignerCertPath());
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        sb.append("(");
        sb.append("timestamp: " + timestamp);
        java.util.List<? extends java.security.cert.Certificate> certs = signerCertPath.getCertificates();
        if (!certs.isEmpty()) {
            sb.append("TSA: " + certs.get(0));
        } else {
            sb.append("TSA: <empty>");
        }
        sb.append(")");
        return sb.toString();
    }
}
