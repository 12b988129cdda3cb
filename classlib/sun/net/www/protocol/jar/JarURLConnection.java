package sun.net.www.protocol.jar;

import java.io.File;
import java.io.FileNotFoundException;
import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

/** A connection to an archive given by a file URL, or to one of its entries. */
public class JarURLConnection extends java.net.JarURLConnection {
    private JarFile jarFile;
    private JarEntry jarEntry;

    public JarURLConnection(URL url) throws IOException {
        super(url);
    }

    public void connect() throws IOException {
        if (connected) return;
        URL jarUrl = getJarFileURL();
        if (!"file".equals(jarUrl.getProtocol())) {
            throw new IOException("jar archives are read from file URLs only: " + jarUrl);
        }
        jarFile = new JarFile(new File(sun.net.www.protocol.file.Handler.decodePath(jarUrl.getPath())));
        if (getEntryName() != null) {
            jarEntry = jarFile.getJarEntry(getEntryName());
            if (jarEntry == null) {
                jarFile.close();
                throw new FileNotFoundException("JAR entry " + getEntryName() + " not found in " + jarFile.getName());
            }
        }
        connected = true;
    }

    public JarFile getJarFile() throws IOException {
        connect();
        return jarFile;
    }

    public JarEntry getJarEntry() throws IOException {
        connect();
        return jarEntry;
    }

    /** The entry's bytes; closing the stream closes the archive. */
    public InputStream getInputStream() throws IOException {
        connect();
        if (getEntryName() == null) throw new IOException("no entry name specified");
        final JarFile file = jarFile;
        return new FilterInputStream(jarFile.getInputStream(jarEntry)) {
            public void close() throws IOException {
                try {
                    super.close();
                } finally {
                    file.close();
                }
            }
        };
    }

    public long getContentLengthLong() {
        try {
            connect();
            return jarEntry != null ? jarEntry.getSize() : -1;
        } catch (IOException e) {
            return -1;
        }
    }

    public String getContentType() {
        if (getEntryName() == null) return "x-java/jar";
        String type = guessContentTypeFromName(getEntryName());
        return type != null ? type : "content/unknown";
    }

    public String getHeaderField(String name) {
        if ("content-length".equalsIgnoreCase(name)) {
            long n = getContentLengthLong();
            return n < 0 ? null : String.valueOf(n);
        }
        if ("content-type".equalsIgnoreCase(name)) return getContentType();
        return null;
    }
}
