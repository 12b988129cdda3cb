package com.vantri.kelvra.xml.bind;

import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBElement;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.Unmarshaller;
import javax.xml.bind.Validator;
import javax.xml.bind.annotation.XmlElementDecl;
import javax.xml.bind.annotation.XmlNs;
import javax.xml.bind.annotation.XmlRegistry;
import javax.xml.bind.annotation.XmlSchema;
import javax.xml.bind.annotation.XmlSeeAlso;
import javax.xml.namespace.QName;

/**
 * The library's binding context: the classes given, those an {@link XmlRegistry} class's factory
 * methods return, those {@link XmlSeeAlso} names, and the classes of their properties' values.
 * Root element names (with their namespaces) map to their classes, and a registry's
 * {@link XmlElementDecl} names to the value types of their {@code JAXBElement}s, for unmarshalling.
 * The context also keeps every namespace its names use, in the order it met them, and the
 * prefixes the packages' {@code @XmlNs} declare: the marshaller declares them all on the root.
 */
public final class JAXBContextImpl extends JAXBContext {
    private final Set<Class<?>> classes = new LinkedHashSet<>();
    final Map<QName, Class<?>> roots = new LinkedHashMap<>();
    final Map<QName, Class<?>> elementDecls = new LinkedHashMap<>();
    /** Each namespace of an element or attribute name, "" included, in the order met. */
    final Set<String> namespaces = new LinkedHashSet<>();
    /** The namespaces some attribute name uses: they need a prefix. */
    final Set<String> attributeNamespaces = new LinkedHashSet<>();
    /** The prefixes of the packages' {@code @XmlNs}, namespace to prefix, in the order met. */
    final Map<String, String> declaredPrefixes = new LinkedHashMap<>();
    private final Set<Package> packages = new LinkedHashSet<>();

    public JAXBContextImpl(Class<?>[] bound) throws JAXBException {
        for (Class<?> c : bound) add(c);
    }

    private void add(Class<?> c) throws JAXBException {
        if (c.isArray()) c = c.getComponentType();
        if (!classes.add(c)) return;
        schemaOf(c);
        if (c.isAnnotationPresent(XmlRegistry.class)) {
            for (Method m : c.getDeclaredMethods()) {
                XmlElementDecl decl = m.getAnnotation(XmlElementDecl.class);
                if (decl != null && m.getReturnType() == JAXBElement.class) {
                    String ns = decl.namespace().equals("##default") ? BindingModel.packageNamespace(c) : decl.namespace();
                    Class<?> valueType = elementValueType(m.getGenericReturnType());
                    QName name = new QName(ns, decl.name());
                    if (!elementDecls.containsKey(name)) elementDecls.put(name, valueType);
                    namespaces.add(ns);
                    add(valueType);
                } else if (m.getName().startsWith("create") && m.getParameterCount() == 0) {
                    add(m.getReturnType());
                }
            }
            return;
        }
        XmlSeeAlso also = c.getAnnotation(XmlSeeAlso.class);
        if (also != null) {
            for (Class<?> a : also.value()) add(a);
        }
        if (c.isInterface()) return;
        BindingModel m = BindingModel.of(c);
        if (m == null) return;
        if (m.rootName != null) {
            QName name = new QName(m.rootNs, m.rootName);
            if (!roots.containsKey(name)) roots.put(name, c);
            namespaces.add(m.rootNs);
        }
        for (BindingModel.Property p : m.attributes) {
            if (p.xmlNs.isEmpty()) continue;
            namespaces.add(p.xmlNs);
            attributeNamespaces.add(p.xmlNs);
        }
        List<BindingModel.Property> props = new ArrayList<>(m.elements);
        for (BindingModel.Property p : props) {
            if (p.wrapper != null) namespaces.add(p.wrapperNs);
            if (p.choices == null) {
                namespaces.add(p.xmlNs);
            } else {
                for (BindingModel.Choice ch : p.choices) namespaces.add(ch.ns);
            }
        }
        for (BindingModel.Property p : props) {
            if (p.choices == null) {
                add(p.adaptedType);
            } else {
                for (BindingModel.Choice ch : p.choices) add(ch.type);
            }
        }
    }

    /** Takes in the {@code @XmlNs} prefixes of the class's package, once a package. */
    private void schemaOf(Class<?> c) {
        Package p = c.getPackage();
        if (p == null || !packages.add(p)) return;
        XmlSchema s = p.getAnnotation(XmlSchema.class);
        if (s == null) return;
        for (XmlNs ns : s.xmlns()) {
            if (!declaredPrefixes.containsKey(ns.namespaceURI())) declaredPrefixes.put(ns.namespaceURI(), ns.prefix());
        }
    }

    /** The T of a factory method's {@code JAXBElement<T>}. */
    private static Class<?> elementValueType(Type t) {
        if (t instanceof ParameterizedType) return BindingModel.raw(((ParameterizedType) t).getActualTypeArguments()[0]);
        return Object.class;
    }

    /** The names of the elements that can start a document, as "&lt;{uri}local&gt;" joined by commas. */
    String expectedRoots() {
        Set<QName> names = new LinkedHashSet<>(roots.keySet());
        names.addAll(elementDecls.keySet());
        return expected(names);
    }

    /** Element names as "&lt;{uri}local&gt;" joined by commas, the way unexpected-element messages list them. */
    static String expected(Iterable<QName> names) {
        StringBuilder expected = new StringBuilder();
        for (QName name : names) {
            if (expected.length() > 0) expected.append(',');
            expected.append("<{").append(name.getNamespaceURI()).append('}').append(name.getLocalPart()).append('>');
        }
        return expected.toString();
    }

    @Override
    public Marshaller createMarshaller() {
        return new MarshallerImpl(this);
    }

    @Override
    public Unmarshaller createUnmarshaller() {
        return new UnmarshallerImpl(this);
    }

    @Override
    @Deprecated
    public Validator createValidator() {
        throw new UnsupportedOperationException("createValidator");
    }
}
