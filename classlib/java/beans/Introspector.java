package java.beans;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.EventListener;
import java.util.EventObject;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TooManyListenersException;
import java.util.TreeMap;
import java.util.WeakHashMap;

/**
 * Works out a bean class's properties, methods and events: from the bean information class named
 * after it (<Bean>BeanInfo) where there is one, else from the names of its public methods
 * (get/set/is for properties, add/remove...Listener for events), joined with what its superclass has
 * up to a stop class.
 */
public class Introspector {
    public static final int USE_ALL_BEANINFO = 1;
    public static final int IGNORE_IMMEDIATE_BEANINFO = 2;
    public static final int IGNORE_ALL_BEANINFO = 3;

    static final String ADD_PREFIX = "add";
    static final String REMOVE_PREFIX = "remove";
    static final String GET_PREFIX = "get";
    static final String SET_PREFIX = "set";
    static final String IS_PREFIX = "is";

    private static final EventSetDescriptor[] NO_EVENTS = {};

    // The bean information of getBeanInfo(Class), and each class's public methods it declares itself.
    private static final Map<Class<?>, BeanInfo> beanInfoCache = new WeakHashMap<>();
    private static final Map<Class<?>, Method[]> declaredMethodCache = new WeakHashMap<>();
    private static String[] searchPath = {"sun.beans.infos"};

    private final Class<?> beanClass;
    private final BeanInfo explicitBeanInfo;
    private final BeanInfo superBeanInfo;
    private final BeanInfo[] additionalBeanInfo;

    private boolean propertyChangeSource;
    private String defaultEventName;
    private String defaultPropertyName;
    private int defaultEventIndex = -1;
    private int defaultPropertyIndex = -1;

    private final Map<String, List<PropertyDescriptor>> pdStore = new HashMap<>();
    private final Map<String, MethodDescriptor> methods = new HashMap<>();
    private final Map<String, EventSetDescriptor> events = new HashMap<>();

    private Introspector(Class<?> beanClass, Class<?> stopClass, int flags) throws IntrospectionException {
        this.beanClass = beanClass;
        if (stopClass != null) {
            boolean isSuper = false;
            for (Class<?> c = beanClass.getSuperclass(); c != null; c = c.getSuperclass()) {
                if (c == stopClass) {
                    isSuper = true;
                }
            }
            if (!isSuper) {
                throw new IntrospectionException(stopClass.getName() + " not superclass of " + beanClass.getName());
            }
        }
        explicitBeanInfo = flags == USE_ALL_BEANINFO ? findExplicitBeanInfo(beanClass) : null;
        Class<?> superClass = beanClass.getSuperclass();
        if (superClass != stopClass) {
            int superFlags = flags == IGNORE_IMMEDIATE_BEANINFO ? USE_ALL_BEANINFO : flags;
            superBeanInfo = getBeanInfo(superClass, stopClass, superFlags);
        } else {
            superBeanInfo = null;
        }
        BeanInfo[] more = explicitBeanInfo == null ? null : explicitBeanInfo.getAdditionalBeanInfo();
        additionalBeanInfo = more == null ? new BeanInfo[0] : more;
    }

    /** The bean information of the class and all its superclasses; kept until the caches are flushed. */
    public static BeanInfo getBeanInfo(Class<?> beanClass) throws IntrospectionException {
        synchronized (beanInfoCache) {
            BeanInfo info = beanInfoCache.get(beanClass);
            if (info != null) {
                return info;
            }
        }
        BeanInfo info = new Introspector(beanClass, null, USE_ALL_BEANINFO).build();
        synchronized (beanInfoCache) {
            BeanInfo raced = beanInfoCache.get(beanClass);
            if (raced != null) {
                return raced;
            }
            beanInfoCache.put(beanClass, info);
        }
        return info;
    }

    public static BeanInfo getBeanInfo(Class<?> beanClass, int flags) throws IntrospectionException {
        return getBeanInfo(beanClass, null, flags);
    }

    /** The bean information of the class and its superclasses below the stop class. */
    public static BeanInfo getBeanInfo(Class<?> beanClass, Class<?> stopClass) throws IntrospectionException {
        return getBeanInfo(beanClass, stopClass, USE_ALL_BEANINFO);
    }

    public static BeanInfo getBeanInfo(Class<?> beanClass, Class<?> stopClass, int flags)
            throws IntrospectionException {
        if (stopClass == null && flags == USE_ALL_BEANINFO) {
            return getBeanInfo(beanClass);
        }
        return new Introspector(beanClass, stopClass, flags).build();
    }

    /**
     * The name with its first character in lower case, unless its first two characters are both
     * upper case ("FooBah" gives "fooBah", "URL" stays "URL").
     */
    public static String decapitalize(String name) {
        if (name == null || name.length() == 0) {
            return name;
        }
        if (name.length() > 1 && Character.isUpperCase(name.charAt(1)) && Character.isUpperCase(name.charAt(0))) {
            return name;
        }
        char[] chars = name.toCharArray();
        chars[0] = Character.toLowerCase(chars[0]);
        return new String(chars);
    }

    public static synchronized String[] getBeanInfoSearchPath() {
        return searchPath.clone();
    }

    public static synchronized void setBeanInfoSearchPath(String[] path) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPropertiesAccess();
        }
        searchPath = path == null ? null : path.clone();
    }

    public static void flushCaches() {
        synchronized (beanInfoCache) {
            beanInfoCache.clear();
        }
        synchronized (declaredMethodCache) {
            declaredMethodCache.clear();
        }
    }

    public static void flushFromCaches(Class<?> clz) {
        if (clz == null) {
            throw new NullPointerException();
        }
        synchronized (beanInfoCache) {
            beanInfoCache.remove(clz);
        }
        synchronized (declaredMethodCache) {
            declaredMethodCache.remove(clz);
        }
    }

    // ---- finding the explicit bean information

    private static BeanInfo findExplicitBeanInfo(Class<?> type) {
        BeanInfo info = instantiate(type.getName() + "BeanInfo", type.getClassLoader());
        if (info != null) {
            return info;
        }
        String[] path = getBeanInfoSearchPath();
        if (path == null) {
            return null;
        }
        String name = type.getName();
        String simple = name.substring(name.lastIndexOf('.') + 1) + "BeanInfo";
        for (String prefix : path) {
            info = instantiate(prefix.length() == 0 ? simple : prefix + "." + simple, type.getClassLoader());
            // one from the search path must be about this very class
            if (info != null && describes(info, type)) {
                return info;
            }
        }
        return null;
    }

    // A new instance of the named bean information class, found through the loader (then the
    // thread's context loader); null where there is none or it cannot be made.
    private static BeanInfo instantiate(String name, ClassLoader loader) {
        Class<?> cls = null;
        try {
            cls = Class.forName(name, false, loader);
        } catch (ClassNotFoundException | LinkageError notThere) {
            ClassLoader context = Thread.currentThread().getContextClassLoader();
            if (context != null && context != loader) {
                try {
                    cls = Class.forName(name, false, context);
                } catch (ClassNotFoundException | LinkageError notThereEither) {
                    return null;
                }
            }
        }
        if (cls == null || !BeanInfo.class.isAssignableFrom(cls)) {
            return null;
        }
        try {
            return (BeanInfo) cls.newInstance();
        } catch (ReflectiveOperationException | RuntimeException | LinkageError unusable) {
            return null;
        }
    }

    private static boolean describes(BeanInfo info, Class<?> type) {
        BeanDescriptor bd = info.getBeanDescriptor();
        if (bd != null) {
            return type.equals(bd.getBeanClass());
        }
        PropertyDescriptor[] pds = info.getPropertyDescriptors();
        if (pds != null) {
            for (PropertyDescriptor pd : pds) {
                Method m = pd.getReadMethod() != null ? pd.getReadMethod() : pd.getWriteMethod();
                if (m != null && m.getDeclaringClass().isAssignableFrom(type)) {
                    return true;
                }
            }
            return false;
        }
        MethodDescriptor[] mds = info.getMethodDescriptors();
        if (mds != null) {
            for (MethodDescriptor md : mds) {
                if (md.getMethod().getDeclaringClass().isAssignableFrom(type)) {
                    return true;
                }
            }
        }
        return false;
    }

    // ---- the public methods a class declares itself

    private static Method[] getPublicDeclaredMethods(Class<?> clz) {
        synchronized (declaredMethodCache) {
            Method[] cached = declaredMethodCache.get(clz);
            if (cached != null) {
                return cached;
            }
        }
        List<Method> own = new ArrayList<>();
        for (Method m : clz.getMethods()) {
            // bridges stand for the methods they call, which are listed too
            if (m.getDeclaringClass() == clz && !m.isBridge()) {
                own.add(m);
            }
        }
        Method[] result = own.toArray(new Method[own.size()]);
        synchronized (declaredMethodCache) {
            declaredMethodCache.put(clz, result);
        }
        return result;
    }

    /**
     * The public method of the class (the most derived one), else of its interfaces, with the name
     * and number of parameters, and exactly the parameter types where they are given.
     */
    static Method findMethod(Class<?> start, String name, int argCount, Class<?>[] args) {
        if (start == null || name == null) {
            return null;
        }
        for (Class<?> cl = start; cl != null; cl = cl.getSuperclass()) {
            for (Method m : getPublicDeclaredMethods(cl)) {
                if (m.getName().equals(name) && fits(m.getParameterTypes().length == argCount && args != null
                        ? TypeResolver.parameterTypes(start, m) : m.getParameterTypes(), argCount, args)) {
                    return m;
                }
            }
        }
        for (Class<?> ifc : start.getInterfaces()) {
            Method m = findMethod(ifc, name, argCount, null);
            if (m != null) {
                return m;
            }
        }
        return null;
    }

    private static boolean fits(Class<?>[] params, int argCount, Class<?>[] args) {
        if (params.length != argCount) {
            return false;
        }
        if (args != null) {
            for (int i = 0; i < argCount; i++) {
                if (params[i] != args[i]) {
                    return false;
                }
            }
        }
        return true;
    }

    private static boolean throwsException(Method method, Class<?> exception) {
        for (Class<?> t : method.getExceptionTypes()) {
            if (t == exception) {
                return true;
            }
        }
        return false;
    }

    // ---- putting the bean information together

    // Events are worked out before properties: a bean with a property-change event has bound properties.
    private BeanInfo build() throws IntrospectionException {
        BeanDescriptor bd = getTargetBeanDescriptor();
        MethodDescriptor[] mds = getTargetMethodInfo();
        EventSetDescriptor[] esds = getTargetEventInfo();
        PropertyDescriptor[] pds = getTargetPropertyInfo();
        return new GenericBeanInfo(bd, esds, defaultEventIndex, pds, defaultPropertyIndex, mds);
    }

    private BeanDescriptor getTargetBeanDescriptor() {
        if (explicitBeanInfo != null) {
            BeanDescriptor bd = explicitBeanInfo.getBeanDescriptor();
            if (bd != null) {
                return bd;
            }
        }
        return new BeanDescriptor(beanClass);
    }

    private MethodDescriptor[] getTargetMethodInfo() {
        MethodDescriptor[] explicit = explicitBeanInfo == null ? null : explicitBeanInfo.getMethodDescriptors();
        if (explicit == null && superBeanInfo != null) {
            addMethods(superBeanInfo.getMethodDescriptors());
        }
        for (BeanInfo more : additionalBeanInfo) {
            addMethods(more.getMethodDescriptors());
        }
        if (explicit != null) {
            addMethods(explicit);
        } else {
            for (Method m : getPublicDeclaredMethods(beanClass)) {
                addMethod(new MethodDescriptor(m));
            }
        }
        return methods.values().toArray(new MethodDescriptor[methods.size()]);
    }

    private void addMethods(MethodDescriptor[] mds) {
        if (mds != null) {
            for (MethodDescriptor md : mds) {
                addMethod(md);
            }
        }
    }

    // A method of the same name and parameter types as one already there (an override) replaces it.
    private void addMethod(MethodDescriptor md) {
        String name = md.getName();
        MethodDescriptor old = methods.get(name);
        if (old == null) {
            methods.put(name, md);
            return;
        }
        String[] p1 = md.getParamNames();
        if (java.util.Arrays.equals(p1, old.getParamNames())) {
            methods.put(name, new MethodDescriptor(old, md));
            return;
        }
        StringBuilder key = new StringBuilder(name).append('=');
        for (String p : p1) {
            key.append(p).append(':');
        }
        String longKey = key.toString();
        old = methods.get(longKey);
        methods.put(longKey, old == null ? md : new MethodDescriptor(old, md));
    }

    private EventSetDescriptor[] getTargetEventInfo() throws IntrospectionException {
        EventSetDescriptor[] explicit = null;
        if (explicitBeanInfo != null) {
            explicit = explicitBeanInfo.getEventSetDescriptors();
            defaultEventName = defaultName(explicit, explicitBeanInfo.getDefaultEventIndex(), defaultEventName);
        }
        if (explicit == null && superBeanInfo != null) {
            EventSetDescriptor[] supers = superBeanInfo.getEventSetDescriptors();
            addEvents(supers);
            defaultEventName = defaultName(supers, superBeanInfo.getDefaultEventIndex(), defaultEventName);
        }
        for (BeanInfo more : additionalBeanInfo) {
            EventSetDescriptor[] added = more.getEventSetDescriptors();
            addEvents(added);
            defaultEventName = defaultName(added, more.getDefaultEventIndex(), defaultEventName);
        }
        if (explicit != null) {
            addEvents(explicit);
        } else {
            findEvents();
        }
        if (events.isEmpty()) {
            return NO_EVENTS;
        }
        EventSetDescriptor[] result = events.values().toArray(new EventSetDescriptor[events.size()]);
        defaultEventIndex = indexOf(result, defaultEventName);
        return result;
    }

    private static String defaultName(FeatureDescriptor[] fds, int index, String otherwise) {
        return fds != null && index >= 0 && index < fds.length ? fds[index].getName() : otherwise;
    }

    private static int indexOf(FeatureDescriptor[] fds, String name) {
        if (name != null) {
            for (int i = 0; i < fds.length; i++) {
                if (name.equals(fds[i].getName())) {
                    return i;
                }
            }
        }
        return -1;
    }

    // Event sets from pairs add<X>Listener(<X>Listener) and remove<X>Listener(<X>Listener), with
    // get<X>Listeners() where there is one; an add method throwing TooManyListenersException makes
    // the set unicast.
    private void findEvents() throws IntrospectionException {
        Map<String, Method> adds = new HashMap<>();
        Map<String, Method> removes = new HashMap<>();
        Map<String, Method> gets = new HashMap<>();
        for (Method m : getPublicDeclaredMethods(beanClass)) {
            if (Modifier.isStatic(m.getModifiers())) {
                continue;
            }
            String name = m.getName();
            Class<?>[] params = TypeResolver.parameterTypes(beanClass, m);
            if (name.startsWith(ADD_PREFIX) || name.startsWith(REMOVE_PREFIX)) {
                if (m.getReturnType() == void.class && params.length == 1
                        && EventListener.class.isAssignableFrom(params[0])) {
                    boolean add = name.startsWith(ADD_PREFIX);
                    String listenerName = name.substring(add ? 3 : 6);
                    if (listenerName.length() > 0 && params[0].getName().endsWith(listenerName)) {
                        (add ? adds : removes).put(listenerName, m);
                    }
                }
            } else if (name.startsWith(GET_PREFIX) && params.length == 0 && name.length() > 4) {
                Class<?> result = m.getReturnType();
                if (result.isArray() && EventListener.class.isAssignableFrom(result.getComponentType())) {
                    String listenerName = name.substring(3, name.length() - 1);
                    if (listenerName.length() > 0 && result.getComponentType().getName().endsWith(listenerName)) {
                        gets.put(listenerName, m);
                    }
                }
            }
        }
        for (Map.Entry<String, Method> e : adds.entrySet()) {
            String listenerName = e.getKey();
            Method remove = removes.get(listenerName);
            if (remove == null || !listenerName.endsWith("Listener")) {
                continue;
            }
            String eventName = decapitalize(listenerName.substring(0, listenerName.length() - 8));
            Method add = e.getValue();
            Class<?> listenerType = TypeResolver.parameterTypes(beanClass, add)[0];
            List<Method> handlers = new ArrayList<>();
            for (Method m : getPublicDeclaredMethods(listenerType)) {
                Class<?>[] params = m.getParameterTypes();
                if (params.length == 1 && EventObject.class.isAssignableFrom(params[0])) {
                    handlers.add(m);
                }
            }
            EventSetDescriptor esd = new EventSetDescriptor(eventName, listenerType,
                handlers.toArray(new Method[handlers.size()]), add, remove, gets.get(listenerName));
            if (throwsException(add, TooManyListenersException.class)) {
                esd.setUnicast(true);
            }
            addEvent(esd);
        }
    }

    private void addEvents(EventSetDescriptor[] esds) {
        if (esds != null) {
            for (EventSetDescriptor esd : esds) {
                addEvent(esd);
            }
        }
    }

    private void addEvent(EventSetDescriptor esd) {
        String key = esd.getName();
        if (key.equals("propertyChange")) {
            propertyChangeSource = true;
        }
        EventSetDescriptor old = events.get(key);
        events.put(key, old == null ? esd : new EventSetDescriptor(old, esd));
    }

    private PropertyDescriptor[] getTargetPropertyInfo() {
        PropertyDescriptor[] explicit = null;
        if (explicitBeanInfo != null) {
            explicit = explicitBeanInfo.getPropertyDescriptors();
            defaultPropertyName = defaultName(explicit, explicitBeanInfo.getDefaultPropertyIndex(),
                                              defaultPropertyName);
        }
        if (explicit == null && superBeanInfo != null) {
            PropertyDescriptor[] supers = superBeanInfo.getPropertyDescriptors();
            addPropertyDescriptors(supers);
            defaultPropertyName = defaultName(supers, superBeanInfo.getDefaultPropertyIndex(), defaultPropertyName);
        }
        for (BeanInfo more : additionalBeanInfo) {
            addPropertyDescriptors(more.getPropertyDescriptors());
        }
        if (explicit != null) {
            addPropertyDescriptors(explicit);
        } else {
            for (Method m : getPublicDeclaredMethods(beanClass)) {
                PropertyDescriptor pd = propertyOf(m);
                if (pd != null) {
                    if (propertyChangeSource) {
                        pd.setBound(true);
                    }
                    addPropertyDescriptor(pd);
                }
            }
        }
        Map<String, PropertyDescriptor> properties = processPropertyDescriptors();
        PropertyDescriptor[] result = properties.values().toArray(new PropertyDescriptor[properties.size()]);
        defaultPropertyIndex = indexOf(result, defaultPropertyName);
        return result;
    }

    // The property a method reads or writes by its name and signature: get<X>(), is<X>() of a
    // boolean, set<X>(value), get<X>(int) and set<X>(int, value); null for any other method.
    private PropertyDescriptor propertyOf(Method m) {
        if (Modifier.isStatic(m.getModifiers())) {
            return null;
        }
        String name = m.getName();
        Class<?>[] params = m.getParameterTypes();
        Class<?> result = m.getReturnType();
        try {
            if (params.length == 0) {
                if (name.startsWith(GET_PREFIX) && name.length() > 3) {
                    return new PropertyDescriptor(beanClass, name.substring(3), m, null);
                }
                if (result == boolean.class && name.startsWith(IS_PREFIX) && name.length() > 2) {
                    return new PropertyDescriptor(beanClass, name.substring(2), m, null);
                }
            } else if (params.length == 1 && name.length() > 3) {
                if (params[0] == int.class && name.startsWith(GET_PREFIX)) {
                    return new IndexedPropertyDescriptor(beanClass, name.substring(3), null, null, m, null);
                }
                if (result == void.class && name.startsWith(SET_PREFIX)) {
                    PropertyDescriptor pd = new PropertyDescriptor(beanClass, name.substring(3), null, m);
                    pd.setConstrained(throwsException(m, PropertyVetoException.class));
                    return pd;
                }
            } else if (params.length == 2 && name.length() > 3) {
                if (result == void.class && params[0] == int.class && name.startsWith(SET_PREFIX)) {
                    PropertyDescriptor pd = new IndexedPropertyDescriptor(beanClass, name.substring(3), null, null,
                                                                          null, m);
                    pd.setConstrained(throwsException(m, PropertyVetoException.class));
                    return pd;
                }
            }
        } catch (IntrospectionException notAProperty) {
            // the method looks like an accessor but does not fit one (a getter returning void, ...)
        }
        return null;
    }

    private void addPropertyDescriptors(PropertyDescriptor[] pds) {
        if (pds != null) {
            for (PropertyDescriptor pd : pds) {
                addPropertyDescriptor(pd);
            }
        }
    }

    // A descriptor from elsewhere (the superclass, a bean information class) whose accessors use type
    // variables is copied with the types as this bean class sees them.
    private void addPropertyDescriptor(PropertyDescriptor pd) {
        if (pd.getContext() != beanClass && pd.getClass0() != beanClass && usesTypeVariables(pd)) {
            pd = pd instanceof IndexedPropertyDescriptor
                    ? new IndexedPropertyDescriptor((IndexedPropertyDescriptor) pd) : new PropertyDescriptor(pd);
            pd.updateGenericsFor(beanClass);
        }
        List<PropertyDescriptor> list = pdStore.get(pd.getName());
        if (list == null) {
            list = new ArrayList<>();
            pdStore.put(pd.getName(), list);
        }
        list.add(pd);
    }

    /**
     * One descriptor per property name, sorted by name, from those found for it (the superclass's
     * first): the latest getter (an "is" getter is not replaced by a "get" one), the latest setter
     * whose type the getter's type accepts, likewise for the indexed accessors, then the simple and
     * the indexed parts joined where the array type fits the element type.
     */
    private Map<String, PropertyDescriptor> processPropertyDescriptors() {
        Map<String, PropertyDescriptor> properties = new TreeMap<>();
        for (List<PropertyDescriptor> list : pdStore.values()) {
            PropertyDescriptor gpd = null;
            PropertyDescriptor spd = null;
            IndexedPropertyDescriptor igpd = null;
            IndexedPropertyDescriptor ispd = null;
            for (PropertyDescriptor pd : list) {
                if (pd instanceof IndexedPropertyDescriptor) {
                    IndexedPropertyDescriptor ipd = (IndexedPropertyDescriptor) pd;
                    if (ipd.getIndexedReadMethod() != null) {
                        igpd = igpd == null ? ipd : new IndexedPropertyDescriptor(igpd, ipd);
                    }
                } else if (pd.getReadMethod() != null) {
                    if (gpd == null) {
                        gpd = pd;
                    } else {
                        String gpdName = gpd.getReadMethod().getName();
                        if (gpdName.equals(pd.getReadMethod().getName()) || !gpdName.startsWith(IS_PREFIX)) {
                            gpd = new PropertyDescriptor(gpd, pd);
                        }
                    }
                }
            }
            for (PropertyDescriptor pd : list) {
                if (pd instanceof IndexedPropertyDescriptor) {
                    IndexedPropertyDescriptor ipd = (IndexedPropertyDescriptor) pd;
                    if (ipd.getIndexedWriteMethod() != null
                            && (igpd == null || isAssignable(igpd.getIndexedPropertyType(),
                                                             ipd.getIndexedPropertyType()))) {
                        ispd = ispd == null ? ipd : new IndexedPropertyDescriptor(ispd, ipd);
                    }
                } else if (pd.getWriteMethod() != null
                        && (gpd == null || isAssignable(gpd.getPropertyType(), pd.getPropertyType()))) {
                    spd = spd == null ? pd : new PropertyDescriptor(spd, pd);
                }
            }
            PropertyDescriptor pd = null;
            if (igpd != null && ispd != null) {
                pd = gpd == spd || gpd == null ? spd : spd == null ? gpd : mergeSimple(gpd, spd);
                IndexedPropertyDescriptor ipd = igpd == ispd ? igpd : (IndexedPropertyDescriptor) mergeByClass(igpd, ispd);
                pd = pd == null ? ipd : mergeWithIndexed(pd, ipd);
            } else if (gpd != null && spd != null) {
                if (igpd != null) {
                    gpd = mergeWithIndexed(gpd, igpd);
                }
                if (ispd != null) {
                    spd = mergeWithIndexed(spd, ispd);
                }
                pd = gpd == spd ? gpd : mergeSimple(gpd, spd);
            } else if (ispd != null) {
                pd = ispd;
                if (spd != null) {
                    pd = mergeWithIndexed(spd, ispd);
                }
                if (gpd != null) {
                    pd = mergeWithIndexed(gpd, pd instanceof IndexedPropertyDescriptor ? (IndexedPropertyDescriptor) pd : ispd);
                }
            } else if (igpd != null) {
                pd = igpd;
                if (gpd != null) {
                    pd = mergeWithIndexed(gpd, igpd);
                }
                if (spd != null) {
                    pd = mergeWithIndexed(spd, pd instanceof IndexedPropertyDescriptor ? (IndexedPropertyDescriptor) pd : igpd);
                }
            } else if (spd != null) {
                pd = spd;
            } else if (gpd != null) {
                pd = gpd;
            }
            // an indexed descriptor that kept no indexed method is a simple one
            if (pd instanceof IndexedPropertyDescriptor) {
                IndexedPropertyDescriptor ipd = (IndexedPropertyDescriptor) pd;
                if (ipd.getIndexedReadMethod() == null && ipd.getIndexedWriteMethod() == null) {
                    pd = new PropertyDescriptor(ipd);
                }
            }
            // a descriptor without any method (from a bean information class) stays as it was given
            if (pd == null && !list.isEmpty()) {
                pd = list.get(0);
            }
            if (pd != null) {
                properties.put(pd.getName(), pd);
            }
        }
        return properties;
    }

    private static boolean usesTypeVariables(PropertyDescriptor pd) {
        Method[] accessors = {pd.getReadMethod(), pd.getWriteMethod(), null, null};
        if (pd instanceof IndexedPropertyDescriptor) {
            accessors[2] = ((IndexedPropertyDescriptor) pd).getIndexedReadMethod();
            accessors[3] = ((IndexedPropertyDescriptor) pd).getIndexedWriteMethod();
        }
        for (Method m : accessors) {
            if (m != null) {
                if (!(m.getGenericReturnType() instanceof Class)) {
                    return true;
                }
                for (java.lang.reflect.Type t : m.getGenericParameterTypes()) {
                    if (!(t instanceof Class)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    private static boolean isAssignable(Class<?> current, Class<?> candidate) {
        return current == null ? candidate == null : candidate != null && current.isAssignableFrom(candidate);
    }

    // The merge of two descriptors, the one found in the more derived class preferred.
    private static PropertyDescriptor mergeByClass(PropertyDescriptor a, PropertyDescriptor b) {
        boolean bLater = a.getClass0().isAssignableFrom(b.getClass0());
        PropertyDescriptor x = bLater ? a : b;
        PropertyDescriptor y = bLater ? b : a;
        if (x instanceof IndexedPropertyDescriptor || y instanceof IndexedPropertyDescriptor) {
            return new IndexedPropertyDescriptor(x, y);
        }
        return new PropertyDescriptor(x, y);
    }

    private static PropertyDescriptor mergeSimple(PropertyDescriptor gpd, PropertyDescriptor spd) {
        if (spd instanceof IndexedPropertyDescriptor) {
            return mergeWithIndexed(gpd, (IndexedPropertyDescriptor) spd);
        }
        if (gpd instanceof IndexedPropertyDescriptor) {
            return mergeWithIndexed(spd, (IndexedPropertyDescriptor) gpd);
        }
        boolean spdLater = gpd.getClass0().isAssignableFrom(spd.getClass0());
        return spdLater ? new PropertyDescriptor(gpd, spd) : new PropertyDescriptor(spd, gpd);
    }

    /**
     * A simple and an indexed descriptor of one property: one indexed descriptor where the simple
     * type is an array of the element type, else the one from the more derived class.
     */
    private static PropertyDescriptor mergeWithIndexed(PropertyDescriptor pd, IndexedPropertyDescriptor ipd) {
        Class<?> type = pd.getPropertyType();
        if (type != null && type.isArray() && type.getComponentType() == ipd.getIndexedPropertyType()) {
            return mergeByClass(pd, ipd);
        }
        if (ipd.getReadMethod() == null && ipd.getWriteMethod() == null) {
            boolean ipdLater = pd.getClass0().isAssignableFrom(ipd.getClass0());
            return ipdLater ? new PropertyDescriptor(pd, ipd) : new PropertyDescriptor(ipd, pd);
        }
        return pd.getClass0().isAssignableFrom(ipd.getClass0()) ? ipd : pd;
    }
}
