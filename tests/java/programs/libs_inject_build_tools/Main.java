import com.google.inject.*;
import com.google.inject.multibindings.*;
import com.google.inject.name.Named;
import com.google.inject.name.Names;
import com.google.inject.throwingproviders.*;
import gnu.gettext.GettextResource;
import java.io.*;
import java.net.URL;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;
import org.apache.maven.model.Model;
import org.apache.maven.model.building.*;
import org.codehaus.plexus.classworlds.ClassWorld;
import org.codehaus.plexus.classworlds.realm.ClassRealm;
import org.eclipse.aether.util.version.GenericVersionScheme;
import org.eclipse.aether.version.*;
import org.eclipse.sisu.inject.BeanLocator;
import org.eclipse.sisu.wire.WireModule;

// Dependency injection containers, class realms and build-tool model code as their users call
// them: checked providers, optional and map bindings, a wired bean locator, child realms that
// load from a jar, version schemes and a project model built from a file.
public class Main {
    static void show(String label, Object v) { System.out.println(label + ": " + v); }

    interface Remote<T> extends CheckedProvider<T> { T get() throws IOException; }

    interface Store { String name(); }
    static final class DiskStore implements Store { public String name() { return "disk"; } }
    static final class MemoryStore implements Store { public String name() { return "memory"; } }

    static final class Fetcher {
        final Remote<String> remote;
        @Inject Fetcher(Remote<String> remote) { this.remote = remote; }
    }

    static final class CheckedModule extends AbstractModule {
        final boolean fail;
        CheckedModule(boolean fail) { this.fail = fail; }
        @java.lang.Override protected void configure() {
            install(ThrowingProviderBinder.forModule(this));
            OptionalBinder.newOptionalBinder(binder(), Store.class).setDefault().to(DiskStore.class);
            MapBinder<String, Store> stores = MapBinder.newMapBinder(binder(), String.class, Store.class);
            stores.addBinding("b-disk").to(DiskStore.class);
            stores.addBinding("a-mem").to(MemoryStore.class);
            OptionalBinder.newOptionalBinder(binder(), Key.get(Integer.class, Names.named("port")));
            bindConstant().annotatedWith(Names.named("host")).to("example.org");
        }
        @CheckedProvides(Remote.class)
        String fetch(@Named("host") String host) throws IOException {
            if (fail) throw new FileNotFoundException("no route to " + host);
            return "payload from " + host;
        }
        @ProvidesIntoSet String first() { return "set-one"; }
        @ProvidesIntoSet String second() { return "set-two"; }
    }

    static final class OverrideModule extends AbstractModule {
        @java.lang.Override protected void configure() {
            OptionalBinder.newOptionalBinder(binder(), Store.class).setBinding().to(MemoryStore.class);
        }
    }

    static void guice() throws Exception {
        Injector ok = Guice.createInjector(new CheckedModule(false));
        show("checked provider", ok.getInstance(Fetcher.class).remote.get());
        Injector failing = Guice.createInjector(new CheckedModule(true));
        try {
            failing.getInstance(Fetcher.class).remote.get();
        } catch (IOException e) {
            show("checked failure", e);
        }
        show("optional default", ok.getInstance(Store.class).name());
        show("optional override", Guice.createInjector(new CheckedModule(false), new OverrideModule()).getInstance(Store.class).name());
        Map<String, Store> stores = ok.getInstance(new Key<Map<String, Store>>() {});
        StringBuilder sb = new StringBuilder();
        for (Map.Entry<String, Store> e : stores.entrySet()) sb.append(e.getKey()).append('=').append(e.getValue().name()).append(' ');
        show("map binder", sb.toString().trim());
        Optional<Integer> port = ok.getInstance(Key.get(new TypeLiteral<Optional<Integer>>() {}, Names.named("port")));
        show("absent optional", port.isPresent());
        Set<String> set = ok.getInstance(new Key<Set<String>>() {});
        show("set", new TreeSet<>(set));

        // A class bound as a checked provider; an interface with a second method may not be one.
        Injector direct = Guice.createInjector(new AbstractModule() {
            @java.lang.Override protected void configure() {
                ThrowingProviderBinder.create(binder()).bind(Remote.class, String.class).to(Constant.class);
            }
        });
        show("direct binding", direct.getInstance(Key.get(new TypeLiteral<Remote<String>>() {})).get());
        try {
            Guice.createInjector(new AbstractModule() {
                @java.lang.Override protected void configure() {
                    ThrowingProviderBinder.create(binder()).bind(Bad.class, String.class).to(Constant.class);
                }
            });
            show("bad interface", "bound");
        } catch (CreationException e) {
            String msg = e.getErrorMessages().iterator().next().getMessage();
            show("bad interface", e.getErrorMessages().size() + " " + msg.substring(0, Math.min(60, msg.length())));
        }
    }

    interface Bad extends CheckedProvider<String> { String get() throws IOException; void extra(); }
    static final class Constant implements Remote<String>, Bad {
        public String get() { return "constant"; }
        public void extra() {}
    }

    @javax.inject.Named("loud")
    public static final class Loud implements Greeter { public String greet(String who) { return "HELLO " + who.toUpperCase(); } }
    @javax.inject.Named("quiet")
    public static final class Quiet implements Greeter { public String greet(String who) { return "hello " + who; } }
    public interface Greeter { String greet(String who); }

    public static final class Chorus {
        @Inject List<Greeter> all;
        @Inject Map<String, Greeter> byName;
        @Inject @javax.inject.Named("quiet") Greeter quiet;
    }

    static void sisu() {
        Injector injector = Guice.createInjector(new WireModule(new AbstractModule() {
            @java.lang.Override protected void configure() {
                bind(Greeter.class).annotatedWith(Names.named("loud")).to(Loud.class);
                bind(Greeter.class).annotatedWith(Names.named("quiet")).to(Quiet.class);
                bind(Chorus.class);
            }
        }));
        Chorus c = injector.getInstance(Chorus.class);
        List<String> said = new ArrayList<>();
        for (Greeter g : c.all) said.add(g.greet("bob"));
        Collections.sort(said);
        show("wired list", said);
        show("wired map", new TreeSet<>(c.byName.keySet()) + " " + c.byName.get("loud").greet("x"));
        show("wired named", c.quiet.greet("amy"));
        BeanLocator locator = injector.getInstance(BeanLocator.class);
        List<String> names = new ArrayList<>();
        for (org.eclipse.sisu.BeanEntry<?, Greeter> e : locator.locate(Key.get(Greeter.class, javax.inject.Named.class)))
            names.add(String.valueOf(e.getKey()).replaceAll(".*\"?(loud|quiet).*", "$1") + "->" + e.getImplementationClass().getSimpleName());
        Collections.sort(names);
        show("located", names);
    }

    static void classworlds() throws Exception {
        ClassWorld world = new ClassWorld("app", Main.class.getClassLoader());
        ClassRealm app = world.getRealm("app");
        ClassRealm plugin = world.newRealm("plugin", null);
        plugin.addURL(new File("/usr/share/java/commons-lang3.jar").toURI().toURL());
        plugin.importFrom(app, "com.google.common.base");
        Class<?> su = plugin.loadClass("org.apache.commons.lang3.StringUtils");
        show("realm class", su.getName() + " own loader " + (su.getClassLoader() == plugin));
        show("realm call", su.getMethod("capitalize", String.class).invoke(null, "realm"));
        Class<?> imported = plugin.loadClass("com.google.common.base.Joiner");
        show("imported", imported.getClassLoader() == app.loadClass("com.google.common.base.Joiner").getClassLoader());
        try {
            plugin.loadClass("com.google.inject.Injector");
            show("not imported", "loaded");
        } catch (ClassNotFoundException e) {
            show("not imported", "ClassNotFoundException");
        }
        URL res = plugin.getResource("META-INF/MANIFEST.MF");
        show("resource", res != null && res.toString().startsWith("jar:file:"));
        ClassRealm child = plugin.createChildRealm("plugin.child");
        show("child", child.getId() + " parent " + child.getParentRealm().getId() + " "
             + (child.loadClass("org.apache.commons.lang3.StringUtils") == su));
        try {
            world.newRealm("plugin");
        } catch (org.codehaus.plexus.classworlds.realm.DuplicateRealmException e) {
            show("duplicate realm", e.getId());
        }
        List<String> ids = new ArrayList<>();
        for (ClassRealm r : world.getRealms()) ids.add(r.getId());
        Collections.sort(ids);
        show("realms", ids);
        world.disposeRealm("plugin.child");
        show("disposed", world.getClassRealm("plugin.child"));
        world.close();
    }

    static void versions() throws Exception {
        GenericVersionScheme scheme = new GenericVersionScheme();
        String[] raw = {"1.0", "1.0-SNAPSHOT", "1.0-alpha-2", "1.0-alpha10", "1.0.0", "1.0-rc1", "1.0-sp", "1.0.1", "1-ga", "1.0-final", "2.0-m3", "1.10", "1.9", "1.0-beta"};
        List<Version> vs = new ArrayList<>();
        for (String s : raw) vs.add(scheme.parseVersion(s));
        Collections.sort(vs);
        show("sorted", vs);
        show("equal", scheme.parseVersion("1.0").equals(scheme.parseVersion("1.0.0")) + " " + scheme.parseVersion("1-ga").compareTo(scheme.parseVersion("1")));
        String[][] ranges = {{"[1.0,2.0)", "1.9"}, {"[1.0,2.0)", "2.0"}, {"(,1.0]", "1.0"}, {"[1.5,)", "1.10"}, {"[1.2]", "1.2.0"}};
        for (String[] r : ranges) {
            VersionConstraint c = scheme.parseVersionConstraint(r[0]);
            show("range " + r[0] + " " + r[1], c.containsVersion(scheme.parseVersion(r[1])) + " " + c);
        }
        try {
            scheme.parseVersionRange("[1.0");
        } catch (InvalidVersionSpecificationException e) {
            show("bad range", e.getMessage());
        }
    }

    static void modelBuilder() throws Exception {
        Path dir = Files.createTempDirectory("model");
        try {
            Path pom = dir.resolve("pom.xml");
            String xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                + "<project xmlns=\"http://maven.apache.org/POM/4.0.0\">\n"
                + "  <modelVersion>4.0.0</modelVersion>\n"
                + "  <groupId>org.example</groupId><artifactId>demo</artifactId><version>2.1</version>\n"
                + "  <name>Demo ${project.version} for ${env.NOPE}</name>\n"
                + "  <properties><lib.version>3.4</lib.version><greeting>hi ${project.artifactId}</greeting></properties>\n"
                + "  <dependencyManagement><dependencies>\n"
                + "    <dependency><groupId>org.lib</groupId><artifactId>core</artifactId><version>${lib.version}</version></dependency>\n"
                + "  </dependencies></dependencyManagement>\n"
                + "  <dependencies>\n"
                + "    <dependency><groupId>org.lib</groupId><artifactId>core</artifactId></dependency>\n"
                + "    <dependency><groupId>junit</groupId><artifactId>junit</artifactId><version>4.13</version><scope>test</scope></dependency>\n"
                + "  </dependencies>\n"
                + "  <build><finalName>${project.artifactId}-${greeting}</finalName></build>\n"
                + "</project>\n";
            Files.write(pom, xml.getBytes(StandardCharsets.UTF_8));
            ModelBuilder builder = new DefaultModelBuilderFactory().newInstance();
            DefaultModelBuildingRequest req = new DefaultModelBuildingRequest();
            req.setPomFile(pom.toFile());
            req.setValidationLevel(ModelBuildingRequest.VALIDATION_LEVEL_MINIMAL);
            req.setProcessPlugins(false);
            req.setTwoPhaseBuilding(false);
            Properties sys = new Properties();
            sys.setProperty("java.version", "1.8");
            req.setSystemProperties(sys);
            ModelBuildingResult result = builder.build(req);
            Model m = result.getEffectiveModel();
            show("model id", m.getId());
            show("model name", m.getName());
            show("final name", m.getBuild().getFinalName());
            for (org.apache.maven.model.Dependency d : m.getDependencies())
                show("dependency", d.getManagementKey() + " " + d.getVersion() + " " + d.getScope());
            show("source dir", m.getBuild().getSourceDirectory().equals(dir.resolve("src/main/java").toString()));
            show("problems", result.getProblems().size());

            Files.write(pom, xml.replace("<version>4.13</version>", "").getBytes(StandardCharsets.UTF_8));
            req.setValidationLevel(ModelBuildingRequest.VALIDATION_LEVEL_STRICT);
            try {
                builder.build(req);
                show("invalid", "built");
            } catch (ModelBuildingException e) {
                for (ModelProblem p : e.getProblems())
                    show("problem", p.getSeverity() + " " + p.getMessage().replace(dir.toString(), "DIR"));
            }
        } finally {
            Files.walk(dir).sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        }
    }

    public static final class Messages extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"Hello", "Bonjour"}, {"file", "fichier"}};
        }
    }

    static void gettext() {
        ResourceBundle b = new Messages();
        show("gettext", GettextResource.gettext(b, "Hello") + " / " + GettextResource.gettext(b, "Missing"));
        show("ngettext", GettextResource.ngettext(b, "file", "files", 1) + " / " + GettextResource.ngettext(b, "file", "files", 3)
             + " / " + GettextResource.ngettext(b, "dir", "dirs", 2));
        show("pgettext", GettextResource.pgettext(b, "menu", "Hello"));
    }

    public static void main(String[] args) throws Exception {
        guice();
        sisu();
        classworlds();
        versions();
        modelBuilder();
        gettext();
    }
}
