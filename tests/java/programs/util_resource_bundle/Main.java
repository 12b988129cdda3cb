import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.StringReader;
import java.net.URL;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.List;
import java.util.ListResourceBundle;
import java.util.Locale;
import java.util.Map;
import java.util.MissingResourceException;
import java.util.PropertyResourceBundle;
import java.util.ResourceBundle;
import java.util.TreeSet;

// Resource bundles: candidate locales and bundle names, getBundle's search with parents and the
// fallback locale, class and properties bundles from a loader and from the class path, caching,
// custom controls, and the errors with their texts.
public class Main {
    /** Finds properties files in a directory of its own, written from a table. */
    static final class TableLoader extends ClassLoader {
        final File dir;

        TableLoader() {
            super(Main.class.getClassLoader());
            try {
                dir = File.createTempFile("bundles", "");
            } catch (IOException e) {
                throw new RuntimeException(e);
            }
            dir.delete();
            dir.mkdirs();
            dir.deleteOnExit();
        }

        TableLoader put(String name, String text) {
            File f = new File(dir, name);
            f.getParentFile().mkdirs();
            try (FileOutputStream out = new FileOutputStream(f)) {
                out.write(text.getBytes("ISO-8859-1"));
            } catch (IOException e) {
                throw new RuntimeException(e);
            }
            f.deleteOnExit();
            return this;
        }

        @Override
        protected URL findResource(String name) {
            File f = new File(dir, name);
            try {
                return f.isFile() ? f.toURI().toURL() : null;
            } catch (IOException e) {
                throw new RuntimeException(e);
            }
        }
    }

    /** The default control, counting the bundles it makes. */
    static class Counting extends ResourceBundle.Control {
        int made;

        @Override
        public ResourceBundle newBundle(String baseName, Locale locale, String format, ClassLoader loader,
                                        boolean reload)
            throws IllegalAccessException, InstantiationException, IOException {
            ResourceBundle rb = super.newBundle(baseName, locale, format, loader, reload);
            if (rb != null) {
                made++;
            }
            return rb;
        }
    }

    public static class Res extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "hello"}, {"days", new String[] {"mon", "tue"}},
                                   {"count", Integer.valueOf(3)}, {"only.base", "base"}};
        }
    }

    public static class Res_fr extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "bonjour"}, {"days", new String[] {"lun", "mar", "mer"}}};
        }
    }

    public static class Bad extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"k", null}};
        }
    }

    public static class Both extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"from", "class"}};
        }
    }

    public static class NotABundle_de {
    }

    public static class NotABundle {
    }

    static String show(ResourceBundle rb) {
        return "[" + rb.getLocale() + "]";
    }

    static String keys(Enumeration<String> e) {
        TreeSet<String> s = new TreeSet<String>();
        while (e.hasMoreElements()) {
            s.add(e.nextElement());
        }
        return s.toString();
    }

    interface Action {
        Object run() throws Exception;
    }

    static void check(String label, Action a) {
        try {
            Object r = a.run();
            if (r instanceof Object[]) {
                r = Arrays.toString((Object[]) r);
            }
            System.out.println(label + " = " + r);
        } catch (MissingResourceException e) {
            System.out.println(label + " -> MissingResourceException: " + e.getMessage() + " | class "
                + e.getClassName() + " | key '" + e.getKey() + "'"
                + (e.getCause() == null ? "" : " | cause " + e.getCause().getClass().getName()));
        } catch (Exception e) {
            System.out.println(label + " -> " + e.getClass().getName());
        }
    }

    static void candidates() {
        ResourceBundle.Control c = ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_DEFAULT);
        Locale[] locales = {Locale.US, Locale.FRENCH, Locale.ROOT, new Locale("de", "DE", "POSIX_X"),
                            new Locale("", "CH"), Locale.TRADITIONAL_CHINESE, Locale.CHINESE, Locale.CHINA,
                            new Locale("zh", "HK"), new Locale("nb", "NO"), new Locale("no", "NO", "NY"),
                            new Locale("nn", "NO"), new Locale("no"), Locale.forLanguageTag("sr-Latn-RS")};
        for (Locale l : locales) {
            System.out.println("candidates " + l + ": " + c.getCandidateLocales("b", l));
            System.out.println("  bundle name " + c.toBundleName("a.b", l));
        }
        System.out.println("resource name " + c.toResourceName("a.b.C_fr", "properties"));
        System.out.println("fallback of fr: " + c.getFallbackLocale("b", Locale.FRENCH)
            + ", of the default: " + c.getFallbackLocale("b", Locale.US));
        ResourceBundle.Control nf = ResourceBundle.Control.getNoFallbackControl(ResourceBundle.Control.FORMAT_CLASS);
        System.out.println("no fallback: " + nf.getFallbackLocale("b", Locale.FRENCH) + " formats "
            + nf.getFormats("b") + " ttl " + nf.getTimeToLive("b", Locale.US));
        check("getControl of [x]", () -> ResourceBundle.Control.getControl(Arrays.asList("x")));
        check("unknown format", () -> c.newBundle("b", Locale.US, "java.text", Main.class.getClassLoader(), false));
    }

    static void search() {
        TableLoader loader = new TableLoader()
            .put("msgs.properties", "a=base a\nb=base b\nc=base c\nd=base d\n")
            .put("msgs_fr.properties", "a=fr a\nb=fr b\n")
            .put("msgs_fr_CA.properties", "a=fr_CA a\n")
            .put("msgs_en.properties", "c=en c\n")
            .put("pkg/deep_de.properties", "x=\\u00e4 escaped\\\n  continued\n");
        Locale[] locales = {new Locale("fr", "CA", "X"), Locale.FRANCE, Locale.GERMAN, Locale.UK, Locale.ROOT};
        for (Locale l : locales) {
            ResourceBundle rb = ResourceBundle.getBundle("msgs", l, loader);
            System.out.println("msgs for " + l + ": " + show(rb) + " base name " + rb.getBaseBundleName());
            System.out.println("  a=" + rb.getString("a") + " b=" + rb.getString("b") + " c=" + rb.getString("c")
                + " keys " + keys(rb.getKeys()) + " keySet " + new TreeSet<String>(rb.keySet()));
        }
        ResourceBundle.Control noFallback =
            ResourceBundle.Control.getNoFallbackControl(ResourceBundle.Control.FORMAT_DEFAULT);
        ResourceBundle rb = ResourceBundle.getBundle("msgs", Locale.GERMAN, loader, noFallback);
        System.out.println("no fallback for de: " + show(rb));
        check("missing key", () -> ResourceBundle.getBundle("msgs", Locale.FRANCE, loader).getString("zz"));
        check("missing bundle", () -> ResourceBundle.getBundle("nothing", Locale.FRANCE, loader));
        check("deep bundle", () -> {
            String x = ResourceBundle.getBundle("pkg.deep", Locale.GERMANY, loader).getString("x");
            return (int) x.charAt(0) + x.substring(1);
        });
        check("deep bundle without de", () -> ResourceBundle.getBundle("pkg.deep", Locale.ITALIAN, loader));
        check("contains a", () -> rb.containsKey("a") + " " + rb.containsKey("zz"));
        check("containsKey null", () -> rb.containsKey(null));
        check("getString null", () -> rb.getString(null));
        check("null base name", () -> ResourceBundle.getBundle(null, Locale.US, loader));
        check("null locale", () -> ResourceBundle.getBundle("msgs", (Locale) null, loader));
        check("null loader", () -> ResourceBundle.getBundle("msgs", Locale.US, (ClassLoader) null));
    }

    static void classBundles() {
        ClassLoader cl = Main.class.getClassLoader();
        ResourceBundle fr = ResourceBundle.getBundle("Main$Res", Locale.CANADA_FRENCH, cl);
        System.out.println("class bundle fr_CA: " + show(fr) + " " + fr.getClass().getName());
        check("fr greeting", () -> fr.getString("greeting"));
        check("fr days", () -> fr.getStringArray("days"));
        check("fr only.base", () -> fr.getObject("only.base"));
        check("fr count", () -> fr.getObject("count"));
        check("count as string", () -> fr.getString("count"));
        check("greeting as array", () -> fr.getStringArray("greeting"));
        check("fr keys", () -> keys(fr.getKeys()));
        check("missing in class", () -> fr.getObject("nope"));
        check("null value", () -> ResourceBundle.getBundle("Main$Bad", Locale.ROOT, cl).getString("k"));
        check("not a bundle", () -> ResourceBundle.getBundle("Main$NotABundle", Locale.GERMAN, cl));
        TableLoader loader = new TableLoader().put("Main$Both.properties", "from=properties\n");
        check("class first", () -> ResourceBundle.getBundle("Main$Both", Locale.ROOT, loader).getString("from"));
        check("cached across formats", () -> ResourceBundle.getBundle("Main$Both", Locale.ROOT, loader,
            ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_PROPERTIES)).getString("from"));
        TableLoader fresh = new TableLoader().put("Main$Both.properties", "from=properties\n");
        check("properties only", () -> ResourceBundle.getBundle("Main$Both", Locale.ROOT, fresh,
            ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_PROPERTIES)).getString("from"));
        check("class only misses", () -> ResourceBundle.getBundle("msgs", Locale.ROOT, new TableLoader()
            .put("msgs.properties", "a=1"), ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_CLASS)));
    }

    static void caching() {
        TableLoader loader = new TableLoader().put("c.properties", "k=v\n").put("c_fr.properties", "k=fr\n");
        Counting counting = new Counting();
        ResourceBundle one = ResourceBundle.getBundle("c", Locale.FRENCH, loader, counting);
        ResourceBundle two = ResourceBundle.getBundle("c", Locale.FRENCH, loader, counting);
        ResourceBundle frCa = ResourceBundle.getBundle("c", Locale.CANADA_FRENCH, loader, counting);
        System.out.println("cached: " + (one == two) + ", fr_CA gives the fr bundle: " + (frCa == one)
            + ", made " + counting.made);
        ResourceBundle.clearCache(loader);
        ResourceBundle three = ResourceBundle.getBundle("c", Locale.FRENCH, loader, counting);
        System.out.println("after clearCache: new " + (three != one) + ", made " + counting.made);
        Counting noCache = new Counting() {
            @Override
            public long getTimeToLive(String baseName, Locale locale) {
                return TTL_DONT_CACHE;
            }
        };
        TableLoader other = new TableLoader().put("c.properties", "k=v\n").put("c_fr.properties", "k=fr\n");
        ResourceBundle four = ResourceBundle.getBundle("c", Locale.FRENCH, other, noCache);
        ResourceBundle five = ResourceBundle.getBundle("c", Locale.FRENCH, other, noCache);
        System.out.println("not cached: " + (four != five) + ", made " + noCache.made + " " + four.getString("k"));
    }

    static void customControl() {
        // A format of its own: the bundle's text is made from its name.
        ResourceBundle.Control c = new ResourceBundle.Control() {
            @Override
            public List<String> getFormats(String baseName) {
                return Arrays.asList("made");
            }

            @Override
            public List<Locale> getCandidateLocales(String baseName, Locale locale) {
                return Arrays.asList(locale, Locale.ROOT);
            }

            @Override
            public ResourceBundle newBundle(String baseName, Locale locale, String format, ClassLoader loader,
                                            boolean reload) throws IOException {
                if (locale.getLanguage().equals("it")) {
                    return null;
                }
                final String name = toBundleName(baseName, locale);
                return new ListResourceBundle() {
                    protected Object[][] getContents() {
                        return new Object[][] {{"name", name}, {format, locale.toString()}};
                    }
                };
            }
        };
        ResourceBundle rb = ResourceBundle.getBundle("made.Thing", Locale.JAPAN, new TableLoader(), c);
        System.out.println("custom: " + show(rb) + " name " + rb.getString("name") + " keys " + keys(rb.getKeys()));
        ResourceBundle it = ResourceBundle.getBundle("made.Thing", Locale.ITALIAN, new TableLoader(), c);
        System.out.println("custom it: " + show(it) + " name " + it.getString("name"));
    }

    static void propertyBundles() throws IOException {
        PropertyResourceBundle p = new PropertyResourceBundle(new StringReader(
            "# comment\n! also\nkey1 = value one\nkey2:two\\tparts\nempty=\nspaced\\ key=x\n\\u0041=unicode\n"));
        System.out.println("property keys " + keys(p.getKeys()) + " locale " + p.getLocale() + " base "
            + p.getBaseBundleName());
        for (String k : new String[] {"key1", "key2", "empty", "spaced key", "A", "absent"}) {
            check("property " + k, () -> p.handleGetObject(k));
        }
        check("handleGetObject null", () -> p.handleGetObject(null));
        check("property missing", () -> p.getObject("absent"));
    }

    static void classPath() throws IOException {
        // A properties bundle beside the program's classes, found through the class path.
        File dir = new File(Main.class.getResource("Main.class").getPath()).getParentFile();
        try (FileOutputStream out = new FileOutputStream(new File(dir, "onpath_fr.properties"))) {
            out.write("where=on the class path\n".getBytes());
        }
        try (FileOutputStream out = new FileOutputStream(new File(dir, "onpath.properties"))) {
            out.write("where=root\nwhat=base\n".getBytes());
        }
        ResourceBundle rb = ResourceBundle.getBundle("onpath", Locale.FRANCE);
        System.out.println("class path: " + show(rb) + " where=" + rb.getString("where") + " what="
            + rb.getString("what"));
        ResourceBundle.clearCache();
        System.out.println("after clearCache: " + (ResourceBundle.getBundle("onpath", Locale.FRANCE) != rb));
        ResourceBundle list = ResourceBundle.getBundle("Main$Res", Locale.FRENCH);
        System.out.println("class bundle by the caller's loader: " + list.getClass().getName());
    }

    public static void main(String[] args) throws Exception {
        Locale.setDefault(Locale.US);
        candidates();
        search();
        classBundles();
        caching();
        customControl();
        propertyBundles();
        classPath();
    }
}
