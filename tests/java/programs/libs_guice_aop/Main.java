import com.google.inject.*;
import com.google.inject.assistedinject.Assisted;
import com.google.inject.assistedinject.FactoryModuleBuilder;
import com.google.inject.matcher.Matchers;
import com.google.inject.name.Named;
import com.google.inject.name.Names;
import com.google.inject.spi.InjectionListener;
import com.google.inject.spi.TypeEncounter;
import com.google.inject.spi.TypeListener;
import org.aopalliance.intercept.MethodInterceptor;
import org.aopalliance.intercept.MethodInvocation;
import java.lang.annotation.*;
import java.util.*;

public class Main {
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.METHOD) @interface Audited { String value(); }
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.METHOD) @interface Retry { int times(); }

    static final List<String> LOG = new ArrayList<>();

    static final class AuditInterceptor implements MethodInterceptor {
        public Object invoke(MethodInvocation inv) throws Throwable {
            Audited a = inv.getMethod().getAnnotation(Audited.class);
            LOG.add("before " + a.value() + " " + inv.getMethod().getName() + Arrays.toString(inv.getArguments()));
            try {
                Object r = inv.proceed();
                LOG.add("after " + a.value() + " -> " + r);
                return r;
            } catch (Throwable t) {
                LOG.add("threw " + t);
                throw t;
            }
        }
    }

    static final class RetryInterceptor implements MethodInterceptor {
        public Object invoke(MethodInvocation inv) throws Throwable {
            int times = inv.getMethod().getAnnotation(Retry.class).times();
            for (int i = 1; ; i++) {
                try {
                    return inv.proceed();
                } catch (IllegalStateException e) {
                    LOG.add("attempt " + i + " failed: " + e.getMessage());
                    if (i == times) throw e;
                }
            }
        }
    }

    interface Repository { String find(int id); int size(); }

    static class MemoryRepository implements Repository {
        private final Map<Integer, String> rows = new TreeMap<>();
        int flaky = 2;
        @Inject MemoryRepository(@Named("seed") List<String> seed) { for (int i = 0; i < seed.size(); i++) rows.put(i + 1, seed.get(i)); }
        @Audited("read") public String find(int id) { String r = rows.get(id); if (r == null) throw new NoSuchElementException("no row " + id); return r; }
        @Retry(times = 3) public int size() { if (flaky-- > 0) throw new IllegalStateException("busy"); return rows.size(); }
    }

    interface Report { String render(); }
    interface ReportFactory { Report create(String title, @Assisted("width") int width); }

    static class TextReport implements Report {
        private final Repository repo; private final String title; private final int width; private final Clock clock;
        @Inject TextReport(Repository repo, Clock clock, @Assisted String title, @Assisted("width") int width) { this.repo = repo; this.title = title; this.width = width; this.clock = clock; }
        public String render() { return String.format("%-" + width + "s|%s|%d", title, repo.find(2), clock.now()); }
    }

    static class Clock { private long t = 1000; long now() { return t += 10; } }

    @ImplementedBy(PlainGreeter.class) interface Greeter { String greet(String who); }
    static class PlainGreeter implements Greeter { public String greet(String who) { return "hello " + who; } }

    @ProvidedBy(ConfigProvider.class) static class Config { final String env; Config(String env) { this.env = env; } }
    static class ConfigProvider implements Provider<Config> { public Config get() { return new Config("test"); } }

    static class Counter { static int made; final int id = ++made; }

    static class Consumer {
        @Inject Provider<Counter> counters;
        @Inject(optional = true) @Named("missing") String missing = "default";
        @Inject Greeter greeter;
        @Inject Config config;
        Set<String> started = new TreeSet<>();
        @Inject void init(Injector injector) { started.add("injector " + (injector != null)); }
    }

    interface Secret { String value(); }

    static class SecretModule extends PrivateModule {
        @Override protected void configure() {
            bind(String.class).annotatedWith(Names.named("key")).toInstance("s3cr3t");
            bind(Secret.class).to(SecretImpl.class);
            expose(Secret.class);
        }
    }

    static class SecretImpl implements Secret {
        @Inject @Named("key") String key;
        public String value() { return key.replaceAll(".", "*") + key.length(); }
    }

    interface Startable { void start(); }
    static class Service implements Startable { boolean started; public void start() { started = true; } }

    public static void main(String[] args) {
        Injector injector = Guice.createInjector(new AbstractModule() {
            @Override protected void configure() {
                bind(Repository.class).to(MemoryRepository.class).in(Singleton.class);
                bind(Clock.class).in(Scopes.SINGLETON);
                bind(new TypeLiteral<List<String>>() {}).annotatedWith(Names.named("seed")).toInstance(Arrays.asList("alpha", "beta", "gamma"));
                bindInterceptor(Matchers.any(), Matchers.annotatedWith(Audited.class), new AuditInterceptor());
                bindInterceptor(Matchers.subclassesOf(Repository.class), Matchers.annotatedWith(Retry.class), new RetryInterceptor());
                install(new FactoryModuleBuilder().implement(Report.class, TextReport.class).build(ReportFactory.class));
                install(new SecretModule());
                bindListener(Matchers.any(), new TypeListener() {
                    public <I> void hear(TypeLiteral<I> type, TypeEncounter<I> encounter) {
                        if (Startable.class.isAssignableFrom(type.getRawType()))
                            encounter.register((InjectionListener<I>) i -> ((Startable) i).start());
                    }
                });
            }
            @Provides @Named("banner") String banner(Clock clock) { return "banner@" + clock.now(); }
        });
        Repository repo = injector.getInstance(Repository.class);
        System.out.println("repo " + repo.find(1) + " " + repo.size() + " same " + (repo == injector.getInstance(Repository.class))
            + " proxied " + (repo.getClass() != MemoryRepository.class) + " isSubclass " + (repo instanceof MemoryRepository));
        try {
            repo.find(9);
        } catch (NoSuchElementException e) {
            System.out.println("find failed: " + e.getMessage());
        }
        MemoryRepository direct = injector.getInstance(MemoryRepository.class);
        direct.flaky = 5;
        try {
            direct.size();
        } catch (IllegalStateException e) {
            System.out.println("gave up: " + e.getMessage());
        }
        ReportFactory factory = injector.getInstance(ReportFactory.class);
        System.out.println("report [" + factory.create("Title", 8).render() + "] [" + factory.create("T2", 3).render() + "]");
        System.out.println("banner " + injector.getInstance(Key.get(String.class, Names.named("banner"))));
        Consumer c = injector.getInstance(Consumer.class);
        System.out.println("consumer " + c.counters.get().id + "," + c.counters.get().id + " missing=" + c.missing + " " + c.greeter.greet("ann") + " env=" + c.config.env + " " + c.started);
        System.out.println("secret " + injector.getInstance(Secret.class).value() + " service started " + injector.getInstance(Service.class).started);
        try {
            injector.getInstance(Key.get(String.class, Names.named("key")));
        } catch (ConfigurationException e) {
            System.out.println("private binding hidden: " + e.getErrorMessages().size() + " error(s)");
        }
        Injector child = injector.createChildInjector(new AbstractModule() {
            @Override protected void configure() { bind(Greeter.class).annotatedWith(Names.named("child")).toInstance(who -> "hi " + who + " from child"); }
        });
        System.out.println("child " + child.getInstance(Key.get(Greeter.class, Names.named("child"))).greet("bob") + " parent repo shared " + (child.getInstance(Repository.class) == repo)
            + " bindings " + (child.getBindings().size() > 0) + " parent " + (child.getParent() == injector));
        try {
            Guice.createInjector(new AbstractModule() {
                @Override protected void configure() { bind(Repository.class).to(MemoryRepository.class); }
            });
        } catch (CreationException e) {
            System.out.println("creation failed with " + e.getErrorMessages().size() + " error(s)");
        }
        try {
            Guice.createInjector(Stage.PRODUCTION, new AbstractModule() {
                @Override protected void configure() {
                    bind(Runnable.class).toProvider(() -> { throw new IllegalStateException("cannot build runnable"); });
                }
            }).getInstance(Runnable.class);
        } catch (ProvisionException e) {
            System.out.println("provision failed, cause " + e.getCause().getMessage());
        }
        LOG.forEach(l -> System.out.println("  log: " + l));
    }
}
