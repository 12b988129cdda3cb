package java.security;

import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.Locale;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import sun.security.crypto.CryptoProvider;
import sun.security.provider.DigestProvider;

/**
 * The installed providers, most preferred first (the library's own two to begin with), and the
 * security properties.
 */
public final class Security {
    private static final ArrayList<Provider> PROVIDERS = new ArrayList<Provider>();
    private static final Properties PROPERTIES = new Properties();

    static {
        PROVIDERS.add(DigestProvider.INSTANCE);
        PROVIDERS.add(CryptoProvider.INSTANCE);
        for (int i = 0; i < PROVIDERS.size(); i++) {
            PROPERTIES.setProperty("security.provider." + (i + 1), PROVIDERS.get(i).getClass().getName());
        }
    }

    private Security() {
    }

    private static void check(String action) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkSecurityAccess(action);
        }
    }

    public static synchronized Provider[] getProviders() {
        return PROVIDERS.toArray(new Provider[PROVIDERS.size()]);
    }

    public static synchronized Provider getProvider(String name) {
        for (Provider p : PROVIDERS) {
            if (p.getName().equals(name)) {
                return p;
            }
        }
        return null;
    }

    /** Installs the provider last; its position from 1, or -1 when one of that name is installed. */
    public static int addProvider(Provider provider) {
        return insertProviderAt(provider, 0);
    }

    /** Installs the provider at the position (from 1; out of range means last). */
    public static synchronized int insertProviderAt(Provider provider, int position) {
        String name = provider.getName();
        check("insertProvider." + name);
        if (getProvider(name) != null) {
            return -1;
        }
        int at = position < 1 || position > PROVIDERS.size() ? PROVIDERS.size() : position - 1;
        PROVIDERS.add(at, provider);
        return at + 1;
    }

    public static synchronized void removeProvider(String name) {
        check("removeProvider." + name);
        Provider p = getProvider(name);
        if (p != null) {
            PROVIDERS.remove(p);
        }
    }

    /**
     * The providers meeting one criterion, "Type.Algorithm" or "Type.Algorithm Attribute:value", or
     * null when none does.
     */
    public static Provider[] getProviders(String filter) {
        int colon = filter.indexOf(':');
        Map<String, String> m = new LinkedHashMap<String, String>();
        if (colon < 0) {
            m.put(filter, "");
        } else {
            m.put(filter.substring(0, colon), filter.substring(colon + 1));
        }
        return getProviders(m);
    }

    /**
     * The providers meeting every criterion of the map: "Type.Algorithm" to "", or
     * "Type.Algorithm Attribute" to the value; null when none does.
     */
    public static Provider[] getProviders(Map<String, String> filter) {
        Provider[] all = getProviders();
        if (filter == null || filter.isEmpty()) {
            return all;
        }
        ArrayList<Provider> found = new ArrayList<Provider>();
        for (Provider p : all) {
            boolean ok = true;
            for (Map.Entry<String, String> c : filter.entrySet()) {
                if (!meets(p, c.getKey(), c.getValue())) {
                    ok = false;
                    break;
                }
            }
            if (ok) {
                found.add(p);
            }
        }
        return found.isEmpty() ? null : found.toArray(new Provider[found.size()]);
    }

    private static boolean meets(Provider p, String criterion, String value) {
        String key = criterion.trim();
        int space = key.indexOf(' ');
        String attribute = null;
        if (space >= 0) {
            attribute = key.substring(space + 1).trim();
            key = key.substring(0, space);
            if (attribute.length() == 0 || value == null || value.length() == 0) {
                throw new InvalidParameterException("Invalid filter");
            }
        } else if (value != null && value.length() != 0) {
            throw new InvalidParameterException("Invalid filter");
        }
        int dot = key.indexOf('.');
        if (dot < 1 || dot == key.length() - 1) {
            throw new InvalidParameterException("Invalid filter");
        }
        Provider.Service s = serviceIgnoringTypeCase(p, key.substring(0, dot), key.substring(dot + 1));
        if (s == null) {
            return false;
        }
        if (attribute == null) {
            return true;
        }
        String have = s.getAttribute(attribute);
        if (have == null) {
            return false;
        }
        if (attribute.equalsIgnoreCase("KeySize")) {
            try {
                return Integer.parseInt(have.trim()) >= Integer.parseInt(value.trim());
            } catch (NumberFormatException e) {
                return false;
            }
        }
        return have.trim().equalsIgnoreCase(value.trim());
    }

    private static Provider.Service serviceIgnoringTypeCase(Provider p, String type, String algorithm) {
        for (Provider.Service s : p.getServices()) {
            if (s.getType().equalsIgnoreCase(type)) {
                Provider.Service found = p.getService(s.getType(), algorithm);
                if (found != null) {
                    return found;
                }
            }
        }
        return null;
    }

    /** The upper-case names of every installed provider's algorithms of the type (any case). */
    public static Set<String> getAlgorithms(String serviceName) {
        HashSet<String> names = new HashSet<String>();
        if (serviceName != null && serviceName.length() != 0 && !serviceName.endsWith(".")) {
            for (Provider p : getProviders()) {
                for (Provider.Service s : p.getServices()) {
                    if (s.getType().equalsIgnoreCase(serviceName)) {
                        names.add(s.getAlgorithm().toUpperCase(Locale.ENGLISH));
                    }
                }
            }
        }
        return Collections.unmodifiableSet(names);
    }

    public static String getProperty(String key) {
        check("getProperty." + key);
        synchronized (PROPERTIES) {
            return PROPERTIES.getProperty(key);
        }
    }

    public static void setProperty(String key, String datum) {
        check("setProperty." + key);
        synchronized (PROPERTIES) {
            PROPERTIES.put(key, datum);
        }
    }
}
