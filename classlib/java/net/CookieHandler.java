package java.net;

import java.io.IOException;
import java.util.List;
import java.util.Map;

/** The system-wide keeper of HTTP state that protocol handlers consult. */
public abstract class CookieHandler {
    private static CookieHandler cookieHandler;

    public CookieHandler() {
    }

    public static synchronized CookieHandler getDefault() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new NetPermission("getCookieHandler"));
        return cookieHandler;
    }

    /** Sets the system-wide handler; null unsets it. */
    public static synchronized void setDefault(CookieHandler cHandler) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new NetPermission("setCookieHandler"));
        cookieHandler = cHandler;
    }

    public abstract Map<String, List<String>> get(URI uri, Map<String, List<String>> requestHeaders)
            throws IOException;

    public abstract void put(URI uri, Map<String, List<String>> responseHeaders) throws IOException;
}
