package java.util;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.net.URL;

/**
 * Finds the providers of a service through the files META-INF/services/<service name> that a class
 * loader sees (the class path's and the image's). Iteration is lazy: each provider class is loaded
 * and instantiated when the iteration reaches it, and cached; a later iteration first hands out
 * the cached providers, then continues the search.
 */
public final class ServiceLoader<S> implements Iterable<S> {
    private static final String PREFIX = "META-INF/services/";

    private final Class<S> service;
    private final ClassLoader loader;
    private final LinkedHashMap<String, S> providers = new LinkedHashMap<String, S>();
    private Search search;

    private ServiceLoader(Class<S> service, ClassLoader loader) {
        this.service = Objects.requireNonNull(service, "Service interface cannot be null");
        this.loader = loader == null ? ClassLoader.getSystemClassLoader() : loader;
        reload();
    }

    public static <S> ServiceLoader<S> load(Class<S> service, ClassLoader loader) {
        return new ServiceLoader<S>(service, loader);
    }

    public static <S> ServiceLoader<S> load(Class<S> service) {
        return new ServiceLoader<S>(service, Thread.currentThread().getContextClassLoader());
    }

    /** The providers the outermost loader (the one above the system class loader) sees. */
    public static <S> ServiceLoader<S> loadInstalled(Class<S> service) {
        ClassLoader top = null;
        for (ClassLoader cl = ClassLoader.getSystemClassLoader(); cl != null; cl = cl.getParent()) {
            top = cl;
        }
        return new ServiceLoader<S>(service, top);
    }

    public void reload() {
        providers.clear();
        search = new Search();
    }

    private ServiceConfigurationError fail(String message, Throwable cause) {
        return new ServiceConfigurationError(service.getName() + ": " + message, cause);
    }

    private ServiceConfigurationError fail(URL file, int line, String message) {
        return fail(file + ":" + line + ": " + message, null);
    }

    /** The search beyond the cached providers: the configuration files, then their class names. */
    private final class Search {
        private Enumeration<URL> files;
        private Iterator<String> names;
        private String nextName;

        boolean hasNext() {
            if (nextName != null) {
                return true;
            }
            try {
                if (files == null) {
                    files = loader.getResources(PREFIX + service.getName());
                }
            } catch (IOException e) {
                throw fail("Error locating configuration files", e);
            }
            while (names == null || !names.hasNext()) {
                if (!files.hasMoreElements()) {
                    return false;
                }
                names = parse(files.nextElement()).iterator();
            }
            nextName = names.next();
            return true;
        }

        S next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            String name = nextName;
            nextName = null;
            Class<?> c;
            try {
                c = Class.forName(name, false, loader);
            } catch (ClassNotFoundException e) {
                throw fail("Provider " + name + " not found", null);
            }
            if (!service.isAssignableFrom(c)) {
                throw fail("Provider " + name + " not a subtype", null);
            }
            S provider;
            try {
                provider = service.cast(c.newInstance());
            } catch (Throwable t) {
                throw fail("Provider " + name + " could not be instantiated", t);
            }
            providers.put(name, provider);
            return provider;
        }

        /** The names of a file that are neither cached nor met before in this search. */
        private List<String> parse(URL file) {
            ArrayList<String> found = new ArrayList<String>();
            InputStream in = null;
            try {
                in = file.openStream();
                BufferedReader r = new BufferedReader(new InputStreamReader(in, "utf-8"));
                int lineNumber = 0;
                for (String line = r.readLine(); line != null; line = r.readLine()) {
                    lineNumber++;
                    String name = nameOf(file, lineNumber, line);
                    if (name != null && !providers.containsKey(name) && !found.contains(name) && !seen.contains(name)) {
                        found.add(name);
                    }
                }
            } catch (IOException e) {
                throw fail("Error reading configuration file", e);
            } finally {
                if (in != null) {
                    try {
                        in.close();
                    } catch (IOException e) {
                        throw fail("Error closing configuration file", e);
                    }
                }
            }
            seen.addAll(found);
            return found;
        }

        private final HashSet<String> seen = new HashSet<String>();

        /** The class name of a line (null for a blank or comment line); checks its syntax. */
        private String nameOf(URL file, int lineNumber, String line) {
            int hash = line.indexOf('#');
            if (hash >= 0) {
                line = line.substring(0, hash);
            }
            line = line.trim();
            if (line.isEmpty()) {
                return null;
            }
            if (line.indexOf(' ') >= 0 || line.indexOf('\t') >= 0) {
                throw fail(file, lineNumber, "Illegal configuration-file syntax");
            }
            if (!Character.isJavaIdentifierStart(line.charAt(0))) {
                throw fail(file, lineNumber, "Illegal provider-class name: " + line);
            }
            for (int i = 1; i < line.length(); i++) {
                char c = line.charAt(i);
                if (!Character.isJavaIdentifierPart(c) && c != '.') {
                    throw fail(file, lineNumber, "Illegal provider-class name: " + line);
                }
            }
            return line;
        }
    }

    public Iterator<S> iterator() {
        return new Iterator<S>() {
            private final Iterator<S> cached = new ArrayList<S>(providers.values()).iterator();

            public boolean hasNext() {
                return cached.hasNext() || search.hasNext();
            }

            public S next() {
                return cached.hasNext() ? cached.next() : search.next();
            }

            public void remove() {
                throw new UnsupportedOperationException();
            }
        };
    }

    public String toString() {
        return "java.util.ServiceLoader[" + service.getName() + "]";
    }
}
