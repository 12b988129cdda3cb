package java.util.jar;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** A zip file with a manifest. Signatures are not verified. */
public class JarFile extends ZipFile {
    public static final String MANIFEST_NAME = "META-INF/MANIFEST.MF";
    private Manifest manifest;
    private boolean manifestRead;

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
    }

    public Manifest getManifest() throws IOException {
        synchronized (this) {
            if (!manifestRead) {
                ZipEntry me = manifestEntry();
                if (me != null) {
                    InputStream in = super.getInputStream(me);
                    try {
                        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
                        byte[] b = new byte[4096];
                        int n;
                        while ((n = in.read(b, 0, b.length)) != -1) {
                            bytes.write(b, 0, n);
                        }
                        manifest = new Manifest(new ByteArrayInputStream(bytes.toByteArray()));
                    } finally {
                        in.close();
                    }
                }
                manifestRead = true;
            }
            return manifest;
        }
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

    public synchronized InputStream getInputStream(ZipEntry ze) throws IOException {
        return super.getInputStream(ze);
    }
}
