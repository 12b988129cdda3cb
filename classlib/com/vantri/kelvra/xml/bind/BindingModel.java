package com.vantri.kelvra.xml.bind;

import java.beans.Introspector;
import java.lang.reflect.AccessibleObject;
import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.Calendar;
import java.util.Collection;
import java.util.Collections;
import java.util.Comparator;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.SortedSet;
import java.util.TreeMap;
import java.util.TreeSet;
import javax.xml.bind.JAXBException;
import javax.xml.bind.annotation.XmlAccessOrder;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorOrder;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlElementWrapper;
import javax.xml.bind.annotation.XmlEnumValue;
import javax.xml.bind.annotation.XmlNsForm;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.annotation.XmlSchema;
import javax.xml.bind.annotation.XmlTransient;
import javax.xml.bind.annotation.XmlType;
import javax.xml.bind.annotation.XmlValue;
import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.annotation.adapters.XmlJavaTypeAdapter;
import javax.xml.datatype.DatatypeConfigurationException;
import javax.xml.datatype.DatatypeFactory;
import javax.xml.datatype.XMLGregorianCalendar;

/**
 * What the binding knows of one class: its root element name (when it has one), its attribute
 * properties, its element properties in their order and its text-value property. Properties are
 * the fields and getter/setter pairs that the class's access type selects (see {@link #of}); the
 * element order is the class's propOrder, else alphabetical under {@code XmlAccessOrder.ALPHABETICAL},
 * else the fields in declaration order followed by the getter/setter pairs in name order. The
 * properties of a bound superclass come first.
 *
 * <p>Names carry namespaces: a root element's "##default" namespace is its package's
 * {@code @XmlSchema} namespace; an element's, wrapper's or attribute's is the class's namespace
 * ({@code @XmlType}'s, else the package's) when the package qualifies that form, else none.
 */
final class BindingModel {
    static final int ATTRIBUTE = 0;
    static final int ELEMENT = 1;
    static final int VALUE = 2;

    final Class<?> type;
    final String rootName;   // null without @XmlRootElement
    final String rootNs;     // the root element's namespace, "" for none
    final List<Property> attributes = new ArrayList<>();
    final List<Property> elements = new ArrayList<>();
    Property value;
    Property id;             // the @XmlID property, or null

    private BindingModel(Class<?> type) {
        this.type = type;
        XmlRootElement root = type.getAnnotation(XmlRootElement.class);
        if (root == null) {
            rootName = null;
            rootNs = "";
        } else {
            rootName = root.name().equals("##default") ? Introspector.decapitalize(type.getSimpleName()) : root.name();
            rootNs = root.namespace().equals("##default") ? packageNamespace(type) : root.namespace();
        }
    }

    /** The package's {@code @XmlSchema}, or null. */
    static XmlSchema schema(Class<?> c) {
        Package p = c.getPackage();
        return p == null ? null : p.getAnnotation(XmlSchema.class);
    }

    /** The namespace the package's {@code @XmlSchema} names, "" without one. */
    static String packageNamespace(Class<?> c) {
        XmlSchema s = schema(c);
        return s == null ? "" : s.namespace();
    }

    /** The class's target namespace: its {@code @XmlType}'s, else its package's. */
    static String classNamespace(Class<?> c) {
        XmlType t = c.getAnnotation(XmlType.class);
        if (t != null && !t.namespace().equals("##default")) return t.namespace();
        return packageNamespace(c);
    }

    /** The namespace of a property's element or attribute: the one given, else by the package's form default. */
    private String memberNamespace(String given, boolean attribute) {
        if (!given.equals("##default")) return given;
        XmlSchema s = schema(type);
        XmlNsForm form = s == null ? XmlNsForm.UNSET : attribute ? s.attributeFormDefault() : s.elementFormDefault();
        return form == XmlNsForm.QUALIFIED ? classNamespace(type) : "";
    }

    /** One bound field or getter/setter pair, with the shape of its values. */
    static final class Property {
        final String javaName;
        final int kind;
        final String xmlName;
        final String xmlNs;          // the element's or attribute's namespace, "" for none
        final String wrapper;        // the XmlElementWrapper's name, or null
        final String wrapperNs;      // the wrapper's namespace
        final Field field;
        final Method getter;
        final Method setter;
        final Class<?> rawType;
        final boolean collection;
        final boolean array;
        final Class<?> itemType;     // the type of one value (the element type of a collection or array)
        final XmlAdapter<Object, Object> adapter;
        final Class<?> adaptedType;  // the adapter's value type, else itemType
        boolean nillable;            // a null value is written as an element with xsi:nil="true"
        boolean list;                // @XmlList: the values are one text, separated by spaces
        List<Choice> choices;        // @XmlElements: the element of each value type, else null
        boolean idref;               // @XmlIDREF: the values are written as the IDs of the objects

        /** The choice whose type the value has: the exact class first, else the first that takes it. */
        Choice choiceFor(Object v) {
            for (Choice c : choices) if (c.type == v.getClass()) return c;
            for (Choice c : choices) if (c.type.isInstance(v)) return c;
            return null;
        }

        Property(String javaName, int kind, String xmlNs, String xmlName, String wrapperNs, String wrapper, Field field,
                 Method getter, Method setter, Type genericType, XmlAdapter<Object, Object> adapter) {
            this.javaName = javaName;
            this.kind = kind;
            this.xmlName = xmlName;
            this.xmlNs = xmlNs;
            this.wrapper = wrapper;
            this.wrapperNs = wrapperNs;
            this.field = field;
            this.getter = getter;
            this.setter = setter;
            this.rawType = raw(genericType);
            this.array = rawType.isArray() && rawType != byte[].class;
            this.collection = Collection.class.isAssignableFrom(rawType);
            if (array) {
                itemType = rawType.getComponentType();
            } else if (collection) {
                Type item = genericType instanceof ParameterizedType
                    ? ((ParameterizedType) genericType).getActualTypeArguments()[0] : Object.class;
                itemType = raw(item);
            } else {
                itemType = rawType;
            }
            this.adapter = adapter;
            this.adaptedType = adapter == null ? itemType : adapterValueType(adapter.getClass());
        }

        Object get(Object bean) throws ReflectiveOperationException {
            return field != null ? field.get(bean) : getter.invoke(bean);
        }

        void set(Object bean, Object v) throws ReflectiveOperationException {
            if (field != null) {
                field.set(bean, v);
            } else if (setter != null) {
                setter.invoke(bean, v);
            } else {
                throw new IllegalStateException("no setter for " + javaName);
            }
        }

        /** The values of the property as a list: none for null, the items of a collection or array. */
        List<Object> values(Object v) {
            if (v == null) return Collections.emptyList();
            if (collection) return new ArrayList<Object>((Collection<?>) v);
            if (array) {
                List<Object> out = new ArrayList<>();
                for (int i = 0, n = Array.getLength(v); i < n; i++) out.add(Array.get(v, i));
                return out;
            }
            return Collections.singletonList(v);
        }

        /** A new, empty collection of the property's declared kind. */
        Collection<Object> newCollection() throws ReflectiveOperationException {
            if (!rawType.isInterface() && !Modifier.isAbstract(rawType.getModifiers())) {
                @SuppressWarnings("unchecked")
                Collection<Object> c = (Collection<Object>) rawType.getDeclaredConstructor().newInstance();
                return c;
            }
            if (SortedSet.class.isAssignableFrom(rawType)) return new TreeSet<>();
            if (Set.class.isAssignableFrom(rawType)) return new LinkedHashSet<>();
            return new ArrayList<>();
        }
    }

    /** One element of an {@code @XmlElements} property: its name and the type of its values. */
    static final class Choice {
        final String ns;
        final String name;
        final Class<?> type;

        Choice(String ns, String name, Class<?> type) {
            this.ns = ns;
            this.name = name;
            this.type = type;
        }
    }

    static Class<?> raw(Type t) {
        if (t instanceof Class) return (Class<?>) t;
        if (t instanceof ParameterizedType) return raw(((ParameterizedType) t).getRawType());
        if (t instanceof GenericArrayType) return Array.newInstance(raw(((GenericArrayType) t).getGenericComponentType()), 0).getClass();
        return Object.class;
    }

    /** The first type argument of the adapter's XmlAdapter superclass: the type the XML sees. */
    static Class<?> adapterValueType(Class<?> adapterClass) {
        for (Class<?> c = adapterClass; c != null && c != Object.class; c = c.getSuperclass()) {
            Type sup = c.getGenericSuperclass();
            if (sup instanceof ParameterizedType && ((ParameterizedType) sup).getRawType() == XmlAdapter.class) {
                return raw(((ParameterizedType) sup).getActualTypeArguments()[0]);
            }
        }
        return String.class;
    }

    private static final Map<Class<?>, BindingModel> CACHE = new HashMap<>();

    /** The model of a class that has properties; null for a simple type (text) or an enum. */
    static BindingModel of(Class<?> type) throws JAXBException {
        if (isSimple(type)) return null;
        synchronized (CACHE) {
            BindingModel m = CACHE.get(type);
            if (m == null) {
                m = new BindingModel(type);
                m.collect();
                CACHE.put(type, m);
            }
            return m;
        }
    }

    static boolean isSimple(Class<?> t) {
        return t.isPrimitive() || t == String.class || t == Boolean.class || t == Byte.class || t == Short.class
            || t == Integer.class || t == Long.class || t == Float.class || t == Double.class || t == Character.class
            || t == BigDecimal.class || t == BigInteger.class || t == byte[].class || t.isEnum()
            || XMLGregorianCalendar.class.isAssignableFrom(t) || Calendar.class.isAssignableFrom(t) || t == Date.class
            || t == Object.class;
    }

    private static boolean bound(AccessibleObject m) {
        return m.isAnnotationPresent(XmlElement.class) || m.isAnnotationPresent(XmlAttribute.class)
            || m.isAnnotationPresent(XmlValue.class) || m.isAnnotationPresent(XmlElementWrapper.class)
            || m.isAnnotationPresent(XmlJavaTypeAdapter.class);
    }

    private static XmlAccessType accessType(Class<?> c) {
        XmlAccessorType t = c.getAnnotation(XmlAccessorType.class);
        if (t == null && c.getPackage() != null) t = c.getPackage().getAnnotation(XmlAccessorType.class);
        return t == null ? XmlAccessType.PUBLIC_MEMBER : t.value();
    }

    private void collect() throws JAXBException {
        Class<?> sup = type.getSuperclass();
        if (sup != null && sup != Object.class && !isSimple(sup)) {
            BindingModel parent = of(sup);
            attributes.addAll(parent.attributes);
            elements.addAll(parent.elements);
            value = parent.value;
            id = parent.id;
        }
        XmlAccessType access = accessType(type);
        List<Property> own = new ArrayList<>();
        for (Field f : type.getDeclaredFields()) {
            int mod = f.getModifiers();
            if (Modifier.isStatic(mod) || f.isSynthetic() || f.isAnnotationPresent(XmlTransient.class)) continue;
            boolean take = bound(f)
                || (access == XmlAccessType.FIELD && !Modifier.isTransient(mod))
                || (access == XmlAccessType.PUBLIC_MEMBER && Modifier.isPublic(mod) && !Modifier.isTransient(mod));
            if (!take) continue;
            f.setAccessible(true);
            own.add(property(f.getName(), f, null, null, f, f.getGenericType()));
        }
        Map<String, Method> getters = new TreeMap<>();
        Map<String, Method> setters = new HashMap<>();
        for (Method m : type.getDeclaredMethods()) {
            if (Modifier.isStatic(m.getModifiers()) || m.isSynthetic() || m.isBridge()) continue;
            String n = m.getName();
            if (m.getParameterCount() == 0 && m.getReturnType() != void.class) {
                if (n.startsWith("get") && n.length() > 3) getters.put(Introspector.decapitalize(n.substring(3)), m);
                else if (n.startsWith("is") && n.length() > 2 && m.getReturnType() == boolean.class)
                    getters.put(Introspector.decapitalize(n.substring(2)), m);
            } else if (m.getParameterCount() == 1 && n.startsWith("set") && n.length() > 3) {
                setters.put(Introspector.decapitalize(n.substring(3)), m);
            }
        }
        for (Map.Entry<String, Method> e : getters.entrySet()) {
            Method g = e.getValue();
            Method s = setters.get(e.getKey());
            if (s != null && s.getParameterTypes()[0] != g.getReturnType()) s = null;
            if (g.isAnnotationPresent(XmlTransient.class) || (s != null && s.isAnnotationPresent(XmlTransient.class))) continue;
            AccessibleObject annotated = bound(g) ? g : (s != null && bound(s) ? s : null);
            boolean pair = s != null || Collection.class.isAssignableFrom(g.getReturnType());
            boolean take = annotated != null
                || (access == XmlAccessType.PROPERTY && pair)
                || (access == XmlAccessType.PUBLIC_MEMBER && pair && Modifier.isPublic(g.getModifiers())
                    && (s == null || Modifier.isPublic(s.getModifiers())));
            if (!take) continue;
            g.setAccessible(true);
            if (s != null) s.setAccessible(true);
            own.add(property(e.getKey(), annotated != null ? annotated : g, g, s, null, g.getGenericReturnType()));
        }
        for (Property p : own) {
            if (p.kind == ATTRIBUTE) attributes.add(p);
            else if (p.kind == VALUE) value = p;
            AccessibleObject a = p.field != null ? p.field : p.getter;
            if (a.isAnnotationPresent(javax.xml.bind.annotation.XmlID.class)
                    || (p.setter != null && p.setter.isAnnotationPresent(javax.xml.bind.annotation.XmlID.class))) {
                if (p.rawType != String.class) {
                    throw new JAXBException("@XmlID on " + p.javaName + " of " + type.getName() + ", which is not a String");
                }
                id = p;
            }
        }
        List<Property> ownElements = new ArrayList<>();
        for (Property p : own) if (p.kind == ELEMENT) ownElements.add(p);
        order(ownElements);
        elements.addAll(ownElements);
    }

    private void order(List<Property> ownElements) throws JAXBException {
        XmlType xt = type.getAnnotation(XmlType.class);
        if (xt != null && !(xt.propOrder().length == 1 && xt.propOrder()[0].isEmpty())) {
            final List<String> order = java.util.Arrays.asList(xt.propOrder());
            for (Property p : ownElements) {
                if (!order.contains(p.javaName)) {
                    throw new JAXBException("property " + p.javaName + " is present but not specified in @XmlType.propOrder");
                }
            }
            Set<String> known = new HashSet<>();
            for (Property p : ownElements) known.add(p.javaName);
            known.addAll(attributeNames());
            for (String name : order) {
                if (!known.contains(name)) {
                    throw new JAXBException("There is a property " + name + " listed in @XmlType.propOrder, but no such property exists");
                }
            }
            Collections.sort(ownElements, new Comparator<Property>() {
                @Override
                public int compare(Property a, Property b) {
                    return Integer.compare(order.indexOf(a.javaName), order.indexOf(b.javaName));
                }
            });
            return;
        }
        XmlAccessorOrder ao = type.getAnnotation(XmlAccessorOrder.class);
        if (ao == null && type.getPackage() != null) ao = type.getPackage().getAnnotation(XmlAccessorOrder.class);
        if (ao != null && ao.value() == XmlAccessOrder.ALPHABETICAL) {
            Collections.sort(ownElements, new Comparator<Property>() {
                @Override
                public int compare(Property a, Property b) {
                    return a.javaName.compareTo(b.javaName);
                }
            });
        }
    }

    private Set<String> attributeNames() {
        Set<String> s = new HashSet<>();
        for (Property p : attributes) s.add(p.javaName);
        if (value != null) s.add(value.javaName);
        return s;
    }

    /** The annotations the model does not bind: a property that carries one is refused, not misread. */
    private static final Class<?>[] UNSUPPORTED = {
        javax.xml.bind.annotation.XmlElementRef.class,
        javax.xml.bind.annotation.XmlElementRefs.class, javax.xml.bind.annotation.XmlAnyElement.class,
        javax.xml.bind.annotation.XmlAnyAttribute.class,
        javax.xml.bind.annotation.XmlMixed.class, javax.xml.bind.annotation.XmlAttachmentRef.class,
        javax.xml.bind.annotation.XmlMimeType.class,
    };

    private static void checkSupported(AccessibleObject m, String javaName) {
        for (Class<?> a : UNSUPPORTED) {
            @SuppressWarnings("unchecked")
            Class<? extends java.lang.annotation.Annotation> type = (Class<? extends java.lang.annotation.Annotation>) a;
            if (m.isAnnotationPresent(type)) {
                throw new UnsupportedOperationException("@" + a.getSimpleName() + " on " + javaName);
            }
        }
    }

    private Property property(String javaName, AccessibleObject annotated, Method getter, Method setter, Field field,
                              Type genericType) throws JAXBException {
        checkSupported(annotated, javaName);
        XmlAdapter<Object, Object> adapter = null;
        XmlJavaTypeAdapter ja = annotated.getAnnotation(XmlJavaTypeAdapter.class);
        if (ja == null) {
            Class<?> t = raw(genericType);
            if (t.isArray()) t = t.getComponentType();
            ja = t.getAnnotation(XmlJavaTypeAdapter.class);
        }
        if (ja != null) adapter = newAdapter(ja.value());
        Property p = property(javaName, annotated, getter, setter, field, genericType, adapter);
        p.list = annotated.isAnnotationPresent(javax.xml.bind.annotation.XmlList.class);
        if (p.list && !(p.collection || p.array)) {
            throw new JAXBException("@XmlList on " + javaName + ", which is not a collection or an array");
        }
        XmlElement el = annotated.getAnnotation(XmlElement.class);
        p.nillable = el != null && el.nillable();
        p.idref = annotated.isAnnotationPresent(javax.xml.bind.annotation.XmlIDREF.class);
        javax.xml.bind.annotation.XmlElements choice = annotated.getAnnotation(javax.xml.bind.annotation.XmlElements.class);
        if (choice != null) {
            p.choices = new ArrayList<>();
            for (XmlElement c : choice.value()) {
                Class<?> t = c.type() == XmlElement.DEFAULT.class ? p.itemType : c.type();
                p.choices.add(new Choice(memberNamespace(c.namespace(), false),
                    c.name().equals("##default") ? javaName : c.name(), t));
            }
        }
        return p;
    }

    private Property property(String javaName, AccessibleObject annotated, Method getter, Method setter, Field field,
                              Type genericType, XmlAdapter<Object, Object> adapter) {
        XmlAttribute attr = annotated.getAnnotation(XmlAttribute.class);
        if (attr != null) {
            String n = attr.name().equals("##default") ? javaName : attr.name();
            return new Property(javaName, ATTRIBUTE, memberNamespace(attr.namespace(), true), n, null, null, field,
                getter, setter, genericType, adapter);
        }
        if (annotated.isAnnotationPresent(XmlValue.class)) {
            return new Property(javaName, VALUE, "", null, null, null, field, getter, setter, genericType, adapter);
        }
        XmlElement el = annotated.getAnnotation(XmlElement.class);
        String n = javaName;
        String ns = memberNamespace("##default", false);
        if (el != null) {
            ns = memberNamespace(el.namespace(), false);
            if (!el.name().equals("##default")) n = el.name();
        }
        XmlElementWrapper w = annotated.getAnnotation(XmlElementWrapper.class);
        String wrapper = null;
        String wrapperNs = null;
        if (w != null) {
            wrapper = w.name().equals("##default") ? javaName : w.name();
            wrapperNs = memberNamespace(w.namespace(), false);
        }
        return new Property(javaName, ELEMENT, ns, n, wrapperNs, wrapper, field, getter, setter, genericType, adapter);
    }

    @SuppressWarnings("unchecked")
    private static XmlAdapter<Object, Object> newAdapter(Class<? extends XmlAdapter> c) throws JAXBException {
        try {
            Constructor<? extends XmlAdapter> k = c.getDeclaredConstructor();
            k.setAccessible(true);
            return k.newInstance();
        } catch (ReflectiveOperationException e) {
            throw new JAXBException(e.toString(), e);
        }
    }

    /** A new instance through the class's no-argument constructor, whatever its access. */
    Object newInstance() throws ReflectiveOperationException {
        Constructor<?> k = type.getDeclaredConstructor();
        k.setAccessible(true);
        return k.newInstance();
    }

    // ---- the text of simple values

    private static volatile DatatypeFactory factory;

    private static DatatypeFactory factory() {
        DatatypeFactory f = factory;
        if (f == null) {
            try {
                factory = f = DatatypeFactory.newInstance();
            } catch (DatatypeConfigurationException e) {
                throw new IllegalStateException(e);
            }
        }
        return f;
    }

    static String print(Object v) {
        DatatypeConverterImpl c = DatatypeConverterImpl.INSTANCE;
        if (v instanceof String) return (String) v;
        if (v instanceof Float) return c.printFloat((Float) v);
        if (v instanceof Double) return c.printDouble((Double) v);
        if (v instanceof BigDecimal) return c.printDecimal((BigDecimal) v);
        if (v instanceof byte[]) return c.printBase64Binary((byte[]) v);
        if (v instanceof Character) return Integer.toString((Character) v);
        if (v instanceof XMLGregorianCalendar) return ((XMLGregorianCalendar) v).toXMLFormat();
        if (v instanceof Calendar) return c.printDateTime((Calendar) v);
        if (v instanceof Date) {
            GregorianCalendar cal = new GregorianCalendar();
            cal.setTime((Date) v);
            return c.printDateTime(cal);
        }
        if (v instanceof Enum) {
            Enum<?> e = (Enum<?>) v;
            try {
                XmlEnumValue ev = e.getDeclaringClass().getField(e.name()).getAnnotation(XmlEnumValue.class);
                return ev != null ? ev.value() : e.name();
            } catch (NoSuchFieldException x) {
                return e.name();
            }
        }
        return v.toString();
    }

    static Object parse(String s, Class<?> t) {
        DatatypeConverterImpl c = DatatypeConverterImpl.INSTANCE;
        if (t == String.class || t == Object.class) return s;
        if (t == int.class || t == Integer.class) return c.parseInt(s);
        if (t == long.class || t == Long.class) return c.parseLong(s);
        if (t == short.class || t == Short.class) return c.parseShort(s);
        if (t == byte.class || t == Byte.class) return c.parseByte(s);
        if (t == boolean.class || t == Boolean.class) return c.parseBoolean(s);
        if (t == float.class || t == Float.class) return c.parseFloat(s);
        if (t == double.class || t == Double.class) return c.parseDouble(s);
        if (t == char.class || t == Character.class) return (char) c.parseInt(s);
        if (t == BigDecimal.class) return c.parseDecimal(s);
        if (t == BigInteger.class) return c.parseInteger(s);
        if (t == byte[].class) return c.parseBase64Binary(s);
        if (XMLGregorianCalendar.class.isAssignableFrom(t)) return factory().newXMLGregorianCalendar(DatatypeConverterImpl.trim(s));
        if (Calendar.class.isAssignableFrom(t)) return c.parseDateTime(s);
        if (t == Date.class) return c.parseDateTime(s).getTime();
        if (t.isEnum()) {
            String text = DatatypeConverterImpl.trim(s);
            for (Object constant : t.getEnumConstants()) {
                if (print(constant).equals(text)) return constant;
            }
            return null;
        }
        throw new UnsupportedOperationException("text of " + t.getName());
    }
}
