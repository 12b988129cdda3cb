package java.security.cert;

import java.util.Iterator;
import java.util.List;

/** An ordered list of certificates of one type, the target first. */
public abstract class CertPath implements java.io.Serializable {
    private static final long serialVersionUID = 6068470306649138683L;

    private final String type;

    protected CertPath(String type) {
        this.type = type;
    }

    public String getType() {
        return type;
    }

    public abstract Iterator<String> getEncodings();

    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof CertPath)) {
            return false;
        }
        CertPath that = (CertPath) other;
        return that.getType().equals(type) && getCertificates().equals(that.getCertificates());
    }

    public int hashCode() {
        return 31 * type.hashCode() + getCertificates().hashCode();
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        Iterator<? extends Certificate> it = getCertificates().iterator();
        sb.append("\n" + type + " Cert Path: length = " + getCertificates().size() + ".\n");
        sb.append("[\n");
        int i = 1;
        while (it.hasNext()) {
            sb.append("==========================================" + "===============Certificate " + i + " start.\n");
            sb.append(it.next().toString());
            sb.append("\n========================================" + "=================Certificate " + i + " end.\n\n\n");
            i++;
        }
        sb.append("\n]");
        return sb.toString();
    }

    public abstract byte[] getEncoded() throws CertificateEncodingException;

    public abstract byte[] getEncoded(String encoding) throws CertificateEncodingException;

    public abstract List<? extends Certificate> getCertificates();
}
