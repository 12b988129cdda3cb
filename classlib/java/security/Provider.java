package java.security;

import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Properties;
import java.util.Set;

/**
 * A named source of algorithms. Its services come from two places: services added with putService,
 * and the "Type.Algorithm" = class name, "Alg.Alias.Type.Alias" = algorithm and "Type.Algorithm
 * Attribute" = value properties put into it. Algorithm names match case-insensitively, types exactly.
 */
public abstract class Provider extends Properties {
    private static final long serialVersionUID = -4298000515446427739L;
    private final String name;
    private final double version;
    private final String info;

    /** The property entries that describe services, in the order they were put. */
    private transient LinkedHashMap<String, String> legacyStrings;
    /** The services those entries describe, by key(type, name or alias); null when they changed. */
    private transient LinkedHashMap<String, Service> legacyServices;
    /** The services added with putService, by key(type, name or alias). */
    private transient LinkedHashMap<String, Service> addedServices;

    protected Provider(String name, double version, String info) {
        this.name = name;
        this.version = version;
        this.info = info;
        putId();
    }

    /** The maps are made on first use: a deserialised provider's entries arrive through put. */
    private LinkedHashMap<String, String> strings() {
        if (legacyStrings == null) {
            legacyStrings = new LinkedHashMap<String, String>();
        }
        return legacyStrings;
    }

    private LinkedHashMap<String, Service> added() {
        if (addedServices == null) {
            addedServices = new LinkedHashMap<String, Service>();
        }
        return addedServices;
    }

    private void putId() {
        super.put("Provider.id name", String.valueOf(name));
        super.put("Provider.id version", String.valueOf(version));
        super.put("Provider.id info", String.valueOf(info));
        super.put("Provider.id className", getClass().getName());
    }

    public String getName() {
        return name;
    }

    public double getVersion() {
        return version;
    }

    public String getInfo() {
        return info;
    }

    public String toString() {
        return name + " version " + version;
    }

    private void check(String action) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkSecurityAccess(action);
        }
    }

    static String key(String type, String algorithm) {
        return type + "." + algorithm.toUpperCase(Locale.ENGLISH);
    }

    // ---- the properties: entries naming services are remembered for the service view

    public synchronized Object put(Object key, Object value) {
        check("putProviderProperty." + name);
        if (key instanceof String && value instanceof String && !((String) key).startsWith("Provider.")) {
            strings().put((String) key, (String) value);
            legacyServices = null;
        }
        return super.put(key, value);
    }

    public synchronized void putAll(Map<?, ?> t) {
        for (Map.Entry<?, ?> e : t.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    public synchronized Object remove(Object key) {
        check("removeProviderProperty." + name);
        if (key instanceof String && strings().remove(key) != null) {
            legacyServices = null;
        }
        return super.remove(key);
    }

    public synchronized void clear() {
        check("clearProviderProperties." + name);
        strings().clear();
        legacyServices = null;
        added().clear();
        super.clear();
        putId();
    }

    public synchronized void load(java.io.InputStream inStream) throws java.io.IOException {
        check("putProviderProperty." + name);
        Properties loaded = new Properties();
        loaded.load(inStream);
        putAll(loaded);
    }

    // ---- services

    /** The service of this type for the algorithm or one of its aliases, or null. */
    public synchronized Service getService(String type, String algorithm) {
        if (type == null || algorithm == null) {
            throw new NullPointerException();
        }
        String k = key(type, algorithm);
        Service s = added().get(k);
        return s != null ? s : legacy().get(k);
    }

    /** Every service of this provider, each once. */
    public synchronized Set<Service> getServices() {
        LinkedHashSet<Service> all = new LinkedHashSet<Service>(legacy().values());
        all.addAll(added().values());
        return Collections.unmodifiableSet(all);
    }

    protected synchronized void putService(Service s) {
        check("putProviderService." + name);
        if (s == null) {
            throw new NullPointerException();
        }
        if (s.getProvider() != this) {
            throw new IllegalArgumentException("service.getProvider() must match this Provider object");
        }
        added().put(key(s.type, s.algorithm), s);
        super.put(s.type + "." + s.algorithm, s.className);
        for (String alias : s.aliases) {
            added().put(key(s.type, alias), s);
            super.put("Alg.Alias." + s.type + "." + alias, s.algorithm);
        }
        for (Map.Entry<String, String> a : s.attributes.entrySet()) {
            super.put(s.type + "." + s.algorithm + " " + a.getKey(), a.getValue());
        }
    }

    protected synchronized void removeService(Service s) {
        check("removeProviderService." + name);
        if (s == null) {
            throw new NullPointerException();
        }
        if (added().get(key(s.type, s.algorithm)) != s) {
            return;
        }
        added().remove(key(s.type, s.algorithm));
        super.remove(s.type + "." + s.algorithm);
        for (String alias : s.aliases) {
            added().remove(key(s.type, alias));
            super.remove("Alg.Alias." + s.type + "." + alias);
        }
        for (String attribute : s.attributes.keySet()) {
            super.remove(s.type + "." + s.algorithm + " " + attribute);
        }
    }

    /** The services the property entries describe, parsed again after they changed. */
    private LinkedHashMap<String, Service> legacy() {
        if (legacyServices != null) {
            return legacyServices;
        }
        LinkedHashMap<String, Service> byName = new LinkedHashMap<String, Service>();
        LinkedHashMap<String, Map<String, String>> attributes = new LinkedHashMap<String, Map<String, String>>();
        for (Map.Entry<String, String> e : strings().entrySet()) {
            String k = e.getKey();
            if (k.startsWith("Alg.Alias.")) {
                continue;
            }
            int dot = k.indexOf('.');
            if (dot < 1) {
                continue;
            }
            String type = k.substring(0, dot);
            String rest = k.substring(dot + 1);
            int space = rest.indexOf(' ');
            if (space < 0) {
                Service old = byName.get(key(type, rest));
                Service s = new Service(this, type, rest, e.getValue(), null, null);
                if (old != null) {
                    s.attributes.putAll(old.attributes);
                }
                byName.put(key(type, rest), s);
            } else {
                String k2 = key(type, rest.substring(0, space).trim());
                Map<String, String> m = attributes.get(k2);
                if (m == null) {
                    attributes.put(k2, m = new LinkedHashMap<String, String>());
                }
                m.put(rest.substring(space + 1).trim(), e.getValue());
            }
        }
        for (Map.Entry<String, Map<String, String>> a : attributes.entrySet()) {
            Service s = byName.get(a.getKey());
            if (s != null) {
                s.attributes.putAll(a.getValue());
            }
        }
        LinkedHashMap<String, Service> all = new LinkedHashMap<String, Service>(byName);
        for (Map.Entry<String, String> e : strings().entrySet()) {
            String k = e.getKey();
            if (!k.startsWith("Alg.Alias.")) {
                continue;
            }
            String rest = k.substring("Alg.Alias.".length());
            int dot = rest.indexOf('.');
            if (dot < 1) {
                continue;
            }
            String type = rest.substring(0, dot);
            Service s = byName.get(key(type, e.getValue()));
            if (s != null) {
                String alias = rest.substring(dot + 1);
                s.aliases.add(alias);
                all.put(key(type, alias), s);
            }
        }
        return legacyServices = all;
    }

    /** One algorithm of one type that a provider implements, with its aliases and attributes. */
    public static class Service {
        /** The engine base class of each type whose service class getInstance checks. */
        private static final String[][] ENGINES = {
            {"MessageDigest", "java.security.MessageDigestSpi"},
            {"Signature", "java.security.SignatureSpi"},
            {"KeyFactory", "java.security.KeyFactorySpi"},
            {"KeyPairGenerator", "java.security.KeyPairGeneratorSpi"},
            {"AlgorithmParameters", "java.security.AlgorithmParametersSpi"},
            {"AlgorithmParameterGenerator", "java.security.AlgorithmParameterGeneratorSpi"},
            {"SecureRandom", "java.security.SecureRandomSpi"},
            {"CertificateFactory", "java.security.cert.CertificateFactorySpi"},
            {"Cipher", "javax.crypto.CipherSpi"},
            {"Mac", "javax.crypto.MacSpi"},
            {"KeyGenerator", "javax.crypto.KeyGeneratorSpi"},
            {"SecretKeyFactory", "javax.crypto.SecretKeyFactorySpi"},
            {"KeyAgreement", "javax.crypto.KeyAgreementSpi"},
        };

        private final Provider provider;
        private final String type;
        private final String algorithm;
        private final String className;
        private final List<String> aliases;
        private final Map<String, String> attributes;

        public Service(Provider provider, String type, String algorithm, String className, List<String> aliases,
                Map<String, String> attributes) {
            if (provider == null || type == null || algorithm == null || className == null) {
                throw new NullPointerException();
            }
            this.provider = provider;
            this.type = type;
            this.algorithm = algorithm;
            this.className = className;
            this.aliases = aliases == null ? new ArrayList<String>() : new ArrayList<String>(aliases);
            this.attributes = attributes == null ? new LinkedHashMap<String, String>()
                    : new LinkedHashMap<String, String>(attributes);
        }

        public final String getType() {
            return type;
        }

        public final String getAlgorithm() {
            return algorithm;
        }

        public final Provider getProvider() {
            return provider;
        }

        public final String getClassName() {
            return className;
        }

        /** The attribute's value; attribute names match case-insensitively. */
        public final String getAttribute(String name) {
            if (name == null) {
                throw new NullPointerException();
            }
            for (Map.Entry<String, String> a : attributes.entrySet()) {
                if (a.getKey().equalsIgnoreCase(name)) {
                    return a.getValue();
                }
            }
            return null;
        }

        private static boolean takesParameter(String type) {
            return type.equals("CertStore");
        }

        /** A new implementation object: an instance of the class this service names. */
        public Object newInstance(Object constructorParameter) throws NoSuchAlgorithmException {
            if (constructorParameter != null && !takesParameter(type)) {
                throw new InvalidParameterException("constructorParameter not used with " + type + " engines");
            }
            Class<?> c;
            try {
                ClassLoader loader = provider.getClass().getClassLoader();
                c = loader == null ? Class.forName(className) : Class.forName(className, true, loader);
            } catch (ClassNotFoundException e) {
                throw new NoSuchAlgorithmException("class configured for " + type + " (provider: "
                        + provider.getName() + ") cannot be found.", e);
            }
            Class<?> engine = engineClass(type);
            if (engine != null && !engine.isAssignableFrom(c)) {
                throw new NoSuchAlgorithmException("class configured for " + type + ": " + className + " not a " + type);
            }
            try {
                if (constructorParameter == null) {
                    return c.getConstructor().newInstance();
                }
                for (java.lang.reflect.Constructor<?> k : c.getConstructors()) {
                    Class<?>[] p = k.getParameterTypes();
                    if (p.length == 1 && p[0].isInstance(constructorParameter)) {
                        return k.newInstance(constructorParameter);
                    }
                }
                throw new NoSuchMethodException(className + ".<init>(" + constructorParameter.getClass().getName() + ")");
            } catch (Exception e) {
                throw new NoSuchAlgorithmException("Error constructing implementation (algorithm: " + algorithm
                        + ", provider: " + provider.getName() + ", class: " + className + ")", e);
            }
        }

        private static Class<?> engineClass(String type) {
            for (String[] e : ENGINES) {
                if (e[0].equals(type)) {
                    try {
                        return Class.forName(e[1]);
                    } catch (ClassNotFoundException absent) {
                        return null;
                    }
                }
            }
            return null;
        }

        /**
         * Whether this service can use the parameter (a key, for the types that take keys): false
         * when the service names its key classes or formats and the key matches none of them.
         */
        public boolean supportsParameter(Object parameter) {
            if (!type.equals("Signature") && !type.equals("Cipher") && !type.equals("Mac")
                    && !type.equals("KeyAgreement")) {
                throw new InvalidParameterException("supportsParameter() not used with " + type + " engines");
            }
            String classes = getAttribute("SupportedKeyClasses");
            String formats = getAttribute("SupportedKeyFormats");
            if (classes == null && formats == null) {
                return true;
            }
            if (parameter == null) {
                return false;
            }
            if (!(parameter instanceof Key)) {
                throw new InvalidParameterException("Parameter must be instanceof Key for engine " + type);
            }
            Key key = (Key) parameter;
            if (formats != null && key.getFormat() != null) {
                for (String f : formats.split("\\|")) {
                    if (f.trim().equalsIgnoreCase(key.getFormat())) {
                        return true;
                    }
                }
            }
            if (classes != null) {
                for (String name : classes.split("\\|")) {
                    if (implementsName(key.getClass(), name.trim())) {
                        return true;
                    }
                }
            }
            return false;
        }

        private static boolean implementsName(Class<?> c, String name) {
            for (; c != null; c = c.getSuperclass()) {
                if (c.getName().equals(name)) {
                    return true;
                }
                for (Class<?> i : c.getInterfaces()) {
                    if (implementsName(i, name)) {
                        return true;
                    }
                }
            }
            return false;
        }

        public String toString() {
            String a = aliases.isEmpty() ? "" : "\r\n  aliases: " + aliases;
            String t = attributes.isEmpty() ? "" : "\r\n  attributes: " + attributes;
            return provider.getName() + ": " + type + "." + algorithm + " -> " + className + a + t + "\r\n";
        }
    }
}
