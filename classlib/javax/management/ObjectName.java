package javax.management;

import java.util.Arrays;
import java.util.Hashtable;

/**
 * The name of a managed bean: a domain and key=value properties ("java.lang:type=Memory"). Only
 * plain names are read: no patterns and no quoted values.
 */
public class ObjectName implements Comparable<ObjectName>, java.io.Serializable {
    private static final long serialVersionUID = 1081892073854801359L;

    private final String name;
    private final String domain;
    private final String[] keys;
    private final String[] values;
    private final String canonicalName;

    public ObjectName(String name) throws MalformedObjectNameException {
        if (name == null) {
            throw new NullPointerException("'name' parameter can't be null");
        }
        int colon = name.indexOf(':');
        if (colon < 0) {
            throw new MalformedObjectNameException("Domain part must be specified");
        }
        String properties = name.substring(colon + 1);
        if (properties.isEmpty()) {
            throw new MalformedObjectNameException("Key properties cannot be empty");
        }
        domain = name.substring(0, colon);
        if (domain.indexOf('*') >= 0 || domain.indexOf('?') >= 0 || domain.indexOf('\n') >= 0) {
            throw new MalformedObjectNameException("Invalid character in domain part");
        }
        String[] pairs = properties.split(",", -1);
        keys = new String[pairs.length];
        values = new String[pairs.length];
        for (int i = 0; i < pairs.length; i++) {
            int equals = pairs[i].indexOf('=');
            if (equals <= 0) {
                throw new MalformedObjectNameException("Unterminated key property part");
            }
            keys[i] = pairs[i].substring(0, equals);
            values[i] = pairs[i].substring(equals + 1);
            if (values[i].isEmpty() || values[i].startsWith("\"") || values[i].indexOf('*') >= 0
                    || values[i].indexOf('?') >= 0 || values[i].indexOf('=') >= 0 || values[i].indexOf(':') >= 0) {
                throw new MalformedObjectNameException("Invalid character in value: `" + values[i] + "'");
            }
            for (int j = 0; j < i; j++) {
                if (keys[j].equals(keys[i])) {
                    throw new MalformedObjectNameException("key `" + keys[i] + "' already defined");
                }
            }
        }
        this.name = name;
        String[] sorted = pairs.clone();
        Arrays.sort(sorted);
        StringBuilder canonical = new StringBuilder(domain).append(':');
        for (int i = 0; i < sorted.length; i++) {
            canonical.append(i == 0 ? "" : ",").append(sorted[i]);
        }
        canonicalName = canonical.toString();
    }

    public static ObjectName getInstance(String name) throws MalformedObjectNameException {
        return new ObjectName(name);
    }

    public String getDomain() {
        return domain;
    }

    public String getKeyProperty(String property) {
        for (int i = 0; i < keys.length; i++) {
            if (keys[i].equals(property)) {
                return values[i];
            }
        }
        return null;
    }

    public Hashtable<String, String> getKeyPropertyList() {
        Hashtable<String, String> list = new Hashtable<String, String>();
        for (int i = 0; i < keys.length; i++) {
            list.put(keys[i], values[i]);
        }
        return list;
    }

    public String getKeyPropertyListString() {
        return name.substring(domain.length() + 1);
    }

    public String getCanonicalName() {
        return canonicalName;
    }

    public boolean isPattern() {
        return false;
    }

    public String toString() {
        return name;
    }

    public boolean equals(Object object) {
        return object instanceof ObjectName && ((ObjectName) object).canonicalName.equals(canonicalName);
    }

    public int hashCode() {
        return canonicalName.hashCode();
    }

    public int compareTo(ObjectName other) {
        int byDomain = domain.compareTo(other.domain);
        return byDomain != 0 ? byDomain : canonicalName.compareTo(other.canonicalName);
    }
}
