package java.security;

import java.net.SocketPermission;
import java.net.URL;
import java.security.cert.CertPath;
import java.security.cert.Certificate;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.List;

/** Where code came from (a URL) and the certificates or signers that vouch for it. */
public class CodeSource implements java.io.Serializable {
    private static final long serialVersionUID = 4977541819976013951L;

    private final URL location;
    private transient Certificate[] certs;
    private transient CodeSigner[] signers;

    public CodeSource(URL url, Certificate[] certs) {
        this.location = url;
        this.certs = certs == null ? null : certs.clone();
    }

    public CodeSource(URL url, CodeSigner[] signers) {
        this.location = url;
        this.signers = signers == null ? null : signers.clone();
    }

    public final URL getLocation() {
        return location;
    }

    /** The certificates, or those of the signers' certificate paths. */
    public final Certificate[] getCertificates() {
        if (certs != null) {
            return certs.clone();
        }
        if (signers != null) {
            List<Certificate> all = new ArrayList<>();
            for (CodeSigner signer : signers) {
                all.addAll(signer.getSignerCertPath().getCertificates());
            }
            certs = all.toArray(new Certificate[0]);
            return certs.clone();
        }
        return null;
    }

    /** The signers, or signers made from the X.509 certificate chains of the certificates. */
    public final CodeSigner[] getCodeSigners() {
        if (signers != null) {
            return signers.clone();
        }
        if (certs != null) {
            signers = SignerChains.signersOf(certs);
            return signers == null ? null : signers.clone();
        }
        return null;
    }

    public int hashCode() {
        return location == null ? 0 : location.hashCode();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof CodeSource)) {
            return false;
        }
        CodeSource cs = (CodeSource) obj;
        if (location == null ? cs.location != null : !location.equals(cs.location)) {
            return false;
        }
        return matchCerts(cs, true);
    }

    /**
     * Whether this code source covers that one: every certificate of this one is among that one's,
     * and this location covers that location (the same protocol, port, host or "localhost" for an
     * empty host, and path: equal, equal but for a trailing "/", every file of the directory for
     * "/*", everything below for "/-"; a reference must match). A null location covers all.
     */
    public boolean implies(CodeSource codesource) {
        if (codesource == null) {
            return false;
        }
        return matchCerts(codesource, false) && matchLocation(codesource);
    }

    boolean matchCerts(CodeSource that, boolean strict) {
        Certificate[] mine = getCertificates();
        Certificate[] theirs = that.getCertificates();
        if (mine == null) {
            return !strict || theirs == null;
        }
        if (theirs == null) {
            return false;
        }
        if (strict && mine.length != theirs.length) {
            return false;
        }
        for (Certificate c : mine) {
            boolean found = false;
            for (Certificate d : theirs) {
                if (c.equals(d)) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                return false;
            }
        }
        return true;
    }

    private boolean matchLocation(CodeSource that) {
        if (location == null) {
            return true;
        }
        URL there = that.location;
        if (there == null) {
            return false;
        }
        if (location.equals(there)) {
            return true;
        }
        if (!location.getProtocol().equalsIgnoreCase(there.getProtocol())) {
            return false;
        }
        int thisPort = location.getPort();
        if (thisPort != -1) {
            int thatPort = there.getPort() != -1 ? there.getPort() : there.getDefaultPort();
            if (thisPort != thatPort) {
                return false;
            }
        }
        String file = location.getFile();
        String thatFile = there.getFile();
        if (file.endsWith("/-")) {
            if (!thatFile.startsWith(file.substring(0, file.length() - 1))) {
                return false;
            }
        } else if (file.endsWith("/*")) {
            int last = thatFile.lastIndexOf('/');
            if (last == -1 || !thatFile.substring(0, last + 1).equals(file.substring(0, file.length() - 1))) {
                return false;
            }
        } else if (!thatFile.equals(file) && !thatFile.equals(file + "/")) {
            return false;
        }
        if (location.getRef() != null && !location.getRef().equals(there.getRef())) {
            return false;
        }
        String thisHost = location.getHost();
        String thatHost = there.getHost();
        if (thisHost != null) {
            boolean thisLocal = thisHost.isEmpty() || thisHost.equals("localhost");
            boolean thatLocal = thatHost != null && (thatHost.isEmpty() || thatHost.equals("localhost"));
            if (!(thisLocal && thatLocal) && !thisHost.equals(thatHost)) {
                if (thatHost == null) {
                    return false;
                }
                if (!new SocketPermission(thisHost, "resolve").implies(new SocketPermission(thatHost, "resolve"))) {
                    return false;
                }
            }
        }
        return true;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        sb.append('(').append(location);
        if (certs != null && certs.length > 0) {
            for (Certificate c : certs) {
                sb.append(' ').append(c);
            }
        } else if (signers != null && signers.length > 0) {
            for (CodeSigner s : signers) {
                sb.append(' ').append(s);
            }
        } else {
            sb.append(" <no signer certificates>");
        }
        return sb.append(')').toString();
    }
}

/** Signers from a list of certificates holding one or more X.509 chains, each leaf first. */
final class SignerChains {
    private SignerChains() {
    }

    static CodeSigner[] signersOf(Certificate[] certs) {
        List<CodeSigner> signers = new ArrayList<>();
        int i = 0;
        try {
            java.security.cert.CertificateFactory factory = java.security.cert.CertificateFactory.getInstance("X.509");
            while (i < certs.length) {
                List<Certificate> chain = new ArrayList<>();
                chain.add(certs[i++]);
                while (i < certs.length && certs[i] instanceof X509Certificate
                        && chain.get(chain.size() - 1) instanceof X509Certificate
                        && ((X509Certificate) chain.get(chain.size() - 1)).getIssuerX500Principal()
                                .equals(((X509Certificate) certs[i]).getSubjectX500Principal())
                        && !((X509Certificate) certs[i - 1]).getIssuerX500Principal()
                                .equals(((X509Certificate) certs[i - 1]).getSubjectX500Principal())) {
                    chain.add(certs[i++]);
                }
                CertPath path = factory.generateCertPath(chain);
                signers.add(new CodeSigner(path, null));
            }
        } catch (java.security.cert.CertificateException e) {
            return null;
        }
        return signers.isEmpty() ? null : signers.toArray(new CodeSigner[0]);
    }
}
