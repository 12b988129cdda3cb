package com.vantri.kelvra.xml.bind;

import java.lang.reflect.Array;
import java.util.ArrayList;
import java.util.Collection;
import java.util.HashMap;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Map;
import javax.xml.bind.JAXBElement;
import javax.xml.bind.JAXBException;
import javax.xml.bind.UnmarshalException;
import javax.xml.bind.UnmarshallerHandler;
import javax.xml.bind.ValidationEvent;
import javax.xml.bind.ValidationEventHandler;
import javax.xml.bind.helpers.ValidationEventImpl;
import javax.xml.bind.helpers.ValidationEventLocatorImpl;
import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.helpers.AbstractUnmarshallerImpl;
import javax.xml.bind.attachment.AttachmentUnmarshaller;
import javax.xml.namespace.QName;
import javax.xml.transform.Source;
import javax.xml.transform.TransformerException;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.sax.SAXSource;
import org.w3c.dom.Attr;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.xml.sax.InputSource;
import org.xml.sax.XMLReader;

/**
 * Reads a document (through a SAX reader) into the library's DOM and builds the content tree from it: the root element
 * chooses the class by its name and namespace (or the caller names the class), attributes and
 * child elements fill the properties of the same names in the same namespaces. Elements and
 * attributes no property binds are skipped; an unexpected element is reported as an error event to
 * the event handler when the caller set one (the unmarshalling stops if the handler says so).
 */
final class UnmarshallerImpl extends AbstractUnmarshallerImpl {
    private static final String XSI = "http://www.w3.org/2001/XMLSchema-instance";

    private final JAXBContextImpl context;
    private Listener listener;
    private AttachmentUnmarshaller attachmentUnmarshaller;
    private final Map<Class<?>, XmlAdapter> adapters = new HashMap<>();
    private boolean handlerSet;

    UnmarshallerImpl(JAXBContextImpl context) {
        this.context = context;
    }

    // ---- sources

    /** Parses through the reader into the library's DOM (an identity transform), then reads the DOM. */
    @Override
    protected Object unmarshal(XMLReader reader, InputSource source) throws JAXBException {
        return unmarshal(toDom(new SAXSource(reader, source)));
    }

    private static Node toDom(Source source) throws JAXBException {
        if (source instanceof DOMSource) return ((DOMSource) source).getNode();
        try {
            DOMResult result = new DOMResult();
            TransformerFactory.newInstance().newTransformer().transform(source, result);
            return result.getNode();
        } catch (TransformerException e) {
            Throwable cause = e.getException() != null ? e.getException() : e;
            throw new UnmarshalException(cause);
        }
    }

    @Override
    public Object unmarshal(Node node) throws JAXBException {
        if (node == null) throw new IllegalArgumentException("node parameter must not be null");
        Element e = element(node);
        QName name = new QName(namespace(e), localName(e));
        Class<?> type = context.roots.get(name);
        if (type != null) return read(e, type, null);
        Class<?> declared = context.elementDecls.get(name);
        if (declared != null) return newElement(name, declared, read(e, declared, null));
        throw new UnmarshalException(unexpected(e) + context.expectedRoots());
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private static JAXBElement<?> newElement(QName name, Class<?> type, Object value) {
        return new JAXBElement(name, type, value);
    }

    private static String namespace(Node n) {
        return n.getNamespaceURI() == null ? "" : n.getNamespaceURI();
    }

    private static String localName(Node n) {
        return n.getLocalName() != null ? n.getLocalName() : n.getNodeName();
    }

    private static boolean named(Node n, String ns, String local) {
        return local.equals(localName(n)) && ns.equals(namespace(n));
    }

    /** The start of the message of an unexpected element, up to the list of the expected ones. */
    private static String unexpected(Element e) {
        return "unexpected element (uri:\"" + namespace(e) + "\", local:\"" + localName(e) + "\"). Expected elements are ";
    }

    /**
     * Reports a child element no property binds to the handler the caller set (nothing without
     * one); the unmarshalling stops with an UnmarshalException when the handler refuses to go on.
     */
    private void skipped(Element child, BindingModel m) throws JAXBException {
        if (!handlerSet) return;
        List<QName> names = new ArrayList<>();
        for (BindingModel.Property p : m.elements) {
            if (p.wrapper != null) {
                names.add(new QName(p.wrapperNs, p.wrapper));
            } else if (p.choices != null) {
                for (BindingModel.Choice c : p.choices) names.add(new QName(c.ns, c.name));
            } else {
                names.add(new QName(p.xmlNs, p.xmlName));
            }
        }
        String message = unexpected(child) + JAXBContextImpl.expected(names);
        ValidationEvent event = new ValidationEventImpl(ValidationEvent.ERROR, message, new ValidationEventLocatorImpl(child));
        if (!getEventHandler().handleEvent(event)) throw new UnmarshalException(message);
    }

    @Override
    public <T> JAXBElement<T> unmarshal(Node node, Class<T> declaredType) throws JAXBException {
        if (node == null) throw new IllegalArgumentException("node parameter must not be null");
        if (declaredType == null) throw new IllegalArgumentException("declaredType parameter must not be null");
        Element e = element(node);
        @SuppressWarnings("unchecked")
        T value = (T) read(e, declaredType, null);
        return new JAXBElement<T>(new QName(namespace(e), localName(e)), declaredType, value);
    }

    @Override
    public <T> JAXBElement<T> unmarshal(Source source, Class<T> declaredType) throws JAXBException {
        if (source == null) throw new IllegalArgumentException("source parameter must not be null");
        if (source instanceof SAXSource && ((SAXSource) source).getXMLReader() == null) {
            source = new SAXSource(getXMLReader(), ((SAXSource) source).getInputSource());
        }
        return unmarshal(toDom(source), declaredType);
    }

    @Override
    public UnmarshallerHandler getUnmarshallerHandler() {
        return new UnmarshallerHandlerImpl(this);
    }

    private static Element element(Node node) {
        if (node instanceof Document) return ((Document) node).getDocumentElement();
        if (node instanceof Element) return (Element) node;
        throw new IllegalArgumentException("unexpected node type: " + node);
    }

    // ---- building the tree

    /** A reference property waiting for the end of the document: the IDs its values name. */
    private static final class Reference {
        final Object bean;
        final BindingModel.Property property;
        final List<String> ids = new ArrayList<>();

        Reference(Object bean, BindingModel.Property property) {
            this.bean = bean;
            this.property = property;
        }
    }

    /** The objects with an ID read so far in this document, and the references to them. */
    private Map<String, Object> objectsById;
    private List<Reference> references;

    private Object read(Element e, Class<?> type, Object parent) throws JAXBException {
        objectsById = new HashMap<>();
        references = new ArrayList<>();
        try {
            Object root = value(e, type, parent);
            resolveReferences();
            return root;
        } catch (JAXBException x) {
            throw x;
        } catch (java.lang.reflect.InvocationTargetException x) {
            throw new UnmarshalException(x.getCause());
        } catch (Exception x) {
            throw new UnmarshalException(x);
        }
    }

    /** The value of an element of the given type: its text converted, or an object of a bound class. */
    private Object value(Element e, Class<?> type, Object parent) throws Exception {
        String nil = e.getAttributeNS(XSI, "nil");
        if (nil != null && (nil.trim().equals("true") || nil.trim().equals("1"))) return null;
        BindingModel m = BindingModel.of(type);
        if (m == null) return BindingModel.parse(e.getTextContent(), type);
        Object bean = m.newInstance();
        if (listener != null) listener.beforeUnmarshal(bean, parent);
        Map<BindingModel.Property, Reference> refs = new IdentityHashMap<>();
        NamedNodeMap attrs = e.getAttributes();
        for (int i = 0; i < attrs.getLength(); i++) {
            Attr a = (Attr) attrs.item(i);
            for (BindingModel.Property p : m.attributes) {
                if (!named(a, p.xmlNs, p.xmlName)) continue;
                if (p.idref) {
                    addTokens(referenceOf(refs, bean, p).ids, a.getValue());
                } else if (p.collection || p.array) {
                    store(bean, p, tokens(p, a.getValue()));
                } else {
                    p.set(bean, unadapt(p, BindingModel.parse(a.getValue(), p.adaptedType)));
                }
            }
        }
        if (m.value != null) {
            if (m.value.list) {
                store(bean, m.value, tokens(m.value, e.getTextContent()));
            } else {
                m.value.set(bean, unadapt(m.value, BindingModel.parse(e.getTextContent(), m.value.adaptedType)));
            }
        }
        Map<BindingModel.Property, List<Object>> many = new IdentityHashMap<>();
        for (Node c = e.getFirstChild(); c != null; c = c.getNextSibling()) {
            if (!(c instanceof Element)) continue;
            Element child = (Element) c;
            boolean bound = false;
            for (BindingModel.Property p : m.elements) {
                if (p.wrapper != null) {
                    if (!named(child, p.wrapperNs, p.wrapper)) continue;
                    List<Object> items = itemsOf(many, p);
                    for (Node w = child.getFirstChild(); w != null; w = w.getNextSibling()) {
                        if (!(w instanceof Element)) continue;
                        if (named(w, p.xmlNs, p.xmlName) && p.idref) {
                            addTokens(referenceOf(refs, bean, p).ids, w.getTextContent());
                        } else if (named(w, p.xmlNs, p.xmlName)) {
                            items.add(unadapt(p, value((Element) w, p.adaptedType, bean)));
                        } else {
                            skipped((Element) w, m);
                        }
                    }
                    bound = true;
                    break;
                }
                if (p.choices != null) {
                    BindingModel.Choice choice = null;
                    for (BindingModel.Choice ch : p.choices) if (named(child, ch.ns, ch.name)) choice = ch;
                    if (choice == null) continue;
                    Object v = value(child, choice.type, bean);
                    if (p.collection || p.array) itemsOf(many, p).add(v);
                    else p.set(bean, v);
                    bound = true;
                    break;
                }
                if (!named(child, p.xmlNs, p.xmlName)) continue;
                bound = true;
                if (p.idref) {
                    addTokens(referenceOf(refs, bean, p).ids, child.getTextContent());
                    break;
                }
                if (p.list) {
                    itemsOf(many, p).addAll(tokens(p, child.getTextContent()));
                    break;
                }
                Object v = unadapt(p, value(child, p.adaptedType, bean));
                if (p.collection || p.array) {
                    itemsOf(many, p).add(v);
                } else if (v != null || !p.rawType.isPrimitive()) {
                    p.set(bean, v);
                }
                bound = true;
                break;
            }
            if (!bound) skipped(child, m);
        }
        for (Map.Entry<BindingModel.Property, List<Object>> en : many.entrySet()) {
            store(bean, en.getKey(), en.getValue());
        }
        if (m.id != null) {
            Object id = m.id.get(bean);
            if (id != null) objectsById.put(DatatypeConverterImpl.trim((String) id), bean);
        }
        if (listener != null) listener.afterUnmarshal(bean, parent);
        return bean;
    }

    /** The items of a list text: its whitespace-separated tokens, each converted. */
    private List<Object> tokens(BindingModel.Property p, String text) throws Exception {
        List<Object> items = new ArrayList<>();
        for (String token : DatatypeConverterImpl.trim(text).split("[ \t\r\n]+")) {
            if (!token.isEmpty()) items.add(unadapt(p, BindingModel.parse(token, p.adaptedType)));
        }
        return items;
    }

    /** The reference of the bean's property, made on its first ID. */
    private Reference referenceOf(Map<BindingModel.Property, Reference> refs, Object bean, BindingModel.Property p) {
        Reference r = refs.get(p);
        if (r == null) {
            r = new Reference(bean, p);
            refs.put(p, r);
            references.add(r);
        }
        return r;
    }

    /** Sets each reference property to the objects its IDs name (null for an ID no object has). */
    private void resolveReferences() throws Exception {
        for (Reference r : references) {
            BindingModel.Property p = r.property;
            List<Object> targets = new ArrayList<>();
            for (String id : r.ids) targets.add(objectsById.get(id));
            if (p.collection || p.array) {
                store(r.bean, p, targets);
            } else if (!targets.isEmpty()) {
                p.set(r.bean, targets.get(targets.size() - 1));
            }
        }
    }

    private static void addTokens(List<String> to, String text) {
        for (String token : DatatypeConverterImpl.trim(text).split("[ \t\r\n]+")) {
            if (!token.isEmpty()) to.add(token);
        }
    }

    private static List<Object> itemsOf(Map<BindingModel.Property, List<Object>> many, BindingModel.Property p) {
        List<Object> items = many.get(p);
        if (items == null) {
            items = new ArrayList<>();
            many.put(p, items);
        }
        return items;
    }

    /** Puts the items into the property: into its collection (made if missing), or as a new array. */
    private static void store(Object bean, BindingModel.Property p, List<Object> items) throws Exception {
        if (p.array) {
            Object arr = Array.newInstance(p.itemType, items.size());
            for (int i = 0; i < items.size(); i++) Array.set(arr, i, items.get(i));
            p.set(bean, arr);
            return;
        }
        @SuppressWarnings("unchecked")
        Collection<Object> c = (Collection<Object>) p.get(bean);
        if (c == null) {
            c = p.newCollection();
            p.set(bean, c);
        }
        c.addAll(items);
    }

    @SuppressWarnings("unchecked")
    private Object unadapt(BindingModel.Property p, Object v) throws Exception {
        if (p.adapter == null) return v;
        XmlAdapter<Object, Object> a = adapters.get(p.adapter.getClass());
        return (a != null ? a : p.adapter).unmarshal(v);
    }

    // ---- settings

    @Override
    public <A extends XmlAdapter> void setAdapter(Class<A> type, A adapter) {
        if (type == null) throw new IllegalArgumentException();
        if (adapter == null) adapters.remove(type);
        else adapters.put(type, adapter);
    }

    @Override
    public <A extends XmlAdapter> A getAdapter(Class<A> type) {
        if (type == null) throw new IllegalArgumentException();
        return type.cast(adapters.get(type));
    }

    @Override
    public void setAttachmentUnmarshaller(AttachmentUnmarshaller au) {
        attachmentUnmarshaller = au;
    }

    @Override
    public AttachmentUnmarshaller getAttachmentUnmarshaller() {
        return attachmentUnmarshaller;
    }

    @Override
    public void setEventHandler(ValidationEventHandler handler) throws JAXBException {
        super.setEventHandler(handler);
        handlerSet = handler != null;
    }

    @Override
    public void setListener(Listener listener) {
        this.listener = listener;
    }

    @Override
    public Listener getListener() {
        return listener;
    }
}
