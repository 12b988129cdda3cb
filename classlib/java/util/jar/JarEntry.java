package java.util.jar;

import java.io.IOException;
import java.security.CodeSigner;
import java.security.cert.Certificate;
import java.util.ArrayList;
import java.util.List;
import java.util.zip.ZipEntry;

public class JarEntry extends ZipEntry {
    Attributes attr;
    /** The signers found when the entry was read to its end; null until then or when unsigned. */
    private CodeSigner[] signers;
    /** The signature checks of the jar file the entry came from, asked when the entry has no signers yet. */
    JarVerification verification;

    public JarEntry(String name) {
        super(name);
    }

    public JarEntry(ZipEntry ze) {
        super(ze);
    }

    public JarEntry(JarEntry je) {
        this((ZipEntry) je);
        this.attr = je.attr;
        this.signers = je.signers;
        this.verification = je.verification;
    }

    public Attributes getAttributes() throws IOException {
        return attr;
    }

    void setSigners(CodeSigner[] signers) {
        this.signers = signers;
    }

    private CodeSigner[] signers() {
        if (signers == null && verification != null) {
            signers = verification.verifiedSigners(getName());
        }
        return signers;
    }

    /** The certificates of the entry's signers (each signer's chain in turn), or null when it has none yet. */
    public Certificate[] getCertificates() {
        CodeSigner[] s = signers();
        if (s == null) {
            return null;
        }
        List<Certificate> certs = new ArrayList<>();
        for (CodeSigner signer : s) {
            certs.addAll(signer.getSignerCertPath().getCertificates());
        }
        return certs.toArray(new Certificate[certs.size()]);
    }

    /** The entry's signers, or null until the entry has been read to its end or when it is unsigned. */
    public CodeSigner[] getCodeSigners() {
        CodeSigner[] s = signers();
        return s == null ? null : s.clone();
    }
}
