package java.net;

import java.io.Serializable;
import java.nio.charset.StandardCharsets;

/**
 * A Uniform Resource Identifier reference as RFC 2396 (with the IPv6 literals of RFC 2732) defines
 * it: parsed into its components, normalised, resolved against a base and relativised.
 */
public final class URI implements Comparable<URI>, Serializable {
    static final long serialVersionUID = -6052424284110960213L;

    private transient String scheme;
    private transient String fragment;
    private transient String authority;
    private transient String userInfo;
    private transient String host;
    private transient int port = -1;
    private transient String path;
    private transient String query;
    private transient volatile String schemeSpecificPart;
    private transient volatile int hash;
    private volatile String string;

    private URI() {
    }

    public URI(String str) throws URISyntaxException {
        new Parser(str).parse(false);
    }

    public URI(String scheme, String userInfo, String host, int port, String path, String query, String fragment)
            throws URISyntaxException {
        String s = toString(scheme, null, null, userInfo, host, port, path, query, fragment);
        checkPath(s, scheme, path);
        new Parser(s).parse(true);
    }

    public URI(String scheme, String authority, String path, String query, String fragment) throws URISyntaxException {
        String s = toString(scheme, null, authority, null, null, -1, path, query, fragment);
        checkPath(s, scheme, path);
        new Parser(s).parse(false);
    }

    public URI(String scheme, String host, String path, String fragment) throws URISyntaxException {
        this(scheme, null, host, -1, path, null, fragment);
    }

    public URI(String scheme, String ssp, String fragment) throws URISyntaxException {
        new Parser(toString(scheme, ssp, null, null, null, -1, null, null, fragment)).parse(false);
    }

    public static URI create(String str) {
        try {
            return new URI(str);
        } catch (URISyntaxException x) {
            throw new IllegalArgumentException(x.getMessage(), x);
        }
    }

    public URI parseServerAuthority() throws URISyntaxException {
        if (host != null || authority == null) return this;
        defineString();
        new Parser(string).parse(true);
        return this;
    }

    public URI normalize() {
        return normalize(this);
    }

    public URI resolve(URI uri) {
        return resolve(this, uri);
    }

    public URI resolve(String str) {
        return resolve(URI.create(str));
    }

    public URI relativize(URI uri) {
        return relativize(this, uri);
    }

    public URL toURL() throws MalformedURLException {
        if (!isAbsolute()) throw new IllegalArgumentException("URI is not absolute");
        return new URL(toString());
    }

    public String getScheme() {
        return scheme;
    }

    public boolean isAbsolute() {
        return scheme != null;
    }

    public boolean isOpaque() {
        return path == null;
    }

    public String getRawSchemeSpecificPart() {
        defineSchemeSpecificPart();
        return schemeSpecificPart;
    }

    public String getSchemeSpecificPart() {
        return decode(getRawSchemeSpecificPart());
    }

    public String getRawAuthority() {
        return authority;
    }

    public String getAuthority() {
        return decode(authority);
    }

    public String getRawUserInfo() {
        return userInfo;
    }

    public String getUserInfo() {
        return decode(userInfo);
    }

    public String getHost() {
        return host;
    }

    public int getPort() {
        return port;
    }

    public String getRawPath() {
        return path;
    }

    public String getPath() {
        return decode(path);
    }

    public String getRawQuery() {
        return query;
    }

    public String getQuery() {
        return decode(query);
    }

    public String getRawFragment() {
        return fragment;
    }

    public String getFragment() {
        return decode(fragment);
    }

    public boolean equals(Object ob) {
        if (ob == this) return true;
        if (!(ob instanceof URI)) return false;
        URI that = (URI) ob;
        if (this.isOpaque() != that.isOpaque()) return false;
        if (!equalIgnoringCase(this.scheme, that.scheme)) return false;
        if (!equal(this.fragment, that.fragment)) return false;
        if (this.isOpaque()) return equal(this.schemeSpecificPart, that.schemeSpecificPart);
        if (!equal(this.path, that.path)) return false;
        if (!equal(this.query, that.query)) return false;
        if (this.authority == that.authority) return true;
        if (this.host != null) {
            if (!equal(this.userInfo, that.userInfo)) return false;
            if (!equalIgnoringCase(this.host, that.host)) return false;
            if (this.port != that.port) return false;
        } else if (this.authority != null) {
            if (!equal(this.authority, that.authority)) return false;
        } else if (this.authority != that.authority) {
            return false;
        }
        return true;
    }

    public int hashCode() {
        if (hash != 0) return hash;
        int h = hashIgnoringCase(0, scheme);
        h = hash(h, fragment);
        if (isOpaque()) {
            h = hash(h, schemeSpecificPart);
        } else {
            h = hash(h, path);
            h = hash(h, query);
            if (host != null) {
                h = hash(h, userInfo);
                h = hashIgnoringCase(h, host);
                h += 1949 * port;
            } else {
                h = hash(h, authority);
            }
        }
        hash = h;
        return h;
    }

    public int compareTo(URI that) {
        int c;
        if ((c = compareIgnoringCase(this.scheme, that.scheme)) != 0) return c;
        if (this.isOpaque()) {
            if (that.isOpaque()) {
                if ((c = compare(this.schemeSpecificPart, that.schemeSpecificPart)) != 0) return c;
                return compare(this.fragment, that.fragment);
            }
            return +1;
        } else if (that.isOpaque()) {
            return -1;
        }
        if (this.host != null && that.host != null) {
            if ((c = compare(this.userInfo, that.userInfo)) != 0) return c;
            if ((c = compareIgnoringCase(this.host, that.host)) != 0) return c;
            if ((c = this.port - that.port) != 0) return c;
        } else {
            if ((c = compare(this.authority, that.authority)) != 0) return c;
        }
        if ((c = compare(this.path, that.path)) != 0) return c;
        if ((c = compare(this.query, that.query)) != 0) return c;
        return compare(this.fragment, that.fragment);
    }

    public String toString() {
        defineString();
        return string;
    }

    /** The string with every character outside US-ASCII escaped as its UTF-8 octets. */
    public String toASCIIString() {
        defineString();
        return encode(string);
    }

    private void writeObject(java.io.ObjectOutputStream os) throws java.io.IOException {
        defineString();
        os.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream is) throws ClassNotFoundException, java.io.IOException {
        port = -1;
        is.defaultReadObject();
        try {
            new Parser(string).parse(false);
        } catch (URISyntaxException x) {
            java.io.IOException y = new java.io.InvalidObjectException("Invalid URI");
            y.initCause(x);
            throw y;
        }
    }

    // ---- comparison helpers: escapes compare with their hex digits case-insensitively ----

    private static int toLower(char c) {
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    }

    private static boolean equal(String s, String t) {
        if (s == t) return true;
        if (s == null || t == null) return false;
        if (s.length() != t.length()) return false;
        if (s.indexOf('%') < 0) return s.equals(t);
        int n = s.length();
        int i = 0;
        while (i < n) {
            char c = s.charAt(i);
            char d = t.charAt(i);
            if (c != '%') {
                if (c != d) return false;
                i++;
                continue;
            }
            if (d != '%') return false;
            i++;
            if (i + 1 >= n + 1) return false;
            if (toLower(s.charAt(i)) != toLower(t.charAt(i))) return false;
            i++;
            if (toLower(s.charAt(i)) != toLower(t.charAt(i))) return false;
            i++;
        }
        return true;
    }

    private static boolean equalIgnoringCase(String s, String t) {
        if (s == t) return true;
        if (s != null && t != null) {
            int n = s.length();
            if (t.length() != n) return false;
            for (int i = 0; i < n; i++) {
                if (toLower(s.charAt(i)) != toLower(t.charAt(i))) return false;
            }
            return true;
        }
        return false;
    }

    private static int hash(int hash, String s) {
        if (s == null) return hash;
        if (s.indexOf('%') < 0) return hash * 127 + s.hashCode();
        int h = 0;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            h = 31 * h + (i > 0 && (s.charAt(i - 1) == '%' || (i > 1 && s.charAt(i - 2) == '%')) ? toLower(c) : c);
        }
        return hash * 127 + h;
    }

    private static int hashIgnoringCase(int hash, String s) {
        if (s == null) return hash;
        int h = hash;
        for (int i = 0; i < s.length(); i++) h = 31 * h + toLower(s.charAt(i));
        return h;
    }

    private static int compare(String s, String t) {
        if (s == t) return 0;
        if (s != null) return t != null ? s.compareTo(t) : +1;
        return -1;
    }

    private static int compareIgnoringCase(String s, String t) {
        if (s == t) return 0;
        if (s != null) {
            if (t != null) {
                int sn = s.length();
                int tn = t.length();
                int n = Math.min(sn, tn);
                for (int i = 0; i < n; i++) {
                    int c = toLower(s.charAt(i)) - toLower(t.charAt(i));
                    if (c != 0) return c;
                }
                return sn - tn;
            }
            return +1;
        }
        return -1;
    }

    // ---- building strings from components ----

    private static void checkPath(String s, String scheme, String path) throws URISyntaxException {
        if (scheme != null && path != null && path.length() > 0 && path.charAt(0) != '/') {
            throw new URISyntaxException(s, "Relative path in absolute URI");
        }
    }

    private static boolean needsBrackets(String host) {
        return host.indexOf(':') >= 0 && !host.startsWith("[") && !host.endsWith("]");
    }

    private static void appendAuthority(StringBuilder sb, String authority, String userInfo, String host, int port) {
        if (host != null) {
            sb.append("//");
            if (userInfo != null) {
                sb.append(quote(userInfo, L_USERINFO, H_USERINFO));
                sb.append('@');
            }
            boolean brackets = needsBrackets(host);
            if (brackets) sb.append('[');
            sb.append(host);
            if (brackets) sb.append(']');
            if (port != -1) {
                sb.append(':');
                sb.append(port);
            }
        } else if (authority != null) {
            sb.append("//");
            String dontquote = "";
            String doquote = authority;
            if (authority.startsWith("[")) {
                int end = authority.indexOf(']');
                if (end != -1 && authority.indexOf(':') != -1) {
                    dontquote = authority.substring(0, end + 1);
                    doquote = authority.substring(end + 1);
                }
            }
            sb.append(dontquote);
            sb.append(quote(doquote, L_REG_NAME | L_SERVER, H_REG_NAME | H_SERVER));
        }
    }

    private static void appendSchemeSpecificPart(StringBuilder sb, String opaquePart, String authority,
                                                 String userInfo, String host, int port, String path, String query) {
        if (opaquePart != null) {
            // A literal IPv6 address at the start stays as it is.
            if (opaquePart.startsWith("//[")) {
                int end = opaquePart.indexOf(']');
                if (end != -1 && opaquePart.indexOf(':') != -1) {
                    sb.append(opaquePart, 0, end + 1);
                    sb.append(quote(opaquePart.substring(end + 1), L_URIC, H_URIC));
                }
            } else {
                sb.append(quote(opaquePart, L_URIC, H_URIC));
            }
        } else {
            appendAuthority(sb, authority, userInfo, host, port);
            if (path != null) sb.append(quote(path, L_PATH, H_PATH));
            if (query != null) {
                sb.append('?');
                sb.append(quote(query, L_URIC, H_URIC));
            }
        }
    }

    private static String toString(String scheme, String opaquePart, String authority, String userInfo,
                                   String host, int port, String path, String query, String fragment) {
        StringBuilder sb = new StringBuilder();
        if (scheme != null) {
            sb.append(scheme);
            sb.append(':');
        }
        appendSchemeSpecificPart(sb, opaquePart, authority, userInfo, host, port, path, query);
        if (fragment != null) {
            sb.append('#');
            sb.append(quote(fragment, L_URIC, H_URIC));
        }
        return sb.toString();
    }

    private void appendHierarchical(StringBuilder sb) {
        if (host != null) {
            sb.append("//");
            if (userInfo != null) {
                sb.append(userInfo);
                sb.append('@');
            }
            boolean brackets = needsBrackets(host);
            if (brackets) sb.append('[');
            sb.append(host);
            if (brackets) sb.append(']');
            if (port != -1) {
                sb.append(':');
                sb.append(port);
            }
        } else if (authority != null) {
            sb.append("//");
            sb.append(authority);
        }
        if (path != null) sb.append(path);
        if (query != null) {
            sb.append('?');
            sb.append(query);
        }
    }

    private void defineSchemeSpecificPart() {
        if (schemeSpecificPart != null) return;
        StringBuilder sb = new StringBuilder();
        appendHierarchical(sb);
        schemeSpecificPart = sb.toString();
    }

    private void defineString() {
        if (string != null) return;
        StringBuilder sb = new StringBuilder();
        if (scheme != null) {
            sb.append(scheme);
            sb.append(':');
        }
        if (isOpaque()) {
            sb.append(schemeSpecificPart);
        } else {
            appendHierarchical(sb);
        }
        if (fragment != null) {
            sb.append('#');
            sb.append(fragment);
        }
        string = sb.toString();
    }

    // ---- resolution, normalisation, relativisation ----

    private static String resolvePath(String base, String child) {
        int i = base.lastIndexOf('/');
        String path = "";
        if (child.length() == 0) {
            if (i >= 0) path = base.substring(0, i + 1);
        } else {
            path = (i >= 0 ? base.substring(0, i + 1) : "") + child;
        }
        return normalize(path);
    }

    private static URI resolve(URI base, URI child) {
        if (child.isOpaque() || base.isOpaque()) return child;
        // A lone fragment refers to the base document.
        if (child.scheme == null && child.authority == null && child.path.equals("") && child.fragment != null
                && child.query == null) {
            if (base.fragment != null && child.fragment.equals(base.fragment)) return base;
            URI ru = new URI();
            ru.scheme = base.scheme;
            ru.authority = base.authority;
            ru.userInfo = base.userInfo;
            ru.host = base.host;
            ru.port = base.port;
            ru.path = base.path;
            ru.fragment = child.fragment;
            ru.query = base.query;
            return ru;
        }
        if (child.scheme != null) return child;
        URI ru = new URI();
        ru.scheme = base.scheme;
        ru.query = child.query;
        ru.fragment = child.fragment;
        if (child.authority == null) {
            ru.authority = base.authority;
            ru.host = base.host;
            ru.userInfo = base.userInfo;
            ru.port = base.port;
            String cp = child.path == null ? "" : child.path;
            if (cp.length() > 0 && cp.charAt(0) == '/') {
                ru.path = child.path;
            } else {
                ru.path = resolvePath(base.path, cp);
            }
        } else {
            ru.authority = child.authority;
            ru.host = child.host;
            ru.userInfo = child.userInfo;
            ru.port = child.port;
            ru.path = child.path;
        }
        return ru;
    }

    private static URI normalize(URI u) {
        if (u.isOpaque() || u.path == null || u.path.length() == 0) return u;
        String np = normalize(u.path);
        if (np == u.path) return u;
        URI v = new URI();
        v.scheme = u.scheme;
        v.fragment = u.fragment;
        v.authority = u.authority;
        v.userInfo = u.userInfo;
        v.host = u.host;
        v.port = u.port;
        v.path = np;
        v.query = u.query;
        return v;
    }

    private static URI relativize(URI base, URI child) {
        if (child.isOpaque() || base.isOpaque()) return child;
        if (!equalIgnoringCase(base.scheme, child.scheme) || !equal(base.authority, child.authority)) return child;
        String bp = normalize(base.path);
        String cp = normalize(child.path);
        if (!bp.equals(cp)) {
            if (!bp.endsWith("/")) bp = bp + "/";
            if (!cp.startsWith(bp)) return child;
        }
        URI v = new URI();
        v.path = cp.substring(bp.length());
        v.query = child.query;
        v.fragment = child.fragment;
        return v;
    }

    /**
     * The path without "." segments, with each ".." removed together with the segment before it
     * (when that is not a ".." itself), and redundant slashes collapsed. A relative path whose
     * first segment would read as a scheme gets a leading "./". The same string when nothing
     * changes.
     */
    private static String normalize(String ps) {
        int n = ps.length();
        boolean absolute = n > 0 && ps.charAt(0) == '/';
        // Segments with the slash that followed each in the original text.
        String[] segs = new String[n / 2 + 2];
        boolean[] slashAfter = new boolean[segs.length];
        int count = 0;
        boolean normal = true;
        int p = 0;
        while (p < n && ps.charAt(p) == '/') p++;
        if (p > 1) normal = false;
        while (p < n) {
            int q = ps.indexOf('/', p);
            if (q < 0) q = n;
            String seg = ps.substring(p, q);
            if (seg.equals(".") || seg.equals("..")) normal = false;
            segs[count] = seg;
            slashAfter[count] = q < n;
            count++;
            p = q;
            if (p < n) p++;
            int slashes = p;
            while (p < n && ps.charAt(p) == '/') p++;
            if (p > slashes) normal = false;
        }
        if (normal) return ps;
        boolean[] removed = new boolean[count];
        for (int i = 0; i < count; i++) {
            if (segs[i].equals(".")) {
                removed[i] = true;
            } else if (segs[i].equals("..")) {
                int j = i - 1;
                while (j >= 0 && removed[j]) j--;
                if (j >= 0 && !segs[j].equals("..")) {
                    removed[i] = true;
                    removed[j] = true;
                }
            }
        }
        StringBuilder sb = new StringBuilder(n + 2);
        if (absolute) sb.append('/');
        boolean first = true;
        for (int i = 0; i < count; i++) {
            if (removed[i]) continue;
            // A relative path whose first segment went away must not start to read as a scheme.
            if (first && !absolute && i > 0 && segs[i].indexOf(':') >= 0) sb.append("./");
            first = false;
            sb.append(segs[i]);
            if (slashAfter[i]) sb.append('/');
        }
        String result = sb.toString();
        return result.equals(ps) ? ps : result;
    }

    // ---- character classes as 128-bit masks (low: 0..63, high: 64..127) ----

    private static long lowMask(String chars) {
        long m = 0;
        for (int i = 0; i < chars.length(); i++) {
            char c = chars.charAt(i);
            if (c < 64) m |= (1L << c);
        }
        return m;
    }

    private static long highMask(String chars) {
        long m = 0;
        for (int i = 0; i < chars.length(); i++) {
            char c = chars.charAt(i);
            if (c >= 64 && c < 128) m |= (1L << (c - 64));
        }
        return m;
    }

    private static long lowMask(char first, char last) {
        long m = 0;
        for (int c = Math.max(first, 0); c <= Math.min(last, 63); c++) m |= (1L << c);
        return m;
    }

    private static long highMask(char first, char last) {
        long m = 0;
        for (int c = Math.max(first, 64) - 64; c <= Math.min(last, 127) - 64; c++) m |= (1L << c);
        return m;
    }

    private static boolean match(char c, long lowMask, long highMask) {
        if (c == 0) return false;   // the escape marker bit is no character
        if (c < 64) return ((1L << c) & lowMask) != 0;
        if (c < 128) return ((1L << (c - 64)) & highMask) != 0;
        return false;
    }

    private static final long L_DIGIT = lowMask('0', '9');
    private static final long H_DIGIT = 0L;
    private static final long L_UPALPHA = 0L;
    private static final long H_UPALPHA = highMask('A', 'Z');
    private static final long L_LOWALPHA = 0L;
    private static final long H_LOWALPHA = highMask('a', 'z');
    private static final long L_ALPHA = L_LOWALPHA | L_UPALPHA;
    private static final long H_ALPHA = H_LOWALPHA | H_UPALPHA;
    private static final long L_ALPHANUM = L_DIGIT | L_ALPHA;
    private static final long H_ALPHANUM = H_DIGIT | H_ALPHA;
    private static final long L_HEX = L_DIGIT;
    private static final long H_HEX = highMask('A', 'F') | highMask('a', 'f');
    private static final long L_MARK = lowMask("-_.!~*'()");
    private static final long H_MARK = highMask("-_.!~*'()");
    private static final long L_UNRESERVED = L_ALPHANUM | L_MARK;
    private static final long H_UNRESERVED = H_ALPHANUM | H_MARK;
    private static final long L_RESERVED = lowMask(";/?:@&=+$,[]");
    private static final long H_RESERVED = highMask(";/?:@&=+$,[]");
    private static final long L_ESCAPED = 1L;
    private static final long H_ESCAPED = 0L;
    private static final long L_URIC = L_RESERVED | L_UNRESERVED | L_ESCAPED;
    private static final long H_URIC = H_RESERVED | H_UNRESERVED | H_ESCAPED;
    private static final long L_PCHAR = L_UNRESERVED | L_ESCAPED | lowMask(":@&=+$,");
    private static final long H_PCHAR = H_UNRESERVED | H_ESCAPED | highMask(":@&=+$,");
    private static final long L_PATH = L_PCHAR | lowMask(";/");
    private static final long H_PATH = H_PCHAR | highMask(";/");
    private static final long L_DASH = lowMask("-");
    private static final long H_DASH = highMask("-");
    private static final long L_DOT = lowMask(".");
    private static final long H_DOT = highMask(".");
    private static final long L_USERINFO = L_UNRESERVED | L_ESCAPED | lowMask(";:&=+$,");
    private static final long H_USERINFO = H_UNRESERVED | H_ESCAPED | highMask(";:&=+$,");
    private static final long L_REG_NAME = L_UNRESERVED | L_ESCAPED | lowMask("$,;:@&=+");
    private static final long H_REG_NAME = H_UNRESERVED | H_ESCAPED | highMask("$,;:@&=+");
    private static final long L_SERVER = L_USERINFO | L_ALPHANUM | L_DASH | lowMask(".:@[]");
    private static final long H_SERVER = H_USERINFO | H_ALPHANUM | H_DASH | highMask(".:@[]");
    private static final long L_SERVER_PERCENT = L_SERVER | lowMask("%");
    private static final long H_SERVER_PERCENT = H_SERVER | highMask("%");
    private static final long L_SCHEME = L_ALPHA | L_DIGIT | lowMask("+-.");
    private static final long H_SCHEME = H_ALPHA | H_DIGIT | highMask("+-.");

    // ---- escaping ----

    private static final char[] HEX_DIGITS = "0123456789ABCDEF".toCharArray();

    private static void appendEscape(StringBuilder sb, byte b) {
        sb.append('%');
        sb.append(HEX_DIGITS[(b >> 4) & 0x0f]);
        sb.append(HEX_DIGITS[b & 0x0f]);
    }

    private static void appendEncoded(StringBuilder sb, char c) {
        byte[] bytes = String.valueOf(c).getBytes(StandardCharsets.UTF_8);
        for (byte b : bytes) appendEscape(sb, b);
    }

    /** Escapes characters outside the class; other characters (and letters beyond ASCII) stay. */
    private static String quote(String s, long lowMask, long highMask) {
        StringBuilder sb = null;
        boolean allowNonASCII = (lowMask & L_ESCAPED) != 0;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < '\u0080') {
                if (!match(c, lowMask, highMask)) {
                    if (sb == null) sb = new StringBuilder().append(s, 0, i);
                    appendEscape(sb, (byte) c);
                } else if (sb != null) {
                    sb.append(c);
                }
            } else if (allowNonASCII && (Character.isSpaceChar(c) || Character.isISOControl(c))) {
                if (sb == null) sb = new StringBuilder().append(s, 0, i);
                appendEncoded(sb, c);
            } else if (sb != null) {
                sb.append(c);
            }
        }
        return sb == null ? s : sb.toString();
    }

    private static String encode(String s) {
        int n = s.length();
        int i = 0;
        while (i < n && s.charAt(i) < '\u0080') i++;
        if (i == n) return s;
        StringBuilder sb = new StringBuilder().append(s, 0, i);
        byte[] bytes = s.substring(i).getBytes(StandardCharsets.UTF_8);
        for (byte b : bytes) {
            if ((b & 0xff) >= 0x80) appendEscape(sb, b);
            else sb.append((char) b);
        }
        return sb.toString();
    }

    private static int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return c - 'A' + 10;
    }

    /** Escaped octets become the characters their UTF-8 bytes spell; bad sequences become U+FFFD. */
    private static String decode(String s) {
        if (s == null || s.indexOf('%') < 0) return s;
        int n = s.length();
        StringBuilder sb = new StringBuilder(n);
        byte[] bytes = new byte[n];
        boolean betweenBrackets = false;
        int i = 0;
        while (i < n) {
            char c = s.charAt(i);
            if (c == '[') betweenBrackets = true;
            else if (betweenBrackets && c == ']') betweenBrackets = false;
            if (c != '%' || betweenBrackets) {
                sb.append(c);
                i++;
                continue;
            }
            int count = 0;
            while (i + 2 < n && s.charAt(i) == '%') {
                bytes[count++] = (byte) ((hexValue(s.charAt(i + 1)) << 4) | hexValue(s.charAt(i + 2)));
                i += 3;
            }
            if (count == 0) {
                sb.append(c);   // a '%' without its two digits
                i++;
                continue;
            }
            sb.append(new String(bytes, 0, count, StandardCharsets.UTF_8));
        }
        return sb.toString();
    }

    // ---- the parser ----

    private class Parser {
        private final String input;
        private boolean requireServerAuthority = false;
        private int ipv6byteCount = 0;

        Parser(String s) {
            input = s;
            string = s;
        }

        private void fail(String reason) throws URISyntaxException {
            throw new URISyntaxException(input, reason);
        }

        private void fail(String reason, int p) throws URISyntaxException {
            throw new URISyntaxException(input, reason, p);
        }

        private void failExpecting(String expected, int p) throws URISyntaxException {
            fail("Expected " + expected, p);
        }

        private String substring(int start, int end) {
            return input.substring(start, end);
        }

        private char charAt(int p) {
            return input.charAt(p);
        }

        private boolean at(int start, int end, char c) {
            return start < end && charAt(start) == c;
        }

        private boolean at(int start, int end, String s) {
            int p = start;
            int sn = s.length();
            if (sn > end - p) return false;
            for (int i = 0; i < sn; i++) {
                if (charAt(p++) != s.charAt(i)) return false;
            }
            return true;
        }

        private int scan(int start, int end, char c) {
            return (start < end && charAt(start) == c) ? start + 1 : start;
        }

        /** Up to the first character of stop (or the end); -1 when a character of err comes first. */
        private int scan(int start, int end, String err, String stop) {
            int p = start;
            while (p < end) {
                char c = charAt(p);
                if (err.indexOf(c) >= 0) return -1;
                if (stop.indexOf(c) >= 0) break;
                p++;
            }
            return p;
        }

        private int scanEscape(int start, int n, char first) throws URISyntaxException {
            int p = start;
            if (first == '%') {
                if (p + 3 <= n && match(charAt(p + 1), L_HEX, H_HEX) && match(charAt(p + 2), L_HEX, H_HEX)) {
                    return p + 3;
                }
                fail("Malformed escape pair", p);
            } else if (first > 128 && !Character.isSpaceChar(first) && !Character.isISOControl(first)) {
                return p + 1;   // visible characters beyond US-ASCII may stand unescaped
            }
            return p;
        }

        private int scan(int start, int n, long lowMask, long highMask) throws URISyntaxException {
            int p = start;
            while (p < n) {
                char c = charAt(p);
                if (match(c, lowMask, highMask)) {
                    p++;
                    continue;
                }
                if ((lowMask & L_ESCAPED) != 0) {
                    int q = scanEscape(p, n, c);
                    if (q > p) {
                        p = q;
                        continue;
                    }
                }
                break;
            }
            return p;
        }

        private void checkChars(int start, int end, long lowMask, long highMask, String what)
                throws URISyntaxException {
            int p = scan(start, end, lowMask, highMask);
            if (p < end) fail("Illegal character in " + what, p);
        }

        private void checkChar(int p, long lowMask, long highMask, String what) throws URISyntaxException {
            checkChars(p, p + 1, lowMask, highMask, what);
        }

        void parse(boolean rsa) throws URISyntaxException {
            requireServerAuthority = rsa;
            int ssp;
            int n = input.length();
            int p = scan(0, n, "/?#", ":");
            if (p >= 0 && at(p, n, ':')) {
                if (p == 0) failExpecting("scheme name", 0);
                checkChar(0, L_ALPHA, H_ALPHA, "scheme name");
                checkChars(1, p, L_SCHEME, H_SCHEME, "scheme name");
                scheme = substring(0, p);
                p++;
                ssp = p;
                if (at(p, n, '/')) {
                    p = parseHierarchical(p, n);
                } else {
                    int q = scan(p, n, "", "#");
                    if (q <= p) failExpecting("scheme-specific part", p);
                    checkChars(p, q, L_URIC, H_URIC, "opaque part");
                    p = q;
                }
            } else {
                ssp = 0;
                p = parseHierarchical(0, n);
            }
            schemeSpecificPart = substring(ssp, p);
            if (at(p, n, '#')) {
                checkChars(p + 1, n, L_URIC, H_URIC, "fragment");
                fragment = substring(p + 1, n);
                p = n;
            }
            if (p < n) fail("end of URI", p);
        }

        private int parseHierarchical(int start, int n) throws URISyntaxException {
            int p = start;
            if (at(p, n, '/') && at(p + 1, n, '/')) {
                p += 2;
                int q = scan(p, n, "", "/?#");
                if (q > p) {
                    p = parseAuthority(p, q);
                } else if (q >= n) {
                    failExpecting("authority", p);
                }
                // else an empty authority before a path, query or fragment
            }
            int q = scan(p, n, "", "?#");
            checkChars(p, q, L_PATH, H_PATH, "path");
            path = substring(p, q);
            p = q;
            if (at(p, n, '?')) {
                p++;
                q = scan(p, n, "", "#");
                checkChars(p, q, L_URIC, H_URIC, "query");
                query = substring(p, q);
                p = q;
            }
            return p;
        }

        private int parseAuthority(int start, int n) throws URISyntaxException {
            int p = start;
            int q = p;
            URISyntaxException ex = null;
            boolean serverChars;
            if (scan(p, n, "", "]") > p) {
                serverChars = scan(p, n, L_SERVER_PERCENT, H_SERVER_PERCENT) == n;
            } else {
                serverChars = scan(p, n, L_SERVER, H_SERVER) == n;
            }
            boolean regChars = scan(p, n, L_REG_NAME, H_REG_NAME) == n;
            if (regChars && !serverChars) {
                authority = substring(p, n);
                return n;
            }
            if (serverChars) {
                try {
                    q = parseServer(p, n);
                    if (q < n) failExpecting("end of authority", q);
                    authority = substring(p, n);
                } catch (URISyntaxException x) {
                    userInfo = null;
                    host = null;
                    port = -1;
                    if (requireServerAuthority) throw x;
                    ex = x;
                    q = p;
                }
            }
            if (q < n) {
                if (regChars) {
                    authority = substring(p, n);
                } else if (ex != null) {
                    throw ex;
                } else {
                    fail("Illegal character in authority", q);
                }
            }
            return n;
        }

        private int parseServer(int start, int n) throws URISyntaxException {
            int p = start;
            int q = scan(p, n, "/?#", "@");
            if (q >= p && at(q, n, '@')) {
                checkChars(p, q, L_USERINFO, H_USERINFO, "user info");
                userInfo = substring(p, q);
                p = q + 1;
            }
            if (at(p, n, '[')) {
                p++;
                q = scan(p, n, "/?#", "]");
                if (q > p && at(q, n, ']')) {
                    int r = scan(p, q, "", "%");
                    if (r > p) {
                        parseIPv6Reference(p, r);
                        if (r + 1 == q) fail("scope id expected");
                        checkChars(r + 1, q, L_ALPHANUM, H_ALPHANUM, "scope id");
                    } else {
                        parseIPv6Reference(p, q);
                    }
                    host = substring(p - 1, q + 1);
                    p = q + 1;
                } else {
                    failExpecting("closing bracket for IPv6 address", q);
                }
            } else {
                q = parseIPv4Address(p, n);
                if (q <= p) q = parseHostname(p, n);
                p = q;
            }
            if (at(p, n, ':')) {
                p++;
                q = scan(p, n, "", "/");
                if (q > p) {
                    checkChars(p, q, L_DIGIT, H_DIGIT, "port number");
                    try {
                        port = Integer.parseInt(substring(p, q));
                    } catch (NumberFormatException x) {
                        fail("Malformed port number", p);
                    }
                    p = q;
                }
            }
            if (p < n) failExpecting("port number", p);
            return p;
        }

        private int scanByte(int start, int n) throws URISyntaxException {
            int p = start;
            int q = scan(p, n, L_DIGIT, H_DIGIT);
            if (q <= p) return q;
            if (Integer.parseInt(substring(p, q)) > 255) return p;
            return q;
        }

        private int scanIPv4Address(int start, int n, boolean strict) throws URISyntaxException {
            int p = start;
            int q = p;
            int m = scan(p, n, L_DIGIT | L_DOT, H_DIGIT | H_DOT);
            if (m <= p || (strict && m != n)) return -1;
            for (int part = 0; ; part++) {
                if ((q = scanByte(p, m)) <= p) break;
                p = q;
                if (part == 3) {
                    if (q < m) break;
                    return q;
                }
                if ((q = scan(p, m, '.')) <= p) break;
                p = q;
            }
            fail("Malformed IPv4 address", q);
            return -1;
        }

        private int takeIPv4Address(int start, int n, String expected) throws URISyntaxException {
            int p = scanIPv4Address(start, n, true);
            if (p <= start) failExpecting(expected, start);
            return p;
        }

        private int parseIPv4Address(int start, int n) {
            int p;
            try {
                p = scanIPv4Address(start, n, false);
            } catch (URISyntaxException x) {
                return -1;
            } catch (NumberFormatException nfe) {
                return -1;
            }
            if (p > start && p < n && charAt(p) != ':') p = -1;
            if (p > start) host = substring(start, p);
            return p;
        }

        private int parseHostname(int start, int n) throws URISyntaxException {
            int p = start;
            int q;
            int l = -1;
            do {
                q = scan(p, n, L_ALPHANUM, H_ALPHANUM);
                if (q <= p) break;
                l = p;
                p = q;
                q = scan(p, n, L_ALPHANUM | L_DASH, H_ALPHANUM | H_DASH);
                if (q > p) {
                    if (charAt(q - 1) == '-') fail("Illegal character in hostname", q - 1);
                    p = q;
                }
                q = scan(p, n, '.');
                if (q <= p) break;
                p = q;
            } while (p < n);
            if (p < n && !at(p, n, ':')) fail("Illegal character in hostname", p);
            if (l < 0) failExpecting("hostname", start);
            // The last label of a qualified name starts with a letter.
            if (l > start && !match(charAt(l), L_ALPHA, H_ALPHA)) fail("Illegal character in hostname", l);
            host = substring(start, p);
            return p;
        }

        private int parseIPv6Reference(int start, int n) throws URISyntaxException {
            int p = start;
            boolean compressedZeros = false;
            int q = scanHexSeq(p, n);
            if (q > p) {
                p = q;
                if (at(p, n, "::")) {
                    compressedZeros = true;
                    p = scanHexPost(p + 2, n);
                } else if (at(p, n, ':')) {
                    p = takeIPv4Address(p + 1, n, "IPv4 address");
                    ipv6byteCount += 4;
                }
            } else if (at(p, n, "::")) {
                compressedZeros = true;
                p = scanHexPost(p + 2, n);
            }
            if (p < n) fail("Malformed IPv6 address", start);
            if (ipv6byteCount > 16) fail("IPv6 address too long", start);
            if (!compressedZeros && ipv6byteCount < 16) fail("IPv6 address too short", start);
            if (compressedZeros && ipv6byteCount == 16) fail("Malformed IPv6 address", start);
            return p;
        }

        private int scanHexPost(int start, int n) throws URISyntaxException {
            int p = start;
            if (p == n) return p;
            int q = scanHexSeq(p, n);
            if (q > p) {
                p = q;
                if (at(p, n, ':')) {
                    p++;
                    p = takeIPv4Address(p, n, "hex digits or IPv4 address");
                    ipv6byteCount += 4;
                }
            } else {
                p = takeIPv4Address(p, n, "hex digits or IPv4 address");
                ipv6byteCount += 4;
            }
            return p;
        }

        private int scanHexSeq(int start, int n) throws URISyntaxException {
            int p = start;
            int q = scan(p, n, L_HEX, H_HEX);
            if (q <= p) return -1;
            if (at(q, n, '.')) return -1;
            if (q > p + 4) fail("IPv6 hexadecimal digit sequence too long", p);
            ipv6byteCount += 2;
            p = q;
            while (p < n) {
                if (!at(p, n, ':')) break;
                if (at(p + 1, n, ':')) break;
                p++;
                q = scan(p, n, L_HEX, H_HEX);
                if (q <= p) failExpecting("digits for an IPv6 address", p);
                if (at(q, n, '.')) {
                    p--;
                    break;
                }
                if (q > p + 4) fail("IPv6 hexadecimal digit sequence too long", p);
                ipv6byteCount += 2;
                p = q;
            }
            return p;
        }
    }
}
