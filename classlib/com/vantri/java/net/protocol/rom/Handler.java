package com.vantri.java.net.protocol.rom;

import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLConnection;
import java.net.URLStreamHandler;

/**
 * The "rom" protocol: a URL "rom:/NAME" names the resource NAME built into the application's
 * executable, a file the builder packed or the class file "pkg/Name.class" of a class of the image.
 */
public final class Handler extends URLStreamHandler {
    /** The URL of a built-in resource, or null when there is none of that name. */
    public static URL urlOf(String name) {
        if (!ROMInputStream.exists(name)) {
            return null;
        }
        try {
            return new URL("rom", null, -1, "/" + name);
        } catch (MalformedURLException e) {
            throw new InternalError(e);
        }
    }

    protected URLConnection openConnection(URL u) throws IOException {
        return new Connection(u);
    }

    private static final class Connection extends URLConnection {
        private InputStream in;

        Connection(URL url) {
            super(url);
        }

        public void connect() throws IOException {
            if (connected) {
                return;
            }
            in = ROMInputStream.open(name());
            if (in == null) {
                throw new FileNotFoundException(url.toString());
            }
            connected = true;
        }

        public InputStream getInputStream() throws IOException {
            connect();
            return in;
        }

        /** The resource's size in bytes, -1 when there is no resource of the URL's name. */
        public long getContentLengthLong() {
            return ROMInputStream.sizeOf(name());
        }

        private String name() {
            String path = url.getPath();
            return path.startsWith("/") ? path.substring(1) : path;
        }
    }
}
