package java.beans;

import java.lang.reflect.Constructor;
import java.lang.reflect.Method;

/** A property of a bean: its type and the methods that read and write it. */
public class PropertyDescriptor extends FeatureDescriptor {
    private Class<?> propertyType;
    private Method readMethod;
    private Method writeMethod;
    private String readMethodName;
    private String writeMethodName;
    private String baseName;
    private boolean bound;
    private boolean constrained;
    private Class<?> propertyEditorClass;
    // the class whose view of generic accessors gives the types (null: each method's declaring class)
    private Class<?> context;

    /** The property with the methods is<Name> (or get<Name>) and set<Name> of the class. */
    public PropertyDescriptor(String propertyName, Class<?> beanClass) throws IntrospectionException {
        this(propertyName, beanClass, Introspector.IS_PREFIX + NameGenerator.capitalize(propertyName),
             Introspector.SET_PREFIX + NameGenerator.capitalize(propertyName));
    }

    public PropertyDescriptor(String propertyName, Class<?> beanClass, String readMethodName, String writeMethodName)
            throws IntrospectionException {
        if (beanClass == null) {
            throw new IntrospectionException("Target Bean class is null");
        }
        if (propertyName == null || propertyName.length() == 0) {
            throw new IntrospectionException("bad property name");
        }
        if ("".equals(readMethodName) || "".equals(writeMethodName)) {
            throw new IntrospectionException("read or write method name should not be the empty string");
        }
        setName(propertyName);
        setClass0(beanClass);
        context = beanClass;
        this.readMethodName = readMethodName;
        if (readMethodName != null && findReadMethod(beanClass) == null) {
            throw new IntrospectionException("Method not found: " + this.readMethodName);
        }
        this.writeMethodName = writeMethodName;
        if (writeMethodName != null && findWriteMethod(beanClass) == null) {
            throw new IntrospectionException("Method not found: " + this.writeMethodName);
        }
        bound = Introspector.findMethod(beanClass, "addPropertyChangeListener", 1,
                                        new Class<?>[] {PropertyChangeListener.class}) != null;
    }

    public PropertyDescriptor(String propertyName, Method readMethod, Method writeMethod)
            throws IntrospectionException {
        if (propertyName == null || propertyName.length() == 0) {
            throw new IntrospectionException("bad property name");
        }
        setName(propertyName);
        setReadMethod(readMethod);
        setWriteMethod(writeMethod);
    }

    /** The property the introspector found through the methods; its name is the base decapitalised. */
    PropertyDescriptor(Class<?> bean, String base, Method read, Method write) throws IntrospectionException {
        if (bean == null) {
            throw new IntrospectionException("Target Bean class is null");
        }
        setClass0(bean);
        context = bean;
        setName(Introspector.decapitalize(base));
        setReadMethod(read);
        setWriteMethod(write);
        baseName = base;
    }

    /** A copy (of an indexed property's descriptor, without its indexed methods). */
    PropertyDescriptor(PropertyDescriptor old) {
        super(old);
        propertyType = old.propertyType;
        readMethod = old.readMethod;
        writeMethod = old.writeMethod;
        readMethodName = old.readMethodName;
        writeMethodName = old.writeMethodName;
        baseName = old.baseName;
        bound = old.bound;
        constrained = old.constrained;
        propertyEditorClass = old.propertyEditorClass;
        context = old.context;
    }

    /** The merge of two descriptors of one property, y preferred (see {@link Introspector}). */
    PropertyDescriptor(PropertyDescriptor x, PropertyDescriptor y) {
        super(x, y);
        baseName = y.baseName != null ? y.baseName : x.baseName;
        context = y.context != null ? y.context : x.context;
        Method xr = x.readMethod;
        Method yr = y.readMethod;
        Method read = laterMethod(xr, yr) ? yr : xr;
        if (xr != null && yr != null && xr.getDeclaringClass() == yr.getDeclaringClass()
                && xr.getReturnType() == boolean.class && xr.getName().startsWith(Introspector.IS_PREFIX)) {
            read = xr;
        }
        trySetMethods(read, y.writeMethod != null ? y.writeMethod : x.writeMethod);
        propertyEditorClass = y.propertyEditorClass != null ? y.propertyEditorClass : x.propertyEditorClass;
        bound = x.bound | y.bound;
        constrained = x.constrained | y.constrained;
    }

    /** Sets what of the two methods fits: the read method first, then a write method of its type. */
    final void trySetMethods(Method read, Method write) {
        try {
            setReadMethod(read);
        } catch (IntrospectionException unfit) {
            // keeps the read method it had
        }
        try {
            setWriteMethod(write);
        } catch (IntrospectionException unfit) {
            // a setter of a subtype of the getter's type still writes the property (the type stays the getter's)
            Class<?>[] params = TypeResolver.parameterTypes(context, write);
            if (propertyType != null && params.length == 1 && propertyType.isAssignableFrom(params[0])) {
                writeMethod = write;
                writeMethodName = write.getName();
            }
        }
    }

    /** Whether m2 takes the place of m1: it is m1 or overrides it in a subclass, or m1 is missing. */
    static boolean laterMethod(Method m1, Method m2) {
        if (m1 == null) {
            return true;
        }
        if (m2 == null) {
            return false;
        }
        if (!m1.getName().equals(m2.getName())) {
            return true;
        }
        if (!m1.getDeclaringClass().isAssignableFrom(m2.getDeclaringClass())) {
            return false;
        }
        if (!m1.getReturnType().isAssignableFrom(m2.getReturnType())) {
            return false;
        }
        Class<?>[] a1 = m1.getParameterTypes();
        Class<?>[] a2 = m2.getParameterTypes();
        if (a1.length != a2.length) {
            return true;
        }
        for (int i = 0; i < a1.length; i++) {
            if (!a1[i].isAssignableFrom(a2[i])) {
                return false;
            }
        }
        return true;
    }

    // The read method by name: the named one without parameters, else get<Base>; the name stays
    // the one asked for while neither is found.
    private Method findReadMethod(Class<?> cls) {
        String getName = Introspector.GET_PREFIX + getBaseName();
        Method m = Introspector.findMethod(cls, readMethodName, 0, null);
        if (m == null && !readMethodName.equals(getName)) {
            m = Introspector.findMethod(cls, getName, 0, null);
        }
        if (m == null) {
            return null;
        }
        try {
            setReadMethod(m);
        } catch (IntrospectionException unfit) {
            return null;
        }
        return m;
    }

    // The write method by name: one parameter of the property's type (of any type while that is not
    // known) and no result.
    private Method findWriteMethod(Class<?> cls) {
        Class<?>[] args = propertyType == null ? null : new Class<?>[] {propertyType};
        Method m = Introspector.findMethod(cls, writeMethodName, 1, args);
        if (m == null || m.getReturnType() != void.class) {
            return null;
        }
        try {
            setWriteMethod(m);
        } catch (IntrospectionException unfit) {
            return null;
        }
        return m;
    }

    public synchronized Class<?> getPropertyType() {
        return propertyType;
    }

    void setPropertyType(Class<?> type) {
        propertyType = type;
    }

    public synchronized Method getReadMethod() {
        return readMethod;
    }

    public synchronized void setReadMethod(Method readMethod) throws IntrospectionException {
        if (readMethod == null) {
            this.readMethod = null;
            readMethodName = null;
            propertyType = findPropertyType(context, null, writeMethod);
            return;
        }
        propertyType = findPropertyType(context, readMethod, writeMethod);
        this.readMethod = readMethod;
        setClass0(readMethod.getDeclaringClass());
        readMethodName = readMethod.getName();
        setTransient(readMethod.getAnnotation(Transient.class));
    }

    public synchronized Method getWriteMethod() {
        return writeMethod;
    }

    public synchronized void setWriteMethod(Method writeMethod) throws IntrospectionException {
        if (writeMethod == null) {
            this.writeMethod = null;
            writeMethodName = null;
            propertyType = findPropertyType(context, readMethod, null);
            return;
        }
        propertyType = findPropertyType(context, readMethod, writeMethod);
        this.writeMethod = writeMethod;
        setClass0(writeMethod.getDeclaringClass());
        writeMethodName = writeMethod.getName();
        setTransient(writeMethod.getAnnotation(Transient.class));
    }

    /**
     * The type the read and write methods agree on, as the context class sees them; throws if either
     * does not fit a property.
     */
    static Class<?> findPropertyType(Class<?> context, Method read, Method write) throws IntrospectionException {
        Class<?> type = null;
        if (read != null) {
            if (read.getParameterTypes().length != 0) {
                throw new IntrospectionException("bad read method arg count: " + read);
            }
            type = TypeResolver.returnType(context, read);
            if (type == void.class) {
                throw new IntrospectionException("read method " + read.getName() + " returns void");
            }
        }
        if (write != null) {
            Class<?>[] params = TypeResolver.parameterTypes(context, write);
            if (params.length != 1) {
                throw new IntrospectionException("bad write method arg count: " + write);
            }
            if (type != null && !params[0].isAssignableFrom(type)) {
                throw new IntrospectionException("type mismatch between read and write methods");
            }
            type = params[0];
        }
        return type;
    }

    public boolean isBound() {
        return bound;
    }

    public void setBound(boolean bound) {
        this.bound = bound;
    }

    public boolean isConstrained() {
        return constrained;
    }

    public void setConstrained(boolean constrained) {
        this.constrained = constrained;
    }

    public void setPropertyEditorClass(Class<?> propertyEditorClass) {
        this.propertyEditorClass = propertyEditorClass;
    }

    public Class<?> getPropertyEditorClass() {
        return propertyEditorClass;
    }

    /**
     * A new instance of the editor class, made with its constructor taking the bean if it has one,
     * else with its no-argument constructor; null without an editor class or when it cannot be made.
     */
    public PropertyEditor createPropertyEditor(Object bean) {
        Class<?> cls = getPropertyEditorClass();
        if (cls == null || !PropertyEditor.class.isAssignableFrom(cls)) {
            return null;
        }
        Object editor = null;
        try {
            Constructor<?> ctor = null;
            if (bean != null) {
                try {
                    ctor = cls.getConstructor(Object.class);
                } catch (NoSuchMethodException none) {
                    ctor = null;
                }
            }
            editor = ctor != null ? ctor.newInstance(bean) : cls.newInstance();
        } catch (ReflectiveOperationException | RuntimeException failed) {
            return null;
        }
        return (PropertyEditor) editor;
    }

    Class<?> getContext() {
        return context;
    }

    /** Works the types out again as the class sees the accessors (a subclass fixing type arguments). */
    void updateGenericsFor(Class<?> type) {
        context = type;
        try {
            propertyType = findPropertyType(type, readMethod, writeMethod);
        } catch (IntrospectionException unfit) {
            // keeps the types it had
        }
    }

    String getBaseName() {
        if (baseName == null) {
            baseName = NameGenerator.capitalize(getName());
        }
        return baseName;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof PropertyDescriptor)) {
            return false;
        }
        PropertyDescriptor other = (PropertyDescriptor) obj;
        return same(readMethod, other.readMethod) && same(writeMethod, other.writeMethod)
                && propertyType == other.propertyType && propertyEditorClass == other.propertyEditorClass
                && bound == other.bound && constrained == other.constrained
                && same(readMethodName, other.readMethodName) && same(writeMethodName, other.writeMethodName);
    }

    static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    static int hash(Object o) {
        return o == null ? 0 : o.hashCode();
    }

    @Override
    public int hashCode() {
        int h = 7;
        h = 37 * h + hash(propertyType);
        h = 37 * h + hash(readMethod);
        h = 37 * h + hash(writeMethod);
        h = 37 * h + hash(propertyEditorClass);
        h = 37 * h + hash(writeMethodName);
        h = 37 * h + hash(readMethodName);
        h = 37 * h + getName().hashCode();
        h = 37 * h + (bound ? 1 : 0);
        h = 37 * h + (constrained ? 1 : 0);
        return h;
    }

    @Override
    void appendTo(StringBuilder sb) {
        appendTo(sb, "bound", bound);
        appendTo(sb, "constrained", constrained);
        appendTo(sb, "propertyEditorClass", propertyEditorClass);
        appendTo(sb, "propertyType", propertyType);
        appendTo(sb, "readMethod", readMethod);
        appendTo(sb, "writeMethod", writeMethod);
    }
}
