package java.net;

/** Obtains credentials for a network connection: the system-wide one is asked by protocol handlers. */
public abstract class Authenticator {
    /** Who asks for the credentials: a proxy or the origin server. */
    public enum RequestorType {
        PROXY,
        SERVER
    }

    private static Authenticator theAuthenticator;

    private String requestingHost;
    private InetAddress requestingSite;
    private int requestingPort;
    private String requestingProtocol;
    private String requestingPrompt;
    private String requestingScheme;
    private URL requestingURL;
    private RequestorType requestingAuthType;

    public Authenticator() {
    }

    private void reset() {
        requestingHost = null;
        requestingSite = null;
        requestingPort = -1;
        requestingProtocol = null;
        requestingPrompt = null;
        requestingScheme = null;
        requestingURL = null;
        requestingAuthType = RequestorType.SERVER;
    }

    public static synchronized void setDefault(Authenticator a) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new NetPermission("setDefaultAuthenticator"));
        theAuthenticator = a;
    }

    private static synchronized Authenticator current() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new NetPermission("requestPasswordAuthentication"));
        return theAuthenticator;
    }

    private static PasswordAuthentication ask(String host, InetAddress addr, int port, String protocol,
            String prompt, String scheme, URL url, RequestorType reqType) {
        Authenticator a = current();
        if (a == null) return null;
        synchronized (a) {
            a.reset();
            a.requestingHost = host;
            a.requestingSite = addr;
            a.requestingPort = port;
            a.requestingProtocol = protocol;
            a.requestingPrompt = prompt;
            a.requestingScheme = scheme;
            a.requestingURL = url;
            a.requestingAuthType = reqType;
            return a.getPasswordAuthentication();
        }
    }

    public static PasswordAuthentication requestPasswordAuthentication(InetAddress addr, int port,
            String protocol, String prompt, String scheme) {
        return ask(null, addr, port, protocol, prompt, scheme, null, RequestorType.SERVER);
    }

    public static PasswordAuthentication requestPasswordAuthentication(String host, InetAddress addr, int port,
            String protocol, String prompt, String scheme) {
        return ask(host, addr, port, protocol, prompt, scheme, null, RequestorType.SERVER);
    }

    public static PasswordAuthentication requestPasswordAuthentication(String host, InetAddress addr, int port,
            String protocol, String prompt, String scheme, URL url, RequestorType reqType) {
        return ask(host, addr, port, protocol, prompt, scheme, url, reqType);
    }

    protected final String getRequestingHost() {
        return requestingHost;
    }

    protected final InetAddress getRequestingSite() {
        return requestingSite;
    }

    protected final int getRequestingPort() {
        return requestingPort;
    }

    protected final String getRequestingProtocol() {
        return requestingProtocol;
    }

    protected final String getRequestingPrompt() {
        return requestingPrompt;
    }

    protected final String getRequestingScheme() {
        return requestingScheme;
    }

    protected PasswordAuthentication getPasswordAuthentication() {
        return null;
    }

    protected URL getRequestingURL() {
        return requestingURL;
    }

    protected RequestorType getRequestorType() {
        return requestingAuthType;
    }
}
