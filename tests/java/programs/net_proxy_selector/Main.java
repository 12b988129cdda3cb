import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Proxy;
import java.net.ProxySelector;
import java.net.URI;
import java.util.List;

/** The default proxy selector's answers from the networking properties, and its argument errors. */
public class Main {
    static String show(List<Proxy> proxies) {
        StringBuilder b = new StringBuilder();
        for (Proxy p : proxies) {
            if (b.length() > 0) {
                b.append(", ");
            }
            if (p.type() == Proxy.Type.DIRECT) {
                b.append("DIRECT");
                continue;
            }
            InetSocketAddress a = (InetSocketAddress) p.address();
            b.append(p.type()).append(' ').append(a.getHostString()).append(':').append(a.getPort())
                    .append(a.isUnresolved() ? " unresolved" : "");
        }
        return b.toString();
    }

    static void select(String uri) {
        try {
            System.out.println(uri + " -> " + show(ProxySelector.getDefault().select(new URI(uri))));
        } catch (Exception e) {
            System.out.println(uri + " -> " + e);
        }
    }

    static final String[] URIS = {
        "http://www.example.com/a", "https://secure.example.com/", "ftp://files.example.com/x",
        "socket://db.example.com:5432", "http://localhost:8080/", "http://127.0.0.5/", "http://[::1]/",
        "https://build.internal.example.org/", "http://user@host.example.com:81/p", "HTTP://UPPER.example.com/",
    };

    static void all(String title) {
        System.out.println("== " + title);
        for (String uri : URIS) {
            select(uri);
        }
    }

    public static void main(String[] args) throws Exception {
        all("no properties");

        System.setProperty("http.proxyHost", "proxy.local");
        System.setProperty("http.proxyPort", "3128");
        all("http proxy");

        System.setProperty("https.proxyHost", "sproxy.local");
        System.setProperty("ftp.proxyHost", "fproxy.local");
        System.setProperty("ftp.proxyPort", "2121");
        System.setProperty("http.nonProxyHosts", "*.internal.example.org|www.example.com");
        all("https and ftp proxies, http exceptions");

        System.setProperty("socksProxyHost", "socks.local");
        System.clearProperty("http.proxyHost");
        all("socks proxy, no http proxy");

        System.setProperty("http.proxyHost", "proxy.local");
        System.setProperty("http.proxyPort", "not a number");
        select("http://www.example.org/");

        System.out.println("== errors");
        try {
            ProxySelector.getDefault().select(null);
        } catch (IllegalArgumentException e) {
            System.out.println("null uri: " + e.getMessage());
        }
        select("http:///path");
        select("mailto:someone@example.com");
        try {
            ProxySelector.getDefault().connectFailed(new URI("http://a/"), null, new IOException("x"));
        } catch (IllegalArgumentException e) {
            System.out.println("connectFailed: " + e.getMessage());
        }
        ProxySelector.getDefault().connectFailed(new URI("http://a/"), new InetSocketAddress(0),
                new IOException("refused"));
        System.out.println("connectFailed with arguments: returns");

        ProxySelector mine = new ProxySelector() {
            public List<Proxy> select(URI uri) {
                return java.util.Collections.singletonList(Proxy.NO_PROXY);
            }

            public void connectFailed(URI uri, java.net.SocketAddress sa, IOException ioe) {
            }
        };
        ProxySelector old = ProxySelector.getDefault();
        ProxySelector.setDefault(mine);
        System.out.println("set default: " + (ProxySelector.getDefault() == mine));
        ProxySelector.setDefault(null);
        System.out.println("unset: " + ProxySelector.getDefault());
        ProxySelector.setDefault(old);
    }
}
