package com.vantri.kelvra.xml.bind;

import java.io.BufferedWriter;
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.StringReader;
import java.io.UnsupportedEncodingException;
import java.io.Writer;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import javax.xml.bind.JAXBElement;
import javax.xml.bind.JAXBException;
import javax.xml.bind.MarshalException;
import javax.xml.bind.helpers.AbstractMarshallerImpl;
import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.attachment.AttachmentMarshaller;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.parsers.SAXParserFactory;
import javax.xml.transform.Result;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.sax.SAXResult;
import javax.xml.transform.stream.StreamResult;
import org.w3c.dom.Document;
import org.w3c.dom.Node;
import org.xml.sax.InputSource;
import org.xml.sax.XMLReader;

/**
 * Writes a content tree as text: the declaration {@code <?xml version="1.0" encoding="..."
 * standalone="yes"?>} unless a fragment is asked for, then the root element. Formatted output puts
 * each element on a line of its own, indented four spaces a level, and ends with a line end. DOM
 * and SAX targets receive the text, unformatted, parsed again.
 *
 * <p>The root element declares every namespace the context knows: a package's {@code @XmlNs}
 * prefix where it declares one, the root element's namespace as the default namespace when no
 * element of the context is unqualified and no attribute needs that namespace, the others as
 * {@code ns2}, {@code ns3}... in the order the context met them. A namespace met below the root
 * that is not bound there is declared on the element that uses it.
 */
final class MarshallerImpl extends AbstractMarshallerImpl {
    private static final String XSI = "http://www.w3.org/2001/XMLSchema-instance";

    private final JAXBContextImpl context;
    private boolean indenting;   // formatted output of the document being written
    private int nextPrefix;      // the number of the next generated prefix
    private Listener listener;
    private AttachmentMarshaller attachmentMarshaller;
    private final Map<Class<?>, XmlAdapter> adapters = new HashMap<>();

    MarshallerImpl(JAXBContextImpl context) {
        this.context = context;
    }

    /** The namespace bindings in force at an element: namespace to prefix ("" for the default). */
    private static final class Scope {
        final Map<String, String> prefixes;
        String defaultNs;

        Scope(Map<String, String> prefixes, String defaultNs) {
            this.prefixes = prefixes;
            this.defaultNs = defaultNs;
        }

        Scope copy() {
            return new Scope(new LinkedHashMap<>(prefixes), defaultNs);
        }

        boolean prefixTaken(String prefix) {
            return prefixes.containsValue(prefix);
        }
    }

    @Override
    public void marshal(Object jaxbElement, Result result) throws JAXBException {
        if (jaxbElement == null) throw new IllegalArgumentException("jaxbElement parameter must not be null");
        if (result == null) throw new IllegalArgumentException("result parameter must not be null");
        if (result instanceof StreamResult) {
            StreamResult sr = (StreamResult) result;
            if (sr.getWriter() != null) {
                toWriter(jaxbElement, sr.getWriter());
            } else if (sr.getOutputStream() != null) {
                toStream(jaxbElement, sr.getOutputStream());
            } else if (sr.getSystemId() != null) {
                String id = sr.getSystemId();
                marshal(jaxbElement, new File(id.startsWith("file:") ? java.net.URI.create(id).getPath() : id));
            } else {
                throw new MarshalException("the StreamResult has no writer, stream or system id");
            }
        } else if (result instanceof DOMResult) {
            DOMResult dr = (DOMResult) result;
            try {
                if (dr.getNode() == null) {
                    dr.setNode(DocumentBuilderFactory.newInstance().newDocumentBuilder().newDocument());
                }
                Node node = dr.getNode();
                DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
                f.setNamespaceAware(true);
                Document parsed = f.newDocumentBuilder().parse(new InputSource(new StringReader(write(jaxbElement, false, false))));
                Document owner = node instanceof Document ? (Document) node : node.getOwnerDocument();
                node.appendChild(owner.importNode(parsed.getDocumentElement(), true));
            } catch (JAXBException e) {
                throw e;
            } catch (Exception e) {
                throw new MarshalException(e);
            }
        } else if (result instanceof SAXResult) {
            try {
                SAXParserFactory f = SAXParserFactory.newInstance();
                f.setNamespaceAware(true);
                XMLReader reader = f.newSAXParser().getXMLReader();
                reader.setContentHandler(((SAXResult) result).getHandler());
                reader.parse(new InputSource(new StringReader(write(jaxbElement, false, false))));
            } catch (JAXBException e) {
                throw e;
            } catch (Exception e) {
                throw new MarshalException(e);
            }
        } else {
            throw new UnsupportedOperationException("marshal(Object, " + result.getClass().getName() + ")");
        }
    }

    private void toWriter(Object jaxbElement, Writer writer) throws JAXBException {
        String text = write(jaxbElement, !isFragment(), isFormattedOutput());
        try {
            writer.write(text);
            writer.flush();
        } catch (IOException e) {
            throw new MarshalException(e);
        }
    }

    private void toStream(Object jaxbElement, OutputStream os) throws JAXBException {
        Writer w;
        try {
            w = new BufferedWriter(new OutputStreamWriter(os, getJavaEncoding(getEncoding())));
        } catch (UnsupportedEncodingException e) {
            throw new MarshalException(e);
        }
        toWriter(jaxbElement, w);
    }

    // ---- the text

    /** The document (or fragment) text of the tree; with a declaration only when asked and not a fragment. */
    private String write(Object root, boolean declaration, boolean formatted) throws JAXBException {
        indenting = formatted;
        StringBuilder out = new StringBuilder();
        if (declaration) {
            out.append("<?xml version=\"1.0\" encoding=\"").append(getEncoding()).append("\" standalone=\"yes\"?>");
            if (formatted) out.append('\n');
        }
        String name;
        String ns;
        Object value;
        if (root instanceof JAXBElement) {
            JAXBElement<?> e = (JAXBElement<?>) root;
            name = e.getName().getLocalPart();
            ns = e.getName().getNamespaceURI();
            value = e.getValue();
        } else {
            BindingModel m = BindingModel.of(root.getClass());
            if (m == null || m.rootName == null) {
                throw new MarshalException("unable to marshal type \"" + root.getClass().getName()
                    + "\" as an element because it is missing an @XmlRootElement annotation");
            }
            name = m.rootName;
            ns = m.rootNs;
            value = root;
        }
        try {
            element(out, rootScope(ns), ns, name, value, 0, true);
        } catch (ReflectiveOperationException e) {
            Throwable cause = e.getCause() != null ? e.getCause() : e;
            throw new MarshalException(cause);
        } catch (JAXBException | UnsupportedOperationException e) {
            throw e;
        } catch (Exception e) {
            throw new MarshalException(e);
        }
        if (indenting) out.append('\n');
        return out.toString();
    }

    private void indent(StringBuilder out, int depth) {
        if (!indenting) return;
        if (out.length() > 0 && out.charAt(out.length() - 1) != '\n') out.append('\n');
        for (int i = 0; i < depth; i++) out.append("    ");
    }

    /**
     * The bindings the root declares: the {@code @XmlNs} prefixes, the default namespace when it
     * can be the root's, generated prefixes for the rest. Their declarations wait in {@code declarations}.
     */
    private Scope rootScope(String rootNs) {
        nextPrefix = 2;
        Scope scope = new Scope(new LinkedHashMap<String, String>(), "");
        boolean unqualifiedUsed = rootNs.isEmpty() || context.namespaces.contains("");
        declarations.setLength(0);
        for (Map.Entry<String, String> e : context.declaredPrefixes.entrySet()) {
            String uri = e.getKey();
            String prefix = e.getValue();
            if (uri.isEmpty()) continue;
            if (prefix.isEmpty()) {
                if (unqualifiedUsed || context.attributeNamespaces.contains(uri)) continue;
                scope.defaultNs = uri;
            }
            bind(scope, uri, prefix);
        }
        if (!unqualifiedUsed && scope.defaultNs.isEmpty() && !context.attributeNamespaces.contains(rootNs)
                && !scope.prefixes.containsKey(rootNs)) {
            scope.defaultNs = rootNs;
            bind(scope, rootNs, "");
        }
        for (String uri : context.namespaces) {
            if (!uri.isEmpty() && !scope.prefixes.containsKey(uri)) bind(scope, uri, newPrefix(scope));
        }
        if (!rootNs.isEmpty() && !scope.prefixes.containsKey(rootNs)) bind(scope, rootNs, newPrefix(scope));
        return scope;
    }

    /** The declarations the element being started makes, written after its name. */
    private final StringBuilder declarations = new StringBuilder();

    private void bind(Scope scope, String uri, String prefix) {
        if (prefix.isEmpty()) {
            scope.defaultNs = uri;
            scope.prefixes.values().remove("");
            if (!uri.isEmpty()) scope.prefixes.put(uri, "");
            attribute(declarations, "xmlns", uri);
        } else {
            scope.prefixes.put(uri, prefix);
            attribute(declarations, "xmlns:" + prefix, uri);
        }
    }

    private String newPrefix(Scope scope) {
        String p;
        do {
            p = "ns" + nextPrefix++;
        } while (scope.prefixTaken(p));
        return p;
    }

    /**
     * The name of an element or attribute in the given namespace, binding the namespace in a
     * copy of the scope when it is not bound (an attribute needs a prefix other than the default).
     */
    private String qualify(Scope[] scope, String uri, String local, boolean attribute, Scope inherited) {
        if (uri.isEmpty()) {
            if (attribute || scope[0].defaultNs.isEmpty()) return local;
            if (scope[0] == inherited) scope[0] = inherited.copy();
            bind(scope[0], "", "");
            return local;
        }
        String prefix = scope[0].prefixes.get(uri);
        if (prefix != null && !(attribute && prefix.isEmpty())) return prefix.isEmpty() ? local : prefix + ':' + local;
        if (scope[0] == inherited) scope[0] = inherited.copy();
        prefix = uri.equals(XSI) && !scope[0].prefixTaken("xsi") ? "xsi" : newPrefix(scope[0]);
        bind(scope[0], uri, prefix);
        return prefix + ':' + local;
    }

    private void element(StringBuilder out, Scope inherited, String ns, String local, Object value, int depth,
                         boolean root) throws Exception {
        indent(out, depth);
        Scope[] scope = {inherited};
        if (!root) declarations.setLength(0);
        String name = qualify(scope, ns, local, false, inherited);
        out.append('<').append(name);
        out.append(declarations);
        declarations.setLength(0);
        if (root) {
            if ((getNoNSSchemaLocation() != null || getSchemaLocation() != null) && !scope[0].prefixes.containsKey(XSI)) {
                bind(scope[0], XSI, "xsi");
                out.append(declarations);
                declarations.setLength(0);
            }
            if (getSchemaLocation() != null) attribute(out, "xsi:schemaLocation", getSchemaLocation());
            if (getNoNSSchemaLocation() != null) attribute(out, "xsi:noNamespaceSchemaLocation", getNoNSSchemaLocation());
        }
        BindingModel m = value == null ? null : BindingModel.of(value.getClass());
        if (m == null) {
            String text = value == null ? "" : BindingModel.print(value);
            out.append('>');
            escape(out, text, false);
            out.append("</").append(name).append('>');
            return;
        }
        if (listener != null) listener.beforeMarshal(value);
        for (BindingModel.Property p : m.attributes) {
            Object v = p.get(value);
            if (v == null) continue;
            String joined = joined(p, v);
            String attrName = qualify(scope, p.xmlNs, p.xmlName, true, inherited);
            out.append(declarations);
            declarations.setLength(0);
            attribute(out, attrName, joined);
        }
        int start = out.length();
        out.append('>');
        boolean children = false;
        if (m.value != null) {
            Object v = m.value.get(value);
            if (v != null) escape(out, m.value.list ? joined(m.value, v) : BindingModel.print(adapt(m.value, v)), false);
        }
        for (BindingModel.Property p : m.elements) {
            Object v = p.get(value);
            int level = depth + 1;
            if (v == null) {
                if (p.nillable && p.wrapper == null && !p.collection && !p.array) {
                    nil(out, scope[0], p.xmlNs, p.xmlName, level);
                    children = true;
                }
                continue;
            }
            if (p.list) {
                element(out, scope[0], p.xmlNs, p.xmlName, joined(p, v), level, false);
                children = true;
                continue;
            }
            if (p.wrapper != null) {
                indent(out, level);
                Scope[] wrapperScope = {scope[0]};
                declarations.setLength(0);
                String wrapperName = qualify(wrapperScope, p.wrapperNs, p.wrapper, false, scope[0]);
                out.append('<').append(wrapperName).append(declarations);
                declarations.setLength(0);
                List<Object> items = p.values(v);
                if (items.isEmpty()) {
                    out.append("/>");
                    children = true;
                    continue;
                }
                out.append('>');
                for (Object item : items) {
                    if (item != null) element(out, wrapperScope[0], p.xmlNs, p.xmlName, adapt(p, item), level + 1, false);
                }
                indent(out, level);
                out.append("</").append(wrapperName).append('>');
                children = true;
                continue;
            }
            for (Object item : p.values(v)) {
                if (item == null) {
                    if (!p.nillable) continue;
                    nil(out, scope[0], p.xmlNs, p.xmlName, level);
                } else if (p.idref) {
                    element(out, scope[0], p.xmlNs, p.xmlName, idOf(item), level, false);
                } else if (p.choices != null) {
                    BindingModel.Choice c = p.choiceFor(item);
                    if (c == null) {
                        throw new MarshalException("no @XmlElement of " + p.javaName + " takes a " + item.getClass().getName());
                    }
                    element(out, scope[0], c.ns, c.name, item, level, false);
                } else {
                    Object shown = adapt(p, item);
                    if (p.adapter == null && shown.getClass() != p.itemType && BindingModel.of(shown.getClass()) != null) {
                        // a subclass's value needs its type named by xsi:type to be read back as itself
                        throw new UnsupportedOperationException("xsi:type of " + shown.getClass().getName() + " in " + p.javaName);
                    }
                    element(out, scope[0], p.xmlNs, p.xmlName, shown, level, false);
                }
                children = true;
            }
        }
        if (listener != null) listener.afterMarshal(value);
        if (out.length() == start + 1) {
            out.setLength(start);
            out.append("/>");
            return;
        }
        if (children) indent(out, depth);
        out.append("</").append(name).append('>');
    }

    /** The values of a list (or of an attribute) as one text: each item's text, separated by spaces. */
    private String joined(BindingModel.Property p, Object v) throws Exception {
        StringBuilder joined = new StringBuilder();
        for (Object item : p.values(v)) {
            Object shown = p.idref ? idOf(item) : adapt(p, item);
            if (shown == null) continue;
            if (joined.length() > 0) joined.append(' ');
            joined.append(BindingModel.print(shown));
        }
        return joined.toString();
    }

    /** The ID a reference to the object is written as: its @XmlID property's value. */
    private static String idOf(Object target) throws Exception {
        BindingModel m = BindingModel.of(target.getClass());
        Object id = m == null || m.id == null ? null : m.id.get(target);
        if (id == null) {
            throw new MarshalException("Object \"" + target + "\" is found in an IDREF property but this object doesnt have an ID.");
        }
        return (String) id;
    }

    /** An empty element that stands for null: {@code <name xsi:nil="true"/>}. */
    private void nil(StringBuilder out, Scope inherited, String ns, String local, int depth) {
        indent(out, depth);
        Scope[] scope = {inherited};
        declarations.setLength(0);
        String name = qualify(scope, ns, local, false, inherited);
        out.append('<').append(name).append(declarations);
        declarations.setLength(0);
        String nil = qualify(scope, XSI, "nil", true, inherited);
        out.append(declarations);
        declarations.setLength(0);
        attribute(out, nil, "true");
        out.append("/>");
    }

    /** The value an item of the property has in the XML: its adapter's output, if it has an adapter. */
    private Object adapt(BindingModel.Property p, Object v) throws Exception {
        if (v == null || p.adapter == null) return v;
        return adapter(p).marshal(v);
    }

    @SuppressWarnings("unchecked")
    private XmlAdapter<Object, Object> adapter(BindingModel.Property p) {
        XmlAdapter<Object, Object> a = adapters.get(p.adapter.getClass());
        return a != null ? a : p.adapter;
    }

    private static void attribute(StringBuilder out, String name, String value) {
        out.append(' ').append(name).append("=\"");
        escape(out, value, true);
        out.append('"');
    }

    /** Escapes the markup characters; in an attribute also the quote. */
    static void escape(StringBuilder out, String s, boolean attribute) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '&':
                    out.append("&amp;");
                    break;
                case '<':
                    out.append("&lt;");
                    break;
                case '>':
                    out.append("&gt;");
                    break;
                case '"':
                    out.append(attribute ? "&quot;" : "\"");
                    break;
                default:
                    out.append(c);
            }
        }
    }

    // ---- the rest of the settings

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
    public void setAttachmentMarshaller(AttachmentMarshaller am) {
        attachmentMarshaller = am;
    }

    @Override
    public AttachmentMarshaller getAttachmentMarshaller() {
        return attachmentMarshaller;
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
