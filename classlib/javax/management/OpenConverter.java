package javax.management;

import java.beans.ConstructorProperties;
import java.io.InvalidObjectException;
import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Proxy;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.Collection;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.SortedMap;
import java.util.SortedSet;
import java.util.TreeMap;
import java.util.TreeSet;
import javax.management.openmbean.ArrayType;
import javax.management.openmbean.CompositeData;
import javax.management.openmbean.CompositeDataSupport;
import javax.management.openmbean.CompositeDataView;
import javax.management.openmbean.CompositeType;
import javax.management.openmbean.OpenDataException;
import javax.management.openmbean.OpenType;
import javax.management.openmbean.SimpleType;
import javax.management.openmbean.TabularData;
import javax.management.openmbean.TabularDataSupport;
import javax.management.openmbean.TabularType;

/**
 * How an MXBean shows a Java type as open data and reads it back: simple types as themselves,
 * enums as their names, arrays and collections as arrays, maps as tables of key and value, and
 * other classes as composite data of their getters.
 */
abstract class OpenConverter {
    private final Type javaType;
    private final OpenType<?> openType;

    OpenConverter(Type javaType, OpenType<?> openType) {
        this.javaType = javaType;
        this.openType = openType;
    }

    OpenType<?> openType() {
        return openType;
    }

    /** The name of the parameter type in an operation's signature: the open class, or the primitive's name. */
    String openClassName() {
        if (javaType instanceof Class<?> && ((Class<?>) javaType).isPrimitive()) {
            return ((Class<?>) javaType).getName();
        }
        return openType.getClassName();
    }

    abstract Object toOpen(Object value) throws OpenDataException;

    abstract Object fromOpen(Object value) throws InvalidObjectException;

    static String typeName(Type type) {
        if (type instanceof Class<?>) {
            return ((Class<?>) type).getName();
        } else if (type instanceof GenericArrayType) {
            return typeName(((GenericArrayType) type).getGenericComponentType()) + "[]";
        } else if (type instanceof ParameterizedType) {
            ParameterizedType parameterized = (ParameterizedType) type;
            StringBuilder name = new StringBuilder(typeName(parameterized.getRawType())).append('<');
            Type[] arguments = parameterized.getActualTypeArguments();
            for (int i = 0; i < arguments.length; i++) {
                name.append(i == 0 ? "" : ", ").append(typeName(arguments[i]));
            }
            return name.append('>').toString();
        }
        return type.toString();
    }

    private static final Map<Type, OpenConverter> known = new HashMap<Type, OpenConverter>();
    private static final ThreadLocal<List<Type>> inProgress = new ThreadLocal<List<Type>>();

    static synchronized OpenConverter of(Type type) throws OpenDataException {
        OpenConverter converter = known.get(type);
        if (converter == null) {
            List<Type> busy = inProgress.get();
            if (busy == null) {
                busy = new ArrayList<Type>();
                inProgress.set(busy);
            }
            if (busy.contains(type)) {
                throw new OpenDataException("Recursive data structure, including " + typeName(type));
            }
            busy.add(type);
            try {
                converter = make(type);
            } finally {
                busy.remove(type);
            }
            known.put(type, converter);
        }
        return converter;
    }

    private static OpenConverter make(Type type) throws OpenDataException {
        if (type instanceof Class<?>) {
            Class<?> c = (Class<?>) type;
            if (c.isPrimitive()) {
                return identity(type, c == Void.TYPE ? SimpleType.VOID : simple(boxed(c)));
            }
            SimpleType<?> simple = simple(c);
            if (simple != null) {
                return identity(type, simple);
            }
            if (c.isEnum()) {
                return new EnumConverter(c);
            }
            if (c.isArray()) {
                Class<?> element = c;
                while (element.isArray()) {
                    element = element.getComponentType();
                }
                if (element.isPrimitive()) {
                    return identity(type, ArrayType.getPrimitiveArrayType(c));
                }
                return new ArrayConverter(type, c.getComponentType());
            }
            return composite(c);
        } else if (type instanceof GenericArrayType) {
            return new ArrayConverter(type, ((GenericArrayType) type).getGenericComponentType());
        } else if (type instanceof ParameterizedType) {
            ParameterizedType parameterized = (ParameterizedType) type;
            Type raw = parameterized.getRawType();
            Type[] arguments = parameterized.getActualTypeArguments();
            if (raw == List.class || raw == java.util.Set.class || raw == SortedSet.class || raw == Collection.class) {
                return new CollectionConverter(type, (Class<?>) raw, arguments[0]);
            }
            if (raw == Map.class || raw == SortedMap.class) {
                return new MapConverter(type, raw == SortedMap.class, arguments[0], arguments[1]);
            }
        }
        throw new OpenDataException("Cannot convert type: " + type);
    }

    private static Class<?> boxed(Class<?> primitive) {
        Class<?>[] boxes = {Boolean.class, Character.class, Byte.class, Short.class, Integer.class, Long.class,
            Float.class, Double.class};
        for (Class<?> box : boxes) {
            try {
                if (box.getField("TYPE").get(null) == primitive) {
                    return box;
                }
            } catch (ReflectiveOperationException e) {
                throw new InternalError(e.toString());
            }
        }
        throw new InternalError(primitive.getName());
    }

    private static SimpleType<?> simple(Class<?> c) {
        SimpleType<?>[] all = {SimpleType.VOID, SimpleType.BOOLEAN, SimpleType.CHARACTER, SimpleType.BYTE,
            SimpleType.SHORT, SimpleType.INTEGER, SimpleType.LONG, SimpleType.FLOAT, SimpleType.DOUBLE, SimpleType.STRING,
            SimpleType.BIGDECIMAL, SimpleType.BIGINTEGER, SimpleType.DATE, SimpleType.OBJECTNAME};
        for (SimpleType<?> simple : all) {
            if (simple.getClassName().equals(c.getName())) {
                return simple;
            }
        }
        return null;
    }

    private static OpenConverter identity(Type type, OpenType<?> openType) {
        return new OpenConverter(type, openType) {
            Object toOpen(Object value) {
                return value;
            }

            Object fromOpen(Object value) {
                return value;
            }
        };
    }

    private static InvalidObjectException invalid(String message, Throwable cause) {
        InvalidObjectException e = new InvalidObjectException(message);
        if (cause != null) {
            e.initCause(cause);
        }
        return e;
    }

    private static final class EnumConverter extends OpenConverter {
        private final Class<?> enumClass;

        EnumConverter(Class<?> enumClass) {
            super(enumClass, SimpleType.STRING);
            this.enumClass = enumClass;
        }

        Object toOpen(Object value) {
            return value == null ? null : ((Enum<?>) value).name();
        }

        @SuppressWarnings({"unchecked", "rawtypes"})
        Object fromOpen(Object value) throws InvalidObjectException {
            if (value == null) {
                return null;
            }
            try {
                return Enum.valueOf((Class) enumClass, (String) value);
            } catch (Exception e) {
                throw invalid("Cannot convert to enum: " + value, e);
            }
        }
    }

    private static Class<?> rawClass(Type type) {
        if (type instanceof Class<?>) {
            return (Class<?>) type;
        } else if (type instanceof ParameterizedType) {
            return rawClass(((ParameterizedType) type).getRawType());
        } else if (type instanceof GenericArrayType) {
            return Array.newInstance(rawClass(((GenericArrayType) type).getGenericComponentType()), 0).getClass();
        }
        return Object.class;
    }

    private static Class<?> openClass(OpenType<?> type) throws OpenDataException {
        try {
            String name = type.getClassName();
            Class<?> primitive = StandardMBean.primitiveNamed(name);
            return primitive != null ? primitive : Class.forName(name);
        } catch (ClassNotFoundException e) {
            throw new OpenDataException(e.toString());
        }
    }

    private static final class ArrayConverter extends OpenConverter {
        private final OpenConverter element;
        private final Class<?> javaElement;
        private final Class<?> openElement;

        ArrayConverter(Type type, Type elementType) throws OpenDataException {
            this(type, elementType, of(elementType));
        }

        private ArrayConverter(Type type, Type elementType, OpenConverter element) throws OpenDataException {
            super(type, ArrayType.getArrayType(element.openType()));
            this.element = element;
            this.javaElement = rawClass(elementType);
            this.openElement = openClass(element.openType());
        }

        Object toOpen(Object value) throws OpenDataException {
            if (value == null) {
                return null;
            }
            int length = Array.getLength(value);
            Object open = Array.newInstance(openElement, length);
            for (int i = 0; i < length; i++) {
                Array.set(open, i, element.toOpen(Array.get(value, i)));
            }
            return open;
        }

        Object fromOpen(Object value) throws InvalidObjectException {
            if (value == null) {
                return null;
            }
            int length = Array.getLength(value);
            Object java = Array.newInstance(javaElement, length);
            for (int i = 0; i < length; i++) {
                Array.set(java, i, element.fromOpen(Array.get(value, i)));
            }
            return java;
        }
    }

    private static final class CollectionConverter extends OpenConverter {
        private final Class<?> kind;
        private final OpenConverter element;
        private final Class<?> openElement;

        CollectionConverter(Type type, Class<?> kind, Type elementType) throws OpenDataException {
            this(type, kind, of(elementType));
        }

        private CollectionConverter(Type type, Class<?> kind, OpenConverter element) throws OpenDataException {
            super(type, ArrayType.getArrayType(element.openType()));
            this.kind = kind;
            this.element = element;
            this.openElement = openClass(element.openType());
        }

        Object toOpen(Object value) throws OpenDataException {
            if (value == null) {
                return null;
            }
            Collection<?> collection = (Collection<?>) value;
            Object open = Array.newInstance(openElement, collection.size());
            int i = 0;
            for (Object item : collection) {
                Array.set(open, i++, element.toOpen(item));
            }
            return open;
        }

        Object fromOpen(Object value) throws InvalidObjectException {
            if (value == null) {
                return null;
            }
            Collection<Object> collection = kind == SortedSet.class ? new TreeSet<Object>()
                : kind == java.util.Set.class ? new HashSet<Object>() : new ArrayList<Object>();
            for (int i = 0; i < Array.getLength(value); i++) {
                collection.add(element.fromOpen(Array.get(value, i)));
            }
            return collection;
        }
    }

    private static final class MapConverter extends OpenConverter {
        private static final String[] KEY_VALUE = {"key", "value"};

        private final boolean sorted;
        private final OpenConverter key;
        private final OpenConverter value;

        MapConverter(Type type, boolean sorted, Type keyType, Type valueType) throws OpenDataException {
            this(type, sorted, of(keyType), of(valueType), "java.util." + (sorted ? "SortedMap" : "Map") + "<"
                + typeName(keyType) + ", " + typeName(valueType) + ">");
        }

        private MapConverter(Type type, boolean sorted, OpenConverter key, OpenConverter value, String name)
                throws OpenDataException {
            super(type, new TabularType(name, name, new CompositeType(name, name, KEY_VALUE, KEY_VALUE,
                new OpenType<?>[] {key.openType(), value.openType()}), new String[] {"key"}));
            this.sorted = sorted;
            this.key = key;
            this.value = value;
        }

        Object toOpen(Object map) throws OpenDataException {
            if (map == null) {
                return null;
            }
            TabularType type = (TabularType) openType();
            TabularDataSupport table = new TabularDataSupport(type);
            for (Map.Entry<?, ?> entry : ((Map<?, ?>) map).entrySet()) {
                table.put(new CompositeDataSupport(type.getRowType(), KEY_VALUE,
                    new Object[] {key.toOpen(entry.getKey()), value.toOpen(entry.getValue())}));
            }
            return table;
        }

        Object fromOpen(Object open) throws InvalidObjectException {
            if (open == null) {
                return null;
            }
            Map<Object, Object> map = sorted ? new TreeMap<Object, Object>() : new LinkedHashMap<Object, Object>();
            for (Object row : ((TabularData) open).values()) {
                CompositeData data = (CompositeData) row;
                map.put(key.fromOpen(data.get("key")), value.fromOpen(data.get("value")));
            }
            return map;
        }
    }

    // ---- classes shown as composite data of their getters

    private static OpenConverter composite(Class<?> c) throws OpenDataException {
        Map<String, Method> getters = new TreeMap<String, Method>();
        for (Method method : c.getMethods()) {
            String name = method.getName();
            if (Modifier.isStatic(method.getModifiers()) || method.getParameterTypes().length != 0
                    || method.getDeclaringClass() == Object.class) {
                continue;
            }
            String property = null;
            if (name.startsWith("get") && name.length() > 3 && method.getReturnType() != Void.TYPE) {
                property = name.substring(3);
            } else if (name.startsWith("is") && name.length() > 2 && method.getReturnType() == Boolean.TYPE) {
                property = name.substring(2);
            }
            if (property != null) {
                String item = java.beans.Introspector.decapitalize(property);
                if (getters.containsKey(item)) {
                    throw new OpenDataException("Class " + c.getName() + " has method name clash: "
                        + getters.get(item).getName() + ", " + name);
                }
                getters.put(item, method);
            }
        }
        if (getters.isEmpty()) {
            throw new OpenDataException("Can't map " + c.getName() + " to an open data type");
        }
        String[] items = getters.keySet().toArray(new String[getters.size()]);
        OpenConverter[] converters = new OpenConverter[items.length];
        OpenType<?>[] types = new OpenType<?>[items.length];
        for (int i = 0; i < items.length; i++) {
            converters[i] = of(getters.get(items[i]).getGenericReturnType());
            types[i] = converters[i].openType();
        }
        CompositeType type = new CompositeType(c.getName(), c.getName(), items, items, types);
        return new CompositeConverter(c, type, items, getters.values().toArray(new Method[items.length]), converters);
    }

    private static final class CompositeConverter extends OpenConverter {
        private final Class<?> javaClass;
        private final String[] items;
        private final Method[] getters;
        private final OpenConverter[] converters;

        CompositeConverter(Class<?> javaClass, CompositeType type, String[] items, Method[] getters,
                OpenConverter[] converters) {
            super(javaClass, type);
            this.javaClass = javaClass;
            this.items = items;
            this.getters = getters;
            this.converters = converters;
        }

        Object toOpen(Object value) throws OpenDataException {
            if (value == null) {
                return null;
            }
            CompositeType type = (CompositeType) openType();
            if (value instanceof CompositeDataView) {
                return ((CompositeDataView) value).toCompositeData(type);
            }
            Object[] values = new Object[items.length];
            for (int i = 0; i < items.length; i++) {
                try {
                    values[i] = converters[i].toOpen(getters[i].invoke(value));
                } catch (ReflectiveOperationException e) {
                    OpenDataException failure = new OpenDataException("Could not call " + getters[i].getName() + ": " + e);
                    failure.initCause(e);
                    throw failure;
                }
            }
            return new CompositeDataSupport(type, items, values);
        }

        /** A static from(CompositeData), a constructor naming its properties, setters, or a proxy for an interface. */
        Object fromOpen(Object open) throws InvalidObjectException {
            if (open == null) {
                return null;
            }
            CompositeData data = (CompositeData) open;
            try {
                Method from = javaClass.getMethod("from", CompositeData.class);
                if (Modifier.isStatic(from.getModifiers()) && javaClass.isAssignableFrom(from.getReturnType())) {
                    return from.invoke(null, data);
                }
            } catch (NoSuchMethodException e) {
                // the next way, then
            } catch (ReflectiveOperationException e) {
                throw invalid("Failed to invoke from(CompositeData) of " + javaClass.getName(), e);
            }
            try {
                for (Constructor<?> constructor : javaClass.getConstructors()) {
                    ConstructorProperties properties = constructor.getAnnotation(ConstructorProperties.class);
                    if (properties != null) {
                        return construct(constructor, properties.value(), data);
                    }
                }
                if (javaClass.isInterface()) {
                    return Proxy.newProxyInstance(javaClass.getClassLoader(), new Class<?>[] {javaClass},
                        new CompositeProxy(data));
                }
                Object bean = javaClass.getConstructor().newInstance();
                for (int i = 0; i < items.length; i++) {
                    String setter = "set" + getters[i].getName().substring(getters[i].getName().startsWith("is") ? 2 : 3);
                    Method set = javaClass.getMethod(setter, getters[i].getReturnType());
                    set.invoke(bean, converters[i].fromOpen(data.get(items[i])));
                }
                return bean;
            } catch (ReflectiveOperationException e) {
                throw invalid("Do not know how to make a " + javaClass.getName() + " from a CompositeData: " + e, e);
            }
        }

        private Object construct(Constructor<?> constructor, String[] properties, CompositeData data)
                throws ReflectiveOperationException, InvalidObjectException {
            Object[] arguments = new Object[properties.length];
            for (int p = 0; p < properties.length; p++) {
                int item = java.util.Arrays.asList(items).indexOf(java.beans.Introspector.decapitalize(properties[p]));
                if (item < 0) {
                    throw invalid("No getter for property " + properties[p] + " of " + javaClass.getName(), null);
                }
                arguments[p] = converters[item].fromOpen(data.get(items[item]));
            }
            return constructor.newInstance(arguments);
        }

        /** Answers the interface's getters from the composite data, each value read back to its Java type. */
        private final class CompositeProxy implements InvocationHandler {
            private final CompositeData data;

            CompositeProxy(CompositeData data) {
                this.data = data;
            }

            public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
                for (int i = 0; i < getters.length; i++) {
                    if (getters[i].getName().equals(method.getName()) && (args == null || args.length == 0)) {
                        return converters[i].fromOpen(data.get(items[i]));
                    }
                }
                String name = method.getName();
                if (name.equals("toString") && args == null) {
                    return "Proxy(" + data + ")";
                } else if (name.equals("hashCode") && args == null) {
                    return data.hashCode();
                } else if (name.equals("equals") && args != null && args.length == 1) {
                    return args[0] != null && Proxy.isProxyClass(args[0].getClass())
                        && Proxy.getInvocationHandler(args[0]) instanceof CompositeProxy
                        && data.equals(((CompositeProxy) Proxy.getInvocationHandler(args[0])).data);
                }
                throw new UnsupportedOperationException(name);
            }
        }
    }
}
