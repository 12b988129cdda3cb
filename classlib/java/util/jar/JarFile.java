package java.util.jar;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * A zip file with a manifest. When opened to verify (the default), the entries of a signed jar are
 * checked as they are read; see JarVerification.
 */
public class JarFile extends ZipFile {
    public static final String MANIFEST_NAME = "META-INF/MANIFEST.MF";
    private Manifest manifest;
    private boolean manifestRead;
    private final boolean verify;
    /** The signature checks; null when not verifying or the jar is not signed. */
    private JarVerification verification;
    private boolean verificationReady;

    public JarFile(String name) throws IOException {
        this(new File(name), true, ZipFile.OPEN_READ);
    }

    public JarFile(String name, boolean verify) throws IOException {
        this(new File(name), verify, ZipFile.OPEN_READ);
    }

    public JarFile(File file) throws IOException {
        this(file, true, ZipFile.OPEN_READ);
    }

    public JarFile(File file, boolean verify) throws IOException {
        this(file, verify, ZipFile.OPEN_READ);
    }

    public JarFile(File file, boolean verify, int mode) throws IOException {
        super(file, mode);
        this.verify = verify;
    }

    public Manifest getManifest() throws IOException {
        synchronized (this) {
            if (!manifestRead) {
                ZipEntry me = manifestEntry();
                if (me != null) {
                    manifest = new Manifest(new ByteArrayInputStream(bytesOf(me)));
                }
                manifestRead = true;
            }
            return manifest;
        }
    }

    private byte[] bytesOf(ZipEntry entry) throws IOException {
        InputStream in = super.getInputStream(entry);
        try {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            byte[] b = new byte[4096];
            int n;
            while ((n = in.read(b, 0, b.length)) != -1) {
                bytes.write(b, 0, n);
            }
            return bytes.toByteArray();
        } finally {
            in.close();
        }
    }

    /**
     * The signature checks of the jar, set up on first use: null when it has no signature files or
     * none that verifies. A signature that does not verify gives SecurityException, on every call
     * until it is found good; a jar whose signature files cannot be read counts as unsigned.
     */
    private JarVerification verification() throws IOException {
        if (verificationReady) {
            return verification;
        }
        ArrayList<ZipEntry> signatures = new ArrayList<>();
        for (Enumeration<? extends ZipEntry> en = super.entries(); en.hasMoreElements();) {
            ZipEntry z = en.nextElement();
            if (JarVerification.isSignatureFile(z.getName())) {
                signatures.add(z);
            }
        }
        ZipEntry me = manifestEntry();
        JarVerification v = null;
        if (!signatures.isEmpty() && me != null) {
            try {
                v = new JarVerification(bytesOf(me));
                for (ZipEntry z : signatures) {
                    v.addSignatureFile(z.getName(), bytesOf(z));
                }
            } catch (IOException e) {
                v = null;
            }
        }
        verification = v != null && v.anySigned() ? v : null;
        verificationReady = true;
        return verification;
    }

    private ZipEntry manifestEntry() {
        ZipEntry e = super.getEntry(MANIFEST_NAME);
        if (e == null) {
            for (Enumeration<? extends ZipEntry> en = super.entries(); en.hasMoreElements();) {
                ZipEntry z = en.nextElement();
                if (z.getName().equalsIgnoreCase(MANIFEST_NAME)) {
                    return z;
                }
            }
        }
        return e;
    }

    public JarEntry getJarEntry(String name) {
        return (JarEntry) getEntry(name);
    }

    public ZipEntry getEntry(String name) {
        ZipEntry e = super.getEntry(name);
        return e == null ? null : withAttributes(e);
    }

    private JarEntry withAttributes(ZipEntry e) {
        JarEntry je = new JarEntry(e);
        je.verification = verification;
        try {
            Manifest m = getManifest();
            if (m != null) {
                je.attr = m.getAttributes(e.getName());
            }
        } catch (IOException ignored) {
            // an unreadable manifest gives entries without attributes
        }
        return je;
    }

    public Enumeration<JarEntry> entries() {
        final Enumeration<? extends ZipEntry> en = super.entries();
        return new Enumeration<JarEntry>() {
            public boolean hasMoreElements() {
                return en.hasMoreElements();
            }

            public JarEntry nextElement() {
                return withAttributes(en.nextElement());
            }
        };
    }

    public Stream<JarEntry> stream() {
        return super.stream().map(this::withAttributes);
    }

    /** The entry's data; a signed entry's is checked against its digests when read to its end. */
    public synchronized InputStream getInputStream(ZipEntry ze) throws IOException {
        JarVerification v = verify ? verification() : null;
        InputStream in = super.getInputStream(ze);
        if (v == null || in == null) {
            return in;
        }
        JarEntry je = ze instanceof JarEntry ? (JarEntry) ze : getJarEntry(ze.getName());
        if (je == null) {
            return in;
        }
        je.verification = v;
        return v.verifying(in, je);
    }
}
