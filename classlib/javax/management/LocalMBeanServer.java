package javax.management;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectStreamClass;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import javax.management.loading.ClassLoaderRepository;

/**
 * The bean server of this program: a table of beans by name, each kept as the object registered and
 * the dynamic bean that answers for it (the object itself, or a StandardMBean over it).
 */
final class LocalMBeanServer implements MBeanServer {
    private static final String RESERVED_DOMAIN = "JMImplementation";

    private static final class Entry {
        final ObjectName name;
        final Object object;       // what was registered
        final DynamicMBean bean;   // what answers for it
        final String className;

        Entry(ObjectName name, Object object, DynamicMBean bean, String className) {
            this.name = name;
            this.object = object;
            this.bean = bean;
            this.className = className;
        }

        /** The object whose class the bean is: the implementation behind a StandardMBean. */
        Object resource() {
            return object instanceof StandardMBean ? ((StandardMBean) object).getImplementation() : object;
        }
    }

    private final String defaultDomain;
    private final MBeanServer outer;
    private final MBeanServerDelegate delegate;
    private final Map<ObjectName, Entry> beans = new HashMap<ObjectName, Entry>();
    private final ClassLoaderRepository loaders = new Loaders();
    // Listeners given by name: one forwarding listener per (bean, listener bean, filter, handback).
    private final List<ForwardingListener> forwarders = new ArrayList<ForwardingListener>();

    LocalMBeanServer(String defaultDomain, MBeanServer outer, MBeanServerDelegate delegate) {
        this.defaultDomain = defaultDomain == null ? "DefaultDomain" : defaultDomain;
        this.outer = outer == null ? this : outer;
        this.delegate = delegate;
        try {
            DynamicMBean bean = new StandardMBean(delegate, MBeanServerDelegateMBean.class, false);
            add(new Entry(MBeanServerDelegate.DELEGATE_NAME, delegate, bean, bean.getMBeanInfo().getClassName()));
            delegate.sendNotification(new MBeanServerNotification(MBeanServerNotification.REGISTRATION_NOTIFICATION,
                MBeanServerDelegate.DELEGATE_NAME, 0, MBeanServerDelegate.DELEGATE_NAME));
        } catch (InstanceAlreadyExistsException e) {
            throw new InternalError(e.toString());
        }
    }

    // ---- registration

    private synchronized void add(Entry entry) throws InstanceAlreadyExistsException {
        if (beans.containsKey(entry.name)) {
            throw new InstanceAlreadyExistsException(entry.name.toString());
        }
        beans.put(entry.name, entry);
    }

    private synchronized Entry entry(ObjectName name) throws InstanceNotFoundException {
        Entry entry = name == null ? null : beans.get(name);
        if (entry == null) {
            throw new InstanceNotFoundException(String.valueOf(name));
        }
        return entry;
    }

    private static void requireName(ObjectName name, String doing) {
        if (name == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Object name cannot be null"),
                "Exception occurred " + doing);
        }
    }

    private ObjectName withDomain(ObjectName name) {
        if (name == null || !name.getDomain().isEmpty()) {
            return name;
        }
        try {
            return new ObjectName(defaultDomain + name.toString());
        } catch (MalformedObjectNameException e) {
            throw new RuntimeOperationsException(new IllegalArgumentException(e.getMessage()));
        }
    }

    public ObjectInstance registerMBean(Object object, ObjectName name) throws InstanceAlreadyExistsException,
            MBeanRegistrationException, NotCompliantMBeanException {
        if (object == null) {
            throw new NullPointerException();
        }
        DynamicMBean bean = StandardMBean.beanFor(object);
        String className = bean.getMBeanInfo().getClassName();
        if (className == null) {
            throw new NotCompliantMBeanException("MBean " + name + " has no class name");
        }
        MBeanRegistration callbacks = object instanceof MBeanRegistration ? (MBeanRegistration) object : null;
        name = withDomain(name);
        if (callbacks != null) {
            ObjectName given;
            try {
                given = callbacks.preRegister(outer, name);
            } catch (RuntimeException e) {
                throw new RuntimeMBeanException(e, "RuntimeException thrown in preRegister method");
            } catch (Error e) {
                throw new RuntimeErrorException(e, "Error thrown in preRegister method");
            } catch (MBeanRegistrationException e) {
                throw e;
            } catch (Exception e) {
                throw new MBeanRegistrationException(e, "Exception thrown in preRegister method");
            }
            if (given != null) {
                name = given;
            }
        }
        boolean done = false;
        try {
            if (name == null) {
                throw new RuntimeOperationsException(new IllegalArgumentException("No object name specified"),
                    "Exception occurred trying to register the MBean");
            }
            if (name.isPattern()) {
                throw new RuntimeOperationsException(new IllegalArgumentException(
                    "Repository: cannot add mbean for pattern name " + name.toString()));
            }
            name = withDomain(name);
            if (name.getDomain().equals(RESERVED_DOMAIN)) {
                throw new RuntimeOperationsException(new IllegalArgumentException(
                    "Repository: domain name cannot be JMImplementation"));
            }
            add(new Entry(name, object, bean, className));
            done = true;
        } finally {
            if (callbacks != null) {
                postRegister(callbacks, done);
            }
        }
        delegate.sendNotification(new MBeanServerNotification(MBeanServerNotification.REGISTRATION_NOTIFICATION,
            MBeanServerDelegate.DELEGATE_NAME, 0, name));
        return new ObjectInstance(name, className);
    }

    private static void postRegister(MBeanRegistration callbacks, boolean done) {
        try {
            callbacks.postRegister(Boolean.valueOf(done));
        } catch (RuntimeException e) {
            throw new RuntimeMBeanException(e, "RuntimeException thrown in postRegister method: rethrowing <"
                + e + ">, but keeping the MBean registered");
        } catch (Error e) {
            throw new RuntimeErrorException(e, "Error thrown in postRegister method: rethrowing <"
                + e + ">, but keeping the MBean registered");
        }
    }

    public void unregisterMBean(ObjectName name) throws InstanceNotFoundException, MBeanRegistrationException {
        requireName(name, "trying to unregister the MBean");
        name = withDomain(name);
        if (name.equals(MBeanServerDelegate.DELEGATE_NAME)) {
            throw new RuntimeMBeanException(new IllegalArgumentException("The MBeanServerDelegate MBean cannot be unregistered"),
                "RuntimeException thrown in preDeregister method");
        }
        Entry entry = entry(name);
        MBeanRegistration callbacks = entry.object instanceof MBeanRegistration ? (MBeanRegistration) entry.object : null;
        if (callbacks != null) {
            try {
                callbacks.preDeregister();
            } catch (RuntimeException e) {
                throw new RuntimeMBeanException(e, "RuntimeException thrown in preDeregister method");
            } catch (Error e) {
                throw new RuntimeErrorException(e, "Error thrown in preDeregister method");
            } catch (MBeanRegistrationException e) {
                throw e;
            } catch (Exception e) {
                throw new MBeanRegistrationException(e, "Exception thrown in preDeregister method");
            }
        }
        synchronized (this) {
            if (beans.remove(name) == null) {
                throw new InstanceNotFoundException(name.toString());
            }
        }
        delegate.sendNotification(new MBeanServerNotification(MBeanServerNotification.UNREGISTRATION_NOTIFICATION,
            MBeanServerDelegate.DELEGATE_NAME, 0, name));
        if (callbacks != null) {
            try {
                callbacks.postDeregister();
            } catch (RuntimeException e) {
                throw new RuntimeMBeanException(e, "RuntimeException thrown in postDeregister method: rethrowing <"
                    + e + ">, although the MBean is sucessfully unregistered");
            } catch (Error e) {
                throw new RuntimeErrorException(e, "Error thrown in postDeregister method: rethrowing <"
                    + e + ">, although the MBean is sucessfully unregistered");
            }
        }
    }

    // ---- creation

    public ObjectInstance createMBean(String className, ObjectName name) throws ReflectionException,
            InstanceAlreadyExistsException, MBeanRegistrationException, MBeanException, NotCompliantMBeanException {
        return createMBean(className, name, (Object[]) null, (String[]) null);
    }

    public ObjectInstance createMBean(String className, ObjectName name, ObjectName loaderName)
            throws ReflectionException, InstanceAlreadyExistsException, MBeanRegistrationException, MBeanException,
            NotCompliantMBeanException, InstanceNotFoundException {
        return createMBean(className, name, loaderName, null, null);
    }

    public ObjectInstance createMBean(String className, ObjectName name, Object[] params, String[] signature)
            throws ReflectionException, InstanceAlreadyExistsException, MBeanRegistrationException, MBeanException,
            NotCompliantMBeanException {
        return registerMBean(instantiate(className, params, signature), name);
    }

    public ObjectInstance createMBean(String className, ObjectName name, ObjectName loaderName, Object[] params,
            String[] signature) throws ReflectionException, InstanceAlreadyExistsException, MBeanRegistrationException,
            MBeanException, NotCompliantMBeanException, InstanceNotFoundException {
        return registerMBean(instantiate(className, loaderName, params, signature), name);
    }

    public Object instantiate(String className) throws ReflectionException, MBeanException {
        return instantiate(className, (Object[]) null, (String[]) null);
    }

    public Object instantiate(String className, ObjectName loaderName) throws ReflectionException, MBeanException,
            InstanceNotFoundException {
        return instantiate(className, loaderName, null, null);
    }

    public Object instantiate(String className, Object[] params, String[] signature) throws ReflectionException,
            MBeanException {
        return construct(load(className, null), params, signature);
    }

    public Object instantiate(String className, ObjectName loaderName, Object[] params, String[] signature)
            throws ReflectionException, MBeanException, InstanceNotFoundException {
        ClassLoader loader = loaderName == null ? LocalMBeanServer.class.getClassLoader() : getClassLoader(loaderName);
        return construct(load(className, loader), params, signature);
    }

    private Class<?> load(String className, ClassLoader loader) throws ReflectionException {
        if (className == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("The class name cannot be null"),
                "Exception occurred during object instantiation");
        }
        try {
            if (loader != null) {
                return Class.forName(className, false, loader);
            }
            return loaders.loadClass(className);
        } catch (ClassNotFoundException e) {
            throw new ReflectionException(e, "The MBean class could not be loaded by the default loader repository");
        }
    }

    private static Class<?> typeNamed(String name, ClassLoader loader) throws ClassNotFoundException {
        Class<?> primitive = StandardMBean.primitiveNamed(name);
        return primitive != null ? primitive : Class.forName(name, false, loader);
    }

    private Object construct(Class<?> type, Object[] params, String[] signature) throws ReflectionException,
            MBeanException {
        int count = signature == null ? 0 : signature.length;
        if ((params == null ? 0 : params.length) != count) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Parameter and signature lengths differ"),
                "Exception occurred during object instantiation");
        }
        try {
            Class<?>[] types = new Class<?>[count];
            for (int i = 0; i < count; i++) {
                types[i] = typeNamed(signature[i], type.getClassLoader());
            }
            Constructor<?> constructor = type.getConstructor(types);
            return constructor.newInstance(params == null ? new Object[0] : params);
        } catch (ClassNotFoundException e) {
            throw new ReflectionException(e, "The parameter class could not be found");
        } catch (NoSuchMethodException e) {
            throw new ReflectionException(e, "The constructor with the specified signature was not found");
        } catch (InstantiationException e) {
            throw new ReflectionException(e, "Exception thrown trying to invoke the MBean's constructor");
        } catch (IllegalAccessException e) {
            throw new ReflectionException(e, "Exception thrown trying to invoke the MBean's constructor");
        } catch (InvocationTargetException e) {
            Throwable cause = e.getTargetException();
            if (cause instanceof RuntimeException) {
                throw new RuntimeMBeanException((RuntimeException) cause,
                    "RuntimeException thrown in the MBean's empty constructor");
            } else if (cause instanceof Error) {
                throw new RuntimeErrorException((Error) cause, "Error thrown in the MBean's empty constructor");
            }
            throw new MBeanException((Exception) cause, "Exception thrown in the MBean's empty constructor");
        }
    }

    // ---- lookup

    public ObjectInstance getObjectInstance(ObjectName name) throws InstanceNotFoundException {
        Entry entry = entry(withDomain(name));
        return new ObjectInstance(entry.name, entry.className);
    }

    public boolean isRegistered(ObjectName name) {
        requireName(name, "trying to check registration");
        synchronized (this) {
            return beans.containsKey(withDomain(name));
        }
    }

    public synchronized Integer getMBeanCount() {
        return beans.size();
    }

    public String getDefaultDomain() {
        return defaultDomain;
    }

    public synchronized String[] getDomains() {
        Set<String> domains = new TreeSet<String>();
        for (ObjectName name : beans.keySet()) {
            domains.add(name.getDomain());
        }
        return domains.toArray(new String[domains.size()]);
    }

    private List<Entry> select(ObjectName pattern, QueryExp query) {
        List<Entry> candidates = new ArrayList<Entry>();
        synchronized (this) {
            if (pattern == null || pattern.getCanonicalName().isEmpty()) {
                candidates.addAll(beans.values());
            } else {
                ObjectName name = withDomain(pattern);
                if (!name.isPattern()) {
                    Entry entry = beans.get(name);
                    if (entry != null) {
                        candidates.add(entry);
                    }
                } else {
                    for (Entry entry : beans.values()) {
                        if (name.apply(entry.name)) {
                            candidates.add(entry);
                        }
                    }
                }
            }
        }
        if (query != null) {
            MBeanServer previous = QueryEval.getMBeanServer();
            query.setMBeanServer(outer);
            try {
                for (Iterator<Entry> it = candidates.iterator(); it.hasNext();) {
                    Entry entry = it.next();
                    boolean selected;
                    try {
                        selected = query.apply(entry.name);
                    } catch (Exception e) {
                        selected = false;
                    }
                    if (!selected) {
                        it.remove();
                    }
                }
            } finally {
                QueryEval.setServer(previous);
            }
        }
        return candidates;
    }

    public Set<ObjectInstance> queryMBeans(ObjectName name, QueryExp query) {
        Set<ObjectInstance> found = new HashSet<ObjectInstance>();
        for (Entry entry : select(name, query)) {
            found.add(new ObjectInstance(entry.name, entry.className));
        }
        return found;
    }

    public Set<ObjectName> queryNames(ObjectName name, QueryExp query) {
        Set<ObjectName> found = new HashSet<ObjectName>();
        for (Entry entry : select(name, query)) {
            found.add(entry.name);
        }
        return found;
    }

    public boolean isInstanceOf(ObjectName name, String className) throws InstanceNotFoundException {
        Entry entry = entry(withDomain(name));
        if (className == null) {
            return false;
        }
        if (className.equals(entry.className)) {
            return true;
        }
        Object resource = entry.resource();
        try {
            ClassLoader loader = resource.getClass().getClassLoader();
            Class<?> type = Class.forName(className, false, loader);
            if (type.isInstance(resource)) {
                return true;
            }
            return entry.object != resource && type.isInstance(entry.object);
        } catch (ClassNotFoundException e) {
            return false;
        }
    }

    public ClassLoader getClassLoaderFor(ObjectName name) throws InstanceNotFoundException {
        return entry(withDomain(name)).resource().getClass().getClassLoader();
    }

    public ClassLoader getClassLoader(ObjectName loaderName) throws InstanceNotFoundException {
        if (loaderName == null) {
            return LocalMBeanServer.class.getClassLoader();
        }
        Object resource = entry(withDomain(loaderName)).resource();
        if (!(resource instanceof ClassLoader)) {
            throw new InstanceNotFoundException(loaderName.toString() + " is not a classloader");
        }
        return (ClassLoader) resource;
    }

    public ClassLoaderRepository getClassLoaderRepository() {
        return loaders;
    }

    /** The system class loader, then the class loaders registered as beans, in the order of their names. */
    private final class Loaders implements ClassLoaderRepository {
        private List<ClassLoader> all() {
            List<ClassLoader> all = new ArrayList<ClassLoader>();
            all.add(ClassLoader.getSystemClassLoader());
            synchronized (LocalMBeanServer.this) {
                for (ObjectName name : new TreeSet<ObjectName>(beans.keySet())) {
                    Object resource = beans.get(name).resource();
                    if (resource instanceof ClassLoader) {
                        all.add((ClassLoader) resource);
                    }
                }
            }
            return all;
        }

        private Class<?> load(ClassLoader exclude, ClassLoader stop, String className) throws ClassNotFoundException {
            for (ClassLoader loader : all()) {
                if (loader == stop) {
                    break;
                }
                if (loader == exclude) {
                    continue;
                }
                try {
                    return Class.forName(className, false, loader);
                } catch (ClassNotFoundException e) {
                    // the next loader may have it
                }
            }
            throw new ClassNotFoundException(className);
        }

        public Class<?> loadClass(String className) throws ClassNotFoundException {
            return load(null, null, className);
        }

        public Class<?> loadClassWithout(ClassLoader exclude, String className) throws ClassNotFoundException {
            return load(exclude, null, className);
        }

        public Class<?> loadClassBefore(ClassLoader stop, String className) throws ClassNotFoundException {
            return load(null, stop, className);
        }
    }

    // ---- attributes and operations

    public Object getAttribute(ObjectName name, String attribute) throws MBeanException, AttributeNotFoundException,
            InstanceNotFoundException, ReflectionException {
        requireName(name, "trying to invoke the getter on the MBean");
        if (attribute == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Attribute cannot be null"),
                "Exception occurred trying to invoke the getter on the MBean");
        }
        return entry(withDomain(name)).bean.getAttribute(attribute);
    }

    public AttributeList getAttributes(ObjectName name, String[] attributes) throws InstanceNotFoundException,
            ReflectionException {
        requireName(name, "trying to invoke the getter on the MBean");
        if (attributes == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Attributes cannot be null"),
                "Exception occurred trying to invoke the getter on the MBean");
        }
        return entry(withDomain(name)).bean.getAttributes(attributes);
    }

    public void setAttribute(ObjectName name, Attribute attribute) throws InstanceNotFoundException,
            AttributeNotFoundException, InvalidAttributeValueException, MBeanException, ReflectionException {
        requireName(name, "trying to invoke the setter on the MBean");
        if (attribute == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Attribute cannot be null"),
                "Exception occurred trying to invoke the setter on the MBean");
        }
        entry(withDomain(name)).bean.setAttribute(attribute);
    }

    public AttributeList setAttributes(ObjectName name, AttributeList attributes) throws InstanceNotFoundException,
            ReflectionException {
        requireName(name, "trying to invoke the setter on the MBean");
        if (attributes == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("AttributeList  cannot be null"),
                "Exception occurred trying to invoke the setter on the MBean");
        }
        return entry(withDomain(name)).bean.setAttributes(attributes);
    }

    public Object invoke(ObjectName name, String operationName, Object[] params, String[] signature)
            throws InstanceNotFoundException, MBeanException, ReflectionException {
        requireName(name, "trying to invoke the operation on the MBean");
        return entry(withDomain(name)).bean.invoke(operationName, params, signature);
    }

    public MBeanInfo getMBeanInfo(ObjectName name) throws InstanceNotFoundException, IntrospectionException,
            ReflectionException {
        MBeanInfo info = entry(withDomain(name)).bean.getMBeanInfo();
        if (info == null) {
            throw new JMRuntimeException("MBean " + name + "has no MBeanInfo");
        }
        return info;
    }

    // ---- notifications

    private NotificationBroadcaster broadcaster(ObjectName name) throws InstanceNotFoundException {
        requireName(name, "trying to add a listener to the MBean");
        Entry entry = entry(withDomain(name));
        Object source = entry.object;
        if (!(source instanceof NotificationBroadcaster)) {
            throw new RuntimeOperationsException(new IllegalArgumentException(entry.name.getCanonicalName()),
                "MBean " + entry.name.getCanonicalName() + " does not implement " + NotificationBroadcaster.class.getName());
        }
        return (NotificationBroadcaster) source;
    }

    /**
     * Passes a bean's notifications on with the bean's name as source where the bean gave itself,
     * as the server does for the listeners added through it.
     */
    private static final class ForwardingListener implements NotificationListener {
        final ObjectName source;
        final Object sourceObject;
        final NotificationListener listener;
        final ObjectName listenerName;
        final NotificationFilter filter;
        final Object handback;

        ForwardingListener(ObjectName source, Object sourceObject, NotificationListener listener, ObjectName listenerName,
                NotificationFilter filter, Object handback) {
            this.source = source;
            this.sourceObject = sourceObject;
            this.listener = listener;
            this.listenerName = listenerName;
            this.filter = filter;
            this.handback = handback;
        }

        public void handleNotification(Notification notification, Object givenHandback) {
            Object from = notification.getSource();
            if (from == sourceObject || from instanceof StandardMBean && ((StandardMBean) from).getImplementation() == sourceObject) {
                notification.setSource(source);
            }
            listener.handleNotification(notification, givenHandback);
        }

        boolean is(ObjectName bean, NotificationListener someListener, ObjectName someListenerName) {
            return source.equals(bean) && (someListenerName != null ? someListenerName.equals(listenerName)
                : listener == someListener);
        }
    }

    private void addListener(ObjectName name, NotificationListener listener, ObjectName listenerName,
            NotificationFilter filter, Object handback) throws InstanceNotFoundException {
        NotificationBroadcaster broadcaster = broadcaster(name);
        ObjectName full = withDomain(name);
        ForwardingListener forwarder = new ForwardingListener(full, entry(full).object, listener, listenerName, filter,
            handback);
        broadcaster.addNotificationListener(forwarder, filter, handback);
        synchronized (forwarders) {
            forwarders.add(forwarder);
        }
    }

    public void addNotificationListener(ObjectName name, NotificationListener listener, NotificationFilter filter,
            Object handback) throws InstanceNotFoundException {
        if (listener == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Null listener"), "Null listener");
        }
        addListener(name, listener, null, filter, handback);
    }

    public void addNotificationListener(ObjectName name, ObjectName listener, NotificationFilter filter,
            Object handback) throws InstanceNotFoundException {
        requireName(listener, "trying to add a listener to the MBean");
        Object target = entry(withDomain(listener)).resource();
        if (!(target instanceof NotificationListener)) {
            throw new RuntimeOperationsException(new IllegalArgumentException(listener.getCanonicalName()),
                "The specified MBean [" + listener.getCanonicalName() + "] is not a NotificationListener object");
        }
        addListener(name, (NotificationListener) target, withDomain(listener), filter, handback);
    }

    private void removeListeners(ObjectName name, NotificationListener listener, ObjectName listenerName,
            boolean exact, NotificationFilter filter, Object handback)
            throws InstanceNotFoundException, ListenerNotFoundException {
        NotificationBroadcaster broadcaster = broadcaster(name);
        ObjectName full = withDomain(name);
        ObjectName fullListener = withDomain(listenerName);
        List<ForwardingListener> matching = new ArrayList<ForwardingListener>();
        synchronized (forwarders) {
            for (ForwardingListener forwarder : forwarders) {
                if (forwarder.is(full, listener, fullListener)
                        && (!exact || forwarder.filter == filter && forwarder.handback == handback)) {
                    matching.add(forwarder);
                }
            }
        }
        if (matching.isEmpty()) {
            throw new ListenerNotFoundException("Unknown listener");
        }
        for (ForwardingListener forwarder : matching) {
            if (broadcaster instanceof NotificationEmitter) {
                ((NotificationEmitter) broadcaster).removeNotificationListener(forwarder, forwarder.filter,
                    forwarder.handback);
            } else {
                broadcaster.removeNotificationListener(forwarder);
            }
            synchronized (forwarders) {
                forwarders.remove(forwarder);
            }
        }
    }

    public void removeNotificationListener(ObjectName name, ObjectName listener) throws InstanceNotFoundException,
            ListenerNotFoundException {
        requireName(listener, "trying to remove a listener from the MBean");
        removeListeners(name, null, listener, false, null, null);
    }

    public void removeNotificationListener(ObjectName name, ObjectName listener, NotificationFilter filter,
            Object handback) throws InstanceNotFoundException, ListenerNotFoundException {
        requireName(listener, "trying to remove a listener from the MBean");
        removeListeners(name, null, listener, true, filter, handback);
    }

    public void removeNotificationListener(ObjectName name, NotificationListener listener)
            throws InstanceNotFoundException, ListenerNotFoundException {
        removeListeners(name, listener, null, false, null, null);
    }

    public void removeNotificationListener(ObjectName name, NotificationListener listener, NotificationFilter filter,
            Object handback) throws InstanceNotFoundException, ListenerNotFoundException {
        removeListeners(name, listener, null, true, filter, handback);
    }

    // ---- serialized data in the bean's class loader

    @Deprecated
    public ObjectInputStream deserialize(ObjectName name, byte[] data) throws InstanceNotFoundException,
            OperationsException {
        return deserialize(getClassLoaderFor(name), data);
    }

    @Deprecated
    public ObjectInputStream deserialize(String className, byte[] data) throws OperationsException, ReflectionException {
        return deserialize(load(className, null).getClassLoader(), data);
    }

    @Deprecated
    public ObjectInputStream deserialize(String className, ObjectName loaderName, byte[] data)
            throws InstanceNotFoundException, OperationsException, ReflectionException {
        return deserialize(load(className, getClassLoader(loaderName)).getClassLoader(), data);
    }

    private static ObjectInputStream deserialize(final ClassLoader loader, byte[] data) throws OperationsException {
        if (data == null || data.length == 0) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Null data passed in parameter"),
                "Null data passed in parameter");
        }
        try {
            return new ObjectInputStream(new ByteArrayInputStream(data)) {
                protected Class<?> resolveClass(ObjectStreamClass description) throws IOException, ClassNotFoundException {
                    return Class.forName(description.getName(), false, loader);
                }
            };
        } catch (IOException e) {
            throw new OperationsException("An IOException occurred trying to de-serialize the data");
        }
    }
}
