package java.net;

import java.io.IOException;
import java.util.List;

/**
 * Chooses the proxies to use for a connection to a URI. The default selector answers from the
 * networking system properties (http.proxyHost, https.proxyHost, ftp.proxyHost, socksProxyHost and
 * their ports and exception lists).
 */
public abstract class ProxySelector {
    private static ProxySelector theDefault = new sun.net.spi.DefaultProxySelector();

    public ProxySelector() {
    }

    public static synchronized ProxySelector getDefault() {
        return theDefault;
    }

    /** Sets the system-wide selector; null unsets it. */
    public static synchronized void setDefault(ProxySelector ps) {
        theDefault = ps;
    }

    public abstract List<Proxy> select(URI uri);

    public abstract void connectFailed(URI uri, SocketAddress sa, IOException ioe);
}
