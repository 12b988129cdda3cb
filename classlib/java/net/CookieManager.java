package java.net;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Keeps cookies in a CookieStore under a CookiePolicy: takes them from Set-Cookie and Set-Cookie2
 * response headers and gives back the Cookie request header of a URI.
 */
public class CookieManager extends CookieHandler {
    private CookiePolicy policyCallback;
    private final CookieStore cookieJar;

    public CookieManager() {
        this(null, null);
    }

    /** A null store means an in-memory one, a null policy ACCEPT_ORIGINAL_SERVER. */
    public CookieManager(CookieStore store, CookiePolicy cookiePolicy) {
        policyCallback = cookiePolicy == null ? CookiePolicy.ACCEPT_ORIGINAL_SERVER : cookiePolicy;
        cookieJar = store == null ? new InMemoryCookieStore() : store;
    }

    /** Sets the policy; null leaves it unchanged. */
    public void setCookiePolicy(CookiePolicy cookiePolicy) {
        if (cookiePolicy != null) policyCallback = cookiePolicy;
    }

    public CookieStore getCookieStore() {
        return cookieJar;
    }

    @Override
    public Map<String, List<String>> get(URI uri, Map<String, List<String>> requestHeaders) throws IOException {
        if (uri == null || requestHeaders == null) throw new IllegalArgumentException("Argument is null");
        Map<String, List<String>> cookieMap = new HashMap<String, List<String>>();
        boolean secureLink = "https".equalsIgnoreCase(uri.getScheme());
        String path = uri.getPath();
        if (path == null || path.isEmpty()) path = "/";
        List<HttpCookie> cookies = new ArrayList<HttpCookie>();
        for (HttpCookie cookie : cookieJar.get(uri)) {
            if (!pathMatches(path, cookie.getPath()) || (!secureLink && cookie.getSecure())) continue;
            if (cookie.isHttpOnly()) {
                String scheme = uri.getScheme();
                if (!"http".equalsIgnoreCase(scheme) && !"https".equalsIgnoreCase(scheme)) continue;
            }
            String ports = cookie.getPortlist();
            if (ports != null && !ports.isEmpty()) {
                if (isInPortList(ports, effectivePort(uri))) cookies.add(cookie);
            } else {
                cookies.add(cookie);
            }
        }
        cookieMap.put("Cookie", headerValues(cookies));
        return Collections.unmodifiableMap(cookieMap);
    }

    @Override
    public void put(URI uri, Map<String, List<String>> responseHeaders) throws IOException {
        if (uri == null || responseHeaders == null) throw new IllegalArgumentException("Argument is null");
        for (Map.Entry<String, List<String>> header : responseHeaders.entrySet()) {
            String key = header.getKey();
            if (key == null || !(key.equalsIgnoreCase("Set-Cookie2") || key.equalsIgnoreCase("Set-Cookie"))) {
                continue;
            }
            for (String value : header.getValue()) {
                List<HttpCookie> cookies;
                try {
                    cookies = HttpCookie.parse(value, true);
                } catch (IllegalArgumentException e) {
                    // A cookie the header does not state correctly is left out.
                    continue;
                }
                for (HttpCookie cookie : cookies) {
                    store(uri, cookie);
                }
            }
        }
    }

    private void store(URI uri, HttpCookie cookie) {
        if (cookie.getPath() == null) {
            // The default path is the directory of the page that set the cookie.
            String path = uri.getPath();
            if (path == null) path = "";
            if (!path.endsWith("/")) {
                int slash = path.lastIndexOf('/');
                path = slash > 0 ? path.substring(0, slash + 1) : "/";
            }
            cookie.setPath(path);
        }
        if (cookie.getDomain() == null) {
            // The default domain is the request host, which then domain-matches itself only.
            String host = uri.getHost();
            if (host != null && !host.contains(".")) host += ".local";
            cookie.setDomain(host);
        }
        String ports = cookie.getPortlist();
        if (ports != null) {
            int port = effectivePort(uri);
            if (ports.isEmpty()) {
                cookie.setPortlist(String.valueOf(port));
            } else if (!isInPortList(ports, port)) {
                return;
            }
        }
        if (shouldAccept(uri, cookie)) cookieJar.add(uri, cookie);
    }

    private boolean shouldAccept(URI uri, HttpCookie cookie) {
        try {
            return policyCallback.shouldAccept(uri, cookie);
        } catch (RuntimeException e) {
            return false;
        }
    }

    private static int effectivePort(URI uri) {
        int port = uri.getPort();
        if (port == -1) port = "https".equals(uri.getScheme()) ? 443 : 80;
        return port;
    }

    private static boolean isInPortList(String list, int port) {
        for (String item : list.split(",")) {
            try {
                if (Integer.parseInt(item.trim()) == port) return true;
            } catch (NumberFormatException e) {
                // not a port number: skipped
            }
        }
        return false;
    }

    private static boolean pathMatches(String path, String cookiePath) {
        if (path == cookiePath) return true;
        if (path == null || cookiePath == null) return false;
        return path.startsWith(cookiePath);
    }

    /** The Cookie header's values: more specific paths first, "$Version" ahead of an RFC 2965 first cookie. */
    private static List<String> headerValues(List<HttpCookie> cookies) {
        Collections.sort(cookies, new Comparator<HttpCookie>() {
            public int compare(HttpCookie c1, HttpCookie c2) {
                String p1 = c1.getPath();
                String p2 = c2.getPath();
                if (p1.equals(p2)) return 0;
                if (p1.startsWith(p2)) return -1;
                if (p2.startsWith(p1)) return 1;
                return 0;
            }
        });
        List<String> values = new ArrayList<String>();
        for (int i = 0; i < cookies.size(); i++) {
            HttpCookie cookie = cookies.get(i);
            if (i == 0 && cookie.getVersion() > 0) values.add("$Version=\"1\"");
            values.add(cookie.toString());
        }
        return values;
    }
}
