package com.vantri.kelvra.xml.bind;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.Unmarshaller;
import javax.xml.bind.Validator;
import javax.xml.bind.annotation.XmlRegistry;
import javax.xml.bind.annotation.XmlSeeAlso;

/**
 * The library's binding context: the classes given, those an {@link XmlRegistry} class's factory
 * methods return, those {@link XmlSeeAlso} names, and the classes of their properties' values.
 * Root element names map to their classes for unmarshalling.
 */
public final class JAXBContextImpl extends JAXBContext {
    private final Set<Class<?>> classes = new LinkedHashSet<>();
    final Map<String, Class<?>> roots = new LinkedHashMap<>();

    public JAXBContextImpl(Class<?>[] bound) throws JAXBException {
        for (Class<?> c : bound) add(c);
    }

    private void add(Class<?> c) throws JAXBException {
        if (c.isArray()) c = c.getComponentType();
        if (!classes.add(c)) return;
        if (c.isAnnotationPresent(XmlRegistry.class)) {
            for (Method m : c.getDeclaredMethods()) {
                if (m.getName().startsWith("create") && m.getParameterCount() == 0) add(m.getReturnType());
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
        if (m.rootName != null && !roots.containsKey(m.rootName)) roots.put(m.rootName, c);
        List<BindingModel.Property> props = new ArrayList<>(m.elements);
        for (BindingModel.Property p : props) add(p.adaptedType);
    }

    @Override
    public Marshaller createMarshaller() {
        return new MarshallerImpl();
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
