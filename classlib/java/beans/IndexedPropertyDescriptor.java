package java.beans;

import java.lang.reflect.Method;

/** A property read and written an element at a time, by int index, and possibly as a whole array. */
public class IndexedPropertyDescriptor extends PropertyDescriptor {
    private Class<?> indexedPropertyType;
    private Method indexedReadMethod;
    private Method indexedWriteMethod;
    private String indexedReadMethodName;
    private String indexedWriteMethodName;

    /** The property with the methods get<Name> and set<Name>, each for the array and for an element. */
    public IndexedPropertyDescriptor(String propertyName, Class<?> beanClass) throws IntrospectionException {
        this(propertyName, beanClass,
             Introspector.GET_PREFIX + NameGenerator.capitalize(propertyName),
             Introspector.SET_PREFIX + NameGenerator.capitalize(propertyName),
             Introspector.GET_PREFIX + NameGenerator.capitalize(propertyName),
             Introspector.SET_PREFIX + NameGenerator.capitalize(propertyName));
    }

    public IndexedPropertyDescriptor(String propertyName, Class<?> beanClass, String readMethodName,
                                     String writeMethodName, String indexedReadMethodName,
                                     String indexedWriteMethodName) throws IntrospectionException {
        super(propertyName, beanClass, readMethodName, writeMethodName);
        this.indexedReadMethodName = indexedReadMethodName;
        Method ir = null;
        if (indexedReadMethodName != null) {
            ir = findIndexedReadMethod(beanClass);
            if (ir == null) {
                throw new IntrospectionException("Method not found: " + indexedReadMethodName);
            }
        }
        this.indexedWriteMethodName = indexedWriteMethodName;
        Method iw = null;
        if (indexedWriteMethodName != null) {
            iw = findIndexedWriteMethod(beanClass, ir);
            if (iw == null) {
                throw new IntrospectionException("Method not found: " + indexedWriteMethodName);
            }
        }
        indexedPropertyType = findIndexedPropertyType(ir, iw);
        indexedReadMethod = ir;
        indexedWriteMethod = iw;
    }

    public IndexedPropertyDescriptor(String propertyName, Method readMethod, Method writeMethod,
                                     Method indexedReadMethod, Method indexedWriteMethod)
            throws IntrospectionException {
        super(propertyName, readMethod, writeMethod);
        setIndexedMethods(indexedReadMethod, indexedWriteMethod);
    }

    /** The property the introspector found through the methods. */
    IndexedPropertyDescriptor(Class<?> bean, String base, Method read, Method write, Method indexedRead,
                              Method indexedWrite) throws IntrospectionException {
        super(bean, base, read, write);
        setIndexedMethods(indexedRead, indexedWrite);
    }

    /** The merge of two descriptors of one property, y's indexed methods preferred where they fit. */
    IndexedPropertyDescriptor(PropertyDescriptor x, PropertyDescriptor y) {
        super(x, y);
        Method ir = null;
        Method iw = null;
        for (PropertyDescriptor pd : new PropertyDescriptor[] {x, y}) {
            if (pd instanceof IndexedPropertyDescriptor) {
                IndexedPropertyDescriptor ipd = (IndexedPropertyDescriptor) pd;
                ir = ipd.indexedReadMethod != null ? ipd.indexedReadMethod : ir;
                iw = ipd.indexedWriteMethod != null ? ipd.indexedWriteMethod : iw;
            }
        }
        try {
            setIndexedMethods(ir, iw);
        } catch (IntrospectionException unfit) {
            try {
                setIndexedMethods(ir, null);
            } catch (IntrospectionException stillUnfit) {
                // keeps no indexed methods
            }
        }
    }

    private void setIndexedMethods(Method ir, Method iw) throws IntrospectionException {
        indexedPropertyType = findIndexedPropertyType(ir, iw);
        indexedReadMethod = ir;
        indexedWriteMethod = iw;
        for (Method m : new Method[] {ir, iw}) {
            if (m != null) {
                setClass0(m.getDeclaringClass());
                setTransient(m.getAnnotation(Transient.class));
            }
        }
        indexedReadMethodName = ir == null ? null : ir.getName();
        indexedWriteMethodName = iw == null ? null : iw.getName();
    }

    // The element read method by name: is<Base> for boolean elements tried first, then get<Base>.
    private Method findIndexedReadMethod(Class<?> cls) {
        String getName = Introspector.GET_PREFIX + getBaseName();
        Class<?>[] args = {int.class};
        Method m = Introspector.findMethod(cls, indexedReadMethodName, 1, args);
        if (m == null && !indexedReadMethodName.equals(getName)) {
            m = Introspector.findMethod(cls, getName, 1, args);
        }
        return m;
    }

    // The element write method by name: (int, element type) without a result.
    private Method findIndexedWriteMethod(Class<?> cls, Method indexedRead) {
        Class<?> type = null;
        if (indexedRead != null) {
            type = TypeResolver.returnType(getContext(), indexedRead);
        } else if (getPropertyType() != null && getPropertyType().isArray()) {
            type = getPropertyType().getComponentType();
        }
        Class<?>[] args = type == null ? null : new Class<?>[] {int.class, type};
        Method m = Introspector.findMethod(cls, indexedWriteMethodName, 2, args);
        return m == null || m.getReturnType() != void.class ? null : m;
    }

    /** A copy. */
    IndexedPropertyDescriptor(IndexedPropertyDescriptor old) {
        super(old);
        indexedPropertyType = old.indexedPropertyType;
        indexedReadMethod = old.indexedReadMethod;
        indexedWriteMethod = old.indexedWriteMethod;
        indexedReadMethodName = old.indexedReadMethodName;
        indexedWriteMethodName = old.indexedWriteMethodName;
    }

    @Override
    void updateGenericsFor(Class<?> type) {
        super.updateGenericsFor(type);
        try {
            indexedPropertyType = findIndexedPropertyType(indexedReadMethod, indexedWriteMethod);
        } catch (IntrospectionException unfit) {
            // keeps the types it had
        }
    }

    public synchronized Method getIndexedReadMethod() {
        return indexedReadMethod;
    }

    public synchronized void setIndexedReadMethod(Method readMethod) throws IntrospectionException {
        setIndexedMethods(readMethod, indexedWriteMethod);
    }

    public synchronized Method getIndexedWriteMethod() {
        return indexedWriteMethod;
    }

    public synchronized void setIndexedWriteMethod(Method writeMethod) throws IntrospectionException {
        setIndexedMethods(indexedReadMethod, writeMethod);
    }

    /** The type of the elements; null for a property without indexed methods. */
    public synchronized Class<?> getIndexedPropertyType() {
        return indexedPropertyType;
    }

    private Class<?> findIndexedPropertyType(Method ir, Method iw) throws IntrospectionException {
        Class<?> type = null;
        if (ir != null) {
            Class<?>[] params = TypeResolver.parameterTypes(getContext(), ir);
            if (params.length != 1) {
                throw new IntrospectionException("bad indexed read method arg count");
            }
            if (params[0] != int.class) {
                throw new IntrospectionException("non int index to indexed read method");
            }
            type = TypeResolver.returnType(getContext(), ir);
            if (type == void.class) {
                throw new IntrospectionException("indexed read method returns void");
            }
        }
        if (iw != null) {
            Class<?>[] params = TypeResolver.parameterTypes(getContext(), iw);
            if (params.length != 2) {
                throw new IntrospectionException("bad indexed write method arg count");
            }
            if (params[0] != int.class) {
                throw new IntrospectionException("non int index to indexed write method");
            }
            if (type != null && !params[1].isAssignableFrom(type)) {
                throw new IntrospectionException(
                    "type mismatch between indexed read and indexed write methods: " + getName());
            }
            type = params[1];
        }
        Class<?> propertyType = getPropertyType();
        if (propertyType != null && (!propertyType.isArray() || propertyType.getComponentType() != type)) {
            throw new IntrospectionException("type mismatch between indexed and non-indexed methods: " + getName());
        }
        return type;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof IndexedPropertyDescriptor) || !super.equals(obj)) {
            return false;
        }
        IndexedPropertyDescriptor other = (IndexedPropertyDescriptor) obj;
        return same(indexedReadMethod, other.indexedReadMethod) && same(indexedWriteMethod, other.indexedWriteMethod)
                && indexedPropertyType == other.indexedPropertyType;
    }

    @Override
    public int hashCode() {
        int h = super.hashCode();
        h = 37 * h + hash(indexedWriteMethodName);
        h = 37 * h + hash(indexedReadMethodName);
        h = 37 * h + hash(indexedPropertyType);
        return h;
    }

    @Override
    void appendTo(StringBuilder sb) {
        super.appendTo(sb);
        appendTo(sb, "indexedPropertyType", indexedPropertyType);
        appendTo(sb, "indexedReadMethod", indexedReadMethod);
        appendTo(sb, "indexedWriteMethod", indexedWriteMethod);
    }
}
