package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.util.HashMap;

/**
 * A Uniform Resource Locator: a protocol, an authority (user info, host and port), a file (path
 * and query) and a reference, parsed and printed by the protocol's stream handler.
 */
public final class URL implements java.io.Serializable {
    static final long serialVersionUID = -7627629688361524110L;

    private String protocol;
    private String host;
    private int port = -1;
    private String file;
    private transient String query;
    private String authority;
    private transient String path;
    private transient String userInfo;
    private String ref;
    transient URLStreamHandler handler;
    private int hashCode = -1;

    private static volatile URLStreamHandlerFactory factory;
    private static final HashMap<String, URLStreamHandler> handlers = new HashMap<String, URLStreamHandler>();
    private static final Object handlersLock = new Object();

    public URL(String protocol, String host, int port, String file) throws MalformedURLException {
        this(protocol, host, port, file, null);
    }

    public URL(String protocol, String host, String file) throws MalformedURLException {
        this(protocol, host, -1, file);
    }

    public URL(String protocol, String host, int port, String file, URLStreamHandler handler)
            throws MalformedURLException {
        protocol = protocol.toLowerCase();
        this.protocol = protocol;
        if (host != null) {
            // A literal IPv6 address is written in brackets.
            if (host.indexOf(':') >= 0 && !host.startsWith("[")) host = "[" + host + "]";
            this.host = host;
            if (port < -1) throw new MalformedURLException("Invalid port number :" + port);
            this.port = port;
            authority = (port == -1) ? host : host + ":" + port;
        }
        String rest = file;
        int hash = rest.indexOf('#');
        ref = hash < 0 ? null : rest.substring(hash + 1);
        rest = hash < 0 ? rest : rest.substring(0, hash);
        splitFile(rest);
        this.file = query != null ? path + "?" + query : path;
        if (handler == null && (handler = getURLStreamHandler(protocol)) == null) {
            throw new MalformedURLException("unknown protocol: " + protocol);
        }
        this.handler = handler;
    }

    public URL(String spec) throws MalformedURLException {
        this(null, spec);
    }

    public URL(URL context, String spec) throws MalformedURLException {
        this(context, spec, null);
    }

    public URL(URL context, String spec, URLStreamHandler handler) throws MalformedURLException {
        String original = spec;
        int i;
        int limit;
        int c;
        int start = 0;
        String newProtocol = null;
        boolean aRef = false;
        boolean isRelative = false;
        try {
            limit = spec.length();
            while (limit > 0 && spec.charAt(limit - 1) <= ' ') limit--;
            while (start < limit && spec.charAt(start) <= ' ') start++;
            if (spec.regionMatches(true, start, "url:", 0, 4)) start += 4;
            if (start < spec.length() && spec.charAt(start) == '#') aRef = true;
            for (i = start; !aRef && i < limit && (c = spec.charAt(i)) != '/'; i++) {
                if (c == ':') {
                    String s = spec.substring(start, i).toLowerCase();
                    if (isValidProtocol(s)) {
                        newProtocol = s;
                        start = i + 1;
                    }
                    break;
                }
            }
            protocol = newProtocol;
            if (context != null && (newProtocol == null || newProtocol.equalsIgnoreCase(context.protocol))) {
                if (handler == null) handler = context.handler;
                // A hierarchical context with the same scheme: the scheme written in the URL text is ignored.
                if (context.path != null && context.path.startsWith("/")) newProtocol = null;
                if (newProtocol == null) {
                    protocol = context.protocol;
                    authority = context.authority;
                    userInfo = context.userInfo;
                    host = context.host;
                    port = context.port;
                    file = context.file;
                    path = context.path;
                    isRelative = true;
                }
            }
            if (protocol == null) throw new MalformedURLException("no protocol: " + original);
            if (handler == null && (handler = getURLStreamHandler(protocol)) == null) {
                throw new MalformedURLException("unknown protocol: " + protocol);
            }
            this.handler = handler;
            i = spec.indexOf('#', start);
            if (i >= 0) {
                ref = spec.substring(i + 1, limit);
                limit = i;
            }
            // An empty relative spec inherits the context's query and reference.
            if (isRelative && start == limit) {
                query = context.query;
                if (ref == null) ref = context.ref;
            }
            handler.parseURL(this, spec, start, limit);
        } catch (MalformedURLException e) {
            throw e;
        } catch (Exception e) {
            MalformedURLException exception = new MalformedURLException(e.getMessage());
            exception.initCause(e);
            throw exception;
        }
    }

    private static boolean isValidProtocol(String protocol) {
        int len = protocol.length();
        if (len < 1) return false;
        char c = protocol.charAt(0);
        if (!Character.isLetter(c)) return false;
        for (int i = 1; i < len; i++) {
            c = protocol.charAt(i);
            if (!Character.isLetterOrDigit(c) && c != '.' && c != '+' && c != '-') return false;
        }
        return true;
    }

    void set(String protocol, String host, int port, String file, String ref) {
        synchronized (this) {
            this.protocol = protocol;
            this.host = host;
            authority = port == -1 ? host : host + ":" + port;
            this.port = port;
            this.file = file;
            this.ref = ref;
            hashCode = -1;
            int q = file.lastIndexOf('?');
            if (q != -1) {
                query = file.substring(q + 1);
                path = file.substring(0, q);
            } else {
                path = file;
            }
        }
    }

    void set(String protocol, String host, int port, String authority, String userInfo, String path,
             String query, String ref) {
        synchronized (this) {
            this.protocol = protocol;
            this.host = host;
            this.port = port;
            this.file = query == null ? path : path + "?" + query;
            this.userInfo = userInfo;
            this.path = path;
            this.ref = ref;
            hashCode = -1;
            this.query = query;
            this.authority = authority;
        }
    }

    public String getQuery() {
        return query;
    }

    public String getPath() {
        return path;
    }

    public String getUserInfo() {
        return userInfo;
    }

    public String getAuthority() {
        return authority;
    }

    public int getPort() {
        return port;
    }

    public int getDefaultPort() {
        return handler.getDefaultPort();
    }

    public String getProtocol() {
        return protocol;
    }

    public String getHost() {
        return host;
    }

    public String getFile() {
        return file;
    }

    public String getRef() {
        return ref;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof URL)) return false;
        return handler.equals(this, (URL) obj);
    }

    public synchronized int hashCode() {
        if (hashCode != -1) return hashCode;
        hashCode = handler.hashCode(this);
        return hashCode;
    }

    public boolean sameFile(URL other) {
        return handler.sameFile(this, other);
    }

    public String toString() {
        return toExternalForm();
    }

    public String toExternalForm() {
        return handler.toExternalForm(this);
    }

    public URI toURI() throws URISyntaxException {
        return new URI(toString());
    }

    public URLConnection openConnection() throws IOException {
        return handler.openConnection(this);
    }

    public URLConnection openConnection(Proxy proxy) throws IOException {
        if (proxy == null) throw new IllegalArgumentException("proxy can not be null");
        return handler.openConnection(this, proxy);
    }

    public final InputStream openStream() throws IOException {
        return openConnection().getInputStream();
    }

    public final Object getContent() throws IOException {
        return openConnection().getContent();
    }

    public final Object getContent(Class[] classes) throws IOException {
        return openConnection().getContent(classes);
    }

    public static void setURLStreamHandlerFactory(URLStreamHandlerFactory fac) {
        synchronized (handlersLock) {
            if (factory != null) throw new Error("factory already defined");
            handlers.clear();
            factory = fac;
        }
    }

    /**
     * The handler of a protocol: the factory's, else class Handler of the protocol's package under
     * a package of java.protocol.handler.pkgs, else the library's own (file, jar, http, https, ftp,
     * mailto).
     */
    static URLStreamHandler getURLStreamHandler(String protocol) {
        synchronized (handlersLock) {
            URLStreamHandler handler = handlers.get(protocol);
            if (handler != null) return handler;
            if (factory != null) handler = factory.createURLStreamHandler(protocol);
            if (handler == null) handler = handlerFromPackages(protocol);
            if (handler == null) handler = sun.net.www.protocol.Handlers.builtIn(protocol);
            if (handler != null) handlers.put(protocol, handler);
            return handler;
        }
    }

    private static URLStreamHandler handlerFromPackages(String protocol) {
        String packages = System.getProperty("java.protocol.handler.pkgs", "");
        for (String pkg : packages.split("\\|")) {
            pkg = pkg.trim();
            if (pkg.length() == 0) continue;
            try {
                Class<?> cls = Class.forName(pkg + "." + protocol + ".Handler", true, ClassLoader.getSystemClassLoader());
                return (URLStreamHandler) cls.newInstance();
            } catch (Exception e) {
                // not this package
            }
        }
        return null;
    }

    // ---- serialized form: the fields protocol, host, port, authority, file, ref and hashCode ----

    private synchronized void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
    }

    /** The handler, user info, path and query are found again from the fields read. */
    private synchronized void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (protocol == null || (handler = getURLStreamHandler(protocol)) == null) {
            throw new java.io.IOException("unknown protocol: " + protocol);
        }
        userInfo = null;
        if (authority == null && ((host != null && host.length() > 0) || port != -1)) {
            if (host == null) {
                host = "";
            }
            authority = port == -1 ? host : host + ":" + port;
            int at = host.lastIndexOf('@');
            if (at != -1) {
                userInfo = host.substring(0, at);
                host = host.substring(at + 1);
            }
        } else if (authority != null) {
            int at = authority.indexOf('@');
            if (at != -1) {
                userInfo = authority.substring(0, at);
            }
        }
        path = null;
        query = null;
        if (file != null) {
            splitFile(file);
        }
        hashCode = -1;
    }

    /** Sets path and query from a file part: the query is what follows its last '?'. */
    private void splitFile(String rest) {
        int q = rest.lastIndexOf('?');
        if (q != -1) {
            query = rest.substring(q + 1);
            path = rest.substring(0, q);
        } else {
            query = null;
            path = rest;
        }
    }
}
