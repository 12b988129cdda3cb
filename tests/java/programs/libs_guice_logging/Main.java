import com.google.inject.AbstractModule;
import com.google.inject.ConfigurationException;
import com.google.inject.CreationException;
import com.google.inject.Guice;
import com.google.inject.Inject;
import com.google.inject.Injector;
import com.google.inject.Key;
import com.google.inject.Provides;
import com.google.inject.Singleton;
import com.google.inject.TypeLiteral;
import com.google.inject.multibindings.MapBinder;
import com.google.inject.multibindings.Multibinder;
import com.google.inject.name.Named;
import com.google.inject.name.Names;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import javax.inject.Provider;
import org.slf4j.Logger;
import org.slf4j.LoggerFactory;
import org.slf4j.MDC;

// An application wired by Guice with its logging through SLF4J's simple binding (sent to standard
// output): modules with linked, instance, provider and named bindings, singletons, set and map
// multibindings, optional injection, child injectors, and the errors of a bad configuration.
public class Main {
    interface Clock { long now(); }

    static final class FixedClock implements Clock {
        @Override public long now() { return 1_000L; }
    }

    interface Repository { String find(int id); }

    static class MemoryRepository implements Repository {
        static int created;
        final Clock clock;
        @Inject MemoryRepository(Clock clock) { this.clock = clock; created++; }
        @Override public String find(int id) { return "item" + id + "@" + clock.now(); }
    }

    interface Plugin { String name(); }

    public static class Service {
        private static final Logger LOG = LoggerFactory.getLogger(Service.class);
        final Repository repository;
        final String greeting;
        final Provider<Integer> counter;
        @Inject Set<Plugin> plugins;
        @Inject Map<String, Integer> limits;
        @Inject(optional = true) @Named("absent") String absent = "default";

        @Inject Service(Repository repository, @Named("greeting") String greeting, Provider<Integer> counter) {
            this.repository = repository;
            this.greeting = greeting;
            this.counter = counter;
        }

        public String handle(int id) {
            LOG.info("handling {} with {} plugins", id, plugins.size());
            LOG.debug("not shown at the default level");
            return greeting + " " + repository.find(id) + " #" + counter.get();
        }
    }

    static final class AppModule extends AbstractModule {
        final List<String> calls;
        AppModule(List<String> calls) { this.calls = calls; }
        @Override protected void configure() {
            bind(Clock.class).to(FixedClock.class);
            bind(Repository.class).to(MemoryRepository.class).in(Singleton.class);
            bindConstant().annotatedWith(Names.named("greeting")).to("hello");
            Multibinder<Plugin> plugins = Multibinder.newSetBinder(binder(), Plugin.class);
            plugins.addBinding().toInstance(() -> "zip");
            plugins.addBinding().toInstance(() -> "tar");
            MapBinder<String, Integer> limits = MapBinder.newMapBinder(binder(), String.class, Integer.class);
            limits.addBinding("low").toInstance(1);
            limits.addBinding("high").toInstance(100);
        }
        int next;
        @Provides Integer counter() {
            calls.add("counter " + (next + 1));
            return ++next;
        }
        @Provides @Singleton @Named("config") Map<String, String> config() {
            Map<String, String> m = new java.util.TreeMap<>();
            m.put("mode", "test");
            return m;
        }
    }

    static class NeedsMissing {
        @Inject NeedsMissing(Runnable notBound) {}
    }

    public static void main(String[] args) {
        System.setProperty("org.slf4j.simpleLogger.logFile", "System.out");
        System.setProperty("org.slf4j.simpleLogger.showThreadName", "true");
        System.setProperty("org.slf4j.simpleLogger.log.Main.Quiet", "warn");
        System.setProperty("org.slf4j.simpleLogger.showShortLogName", "true");
        Logger log = LoggerFactory.getLogger(Main.class);
        log.info("starting with {} and {}", "a", 42);
        List<String> calls = new ArrayList<>();
        Injector injector = Guice.createInjector(new AppModule(calls));
        Service service = injector.getInstance(Service.class);
        System.out.println(service.handle(7));
        System.out.println(service.handle(8));
        System.out.println(calls);
        TreeSet<String> names = new TreeSet<>();
        for (Plugin p : service.plugins) names.add(p.name());
        System.out.println(names + " " + service.limits + " " + service.absent + " singleton="
                           + (injector.getInstance(Repository.class) == service.repository) + " created=" + MemoryRepository.created
                           + " " + injector.getInstance(Key.get(new TypeLiteral<Map<String, String>>() {}, Names.named("config"))));
        Injector child = injector.createChildInjector(new AbstractModule() {
            @Override protected void configure() { bind(String.class).annotatedWith(Names.named("absent")).toInstance("from child"); }
        });
        System.out.println(child.getInstance(Service.class).absent + " " + (child.getInstance(Repository.class) == service.repository));
        try {
            injector.getInstance(NeedsMissing.class);
        } catch (ConfigurationException e) {
            System.out.println("ConfigurationException " + e.getErrorMessages().size() + " "
                               + e.getErrorMessages().iterator().next().getMessage().split("\n")[0]);
        }
        try {
            Guice.createInjector(new AbstractModule() {
                @Override protected void configure() {
                    bind(Clock.class).to(FixedClock.class);
                    bind(Clock.class).toInstance(() -> 5L);
                }
            });
        } catch (CreationException e) {
            System.out.println("CreationException " + e.getErrorMessages().size() + " "
                               + e.getErrorMessages().iterator().next().getMessage().split("\n")[0]);
        }
        Logger quiet = LoggerFactory.getLogger("Main.Quiet");
        quiet.info("hidden");
        quiet.warn("shown {}", 1);
        MDC.put("user", "ann");
        log.error("failed: {}", "disk", new IllegalStateException("full"));
        System.out.println(log.isDebugEnabled() + " " + log.isInfoEnabled() + " " + log.getName() + " " + quiet.isWarnEnabled());
    }
}
