package javax.naming;

import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.util.Enumeration;
import java.util.Hashtable;
import java.util.Properties;

/**
 * The environment of an initial context: the properties given, then for the standard ones not
 * given the system property of that name, then the jndi.properties resources of the class path
 * (the first one met wins, except that lists of factories and URL package prefixes are joined with ':').
 */
final class Environment {
    private static final String[] SYSTEM_PROPERTIES = {Context.INITIAL_CONTEXT_FACTORY, Context.OBJECT_FACTORIES,
        Context.URL_PKG_PREFIXES, Context.STATE_FACTORIES, Context.PROVIDER_URL, Context.DNS_URL,
        "java.naming.factory.control"};
    private static final String[] LISTS = {Context.OBJECT_FACTORIES, Context.URL_PKG_PREFIXES, Context.STATE_FACTORIES,
        "java.naming.factory.control"};

    private Environment() {
    }

    static Hashtable<?, ?> initial(Hashtable<?, ?> given) throws NamingException {
        Hashtable<Object, Object> environment = new Hashtable<Object, Object>();
        if (given != null) {
            environment.putAll(given);
        }
        for (String property : SYSTEM_PROPERTIES) {
            if (!environment.containsKey(property)) {
                String value = System.getProperty(property);
                if (value != null) {
                    environment.put(property, value);
                }
            }
        }
        for (Properties resource : resources()) {
            for (String key : resource.stringPropertyNames()) {
                String value = resource.getProperty(key);
                Object present = environment.get(key);
                if (present == null) {
                    environment.put(key, value);
                } else if (isList(key) && present instanceof String) {
                    environment.put(key, present + ":" + value);
                }
            }
        }
        return environment;
    }

    private static boolean isList(String key) {
        for (String list : LISTS) {
            if (list.equals(key)) {
                return true;
            }
        }
        return false;
    }

    private static java.util.List<Properties> resources() throws NamingException {
        java.util.List<Properties> all = new java.util.ArrayList<Properties>();
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        if (loader == null) {
            loader = ClassLoader.getSystemClassLoader();
        }
        try {
            Enumeration<URL> found = loader.getResources("jndi.properties");
            while (found.hasMoreElements()) {
                Properties properties = new Properties();
                InputStream in = found.nextElement().openStream();
                try {
                    properties.load(in);
                } finally {
                    in.close();
                }
                all.add(properties);
            }
        } catch (IOException e) {
            ConfigurationException failure = new ConfigurationException("Error reading application resource file");
            failure.setRootCause(e);
            throw failure;
        }
        return all;
    }
}
