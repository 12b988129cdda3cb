package sun.net.www.protocol;

import java.io.IOException;
import java.net.URL;
import java.net.URLConnection;
import java.net.URLStreamHandler;

/** The library's own stream handlers, by protocol. */
public final class Handlers {
    private Handlers() {
    }

    public static URLStreamHandler builtIn(String protocol) {
        if (protocol.equals("file")) return new sun.net.www.protocol.file.Handler();
        if (protocol.equals("jar")) return new sun.net.www.protocol.jar.Handler();
        if (protocol.equals("rom")) return new com.vantri.java.net.protocol.rom.Handler();
        if (protocol.equals("http")) return new sun.net.www.protocol.http.Handler();
        if (protocol.equals("https")) return new NetworkHandler(443);
        if (protocol.equals("ftp")) return new NetworkHandler(21);
        if (protocol.equals("mailto")) return new NetworkHandler(-1);
        return null;
    }

    /** A protocol whose URLs parse and compare but that this library cannot open a connection for (no TLS, no FTP). */
    static final class NetworkHandler extends URLStreamHandler {
        private final int defaultPort;

        NetworkHandler(int defaultPort) {
            this.defaultPort = defaultPort;
        }

        protected int getDefaultPort() {
            return defaultPort;
        }

        protected URLConnection openConnection(URL u) throws IOException {
            throw new UnsupportedOperationException("URLStreamHandler.openConnection(" + u.getProtocol() + ")");
        }
    }
}
