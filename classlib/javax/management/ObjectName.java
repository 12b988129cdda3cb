package javax.management;

import java.util.Arrays;
import java.util.Hashtable;
import java.util.Map;

/**
 * The name of a managed bean: a domain and key=value properties ("java.lang:type=Memory"). Values
 * may be quoted; a name whose domain or values hold '*' or '?', or whose property list ends with
 * '*', is a pattern that {@link #apply} matches other names against.
 */
public class ObjectName implements Comparable<ObjectName>, QueryExp {
    private static final long serialVersionUID = 1081892073854801359L;

    /** The pattern "*:*", which every name matches. */
    public static final ObjectName WILDCARD = wildcard();

    private transient String domain;
    private transient String[] keys;       // in the order of the name
    private transient String[] values;
    private transient String[] sortedKeys; // by key
    private transient String[] sortedValues;
    private transient boolean domainPattern;
    private transient boolean listPattern;
    private transient boolean[] valuePattern; // per key, in the order of the name
    private transient boolean anyValuePattern;
    private transient String canonicalName;

    private static ObjectName wildcard() {
        try {
            return new ObjectName("*:*");
        } catch (MalformedObjectNameException e) {
            throw new InternalError(e.toString());
        }
    }

    public ObjectName(String name) throws MalformedObjectNameException {
        if (name == null) {
            throw new NullPointerException("'name' parameter can't be null");
        }
        parse(name.isEmpty() ? "*:*" : name);
    }

    public ObjectName(String domain, String key, String value) throws MalformedObjectNameException {
        if (key == null) {
            throw new NullPointerException("Invalid key (null)");
        }
        if (value == null) {
            throw new NullPointerException("Invalid value (null)");
        }
        Hashtable<String, String> table = new Hashtable<String, String>();
        table.put(key, value);
        fromTable(domain, table);
    }

    public ObjectName(String domain, Hashtable<String, String> table) throws MalformedObjectNameException {
        if (table == null) {
            throw new NullPointerException("key property list cannot be null");
        }
        fromTable(domain, table);
    }

    private void fromTable(String domain, Hashtable<String, String> table) throws MalformedObjectNameException {
        if (domain == null) {
            throw new NullPointerException("domain cannot be null");
        }
        if (table.isEmpty()) {
            throw new MalformedObjectNameException("key property list cannot be empty");
        }
        if (domain.indexOf(':') >= 0 || domain.indexOf('\n') >= 0) {
            throw new MalformedObjectNameException("Invalid domain: " + domain);
        }
        StringBuilder text = new StringBuilder(domain).append(':');
        boolean first = true;
        for (Map.Entry<String, String> entry : table.entrySet()) {
            String key = entry.getKey();
            String value = entry.getValue();
            if (key.isEmpty()) {
                throw new MalformedObjectNameException("Invalid key (empty)");
            }
            for (int i = 0; i < key.length(); i++) {
                char c = key.charAt(i);
                if (c == ':' || c == ',' || c == '*' || c == '?' || c == '\n' || c == '=') {
                    throw new MalformedObjectNameException("Invalid character in key: `" + c + "'");
                }
            }
            if (!value.startsWith("\"")) {
                for (int i = 0; i < value.length(); i++) {
                    char c = value.charAt(i);
                    if (c == ',' || c == '=' || c == ':' || c == '"' || c == '\n') {
                        throw new MalformedObjectNameException("Invalid character in value: `" + c + "'");
                    }
                }
            }
            text.append(first ? "" : ",").append(key).append('=').append(value);
            first = false;
        }
        parse(text.toString());
    }

    private static String shown(char c) {
        return c == '\n' ? "\\n" : String.valueOf(c);
    }

    private void parse(String name) throws MalformedObjectNameException {
        int length = name.length();
        int index = 0;
        int colon = -1;
        while (index < length && colon < 0) {
            char c = name.charAt(index);
            if (c == ':') {
                colon = index;
            } else if (c == '\n') {
                throw new MalformedObjectNameException("Invalid character '\\n' in domain name");
            } else if (c == '=' && name.indexOf(':', index) < 0) {
                throw new MalformedObjectNameException("Domain part must be specified");
            } else if (c == '*' || c == '?') {
                domainPattern = true;
            }
            index++;
        }
        if (colon < 0 || index == length) {
            throw new MalformedObjectNameException("Key properties cannot be empty");
        }
        domain = name.substring(0, colon);
        String[] parsedKeys = new String[8];
        String[] parsedValues = new String[8];
        boolean[] patterns = new boolean[8];
        int count = 0;
        while (index < length) {
            char first = name.charAt(index);
            if (first == '*') {
                if (listPattern) {
                    throw new MalformedObjectNameException("Cannot have several '*' characters in pattern property list");
                }
                if (index + 1 < length && name.charAt(index + 1) != ',') {
                    throw new MalformedObjectNameException("Invalid character found after '*': end of name or ',' expected");
                }
                listPattern = true;
                index += 2;
                if (index == length + 1) {
                    break;
                }
                if (index == length) {
                    throw new MalformedObjectNameException("Invalid ending comma");
                }
                continue;
            }
            int keyStart = index;
            while (true) {
                if (index == length) {
                    throw new MalformedObjectNameException("Unterminated key property part");
                }
                char c = name.charAt(index);
                if (c == '=') {
                    break;
                }
                if (c == ':' || c == ',' || c == '*' || c == '?' || c == '\n') {
                    throw new MalformedObjectNameException("Invalid character '" + shown(c) + "' in key part of property");
                }
                index++;
            }
            if (index == keyStart) {
                throw new MalformedObjectNameException("Invalid key (empty)");
            }
            String key = name.substring(keyStart, index);
            index++;
            int valueStart = index;
            boolean pattern = false;
            if (index < length && name.charAt(index) == '"') {
                index++;
                while (true) {
                    if (index >= length) {
                        throw new MalformedObjectNameException("Unterminated quoted value");
                    }
                    char c = name.charAt(index);
                    if (c == '"') {
                        index++;
                        break;
                    } else if (c == '\\') {
                        if (index + 1 >= length) {
                            throw new MalformedObjectNameException("Unterminated quoted value");
                        }
                        char escaped = name.charAt(index + 1);
                        if ("n\\\"*?".indexOf(escaped) < 0) {
                            throw new MalformedObjectNameException("Invalid escape sequence '\\" + escaped + "' in quoted value");
                        }
                        index += 2;
                    } else if (c == '\n') {
                        throw new MalformedObjectNameException("Newline in quoted value");
                    } else {
                        pattern |= c == '*' || c == '?';
                        index++;
                    }
                }
                if (index < length && name.charAt(index) != ',') {
                    throw new MalformedObjectNameException("Invalid ending character `" + name.charAt(index) + "'");
                }
            } else {
                while (index < length && name.charAt(index) != ',') {
                    char c = name.charAt(index);
                    if (c == '=' || c == ':' || c == '"' || c == '\n') {
                        throw new MalformedObjectNameException("Invalid character '" + shown(c) + "' in value part of property");
                    }
                    pattern |= c == '*' || c == '?';
                    index++;
                }
            }
            String value = name.substring(valueStart, index);
            for (int i = 0; i < count; i++) {
                if (parsedKeys[i].equals(key)) {
                    throw new MalformedObjectNameException("key `" + key + "' already defined");
                }
            }
            if (count == parsedKeys.length) {
                parsedKeys = Arrays.copyOf(parsedKeys, count * 2);
                parsedValues = Arrays.copyOf(parsedValues, count * 2);
                patterns = Arrays.copyOf(patterns, count * 2);
            }
            parsedKeys[count] = key;
            parsedValues[count] = value;
            patterns[count] = pattern;
            anyValuePattern |= pattern;
            count++;
            if (index < length) {
                index++; // the comma
                if (index == length) {
                    throw new MalformedObjectNameException("Invalid ending comma");
                }
            }
        }
        keys = Arrays.copyOf(parsedKeys, count);
        values = Arrays.copyOf(parsedValues, count);
        valuePattern = Arrays.copyOf(patterns, count);
        Integer[] order = new Integer[count];
        for (int i = 0; i < count; i++) {
            order[i] = i;
        }
        Arrays.sort(order, new java.util.Comparator<Integer>() {
            public int compare(Integer a, Integer b) {
                return keys[a].compareTo(keys[b]);
            }
        });
        sortedKeys = new String[count];
        sortedValues = new String[count];
        for (int i = 0; i < count; i++) {
            sortedKeys[i] = keys[order[i]];
            sortedValues[i] = values[order[i]];
        }
        canonicalName = domain + ":" + withPattern(propertyList(sortedKeys, sortedValues));
    }

    private static String propertyList(String[] keys, String[] values) {
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < keys.length; i++) {
            text.append(i == 0 ? "" : ",").append(keys[i]).append('=').append(values[i]);
        }
        return text.toString();
    }

    private String withPattern(String properties) {
        if (!listPattern) {
            return properties;
        }
        return properties.isEmpty() ? "*" : properties + ",*";
    }

    public static ObjectName getInstance(String name) throws MalformedObjectNameException {
        return new ObjectName(name);
    }

    public static ObjectName getInstance(String domain, String key, String value) throws MalformedObjectNameException {
        return new ObjectName(domain, key, value);
    }

    public static ObjectName getInstance(String domain, Hashtable<String, String> table) throws MalformedObjectNameException {
        return new ObjectName(domain, table);
    }

    /** The name itself when it is of this class, else a copy of it of this class. */
    public static ObjectName getInstance(ObjectName name) {
        if (name.getClass() == ObjectName.class) {
            return name;
        }
        try {
            return new ObjectName(name.toString());
        } catch (MalformedObjectNameException e) {
            throw new IllegalArgumentException("Unexpected: " + e);
        }
    }

    public boolean isPattern() {
        return domainPattern || listPattern || anyValuePattern;
    }

    public boolean isDomainPattern() {
        return domainPattern;
    }

    public boolean isPropertyPattern() {
        return listPattern || anyValuePattern;
    }

    public boolean isPropertyListPattern() {
        return listPattern;
    }

    public boolean isPropertyValuePattern() {
        return anyValuePattern;
    }

    public boolean isPropertyValuePattern(String property) {
        if (property == null) {
            throw new NullPointerException("key property can't be null");
        }
        for (int i = 0; i < keys.length; i++) {
            if (keys[i].equals(property)) {
                return valuePattern[i];
            }
        }
        throw new IllegalArgumentException("key property not found");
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
        return propertyList(keys, values);
    }

    public String getCanonicalName() {
        return canonicalName;
    }

    public String getCanonicalKeyPropertyListString() {
        return propertyList(sortedKeys, sortedValues);
    }

    public String toString() {
        return domain + ":" + withPattern(getKeyPropertyListString());
    }

    public boolean equals(Object object) {
        return object == this || object instanceof ObjectName && ((ObjectName) object).canonicalName.equals(canonicalName);
    }

    public int hashCode() {
        return canonicalName.hashCode();
    }

    /** By domain, then by the value of the "type" key (none before any), then by canonical name. */
    public int compareTo(ObjectName other) {
        if (other == this) {
            return 0;
        }
        int byDomain = domain.compareTo(other.domain);
        if (byDomain != 0) {
            return byDomain;
        }
        String type = getKeyProperty("type");
        String otherType = other.getKeyProperty("type");
        int byType = (type == null ? "" : type).compareTo(otherType == null ? "" : otherType);
        if (byType != 0) {
            return byType;
        }
        return canonicalName.compareTo(other.canonicalName);
    }

    /** Whether the name matches this name, a pattern or not; a pattern itself matches nothing. */
    public boolean apply(ObjectName name) {
        if (name == null) {
            throw new NullPointerException();
        }
        if (name.isPattern()) {
            return false;
        }
        if (!isPattern()) {
            return canonicalName.equals(name.canonicalName);
        }
        if (domainPattern ? !Wildcards.matches(domain, name.domain) : !domain.equals(name.domain)) {
            return false;
        }
        if (!listPattern && keys.length != name.keys.length) {
            return false;
        }
        for (int i = 0; i < keys.length; i++) {
            String value = name.getKeyProperty(keys[i]);
            if (value == null) {
                return false;
            }
            if (valuePattern[i] ? !Wildcards.matches(values[i], value) : !values[i].equals(value)) {
                return false;
            }
        }
        return true;
    }

    public void setMBeanServer(MBeanServer server) {
    }

    /** The text in double quotes, with '"', '\\', '*', '?' and new lines escaped. */
    public static String quote(String s) {
        StringBuilder quoted = new StringBuilder(s.length() + 2).append('"');
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '\n') {
                quoted.append("\\n");
            } else {
                if (c == '"' || c == '\\' || c == '*' || c == '?') {
                    quoted.append('\\');
                }
                quoted.append(c);
            }
        }
        return quoted.append('"').toString();
    }

    public static String unquote(String q) {
        int length = q.length();
        if (length < 2 || q.charAt(0) != '"' || q.charAt(length - 1) != '"') {
            throw new IllegalArgumentException("Argument not quoted");
        }
        StringBuilder text = new StringBuilder(length);
        for (int i = 1; i < length - 1; i++) {
            char c = q.charAt(i);
            if (c == '\\') {
                if (i == length - 2) {
                    throw new IllegalArgumentException("Trailing backslash");
                }
                c = q.charAt(++i);
                if (c == 'n') {
                    c = '\n';
                } else if (c != '\\' && c != '"' && c != '*' && c != '?') {
                    throw new IllegalArgumentException("Bad character '" + c + "' after backslash");
                }
            } else if (c == '"' || c == '*' || c == '?') {
                throw new IllegalArgumentException("Invalid unescaped character '" + c + "' in the string to unquote");
            }
            text.append(c);
        }
        return text.toString();
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeObject(toString());
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        try {
            parse((String) in.readObject());
        } catch (MalformedObjectNameException e) {
            throw new java.io.InvalidObjectException(e.getMessage());
        }
    }
}
