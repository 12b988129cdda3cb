package javax.naming.spi;

import java.util.Hashtable;
import javax.naming.CannotProceedException;
import javax.naming.Context;
import javax.naming.Name;
import javax.naming.NamingException;
import javax.naming.NoInitialContextException;
import javax.naming.RefAddr;
import javax.naming.Reference;
import javax.naming.Referenceable;
import javax.naming.directory.Attributes;

/**
 * Makes initial contexts (through the installed builder, else the factory class the environment
 * names), URL contexts (from the factory <prefix>.<scheme>.<scheme>URLContextFactory of the URL
 * package prefixes), and objects from references (through their factory, else the object factories
 * the environment lists). Classes are loaded by the thread's context class loader; factory
 * locations (code bases) are not loaded from.
 */
public class NamingManager {
    public static final String CPE = "java.naming.spi.CannotProceedException";

    private static InitialContextFactoryBuilder initialBuilder;
    private static ObjectFactoryBuilder objectBuilder;

    NamingManager() {
    }

    private static Class<?> load(String className) throws ClassNotFoundException {
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        if (loader == null) {
            loader = ClassLoader.getSystemClassLoader();
        }
        return Class.forName(className, true, loader);
    }

    private static Object instance(String className) throws Exception {
        return load(className).newInstance();
    }

    public static synchronized void setInitialContextFactoryBuilder(InitialContextFactoryBuilder builder)
            throws NamingException {
        if (initialBuilder != null) {
            throw new IllegalStateException("InitialContextFactoryBuilder already set");
        }
        initialBuilder = builder;
    }

    public static synchronized boolean hasInitialContextFactoryBuilder() {
        return initialBuilder != null;
    }

    private static synchronized InitialContextFactoryBuilder initialBuilder() {
        return initialBuilder;
    }

    public static Context getInitialContext(Hashtable<?, ?> env) throws NamingException {
        InitialContextFactory factory;
        InitialContextFactoryBuilder builder = initialBuilder();
        if (builder != null) {
            factory = builder.createInitialContextFactory(env);
        } else {
            String className = env == null ? null : (String) env.get(Context.INITIAL_CONTEXT_FACTORY);
            if (className == null) {
                throw new NoInitialContextException("Need to specify class name in environment or system property, "
                    + "or as an applet parameter, or in an application resource file:  " + Context.INITIAL_CONTEXT_FACTORY);
            }
            try {
                factory = (InitialContextFactory) instance(className);
            } catch (Exception e) {
                NoInitialContextException failure = new NoInitialContextException("Cannot instantiate class: " + className);
                failure.setRootCause(e);
                throw failure;
            }
        }
        return factory.getInitialContext(env);
    }

    /** The context for URLs of the scheme, or null when no URL package prefix has a factory for it. */
    public static Context getURLContext(String scheme, Hashtable<?, ?> environment) throws NamingException {
        Object context = urlObject(scheme, null, null, null, environment);
        return context instanceof Context ? (Context) context : null;
    }

    private static Object urlObject(String scheme, Object urlInfo, Name name, Context nameCtx, Hashtable<?, ?> environment)
            throws NamingException {
        String prefixes = environment == null ? null : (String) environment.get(Context.URL_PKG_PREFIXES);
        String all = (prefixes == null ? "" : prefixes + ":") + "com.sun.jndi.url";
        for (String prefix : all.split(":")) {
            if (prefix.isEmpty()) {
                continue;
            }
            String className = prefix + "." + scheme + "." + scheme + "URLContextFactory";
            ObjectFactory factory;
            try {
                factory = (ObjectFactory) instance(className);
            } catch (Exception e) {
                continue;
            }
            try {
                return factory.getObjectInstance(urlInfo, name, nameCtx, environment);
            } catch (NamingException e) {
                throw e;
            } catch (Exception e) {
                NamingException failure = new NamingException();
                failure.setRootCause(e);
                throw failure;
            }
        }
        return null;
    }

    public static synchronized void setObjectFactoryBuilder(ObjectFactoryBuilder builder) throws NamingException {
        if (objectBuilder != null) {
            throw new IllegalStateException("ObjectFactoryBuilder already set");
        }
        objectBuilder = builder;
    }

    private static synchronized ObjectFactoryBuilder objectBuilder() {
        return objectBuilder;
    }

    /** The object for what is bound: made by the reference's factory, an object factory, or what is bound itself. */
    public static Object getObjectInstance(Object refInfo, Name name, Context nameCtx, Hashtable<?, ?> environment)
            throws Exception {
        return objectInstance(refInfo, name, nameCtx, environment, null, false);
    }

    /** The factory's object; a directory object factory is given the attributes when dir is set. */
    private static Object make(ObjectFactory factory, Object refInfo, Name name, Context nameCtx,
            Hashtable<?, ?> environment, Attributes attrs, boolean dir) throws Exception {
        if (dir && factory instanceof DirObjectFactory) {
            return ((DirObjectFactory) factory).getObjectInstance(refInfo, name, nameCtx, environment, attrs);
        }
        return factory.getObjectInstance(refInfo, name, nameCtx, environment);
    }

    /** getObjectInstance of both managers: dir is set for the directory manager, which passes on the attributes. */
    static Object objectInstance(Object refInfo, Name name, Context nameCtx, Hashtable<?, ?> environment,
            Attributes attrs, boolean dir) throws Exception {
        ObjectFactoryBuilder builder = objectBuilder();
        if (builder != null) {
            return make(builder.createObjectFactory(refInfo, environment), refInfo, name, nameCtx, environment, attrs, dir);
        }
        Reference reference = refInfo instanceof Reference ? (Reference) refInfo
            : refInfo instanceof Referenceable ? ((Referenceable) refInfo).getReference() : null;
        if (reference != null) {
            String factoryName = reference.getFactoryClassName();
            if (factoryName != null) {
                ObjectFactory factory;
                try {
                    factory = (ObjectFactory) instance(factoryName);
                } catch (ClassNotFoundException e) {
                    return refInfo;
                }
                return make(factory, reference, name, nameCtx, environment, attrs, dir);
            }
            for (int i = 0; i < reference.size(); i++) {
                RefAddr addr = reference.get(i);
                if (addr.getType().equals("URL") && addr.getContent() instanceof String) {
                    String url = (String) addr.getContent();
                    int colon = url.indexOf(':');
                    if (colon > 0) {
                        Object made = urlObject(url.substring(0, colon), url, name, nameCtx, environment);
                        if (made != null) {
                            return made;
                        }
                    }
                }
            }
        }
        String factories = environment == null ? null : (String) environment.get(Context.OBJECT_FACTORIES);
        if (factories != null) {
            for (String className : factories.split(":")) {
                if (className.isEmpty()) {
                    continue;
                }
                try {
                    Object made = make((ObjectFactory) instance(className), refInfo, name, nameCtx, environment, attrs, dir);
                    if (made != null) {
                        return made;
                    }
                } catch (ClassNotFoundException e) {
                    // the next factory may answer
                }
            }
        }
        return refInfo;
    }

    /** The form in which to bind the object: the first state factory's answer, else the object. */
    public static Object getStateToBind(Object obj, Name name, Context nameCtx, Hashtable<?, ?> environment)
            throws NamingException {
        return stateToBind(obj, name, nameCtx, environment, null, false);
    }

    /**
     * getStateToBind of both managers: dir is set for the directory manager, which gives directory state
     * factories the attributes and answers a DirStateFactory.Result (the object and attributes when no
     * factory answers).
     */
    static Object stateToBind(Object obj, Name name, Context nameCtx, Hashtable<?, ?> environment, Attributes attrs,
            boolean dir) throws NamingException {
        String factories = environment == null ? null : (String) environment.get(Context.STATE_FACTORIES);
        if (factories != null) {
            for (String className : factories.split(":")) {
                if (className.isEmpty()) {
                    continue;
                }
                StateFactory factory;
                try {
                    factory = (StateFactory) instance(className);
                } catch (Exception e) {
                    continue;
                }
                if (dir && factory instanceof DirStateFactory) {
                    DirStateFactory.Result result =
                        ((DirStateFactory) factory).getStateToBind(obj, name, nameCtx, environment, attrs);
                    if (result != null) {
                        return result;
                    }
                    continue;
                }
                Object state = factory.getStateToBind(obj, name, nameCtx, environment);
                if (state != null) {
                    return dir ? new DirStateFactory.Result(state, attrs) : state;
                }
            }
        }
        return dir ? new DirStateFactory.Result(obj, attrs) : obj;
    }

    /** The context in which to go on resolving: the resolved object made into a context. */
    public static Context getContinuationContext(CannotProceedException cpe) throws NamingException {
        return (Context) continuation(cpe, Context.class);
    }

    /** The resolved object of cpe made into a context of the type, else cpe (with its environment) is thrown. */
    static Object continuation(CannotProceedException cpe, Class<?> type) throws NamingException {
        Hashtable<Object, Object> env = new Hashtable<Object, Object>();
        if (cpe.getEnvironment() != null) {
            env.putAll(cpe.getEnvironment());
        }
        env.put(CPE, cpe);
        Object resolved = cpe.getResolvedObj();
        try {
            Object made = getObjectInstance(resolved, cpe.getAltName(), cpe.getAltNameCtx(), env);
            if (type.isInstance(made)) {
                return made;
            }
        } catch (NamingException e) {
            throw e;
        } catch (Exception e) {
            // fall through to the original failure
        }
        cpe.setEnvironment(env);
        throw cpe;
    }
}
