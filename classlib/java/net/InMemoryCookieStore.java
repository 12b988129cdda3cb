package java.net;

import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Map;

/**
 * The cookie store a CookieManager keeps by default: the cookies in the order they were added,
 * indexed by their domain and by the URI (scheme http, host only) they were added for. Expired
 * cookies are dropped as they are met.
 */
class InMemoryCookieStore implements CookieStore {
    private final List<HttpCookie> cookieJar = new ArrayList<HttpCookie>();
    private final Map<String, List<HttpCookie>> domainIndex = new HashMap<String, List<HttpCookie>>();
    private final Map<URI, List<HttpCookie>> uriIndex = new HashMap<URI, List<HttpCookie>>();

    InMemoryCookieStore() {
    }

    /** Adds a cookie, replacing an equal one; a cookie whose max-age is 0 only removes. */
    public synchronized void add(URI uri, HttpCookie cookie) {
        if (cookie == null) throw new NullPointerException("cookie is null");
        cookieJar.remove(cookie);
        if (cookie.getMaxAge() != 0) {
            cookieJar.add(cookie);
            if (cookie.getDomain() != null) addIndex(domainIndex, cookie.getDomain(), cookie);
            if (uri != null) addIndex(uriIndex, effectiveURI(uri), cookie);
        }
    }

    public synchronized List<HttpCookie> get(URI uri) {
        if (uri == null) throw new NullPointerException("uri is null");
        List<HttpCookie> cookies = new ArrayList<HttpCookie>();
        boolean secureLink = "https".equalsIgnoreCase(uri.getScheme());
        String host = uri.getHost();
        for (Map.Entry<String, List<HttpCookie>> e : domainIndex.entrySet()) {
            String domain = e.getKey();
            for (Iterator<HttpCookie> it = e.getValue().iterator(); it.hasNext();) {
                HttpCookie cookie = it.next();
                boolean matches = cookie.getVersion() == 0 ? netscapeDomainMatches(domain, host)
                        : HttpCookie.domainMatches(domain, host);
                if (matches) collect(cookie, it, cookies, secureLink);
            }
        }
        URI effective = effectiveURI(uri);
        for (Map.Entry<URI, List<HttpCookie>> e : uriIndex.entrySet()) {
            if (!e.getKey().equals(effective)) continue;
            for (Iterator<HttpCookie> it = e.getValue().iterator(); it.hasNext();) {
                collect(it.next(), it, cookies, secureLink);
            }
        }
        return cookies;
    }

    /** Adds a live cookie still in the store to the answer; drops one that expired or left the store. */
    private void collect(HttpCookie cookie, Iterator<HttpCookie> it, List<HttpCookie> cookies, boolean secureLink) {
        if (cookieJar.indexOf(cookie) == -1 || cookie.hasExpired()) {
            it.remove();
            if (cookie.hasExpired()) cookieJar.remove(cookie);
            return;
        }
        if ((secureLink || !cookie.getSecure()) && !cookies.contains(cookie)) cookies.add(cookie);
    }

    public synchronized List<HttpCookie> getCookies() {
        for (Iterator<HttpCookie> it = cookieJar.iterator(); it.hasNext();) {
            if (it.next().hasExpired()) it.remove();
        }
        return Collections.unmodifiableList(new ArrayList<HttpCookie>(cookieJar));
    }

    public synchronized List<URI> getURIs() {
        List<URI> uris = new ArrayList<URI>();
        for (Iterator<Map.Entry<URI, List<HttpCookie>>> it = uriIndex.entrySet().iterator(); it.hasNext();) {
            Map.Entry<URI, List<HttpCookie>> e = it.next();
            List<HttpCookie> live = e.getValue();
            for (Iterator<HttpCookie> ci = live.iterator(); ci.hasNext();) {
                HttpCookie cookie = ci.next();
                if (cookie.hasExpired() || cookieJar.indexOf(cookie) == -1) ci.remove();
            }
            if (live.isEmpty()) {
                it.remove();
            } else {
                uris.add(e.getKey());
            }
        }
        return Collections.unmodifiableList(uris);
    }

    public synchronized boolean remove(URI uri, HttpCookie cookie) {
        if (cookie == null) throw new NullPointerException("cookie is null");
        return cookieJar.remove(cookie);
    }

    public synchronized boolean removeAll() {
        if (cookieJar.isEmpty()) return false;
        cookieJar.clear();
        domainIndex.clear();
        uriIndex.clear();
        return true;
    }

    /**
     * Domain matching of a Netscape cookie: the host is the domain, a name under it, or the domain
     * without its leading dot. A name under it must end in a dot followed by the domain (a.com does
     * not reach xa.com).
     */
    private static boolean netscapeDomainMatches(String domain, String host) {
        if (!HttpCookie.isCookieDomain(domain) || host == null) return false;
        if (host.indexOf('.') == -1 && ".local".equalsIgnoreCase(domain)) return true;
        int lengthDiff = host.length() - domain.length();
        if (lengthDiff == 0) return host.equalsIgnoreCase(domain);
        if (lengthDiff > 0) {
            if (!host.regionMatches(true, lengthDiff, domain, 0, domain.length())) return false;
            return domain.charAt(0) == '.' || host.charAt(lengthDiff - 1) == '.';
        }
        if (lengthDiff == -1) return domain.charAt(0) == '.' && host.equalsIgnoreCase(domain.substring(1));
        return false;
    }

    private static <T> void addIndex(Map<T, List<HttpCookie>> index, T key, HttpCookie cookie) {
        List<HttpCookie> cookies = index.get(key);
        if (cookies == null) {
            cookies = new ArrayList<HttpCookie>();
            index.put(key, cookies);
        } else {
            cookies.remove(cookie);
        }
        cookies.add(cookie);
    }

    private static URI effectiveURI(URI uri) {
        try {
            return new URI("http", uri.getHost(), null, null, null);
        } catch (URISyntaxException e) {
            return uri;
        }
    }
}
