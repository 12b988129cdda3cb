package java.net;

import java.text.SimpleDateFormat;
import java.util.ArrayList;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.List;
import java.util.Locale;
import java.util.StringTokenizer;
import java.util.TimeZone;

/**
 * An HTTP cookie: a name and value with the attributes a server sets (Netscape cookies, version 0,
 * and the cookies of RFC 2965, version 1).
 */
public final class HttpCookie implements Cloneable {
    private static final long MAX_AGE_UNSPECIFIED = -1;

    /** Expiry dates of Netscape cookies, tried in this order. */
    private static final String[] EXPIRY_FORMATS = {
        "EEE',' dd-MMM-yyyy HH:mm:ss 'GMT'",
        "EEE',' dd MMM yyyy HH:mm:ss 'GMT'",
        "EEE MMM dd yyyy HH:mm:ss 'GMT'Z",
        "EEE',' dd-MMM-yy HH:mm:ss 'GMT'",
        "EEE',' dd MMM yy HH:mm:ss 'GMT'",
        "EEE MMM dd yy HH:mm:ss 'GMT'Z",
    };

    /** Characters a cookie name may not hold besides controls and non-ASCII. */
    private static final String NAME_SEPARATORS = ",; ";

    private final String name;
    private String value;
    private String comment;
    private String commentURL;
    private boolean toDiscard;
    private String domain;
    private long maxAge = MAX_AGE_UNSPECIFIED;
    private String path;
    private String portlist;
    private boolean secure;
    private boolean httpOnly;
    private int version = 1;
    private final long whenCreated;
    /** The response header this cookie came from, when a cookie manager keeps it. */
    private final String header;

    public HttpCookie(String name, String value) {
        this(name, value, null);
    }

    private HttpCookie(String name, String value, String header) {
        name = name.trim();
        if (name.length() == 0 || !isToken(name) || name.charAt(0) == '$') {
            throw new IllegalArgumentException("Illegal cookie name");
        }
        this.name = name;
        this.value = value;
        this.header = header;
        this.whenCreated = System.currentTimeMillis();
    }

    /** The cookies of one Set-Cookie or Set-Cookie2 header, with or without the header's name. */
    public static List<HttpCookie> parse(String header) {
        return parse(header, false);
    }

    static List<HttpCookie> parse(String header, boolean retainHeader) {
        int version = guessVersion(header);
        if (startsWithIgnoreCase(header, "set-cookie2:")) {
            header = header.substring("set-cookie2:".length());
            version = 1;
        } else if (startsWithIgnoreCase(header, "set-cookie:")) {
            header = header.substring("set-cookie:".length());
        }
        List<HttpCookie> cookies = new ArrayList<HttpCookie>();
        if (version == 0) {
            // A Netscape cookie's expiry date holds a comma: the header is one cookie.
            HttpCookie cookie = parseOne(header, retainHeader);
            cookie.version = 0;
            cookies.add(cookie);
        } else {
            for (String part : splitOutsideQuotes(header)) {
                HttpCookie cookie = parseOne(part, retainHeader);
                cookie.version = 1;
                cookies.add(cookie);
            }
        }
        return cookies;
    }

    private static int guessVersion(String header) {
        String lower = header.toLowerCase();
        if (lower.indexOf("expires=") != -1) return 0;
        if (lower.indexOf("version=") != -1) return 1;
        if (lower.indexOf("max-age") != -1) return 1;
        if (lower.startsWith("set-cookie2:")) return 1;
        return 0;
    }

    private static boolean startsWithIgnoreCase(String s, String prefix) {
        return s.length() >= prefix.length() && s.regionMatches(true, 0, prefix, 0, prefix.length());
    }

    /** Splits at the commas that lie outside double quotes. */
    private static List<String> splitOutsideQuotes(String header) {
        List<String> parts = new ArrayList<String>();
        boolean quoted = false;
        int start = 0;
        for (int i = 0; i < header.length(); i++) {
            char c = header.charAt(i);
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                parts.add(header.substring(start, i));
                start = i + 1;
            }
        }
        parts.add(header.substring(start));
        return parts;
    }

    private static HttpCookie parseOne(String header, boolean retainHeader) {
        StringTokenizer tokens = new StringTokenizer(header, ";");
        if (!tokens.hasMoreTokens()) throw new IllegalArgumentException("Empty cookie header string");
        String pair = tokens.nextToken();
        int eq = pair.indexOf('=');
        if (eq == -1) throw new IllegalArgumentException("Invalid cookie name-value pair");
        String cookieName = pair.substring(0, eq).trim();
        String cookieValue = unquote(pair.substring(eq + 1).trim());
        HttpCookie cookie = new HttpCookie(cookieName, cookieValue, retainHeader ? header : null);
        while (tokens.hasMoreTokens()) {
            String attr = tokens.nextToken();
            eq = attr.indexOf('=');
            String attrName;
            String attrValue;
            if (eq != -1) {
                attrName = attr.substring(0, eq).trim();
                attrValue = attr.substring(eq + 1).trim();
            } else {
                attrName = attr.trim();
                attrValue = null;
            }
            cookie.assignAttribute(attrName.toLowerCase(), unquote(attrValue));
        }
        return cookie;
    }

    /** Sets one attribute; the first occurrence of an attribute wins, unknown ones are ignored. */
    private void assignAttribute(String attr, String attrValue) {
        if (attr.equals("comment")) {
            if (comment == null) comment = attrValue;
        } else if (attr.equals("commenturl")) {
            if (commentURL == null) commentURL = attrValue;
        } else if (attr.equals("discard")) {
            toDiscard = true;
        } else if (attr.equals("domain")) {
            if (domain == null) setDomain(attrValue);
        } else if (attr.equals("max-age")) {
            long seconds;
            try {
                seconds = Long.parseLong(attrValue);
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException("Illegal cookie max-age attribute");
            }
            if (maxAge == MAX_AGE_UNSPECIFIED) maxAge = seconds;
        } else if (attr.equals("path")) {
            if (path == null) path = attrValue;
        } else if (attr.equals("port")) {
            if (portlist == null) portlist = attrValue == null ? "" : attrValue;
        } else if (attr.equals("secure")) {
            secure = true;
        } else if (attr.equals("httponly")) {
            httpOnly = true;
        } else if (attr.equals("version")) {
            int v;
            try {
                v = Integer.parseInt(attrValue);
            } catch (NumberFormatException e) {
                return;
            }
            setVersion(v);
        } else if (attr.equals("expires")) {
            if (maxAge == MAX_AGE_UNSPECIFIED) {
                long delta = secondsUntil(attrValue);
                maxAge = delta > 0 ? delta : 0;
            }
        }
    }

    /** Seconds from this cookie's creation to a Netscape expiry date; 0 for a date none of the forms reads. */
    private long secondsUntil(String date) {
        if (date == null) return 0;
        TimeZone gmt = TimeZone.getTimeZone("GMT");
        for (String form : EXPIRY_FORMATS) {
            SimpleDateFormat df = new SimpleDateFormat(form, Locale.US);
            Calendar cal = new GregorianCalendar(gmt);
            cal.clear();
            cal.set(1970, 0, 1, 0, 0, 0);
            df.setTimeZone(gmt);
            df.setLenient(false);
            df.set2DigitYearStart(cal.getTime());
            Date parsed;
            try {
                parsed = df.parse(date);
            } catch (Exception e) {
                continue;
            }
            return (parsed.getTime() - whenCreated) / 1000;
        }
        return 0;
    }

    private static String unquote(String s) {
        if (s != null && s.length() > 2) {
            char first = s.charAt(0);
            char last = s.charAt(s.length() - 1);
            if ((first == '"' && last == '"') || (first == '\'' && last == '\'')) {
                return s.substring(1, s.length() - 1);
            }
        }
        return s;
    }

    private static boolean isToken(String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c >= 0x7f || NAME_SEPARATORS.indexOf(c) != -1) return false;
        }
        return true;
    }

    /** Whether the cookie's lifetime has run out (a max-age of 0 has; an unspecified one never does). */
    public boolean hasExpired() {
        if (maxAge == 0) return true;
        if (maxAge < 0) return false;
        long age = (System.currentTimeMillis() - whenCreated) / 1000;
        return age > maxAge;
    }

    public void setComment(String purpose) {
        comment = purpose;
    }

    public String getComment() {
        return comment;
    }

    public void setCommentURL(String purpose) {
        commentURL = purpose;
    }

    public String getCommentURL() {
        return commentURL;
    }

    public void setDiscard(boolean discard) {
        toDiscard = discard;
    }

    public boolean getDiscard() {
        return toDiscard;
    }

    public void setPortlist(String ports) {
        portlist = ports;
    }

    public String getPortlist() {
        return portlist;
    }

    /** Sets the domain, kept in lower case. */
    public void setDomain(String pattern) {
        domain = pattern == null ? null : pattern.toLowerCase();
    }

    public String getDomain() {
        return domain;
    }

    public void setMaxAge(long expiry) {
        maxAge = expiry;
    }

    public long getMaxAge() {
        return maxAge;
    }

    public void setPath(String uri) {
        path = uri;
    }

    public String getPath() {
        return path;
    }

    public void setSecure(boolean flag) {
        secure = flag;
    }

    public boolean getSecure() {
        return secure;
    }

    public String getName() {
        return name;
    }

    public void setValue(String newValue) {
        value = newValue;
    }

    public String getValue() {
        return value;
    }

    public int getVersion() {
        return version;
    }

    public void setVersion(int v) {
        if (v != 0 && v != 1) throw new IllegalArgumentException("cookie version should be 0 or 1");
        version = v;
    }

    public boolean isHttpOnly() {
        return httpOnly;
    }

    public void setHttpOnly(boolean httpOnly) {
        this.httpOnly = httpOnly;
    }

    /**
     * Whether a host lies in a cookie domain: the names are equal, or the host is H followed by the
     * domain where the domain starts with a dot and H holds no dot. A domain without an embedded
     * dot matches nothing, except ".local", which matches every host name without a dot.
     */
    public static boolean domainMatches(String domain, String host) {
        if (!isCookieDomain(domain) || host == null) return false;
        boolean isLocalDomain = ".local".equalsIgnoreCase(domain);
        if (host.indexOf('.') == -1 && (isLocalDomain || domain.equalsIgnoreCase(host + ".local"))) return true;
        int lengthDiff = host.length() - domain.length();
        if (lengthDiff == 0) return host.equalsIgnoreCase(domain);
        if (lengthDiff > 0) {
            String h = host.substring(0, lengthDiff);
            String d = host.substring(lengthDiff);
            return h.indexOf('.') == -1 && d.equalsIgnoreCase(domain);
        }
        if (lengthDiff == -1) return domain.charAt(0) == '.' && host.equalsIgnoreCase(domain.substring(1));
        return false;
    }

    /** Whether a domain can hold cookies: ".local", or a name with a dot inside it (not only leading or trailing). */
    static boolean isCookieDomain(String domain) {
        if (domain == null) return false;
        if (".local".equalsIgnoreCase(domain)) return true;
        int embeddedDot = domain.indexOf('.', 1);
        return embeddedDot != -1 && embeddedDot != domain.length() - 1;
    }

    /** The cookie as a Cookie request header carries it. */
    @Override
    public String toString() {
        if (version > 0) {
            StringBuilder sb = new StringBuilder();
            sb.append(name).append("=\"").append(value).append('"');
            if (path != null) sb.append(";$Path=\"").append(path).append('"');
            if (domain != null) sb.append(";$Domain=\"").append(domain).append('"');
            if (portlist != null) sb.append(";$Port=\"").append(portlist).append('"');
            return sb.toString();
        }
        return name + "=" + value;
    }

    /** Equal names and domains (case ignored) and equal paths. */
    @Override
    public boolean equals(Object obj) {
        if (obj == this) return true;
        if (!(obj instanceof HttpCookie)) return false;
        HttpCookie other = (HttpCookie) obj;
        return equalsIgnoreCase(name, other.name) && equalsIgnoreCase(domain, other.domain)
                && (path == null ? other.path == null : path.equals(other.path));
    }

    private static boolean equalsIgnoreCase(String a, String b) {
        if (a == b) return true;
        return a != null && b != null && a.equalsIgnoreCase(b);
    }

    @Override
    public int hashCode() {
        int h1 = name.toLowerCase().hashCode();
        int h2 = domain != null ? domain.toLowerCase().hashCode() : 0;
        int h3 = path != null ? path.hashCode() : 0;
        return h1 + h2 + h3;
    }

    @Override
    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new RuntimeException(e.getMessage());
        }
    }

    long whenCreated() {
        return whenCreated;
    }

    String header() {
        return header;
    }
}
