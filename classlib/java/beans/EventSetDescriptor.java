package java.beans;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/** A set of events a bean fires at the listeners that its add and remove methods register. */
public class EventSetDescriptor extends FeatureDescriptor {
    private Class<?> listenerType;
    private MethodDescriptor[] listenerMethodDescriptors;
    private Method[] listenerMethods;
    private Method addMethod;
    private Method removeMethod;
    private Method getMethod;
    private boolean unicast;
    private boolean inDefaultEventSet = true;

    /**
     * The event set <name> with add<Listener>, remove<Listener> and get<Listener>s methods, whose
     * listener is called through the one method named.
     */
    public EventSetDescriptor(Class<?> sourceClass, String eventSetName, Class<?> listenerType,
                              String listenerMethodName) throws IntrospectionException {
        this(sourceClass, eventSetName, listenerType, new String[] {listenerMethodName},
             Introspector.ADD_PREFIX + simpleName(listenerType),
             Introspector.REMOVE_PREFIX + simpleName(listenerType),
             Introspector.GET_PREFIX + simpleName(listenerType) + "s");
        String eventName = NameGenerator.capitalize(eventSetName) + "Event";
        Method[] methods = getListenerMethods();
        if (methods.length > 0) {
            Class<?>[] args = methods[0].getParameterTypes();
            if (!"vetoableChange".equals(eventSetName) && !args[0].getName().endsWith(eventName)) {
                throw new IntrospectionException("Method \"" + listenerMethodName + "\" should have argument \""
                                                 + eventName + "\"");
            }
        }
    }

    private static String simpleName(Class<?> cls) {
        String name = cls.getName();
        return name.substring(name.lastIndexOf('.') + 1);
    }

    public EventSetDescriptor(Class<?> sourceClass, String eventSetName, Class<?> listenerType,
                              String[] listenerMethodNames, String addListenerMethodName,
                              String removeListenerMethodName) throws IntrospectionException {
        this(sourceClass, eventSetName, listenerType, listenerMethodNames, addListenerMethodName,
             removeListenerMethodName, null);
    }

    public EventSetDescriptor(Class<?> sourceClass, String eventSetName, Class<?> listenerType,
                              String[] listenerMethodNames, String addListenerMethodName,
                              String removeListenerMethodName, String getListenerMethodName)
            throws IntrospectionException {
        if (sourceClass == null || eventSetName == null || listenerType == null) {
            throw new NullPointerException();
        }
        setName(eventSetName);
        setClass0(sourceClass);
        this.listenerType = listenerType;
        Method[] methods = new Method[listenerMethodNames.length];
        for (int i = 0; i < listenerMethodNames.length; i++) {
            if (listenerMethodNames[i] == null) {
                throw new NullPointerException();
            }
            methods[i] = instanceMethod(listenerType, listenerMethodNames[i], 1);
        }
        setListenerMethods(methods);
        addMethod = instanceMethod(sourceClass, addListenerMethodName, 1);
        removeMethod = instanceMethod(sourceClass, removeListenerMethodName, 1);
        if (getListenerMethodName != null) {
            getMethod = Introspector.findMethod(sourceClass, getListenerMethodName, 0, null);
        }
    }

    // A public instance method by name and parameter count (null for a null name).
    private static Method instanceMethod(Class<?> cls, String name, int args) throws IntrospectionException {
        if (name == null) {
            return null;
        }
        Method m = Introspector.findMethod(cls, name, args, null);
        if (m == null || Modifier.isStatic(m.getModifiers())) {
            throw new IntrospectionException("Method not found: " + name + " on class " + cls.getName());
        }
        return m;
    }

    public EventSetDescriptor(String eventSetName, Class<?> listenerType, Method[] listenerMethods,
                              Method addListenerMethod, Method removeListenerMethod)
            throws IntrospectionException {
        this(eventSetName, listenerType, listenerMethods, addListenerMethod, removeListenerMethod, null);
    }

    public EventSetDescriptor(String eventSetName, Class<?> listenerType, Method[] listenerMethods,
                              Method addListenerMethod, Method removeListenerMethod, Method getListenerMethod)
            throws IntrospectionException {
        setName(eventSetName);
        setListenerMethods(listenerMethods);
        setAdd(addListenerMethod);
        setRemove(removeListenerMethod);
        getMethod = getListenerMethod;
        this.listenerType = listenerType;
    }

    public EventSetDescriptor(String eventSetName, Class<?> listenerType,
                              MethodDescriptor[] listenerMethodDescriptors, Method addListenerMethod,
                              Method removeListenerMethod) throws IntrospectionException {
        setName(eventSetName);
        this.listenerMethodDescriptors = listenerMethodDescriptors == null ? null : listenerMethodDescriptors.clone();
        setAdd(addListenerMethod);
        setRemove(removeListenerMethod);
        this.listenerType = listenerType;
    }

    /** The merge of two descriptors of one event set, y's methods preferred. */
    EventSetDescriptor(EventSetDescriptor x, EventSetDescriptor y) {
        super(x, y);
        listenerMethodDescriptors = x.listenerMethodDescriptors;
        listenerMethods = x.listenerMethods;
        if (y.listenerMethodDescriptors != null || y.listenerMethods != null) {
            listenerMethodDescriptors = y.listenerMethodDescriptors;
            listenerMethods = y.listenerMethods;
        }
        listenerType = y.listenerType != null ? y.listenerType : x.listenerType;
        addMethod = y.addMethod != null ? y.addMethod : x.addMethod;
        removeMethod = y.removeMethod != null ? y.removeMethod : x.removeMethod;
        getMethod = y.getMethod != null ? y.getMethod : x.getMethod;
        unicast = y.unicast;
        inDefaultEventSet = x.inDefaultEventSet && y.inDefaultEventSet;
    }

    private void setAdd(Method m) {
        addMethod = m;
        if (m != null) {
            setClass0(m.getDeclaringClass());
            setTransient(m.getAnnotation(Transient.class));
        }
    }

    private void setRemove(Method m) {
        removeMethod = m;
        if (m != null) {
            setClass0(m.getDeclaringClass());
        }
    }

    private void setListenerMethods(Method[] methods) {
        listenerMethods = methods == null ? null : methods.clone();
        listenerMethodDescriptors = null;
    }

    public Class<?> getListenerType() {
        return listenerType;
    }

    public synchronized Method[] getListenerMethods() {
        if (listenerMethods == null && listenerMethodDescriptors != null) {
            Method[] methods = new Method[listenerMethodDescriptors.length];
            for (int i = 0; i < methods.length; i++) {
                methods[i] = listenerMethodDescriptors[i].getMethod();
            }
            listenerMethods = methods;
        }
        return listenerMethods == null ? new Method[0] : listenerMethods.clone();
    }

    public synchronized MethodDescriptor[] getListenerMethodDescriptors() {
        if (listenerMethodDescriptors == null && listenerMethods != null) {
            MethodDescriptor[] mds = new MethodDescriptor[listenerMethods.length];
            for (int i = 0; i < mds.length; i++) {
                mds[i] = new MethodDescriptor(listenerMethods[i]);
            }
            listenerMethodDescriptors = mds;
        }
        return listenerMethodDescriptors == null ? null : listenerMethodDescriptors.clone();
    }

    public synchronized Method getAddListenerMethod() {
        return addMethod;
    }

    public synchronized Method getRemoveListenerMethod() {
        return removeMethod;
    }

    public synchronized Method getGetListenerMethod() {
        return getMethod;
    }

    public void setUnicast(boolean unicast) {
        this.unicast = unicast;
    }

    public boolean isUnicast() {
        return unicast;
    }

    public void setInDefaultEventSet(boolean inDefaultEventSet) {
        this.inDefaultEventSet = inDefaultEventSet;
    }

    public boolean isInDefaultEventSet() {
        return inDefaultEventSet;
    }

    @Override
    void appendTo(StringBuilder sb) {
        appendTo(sb, "unicast", unicast);
        appendTo(sb, "inDefaultEventSet", inDefaultEventSet);
        appendTo(sb, "listenerType", listenerType);
        appendTo(sb, "getListenerMethod", getMethod);
        appendTo(sb, "addListenerMethod", addMethod);
        appendTo(sb, "removeListenerMethod", removeMethod);
    }
}
