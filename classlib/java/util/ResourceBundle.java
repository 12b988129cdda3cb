package java.util;

import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLConnection;

/**
 * Locale-specific objects found by base name. getBundle walks the candidate locales a Control gives
 * (most specific first), loads each candidate's bundle in the Control's formats and chains the found
 * ones, each to the next more general one as its parent. Bundles are cached per class loader, base
 * name and locale (a miss too) until clearCache or the Control's time to live says otherwise.
 */
public abstract class ResourceBundle {
    protected ResourceBundle parent;

    private volatile Locale locale;
    private volatile String name;
    private volatile Set<String> keySet;

    public ResourceBundle() {
    }

    public String getBaseBundleName() {
        return name;
    }

    public final String getString(String key) {
        return (String) getObject(key);
    }

    public final String[] getStringArray(String key) {
        return (String[]) getObject(key);
    }

    public final Object getObject(String key) {
        Object obj = handleGetObject(key);
        if (obj == null) {
            if (parent != null) {
                obj = parent.getObject(key);
            }
            if (obj == null) {
                throw new MissingResourceException("Can't find resource for bundle " + getClass().getName()
                    + ", key " + key, getClass().getName(), key);
            }
        }
        return obj;
    }

    public Locale getLocale() {
        return locale;
    }

    protected void setParent(ResourceBundle parent) {
        this.parent = parent;
    }

    protected abstract Object handleGetObject(String key);

    public abstract Enumeration<String> getKeys();

    public boolean containsKey(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        for (ResourceBundle rb = this; rb != null; rb = rb.parent) {
            if (rb.handleKeySet().contains(key)) {
                return true;
            }
        }
        return false;
    }

    public Set<String> keySet() {
        Set<String> keys = new HashSet<String>();
        for (ResourceBundle rb = this; rb != null; rb = rb.parent) {
            keys.addAll(rb.handleKeySet());
        }
        return keys;
    }

    protected Set<String> handleKeySet() {
        Set<String> keys = keySet;
        if (keys == null) {
            keys = new HashSet<String>();
            for (Enumeration<String> e = getKeys(); e.hasMoreElements();) {
                String key = e.nextElement();
                if (handleGetObject(key) != null) {
                    keys.add(key);
                }
            }
            keySet = keys;
        }
        return keys;
    }

    // ---- getBundle ----

    private static ClassLoader loaderOf(Class<?> caller) {
        ClassLoader cl = caller == null ? null : caller.getClassLoader();
        return cl == null ? ClassLoader.getSystemClassLoader() : cl;
    }

    @sun.reflect.CallerSensitive
    public static final ResourceBundle getBundle(String baseName) {
        return getBundleImpl(baseName, Locale.getDefault(), loaderOf(sun.reflect.Reflection.getCallerClass()),
            Control.INSTANCE);
    }

    @sun.reflect.CallerSensitive
    public static final ResourceBundle getBundle(String baseName, Control control) {
        return getBundleImpl(baseName, Locale.getDefault(), loaderOf(sun.reflect.Reflection.getCallerClass()),
            control);
    }

    @sun.reflect.CallerSensitive
    public static final ResourceBundle getBundle(String baseName, Locale locale) {
        return getBundleImpl(baseName, locale, loaderOf(sun.reflect.Reflection.getCallerClass()), Control.INSTANCE);
    }

    @sun.reflect.CallerSensitive
    public static final ResourceBundle getBundle(String baseName, Locale targetLocale, Control control) {
        return getBundleImpl(baseName, targetLocale, loaderOf(sun.reflect.Reflection.getCallerClass()), control);
    }

    public static ResourceBundle getBundle(String baseName, Locale locale, ClassLoader loader) {
        if (loader == null) {
            throw new NullPointerException();
        }
        return getBundleImpl(baseName, locale, loader, Control.INSTANCE);
    }

    public static ResourceBundle getBundle(String baseName, Locale targetLocale, ClassLoader loader,
                                           Control control) {
        if (loader == null || control == null) {
            throw new NullPointerException();
        }
        return getBundleImpl(baseName, targetLocale, loader, control);
    }

    @sun.reflect.CallerSensitive
    public static final void clearCache() {
        clearCache(loaderOf(sun.reflect.Reflection.getCallerClass()));
    }

    public static final void clearCache(ClassLoader loader) {
        if (loader == null) {
            throw new NullPointerException();
        }
        synchronized (CACHE) {
            CACHE.remove(loader);
        }
    }

    /** A cached bundle (or miss: bundle null) of one base name and locale. */
    private static final class Entry {
        final ResourceBundle bundle;
        final String format;
        final long loadTime;
        long expiresAt;

        Entry(ResourceBundle bundle, String format, long loadTime, long expiresAt) {
            this.bundle = bundle;
            this.format = format;
            this.loadTime = loadTime;
            this.expiresAt = expiresAt;
        }
    }

    // Per loader: "baseName\0locale" to its entry. Weak in the loader, so a dropped loader's bundles go.
    private static final WeakHashMap<ClassLoader, HashMap<String, Entry>> CACHE =
        new WeakHashMap<ClassLoader, HashMap<String, Entry>>();

    private static String cacheKey(String baseName, Locale locale) {
        return baseName + '\0' + locale.getLanguage() + '_' + locale.getScript() + '_' + locale.getCountry() + '_'
            + locale.getVariant();
    }

    private static ResourceBundle getBundleImpl(String baseName, Locale locale, ClassLoader loader,
                                                Control control) {
        if (locale == null || control == null || baseName == null) {
            throw new NullPointerException();
        }
        List<String> formats = control.getFormats(baseName);
        if (formats == null) {
            throw new NullPointerException();
        }
        for (String f : formats) {
            if (f == null) {
                throw new NullPointerException();
            }
        }
        Throwable[] cause = new Throwable[1];
        ResourceBundle bundle = null;
        ResourceBundle baseBundle = null;
        for (Locale target = locale; target != null; target = control.getFallbackLocale(baseName, target)) {
            List<Locale> candidates = control.getCandidateLocales(baseName, target);
            if (candidates == null) {
                throw new IllegalArgumentException("Invalid Control: getCandidateLocales returned null");
            }
            bundle = chain(baseName, candidates, formats, loader, control, cause);
            if (bundle != null) {
                boolean isBase = Locale.ROOT.equals(bundle.locale);
                if (!isBase || bundle.locale.equals(locale)
                    || (candidates.size() == 1 && bundle.locale.equals(candidates.get(0)))) {
                    break;
                }
                if (baseBundle == null) {
                    baseBundle = bundle;
                }
            }
        }
        if (bundle == null) {
            if (baseBundle == null) {
                throw new MissingResourceException("Can't find bundle for base name " + baseName + ", locale "
                    + locale, baseName + "_" + locale, "", cause[0]);
            }
            bundle = baseBundle;
        }
        return bundle;
    }

    /**
     * The bundles of the candidates (most specific first), loaded from the most general one up, each
     * found one chained to the one found before it; the most specific found, or null.
     */
    private static ResourceBundle chain(String baseName, List<Locale> candidates, List<String> formats,
                                        ClassLoader loader, Control control, Throwable[] cause) {
        ResourceBundle found = null;
        for (int i = candidates.size() - 1; i >= 0; i--) {
            Locale candidate = candidates.get(i);
            if (candidate == null) {
                throw new IllegalArgumentException("Invalid Control: getCandidateLocales returned null locale");
            }
            ResourceBundle b = loadCached(baseName, candidate, formats, loader, control, cause);
            if (b != null) {
                if (b.parent == null && found != null && b != found) {
                    b.setParent(found);
                }
                found = b;
            }
        }
        return found;
    }

    private static ResourceBundle loadCached(String baseName, Locale locale, List<String> formats,
                                             ClassLoader loader, Control control, Throwable[] cause) {
        String key = cacheKey(baseName, locale);
        Entry entry;
        synchronized (CACHE) {
            HashMap<String, Entry> m = CACHE.get(loader);
            entry = m == null ? null : m.get(key);
        }
        long now = System.currentTimeMillis();
        boolean reload = false;
        if (entry != null) {
            if (entry.expiresAt < 0 || now < entry.expiresAt) {
                return entry.bundle;
            }
            // Expired: the Control decides whether the source changed.
            if (entry.bundle != null && !control.needsReload(baseName, locale, entry.format, loader, entry.bundle,
                entry.loadTime)) {
                long ttl = control.getTimeToLive(baseName, locale);
                entry.expiresAt = ttl >= 0 ? now + ttl : -1;
                return entry.bundle;
            }
            reload = true;
        }
        ResourceBundle bundle = null;
        String format = null;
        for (String f : formats) {
            try {
                bundle = control.newBundle(baseName, locale, f, loader, reload);
            } catch (LinkageError e) {
                cause[0] = e;
            } catch (Exception e) {
                cause[0] = e;
            }
            if (bundle != null) {
                format = f;
                bundle.name = baseName;
                bundle.locale = locale;
                break;
            }
        }
        long ttl = control.getTimeToLive(baseName, locale);
        if (ttl < 0 && ttl != Control.TTL_DONT_CACHE && ttl != Control.TTL_NO_EXPIRATION_CONTROL) {
            throw new IllegalArgumentException("Invalid Control: TTL=" + ttl);
        }
        if (ttl != Control.TTL_DONT_CACHE) {
            synchronized (CACHE) {
                HashMap<String, Entry> m = CACHE.get(loader);
                if (m == null) {
                    m = new HashMap<String, Entry>();
                    CACHE.put(loader, m);
                }
                m.put(key, new Entry(bundle, format, now, ttl >= 0 ? now + ttl : -1));
            }
        }
        return bundle;
    }

    /** Which bundles getBundle looks for and how it loads them. */
    public static class Control {
        public static final List<String> FORMAT_DEFAULT =
            Collections.unmodifiableList(Arrays.asList("java.class", "java.properties"));
        public static final List<String> FORMAT_CLASS =
            Collections.unmodifiableList(Arrays.asList("java.class"));
        public static final List<String> FORMAT_PROPERTIES =
            Collections.unmodifiableList(Arrays.asList("java.properties"));
        public static final long TTL_DONT_CACHE = -1;
        public static final long TTL_NO_EXPIRATION_CONTROL = -2;

        static final Control INSTANCE = new Control();
        private static final Control CLASS_ONLY = new SingleFormat(FORMAT_CLASS, false);
        private static final Control PROPERTIES_ONLY = new SingleFormat(FORMAT_PROPERTIES, false);
        private static final Control NO_FALLBACK = new SingleFormat(FORMAT_DEFAULT, true);
        private static final Control NO_FALLBACK_CLASS = new SingleFormat(FORMAT_CLASS, true);
        private static final Control NO_FALLBACK_PROPERTIES = new SingleFormat(FORMAT_PROPERTIES, true);

        protected Control() {
        }

        public static final Control getControl(List<String> formats) {
            if (formats.equals(FORMAT_PROPERTIES)) {
                return PROPERTIES_ONLY;
            }
            if (formats.equals(FORMAT_CLASS)) {
                return CLASS_ONLY;
            }
            if (formats.equals(FORMAT_DEFAULT)) {
                return INSTANCE;
            }
            throw new IllegalArgumentException();
        }

        public static final Control getNoFallbackControl(List<String> formats) {
            if (formats.equals(FORMAT_DEFAULT)) {
                return NO_FALLBACK;
            }
            if (formats.equals(FORMAT_PROPERTIES)) {
                return NO_FALLBACK_PROPERTIES;
            }
            if (formats.equals(FORMAT_CLASS)) {
                return NO_FALLBACK_CLASS;
            }
            throw new IllegalArgumentException();
        }

        public List<String> getFormats(String baseName) {
            if (baseName == null) {
                throw new NullPointerException();
            }
            return FORMAT_DEFAULT;
        }

        public List<Locale> getCandidateLocales(String baseName, Locale locale) {
            if (baseName == null) {
                throw new NullPointerException();
            }
            String language = locale.getLanguage();
            String script = locale.getScript();
            String country = locale.getCountry();
            String variant = locale.getVariant();
            if (language.equals("no") && country.equals("NO") && variant.equals("NY")) {
                language = "nn";
                variant = "";
            }
            if (language.equals("zh") && script.isEmpty()) {
                if (country.equals("CN") || country.equals("SG")) {
                    script = "Hans";
                } else if (country.equals("TW") || country.equals("HK") || country.equals("MO")) {
                    script = "Hant";
                }
            }
            List<Locale> list = defaultList(language, script, country, variant);
            if (language.equals("nn")) {
                // Nynorsk: its own candidates, then those of no_NO_NY, before the root.
                list.remove(list.size() - 1);
                list.add(new Locale("no", "NO", "NY"));
                list.add(new Locale("no", "NO"));
                list.add(new Locale("no"));
                list.add(Locale.ROOT);
            } else if (language.equals("nb") || language.equals("no")) {
                // Bokmal: each candidate followed by the same one in the other code.
                String other = language.equals("nb") ? "no" : "nb";
                List<Locale> both = new ArrayList<Locale>();
                for (Locale l : list) {
                    both.add(l);
                    if (!l.getLanguage().isEmpty()) {
                        both.add(Locale.withScript(other, l.getScript(), l.getCountry(), l.getVariant()));
                    }
                }
                list = both;
            }
            return list;
        }

        private static List<Locale> defaultList(String language, String script, String country, String variant) {
            List<String> variants = new ArrayList<String>();
            if (!variant.isEmpty()) {
                String v = variant;
                while (true) {
                    variants.add(v);
                    int cut = v.lastIndexOf('_');
                    if (cut < 0) {
                        break;
                    }
                    v = v.substring(0, cut);
                }
            }
            List<Locale> list = new ArrayList<Locale>();
            for (String v : variants) {
                list.add(Locale.withScript(language, script, country, v));
            }
            if (!country.isEmpty()) {
                list.add(Locale.withScript(language, script, country, ""));
            }
            if (!script.isEmpty()) {
                list.add(Locale.withScript(language, script, "", ""));
                for (String v : variants) {
                    list.add(Locale.withScript(language, "", country, v));
                }
                if (!country.isEmpty()) {
                    list.add(Locale.withScript(language, "", country, ""));
                }
            }
            if (!language.isEmpty()) {
                list.add(Locale.withScript(language, "", "", ""));
            }
            list.add(Locale.ROOT);
            return list;
        }

        public Locale getFallbackLocale(String baseName, Locale locale) {
            if (baseName == null) {
                throw new NullPointerException();
            }
            Locale defaultLocale = Locale.getDefault();
            return locale.equals(defaultLocale) ? null : defaultLocale;
        }

        public ResourceBundle newBundle(String baseName, Locale locale, String format, ClassLoader loader,
                                        boolean reload)
            throws IllegalAccessException, InstantiationException, IOException {
            String bundleName = toBundleName(baseName, locale);
            if (format.equals("java.class")) {
                Class<?> c;
                try {
                    c = loader.loadClass(bundleName);
                } catch (ClassNotFoundException e) {
                    return null;
                }
                if (!ResourceBundle.class.isAssignableFrom(c)) {
                    throw new ClassCastException(c.getName() + " cannot be cast to ResourceBundle");
                }
                return (ResourceBundle) c.newInstance();
            }
            if (format.equals("java.properties")) {
                String resourceName = toResourceName(bundleName, "properties");
                if (resourceName == null) {
                    return null;
                }
                InputStream in;
                if (reload) {
                    URL url = loader.getResource(resourceName);
                    if (url == null) {
                        return null;
                    }
                    URLConnection connection = url.openConnection();
                    connection.setUseCaches(false);
                    in = connection.getInputStream();
                } else {
                    in = loader.getResourceAsStream(resourceName);
                }
                if (in == null) {
                    return null;
                }
                try {
                    return new PropertyResourceBundle(in);
                } finally {
                    in.close();
                }
            }
            throw new IllegalArgumentException("unknown format: " + format);
        }

        public long getTimeToLive(String baseName, Locale locale) {
            if (baseName == null || locale == null) {
                throw new NullPointerException();
            }
            return TTL_NO_EXPIRATION_CONTROL;
        }

        public boolean needsReload(String baseName, Locale locale, String format, ClassLoader loader,
                                   ResourceBundle bundle, long loadTime) {
            if (bundle == null) {
                throw new NullPointerException();
            }
            String suffix = format.equals("java.class") ? "class"
                : format.equals("java.properties") ? "properties" : null;
            if (suffix == null) {
                return false;
            }
            String resource = toResourceName(toBundleName(baseName, locale), suffix);
            try {
                URL url = loader.getResource(resource);
                if (url == null) {
                    return false;
                }
                URLConnection connection = url.openConnection();
                connection.setUseCaches(false);
                return connection.getLastModified() >= loadTime;
            } catch (IOException e) {
                return false;
            } catch (RuntimeException e) {
                return false;
            }
        }

        public String toBundleName(String baseName, Locale locale) {
            if (locale == Locale.ROOT) {
                return baseName;
            }
            String language = locale.getLanguage();
            String script = locale.getScript();
            String country = locale.getCountry();
            String variant = locale.getVariant();
            if (language.isEmpty() && country.isEmpty() && variant.isEmpty()) {
                return baseName;
            }
            StringBuilder sb = new StringBuilder(baseName).append('_');
            if (!script.isEmpty()) {
                if (!variant.isEmpty()) {
                    sb.append(language).append('_').append(script).append('_').append(country).append('_')
                        .append(variant);
                } else if (!country.isEmpty()) {
                    sb.append(language).append('_').append(script).append('_').append(country);
                } else {
                    sb.append(language).append('_').append(script);
                }
            } else if (!variant.isEmpty()) {
                sb.append(language).append('_').append(country).append('_').append(variant);
            } else if (!country.isEmpty()) {
                sb.append(language).append('_').append(country);
            } else {
                sb.append(language);
            }
            return sb.toString();
        }

        public final String toResourceName(String bundleName, String suffix) {
            StringBuilder sb = new StringBuilder(bundleName.length() + 1 + suffix.length());
            sb.append(bundleName.replace('.', '/')).append('.').append(suffix);
            return sb.toString();
        }
    }

    /** The Controls getControl and getNoFallbackControl hand out. */
    private static final class SingleFormat extends Control {
        private final List<String> formats;
        private final boolean noFallback;

        SingleFormat(List<String> formats, boolean noFallback) {
            this.formats = formats;
            this.noFallback = noFallback;
        }

        @Override
        public List<String> getFormats(String baseName) {
            if (baseName == null) {
                throw new NullPointerException();
            }
            return formats;
        }

        @Override
        public Locale getFallbackLocale(String baseName, Locale locale) {
            if (noFallback) {
                if (baseName == null || locale == null) {
                    throw new NullPointerException();
                }
                return null;
            }
            return super.getFallbackLocale(baseName, locale);
        }
    }

    /** The keys of a bundle's own set, then those of its parent's enumeration not among them. */
    static final class KeyEnumeration implements Enumeration<String> {
        private final Set<String> set;
        private final Iterator<String> own;
        private final Enumeration<String> parentKeys;
        private String next;

        KeyEnumeration(Set<String> set, Enumeration<String> parentKeys) {
            this.set = set;
            this.own = set.iterator();
            this.parentKeys = parentKeys;
        }

        public boolean hasMoreElements() {
            if (next == null) {
                if (own.hasNext()) {
                    next = own.next();
                } else if (parentKeys != null) {
                    while (next == null && parentKeys.hasMoreElements()) {
                        String k = parentKeys.nextElement();
                        if (!set.contains(k)) {
                            next = k;
                        }
                    }
                }
            }
            return next != null;
        }

        public String nextElement() {
            if (!hasMoreElements()) {
                throw new NoSuchElementException();
            }
            String k = next;
            next = null;
            return k;
        }
    }
}
