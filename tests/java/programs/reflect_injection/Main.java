import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Proxy;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * A small dependency-injection container: constructors and fields marked @Inject, named bindings,
 * singletons, providers resolved from generic field types, and interceptors applied through proxies.
 */
public class Main {
    @Retention(RetentionPolicy.RUNTIME)
    @Target({ElementType.CONSTRUCTOR, ElementType.FIELD})
    @interface Inject {
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Target({ElementType.FIELD, ElementType.PARAMETER, ElementType.TYPE})
    @interface Named {
        String value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Target(ElementType.TYPE)
    @interface Singleton {
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Target(ElementType.METHOD)
    @interface Logged {
        String prefix() default "call";
    }

    interface Provider<T> {
        T get();
    }

    // ---- the application ----

    interface Repository {
        @Logged(prefix = "repo")
        String find(int id);

        int count();
    }

    interface Greeter {
        @Logged
        String greet(String who);
    }

    @Singleton
    static class MemoryRepository implements Repository {
        static int made;

        MemoryRepository() {
            made++;
        }

        public String find(int id) {
            return "item" + id;
        }

        public int count() {
            return 3;
        }
    }

    static class PoliteGreeter implements Greeter {
        private final String salutation;
        @Inject
        private Repository repository;

        @Inject
        PoliteGreeter(@Named("salutation") String salutation) {
            this.salutation = salutation;
        }

        public String greet(String who) {
            return salutation + ", " + who + " (" + repository.count() + " items)";
        }
    }

    static class Service {
        @Inject
        Greeter greeter;
        @Inject
        @Named("limit")
        Integer limit;
        @Inject
        Provider<Repository> repositories;
        final Repository direct;

        @Inject
        Service(Repository direct) {
            this.direct = direct;
        }

        String run() {
            return greeter.greet("ada") + " / " + direct.find(limit) + " / same " + (repositories.get() == direct);
        }
    }

    static class Broken {
        @Inject
        Broken(Unbound u) {
        }
    }

    interface Unbound {
    }

    // ---- the container ----

    static final class Container {
        private final Map<Class<?>, Class<?>> bindings = new HashMap<Class<?>, Class<?>>();
        private final Map<String, Object> named = new HashMap<String, Object>();
        private final Map<Class<?>, Object> singletons = new HashMap<Class<?>, Object>();
        final List<String> log = new ArrayList<String>();

        <T> void bind(Class<T> type, Class<? extends T> implementation) {
            bindings.put(type, implementation);
        }

        void bindConstant(String name, Object value) {
            named.put(name, value);
        }

        <T> T get(Class<T> type) throws Exception {
            return type.cast(resolve(type, null));
        }

        private Object resolve(Type type, String name) throws Exception {
            if (name != null) {
                if (!named.containsKey(name)) {
                    throw new IllegalStateException("no binding named " + name);
                }
                return named.get(name);
            }
            if (type instanceof ParameterizedType && ((ParameterizedType) type).getRawType() == Provider.class) {
                final Type target = ((ParameterizedType) type).getActualTypeArguments()[0];
                return new Provider<Object>() {
                    public Object get() {
                        try {
                            return resolve(target, null);
                        } catch (Exception e) {
                            throw new IllegalStateException(e);
                        }
                    }
                };
            }
            Class<?> requested = (Class<?>) type;
            Class<?> impl = bindings.containsKey(requested) ? bindings.get(requested) : requested;
            if (impl.isInterface()) {
                throw new IllegalStateException("no binding for " + impl.getSimpleName());
            }
            boolean singleton = impl.isAnnotationPresent(Singleton.class);
            if (singleton && singletons.containsKey(impl)) {
                return singletons.get(impl);
            }
            Object instance = construct(impl);
            inject(instance);
            Object exposed = requested.isInterface() ? intercept(requested, instance) : instance;
            if (singleton) {
                singletons.put(impl, exposed);
            }
            return exposed;
        }

        private Object construct(Class<?> impl) throws Exception {
            Constructor<?> chosen = null;
            for (Constructor<?> c : impl.getDeclaredConstructors()) {
                if (c.isAnnotationPresent(Inject.class) || (chosen == null && c.getParameterCount() == 0)) {
                    chosen = c;
                }
            }
            Type[] types = chosen.getGenericParameterTypes();
            java.lang.annotation.Annotation[][] annotations = chosen.getParameterAnnotations();
            Object[] args = new Object[types.length];
            for (int i = 0; i < types.length; i++) {
                String name = null;
                for (java.lang.annotation.Annotation a : annotations[i]) {
                    if (a instanceof Named) {
                        name = ((Named) a).value();
                    }
                }
                args[i] = resolve(types[i], name);
            }
            chosen.setAccessible(true);
            return chosen.newInstance(args);
        }

        private void inject(Object instance) throws Exception {
            for (Field f : instance.getClass().getDeclaredFields()) {
                if (!f.isAnnotationPresent(Inject.class) || Modifier.isStatic(f.getModifiers())) {
                    continue;
                }
                Named n = f.getAnnotation(Named.class);
                f.setAccessible(true);
                f.set(instance, resolve(f.getGenericType(), n == null ? null : n.value()));
            }
        }

        /** A proxy that logs calls of @Logged methods, then forwards them. */
        private Object intercept(Class<?> type, final Object target) {
            return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new InvocationHandler() {
                public Object invoke(Object proxy, Method m, Object[] args) throws Throwable {
                    Logged logged = m.getAnnotation(Logged.class);
                    if (logged != null) {
                        log.add(logged.prefix() + ":" + m.getName() + (args == null ? "" : "/" + args.length));
                    }
                    try {
                        return m.invoke(target, args);
                    } catch (InvocationTargetException e) {
                        throw e.getCause();
                    }
                }
            });
        }
    }

    public static void main(String[] args) throws Exception {
        Container c = new Container();
        c.bind(Repository.class, MemoryRepository.class);
        c.bind(Greeter.class, PoliteGreeter.class);
        c.bindConstant("salutation", "Hello");
        c.bindConstant("limit", 7);
        Service s = c.get(Service.class);
        System.out.println(s.run());
        System.out.println("repositories made: " + MemoryRepository.made);
        System.out.println("greeter is a proxy: " + Proxy.isProxyClass(s.greeter.getClass()));
        System.out.println("log: " + c.log);
        try {
            c.get(Broken.class);
        } catch (IllegalStateException e) {
            System.out.println("broken: " + e.getMessage());
        }
    }
}
