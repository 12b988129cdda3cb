package java.net;

import java.io.IOException;
import java.util.List;
import java.util.Map;

/** A system-wide cache of URL responses that protocol handlers consult. */
public abstract class ResponseCache {
    private static ResponseCache theResponseCache;

    public ResponseCache() {
    }

    public static synchronized ResponseCache getDefault() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new NetPermission("getResponseCache"));
        return theResponseCache;
    }

    /** Sets the system-wide cache; null unsets it. */
    public static synchronized void setDefault(ResponseCache responseCache) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new NetPermission("setResponseCache"));
        theResponseCache = responseCache;
    }

    public abstract CacheResponse get(URI uri, String rqstMethod, Map<String, List<String>> rqstHeaders)
            throws IOException;

    public abstract CacheRequest put(URI uri, URLConnection conn) throws IOException;
}
