package sun.net.spi;

import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Proxy;
import java.net.ProxySelector;
import java.net.SocketAddress;
import java.net.URI;
import java.util.Collections;
import java.util.List;

/**
 * The default proxy selector: a proxy named by the networking properties of the URI's scheme
 * (http, https, ftp; the SOCKS proxy for every scheme otherwise), unless the host is in the
 * scheme's exception list. The system's own proxy settings are asked only when
 * java.net.useSystemProxies is true, and this VM has none to offer.
 */
public class DefaultProxySelector extends ProxySelector {
    private static final String DEFAULT_EXCEPTIONS = "localhost|127.*|[::1]|0.0.0.0|[::0]";

    private static boolean systemProxiesChecked;
    private static boolean systemProxies;

    /** The scheme's property prefix, exception-list property and default port; null for none. */
    private static final String[][] SCHEMES = {
        {"http", "http.", "http.nonProxyHosts", "80"},
        {"https", "https.", "http.nonProxyHosts", "443"},
        {"ftp", "ftp.", "ftp.nonProxyHosts", "80"},
    };

    @Override
    public List<Proxy> select(URI uri) {
        if (uri == null) {
            throw new IllegalArgumentException("URI can't be null.");
        }
        String protocol = uri.getScheme();
        String host = uri.getHost();
        if (host == null) {
            host = hostOfAuthority(uri.getAuthority());
        }
        if (protocol == null || host == null) {
            throw new IllegalArgumentException("protocol = " + protocol + " host = " + host);
        }
        Proxy proxy = fromProperties(protocol.toLowerCase(), host);
        if (proxy == null && useSystemProxies()) {
            proxy = getSystemProxy(protocol, host);
        }
        return Collections.singletonList(proxy != null ? proxy : Proxy.NO_PROXY);
    }

    @Override
    public void connectFailed(URI uri, SocketAddress sa, IOException ioe) {
        if (uri == null || sa == null || ioe == null) {
            throw new IllegalArgumentException("Arguments can't be null.");
        }
    }

    private static Proxy fromProperties(String protocol, String host) {
        for (String[] scheme : SCHEMES) {
            if (!scheme[0].equals(protocol)) {
                continue;
            }
            String named = System.getProperty(scheme[2]);
            // loopback and wildcard names bypass the proxy whatever the list names
            String exceptions = named == null ? DEFAULT_EXCEPTIONS : named + "|" + DEFAULT_EXCEPTIONS;
            if (matchesAny(exceptions, host)) {
                return Proxy.NO_PROXY;
            }
            Proxy proxy = named(Proxy.Type.HTTP, scheme[1] + "proxyHost", scheme[1] + "proxyPort",
                    Integer.parseInt(scheme[3]));
            if (proxy != null) {
                return proxy;
            }
        }
        return named(Proxy.Type.SOCKS, "socksProxyHost", "socksProxyPort", 1080);
    }

    private static Proxy named(Proxy.Type type, String hostProperty, String portProperty, int defaultPort) {
        String proxyHost = System.getProperty(hostProperty);
        if (proxyHost == null || proxyHost.trim().isEmpty()) {
            return null;
        }
        int port = defaultPort;
        String portText = System.getProperty(portProperty);
        if (portText != null) {
            try {
                port = Integer.parseInt(portText.trim());
            } catch (NumberFormatException e) {
                port = defaultPort;
            }
        }
        return new Proxy(type, InetSocketAddress.createUnresolved(proxyHost.trim(), port));
    }

    /** Whether the host is one of the '|'-separated names, each of which may start or end with '*'. */
    static boolean matchesAny(String list, String host) {
        if (list == null) {
            return false;
        }
        String name = host.toLowerCase();
        for (String pattern : list.split("\\|")) {
            String p = pattern.trim().toLowerCase();
            if (p.isEmpty()) {
                continue;
            }
            if (p.equals("*")) {
                return true;
            }
            boolean leading = p.startsWith("*");
            boolean trailing = p.endsWith("*");
            String core = p.substring(leading ? 1 : 0, trailing ? p.length() - 1 : p.length());
            boolean match;
            if (leading && trailing) {
                match = name.contains(core);
            } else if (leading) {
                match = name.endsWith(core);
            } else if (trailing) {
                match = name.startsWith(core);
            } else {
                match = name.equals(core);
            }
            if (match) {
                return true;
            }
        }
        return false;
    }

    private static String hostOfAuthority(String authority) {
        if (authority == null) {
            return null;
        }
        String rest = authority;
        int at = rest.lastIndexOf('@');
        if (at >= 0) {
            rest = rest.substring(at + 1);
        }
        if (rest.startsWith("[")) {
            int close = rest.indexOf(']');
            return close > 0 ? rest.substring(0, close + 1) : null;
        }
        int colon = rest.lastIndexOf(':');
        return colon >= 0 ? rest.substring(0, colon) : rest;
    }

    private static synchronized boolean useSystemProxies() {
        if (!systemProxiesChecked) {
            systemProxiesChecked = true;
            systemProxies = Boolean.getBoolean("java.net.useSystemProxies") && init();
        }
        return systemProxies;
    }

    /** Whether the system's proxy settings can be asked; false on this VM. */
    private static native boolean init();

    /** The system's proxy for the protocol and host, or null; none on this VM. */
    private native Proxy getSystemProxy(String protocol, String host);
}
