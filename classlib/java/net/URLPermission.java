package java.net;

import java.security.Permission;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Locale;

/**
 * A permission to reach the resources a URL pattern names with some request methods and headers.
 * The pattern is "scheme:*" or "scheme://authority[/path]": the host may be "*" or start with
 * "*.", the port may be a range ("80-90", "-90", "8080-"), a path ending in "/*" covers the names
 * one level below, one ending in "/-" every name below. A query or fragment is cut off. The
 * actions are "methods:headers", each a comma-separated list or "*".
 */
public final class URLPermission extends Permission {
    private static final long serialVersionUID = -2702463814894478682L;

    private final String scheme;
    /** Whether the pattern is "scheme:*", which covers every URL of the scheme. */
    private final boolean anyUrl;
    private final String host;
    private final int portLow;
    private final int portHigh;
    private final String path;
    private final List<String> methods;
    private final List<String> headers;
    private final String actions;

    public URLPermission(String url, String actions) {
        super(stripQuery(url));
        String name = getName();
        int colon = name.indexOf(':');
        if (colon <= 0) throw invalidUrl(url);
        scheme = name.substring(0, colon).toLowerCase(Locale.ROOT);
        String rest = name.substring(colon + 1);
        if (rest.equals("*")) {
            anyUrl = true;
            host = "";
            portLow = 0;
            portHigh = 0;
            path = "";
        } else {
            if (!rest.startsWith("//")) throw invalidUrl(url);
            anyUrl = false;
            rest = rest.substring(2);
            int slash = rest.indexOf('/');
            String authority = slash < 0 ? rest : rest.substring(0, slash);
            path = slash < 0 ? "" : rest.substring(slash);
            int at = authority.lastIndexOf('@');
            if (at >= 0) authority = authority.substring(at + 1);
            String hostPart;
            String portPart;
            int bracket = authority.startsWith("[") ? authority.indexOf(']') : -1;
            int portColon = authority.indexOf(':', bracket < 0 ? 0 : bracket);
            if (portColon < 0) {
                hostPart = authority;
                portPart = null;
            } else {
                hostPart = authority.substring(0, portColon);
                portPart = authority.substring(portColon + 1);
            }
            int star = hostPart.lastIndexOf('*');
            if (star > 0 || (star == 0 && hostPart.length() > 1 && hostPart.charAt(1) != '.')) {
                throw new IllegalArgumentException("invalid host wildcard specification");
            }
            host = hostPart.toLowerCase(Locale.ROOT);
            int[] ports = parsePorts(portPart, scheme);
            portLow = ports[0];
            portHigh = ports[1];
        }
        String methodPart = actions;
        String headerPart = "";
        int actionColon = actions.indexOf(':');
        if (actionColon >= 0) {
            if (actions.indexOf(':', actionColon + 1) >= 0) {
                throw new IllegalArgumentException("Invalid actions string: \"" + actions + "\"");
            }
            methodPart = actions.substring(0, actionColon);
            headerPart = actions.substring(actionColon + 1);
        }
        methods = parseList(methodPart, "methods", true);
        headers = parseList(headerPart, "headers", false);
        this.actions = join(methods) + (headers.isEmpty() ? "" : ":" + join(headers));
    }

    public URLPermission(String url) {
        this(url, "*:*");
    }

    private static String stripQuery(String url) {
        int end = url.length();
        int hash = url.indexOf('#');
        if (hash >= 0) end = hash;
        int query = url.indexOf('?');
        if (query >= 0 && query < end) end = query;
        return url.substring(0, end);
    }

    private static IllegalArgumentException invalidUrl(String url) {
        return new IllegalArgumentException("Invalid URL string: \"" + url + "\"");
    }

    /** The port range: none given means the scheme's default port (any port for another scheme). */
    private static int[] parsePorts(String ports, String scheme) {
        if (ports == null || ports.isEmpty()) {
            if (scheme.equals("http")) return new int[] {80, 80};
            if (scheme.equals("https")) return new int[] {443, 443};
            return new int[] {0, Integer.MAX_VALUE};
        }
        try {
            int dash = ports.indexOf('-');
            if (dash < 0) {
                int p = Integer.parseInt(ports);
                return new int[] {p, p};
            }
            String low = ports.substring(0, dash);
            String high = ports.substring(dash + 1);
            return new int[] {low.isEmpty() ? 0 : Integer.parseInt(low), high.isEmpty() ? Integer.MAX_VALUE : Integer.parseInt(high)};
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("Invalid port range: \"" + ports + "\"");
        }
    }

    /** Splits a list: methods in upper case, headers with each word's first letter upper; both sorted. */
    private static List<String> parseList(String list, String what, boolean upper) {
        List<String> items = new ArrayList<String>();
        for (String item : list.split(",")) {
            if (item.isEmpty()) continue;
            for (int i = 0; i < item.length(); i++) {
                if (Character.isWhitespace(item.charAt(i))) {
                    throw new IllegalArgumentException("White space not allowed in " + what + ": \"" + list + "\"");
                }
            }
            items.add(upper ? item.toUpperCase(Locale.ROOT) : headerCase(item));
        }
        Collections.sort(items);
        return Collections.unmodifiableList(items);
    }

    private static String headerCase(String header) {
        char[] cs = header.toCharArray();
        for (int i = 0; i < cs.length; i++) {
            if (i == 0 || cs[i - 1] == '-') cs[i] = Character.toUpperCase(cs[i]);
        }
        return new String(cs);
    }

    private static String join(List<String> items) {
        StringBuilder sb = new StringBuilder();
        for (String item : items) {
            if (sb.length() > 0) sb.append(',');
            sb.append(item);
        }
        return sb.toString();
    }

    /** The methods and the headers, "METHODS:Headers"; without headers no colon. */
    @Override
    public String getActions() {
        return actions;
    }

    @Override
    public boolean implies(Permission p) {
        if (!(p instanceof URLPermission)) return false;
        URLPermission that = (URLPermission) p;
        if (!methods.contains("*") && !methods.containsAll(that.methods)) return false;
        if (headers.isEmpty() && !that.headers.isEmpty()) return false;
        if (!headers.contains("*") && !headers.containsAll(that.headers)) return false;
        if (!scheme.equals(that.scheme)) return false;
        if (anyUrl) return true;
        if (that.anyUrl) return false;
        if (!hostImplies(that.host)) return false;
        if (that.portLow < portLow || that.portHigh > portHigh) return false;
        return pathImplies(that.path);
    }

    private boolean hostImplies(String other) {
        if (host.equals("*")) return true;
        if (host.startsWith("*.")) return other.endsWith(host.substring(1));
        return host.equals(other);
    }

    private boolean pathImplies(String other) {
        if (path.endsWith("/-")) return other.startsWith(path.substring(0, path.length() - 1));
        if (path.endsWith("/*")) {
            String prefix = path.substring(0, path.length() - 1);
            if (!other.startsWith(prefix)) return false;
            String last = other.substring(prefix.length());
            return last.indexOf('/') < 0 && !last.equals("-");
        }
        return path.equals(other);
    }

    @Override
    public boolean equals(Object obj) {
        if (obj == this) return true;
        if (!(obj instanceof URLPermission)) return false;
        URLPermission that = (URLPermission) obj;
        return scheme.equals(that.scheme) && anyUrl == that.anyUrl && host.equals(that.host) && portLow == that.portLow
                && portHigh == that.portHigh && path.equals(that.path) && methods.equals(that.methods)
                && headers.equals(that.headers);
    }

    @Override
    public int hashCode() {
        return scheme.hashCode() + host.hashCode() + path.hashCode() + 31 * portLow + portHigh + methods.hashCode()
                + headers.hashCode();
    }
}
