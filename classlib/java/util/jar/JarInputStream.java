package java.util.jar;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipInputStream;

/**
 * Reads a jar front to back; a manifest among its first entries is read and hidden. When verifying
 * (the default), the signature files that follow the manifest are checked as each reaches its end,
 * and the signed entries after them as each is read to its end.
 */
public class JarInputStream extends ZipInputStream {
    private Manifest man;
    private JarEntry first;
    /** The signature checks; null when not verifying or without a manifest. */
    private JarVerification verification;
    /** The bytes of the current entry when it is a signature file; else null. */
    private ByteArrayOutputStream signatureFile;
    private String signatureFileName;
    /** The digest check of the current entry, or null. */
    private JarVerification.Check check;

    public JarInputStream(InputStream in) throws IOException {
        this(in, true);
    }

    public JarInputStream(InputStream in, boolean verify) throws IOException {
        super(in);
        JarEntry e = (JarEntry) super.getNextEntry();
        if (e != null && e.getName().equalsIgnoreCase("META-INF/")) {
            e = (JarEntry) super.getNextEntry();
        }
        if (e != null && JarFile.MANIFEST_NAME.equalsIgnoreCase(e.getName())) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            byte[] b = new byte[1024];
            int n;
            while ((n = read(b, 0, b.length)) != -1) {
                bytes.write(b, 0, n);
            }
            man = new Manifest(new ByteArrayInputStream(bytes.toByteArray()));
            if (verify) {
                try {
                    verification = new JarVerification(bytes.toByteArray());
                } catch (IOException unreadable) {
                    verification = null;   // a manifest whose sections cannot be told apart: nothing is verified
                }
            }
            closeEntry();
            e = (JarEntry) super.getNextEntry();
        }
        first = e;
        startEntry(e);
    }

    /** Prepares the checks of the entry about to be read. */
    private void startEntry(JarEntry e) {
        signatureFile = null;
        check = null;
        if (e == null || verification == null) {
            return;
        }
        if (JarVerification.isSignatureFile(e.getName())) {
            signatureFile = new ByteArrayOutputStream();
            signatureFileName = e.getName();
        } else if (verification.anySigned()) {
            check = verification.checkFor(e);
        }
    }

    /** Reads the current entry, checking a signature file or a signed entry when it reaches its end. */
    public int read(byte[] b, int off, int len) throws IOException {
        int n = super.read(b, off, len);
        if (signatureFile != null) {
            if (n > 0) {
                signatureFile.write(b, off, n);
            } else if (n == -1) {
                byte[] data = signatureFile.toByteArray();
                signatureFile = null;
                verification.addSignatureFile(signatureFileName, data);
            }
        } else if (check != null) {
            check.read(b, off, n);
        }
        return n;
    }

    public Manifest getManifest() {
        return man;
    }

    public ZipEntry getNextEntry() throws IOException {
        JarEntry e;
        if (first == null) {
            e = (JarEntry) super.getNextEntry();
        } else {
            e = first;
            first = null;
            return e;
        }
        startEntry(e);
        return e;
    }

    public JarEntry getNextJarEntry() throws IOException {
        return (JarEntry) getNextEntry();
    }

    protected ZipEntry createZipEntry(String name) {
        JarEntry e = new JarEntry(name);
        if (man != null) {
            e.attr = man.getAttributes(name);
        }
        return e;
    }
}
