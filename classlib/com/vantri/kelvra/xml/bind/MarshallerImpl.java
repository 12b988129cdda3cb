package com.vantri.kelvra.xml.bind;

import java.io.BufferedWriter;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.StringReader;
import java.io.UnsupportedEncodingException;
import java.io.Writer;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import javax.xml.bind.JAXBElement;
import javax.xml.bind.JAXBException;
import javax.xml.bind.MarshalException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.PropertyException;
import javax.xml.bind.ValidationEventHandler;
import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.attachment.AttachmentMarshaller;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.parsers.SAXParserFactory;
import javax.xml.stream.XMLEventWriter;
import javax.xml.stream.XMLStreamWriter;
import javax.xml.transform.Result;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.stream.StreamResult;
import org.w3c.dom.Document;
import org.w3c.dom.Node;
import org.xml.sax.ContentHandler;
import org.xml.sax.InputSource;
import org.xml.sax.XMLReader;

/**
 * Writes a content tree as text: the declaration {@code <?xml version="1.0" encoding="..."
 * standalone="yes"?>} unless a fragment is asked for, then the root element. Formatted output puts
 * each element on a line of its own, indented four spaces a level, and ends with a line end. DOM
 * and SAX targets receive the text, unformatted, parsed again.
 */
final class MarshallerImpl implements Marshaller {
    private static final String XSI = "http://www.w3.org/2001/XMLSchema-instance";

    private boolean formatted;
    private boolean fragment;
    private String encoding = "UTF-8";
    private String schemaLocation;
    private String noNamespaceSchemaLocation;
    private ValidationEventHandler eventHandler;
    private Listener listener;
    private AttachmentMarshaller attachmentMarshaller;
    private final Map<Class<?>, XmlAdapter> adapters = new HashMap<>();

    @Override
    public void setProperty(String name, Object value) throws PropertyException {
        if (name == null) throw new IllegalArgumentException("name parameter must not be null");
        switch (name) {
            case JAXB_FORMATTED_OUTPUT:
                formatted = flag(name, value);
                break;
            case JAXB_FRAGMENT:
                fragment = flag(name, value);
                break;
            case JAXB_ENCODING:
                encoding = text(name, value);
                break;
            case JAXB_SCHEMA_LOCATION:
                schemaLocation = text(name, value);
                break;
            case JAXB_NO_NAMESPACE_SCHEMA_LOCATION:
                noNamespaceSchemaLocation = text(name, value);
                break;
            default:
                throw new PropertyException(name, value);
        }
    }

    private static boolean flag(String name, Object value) throws PropertyException {
        if (!(value instanceof Boolean)) throw new PropertyException(name, value);
        return (Boolean) value;
    }

    private static String text(String name, Object value) throws PropertyException {
        if (!(value instanceof String)) throw new PropertyException(name, value);
        return (String) value;
    }

    @Override
    public Object getProperty(String name) throws PropertyException {
        if (name == null) throw new IllegalArgumentException("name parameter must not be null");
        switch (name) {
            case JAXB_FORMATTED_OUTPUT:
                return formatted;
            case JAXB_FRAGMENT:
                return fragment;
            case JAXB_ENCODING:
                return encoding;
            case JAXB_SCHEMA_LOCATION:
                return schemaLocation;
            case JAXB_NO_NAMESPACE_SCHEMA_LOCATION:
                return noNamespaceSchemaLocation;
            default:
                throw new PropertyException(name);
        }
    }

    // ---- targets

    @Override
    public void marshal(Object jaxbElement, Writer writer) throws JAXBException {
        check(jaxbElement, writer, "writer");
        String text = write(jaxbElement, true);
        try {
            writer.write(text);
            writer.flush();
        } catch (IOException e) {
            throw new MarshalException(e);
        }
    }

    @Override
    public void marshal(Object jaxbElement, OutputStream os) throws JAXBException {
        check(jaxbElement, os, "os");
        Writer w;
        try {
            w = new BufferedWriter(new OutputStreamWriter(os, encoding));
        } catch (UnsupportedEncodingException e) {
            throw new MarshalException(e);
        }
        marshal(jaxbElement, w);
    }

    @Override
    public void marshal(Object jaxbElement, File output) throws JAXBException {
        check(jaxbElement, output, "output");
        try (OutputStream os = new FileOutputStream(output)) {
            marshal(jaxbElement, os);
        } catch (IOException e) {
            throw new MarshalException(e);
        }
    }

    @Override
    public void marshal(Object jaxbElement, Result result) throws JAXBException {
        check(jaxbElement, result, "result");
        if (result instanceof StreamResult) {
            StreamResult sr = (StreamResult) result;
            if (sr.getWriter() != null) {
                marshal(jaxbElement, sr.getWriter());
            } else if (sr.getOutputStream() != null) {
                marshal(jaxbElement, sr.getOutputStream());
            } else if (sr.getSystemId() != null) {
                String id = sr.getSystemId();
                marshal(jaxbElement, new File(id.startsWith("file:") ? java.net.URI.create(id).getPath() : id));
            } else {
                throw new MarshalException("the StreamResult has no writer, stream or system id");
            }
        } else if (result instanceof DOMResult) {
            DOMResult dr = (DOMResult) result;
            if (dr.getNode() == null) {
                try {
                    dr.setNode(DocumentBuilderFactory.newInstance().newDocumentBuilder().newDocument());
                } catch (Exception e) {
                    throw new MarshalException(e);
                }
            }
            marshal(jaxbElement, dr.getNode());
        } else {
            throw new UnsupportedOperationException("marshal(Object, " + result.getClass().getName() + ")");
        }
    }

    @Override
    public void marshal(Object jaxbElement, Node node) throws JAXBException {
        check(jaxbElement, node, "node");
        try {
            DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
            f.setNamespaceAware(true);
            Document parsed = f.newDocumentBuilder().parse(new InputSource(new StringReader(tree(jaxbElement))));
            Document owner = node instanceof Document ? (Document) node : node.getOwnerDocument();
            node.appendChild(owner.importNode(parsed.getDocumentElement(), true));
        } catch (JAXBException e) {
            throw e;
        } catch (Exception e) {
            throw new MarshalException(e);
        }
    }

    @Override
    public void marshal(Object jaxbElement, ContentHandler handler) throws JAXBException {
        check(jaxbElement, handler, "handler");
        try {
            SAXParserFactory f = SAXParserFactory.newInstance();
            f.setNamespaceAware(true);
            XMLReader reader = f.newSAXParser().getXMLReader();
            reader.setContentHandler(handler);
            reader.parse(new InputSource(new StringReader(tree(jaxbElement))));
        } catch (JAXBException e) {
            throw e;
        } catch (Exception e) {
            throw new MarshalException(e);
        }
    }

    @Override
    public void marshal(Object jaxbElement, XMLStreamWriter writer) throws JAXBException {
        throw new UnsupportedOperationException("marshal(Object, XMLStreamWriter)");
    }

    @Override
    public void marshal(Object jaxbElement, XMLEventWriter writer) throws JAXBException {
        throw new UnsupportedOperationException("marshal(Object, XMLEventWriter)");
    }

    @Override
    public Node getNode(Object contentTree) throws JAXBException {
        throw new UnsupportedOperationException("getNode");
    }

    private static void check(Object jaxbElement, Object target, String name) {
        if (jaxbElement == null) throw new IllegalArgumentException("jaxbElement parameter must not be null");
        if (target == null) throw new IllegalArgumentException(name + " parameter must not be null");
    }

    // ---- the text

    /** The element alone, without line breaks or indentation, for a DOM or SAX target. */
    private String tree(Object root) throws JAXBException {
        boolean wasFormatted = formatted;
        formatted = false;
        try {
            return write(root, false);
        } finally {
            formatted = wasFormatted;
        }
    }

    /** The document (or fragment) text of the tree; with a declaration only when asked and not a fragment. */
    private String write(Object root, boolean declaration) throws JAXBException {
        StringBuilder out = new StringBuilder();
        if (declaration && !fragment) {
            out.append("<?xml version=\"1.0\" encoding=\"").append(encoding).append("\" standalone=\"yes\"?>");
            if (formatted) out.append('\n');
        }
        String name;
        Object value;
        if (root instanceof JAXBElement) {
            JAXBElement<?> e = (JAXBElement<?>) root;
            BindingModel.checkNoNamespace(e.getName().getNamespaceURI(), e.getName().toString());
            name = e.getName().getLocalPart();
            value = e.getValue();
        } else {
            BindingModel m = BindingModel.of(root.getClass());
            if (m == null || m.rootName == null) {
                throw new MarshalException("unable to marshal type \"" + root.getClass().getName()
                    + "\" as an element because it is missing an @XmlRootElement annotation");
            }
            name = m.rootName;
            value = root;
        }
        try {
            element(out, name, value, 0, true);
        } catch (ReflectiveOperationException e) {
            Throwable cause = e.getCause() != null ? e.getCause() : e;
            throw new MarshalException(cause);
        } catch (JAXBException e) {
            throw e;
        } catch (Exception e) {
            throw new MarshalException(e);
        }
        if (formatted) out.append('\n');
        return out.toString();
    }

    private void indent(StringBuilder out, int depth) {
        if (!formatted) return;
        if (out.length() > 0 && out.charAt(out.length() - 1) != '\n') out.append('\n');
        for (int i = 0; i < depth; i++) out.append("    ");
    }

    private void element(StringBuilder out, String name, Object value, int depth, boolean root) throws Exception {
        indent(out, depth);
        out.append('<').append(name);
        if (root) {
            if (noNamespaceSchemaLocation != null || schemaLocation != null) {
                out.append(" xmlns:xsi=\"").append(XSI).append('"');
            }
            if (schemaLocation != null) attribute(out, "xsi:schemaLocation", schemaLocation);
            if (noNamespaceSchemaLocation != null) attribute(out, "xsi:noNamespaceSchemaLocation", noNamespaceSchemaLocation);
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
            StringBuilder joined = new StringBuilder();
            for (Object item : p.values(v)) {
                Object shown = adapt(p, item);
                if (shown == null) continue;
                if (joined.length() > 0) joined.append(' ');
                joined.append(BindingModel.print(shown));
            }
            attribute(out, p.xmlName, joined.toString());
        }
        int start = out.length();
        out.append('>');
        boolean children = false;
        if (m.value != null) {
            Object v = adapt(m.value, m.value.get(value));
            if (v != null) escape(out, BindingModel.print(v), false);
        }
        for (BindingModel.Property p : m.elements) {
            Object v = p.get(value);
            if (v == null) continue;
            int level = depth + 1;
            if (p.wrapper != null) {
                indent(out, level);
                out.append('<').append(p.wrapper);
                List<Object> items = p.values(v);
                if (items.isEmpty()) {
                    out.append("/>");
                    children = true;
                    continue;
                }
                out.append('>');
                for (Object item : items) {
                    if (item != null) element(out, p.xmlName, adapt(p, item), level + 1, false);
                }
                indent(out, level);
                out.append("</").append(p.wrapper).append('>');
                children = true;
                continue;
            }
            for (Object item : p.values(v)) {
                if (item == null) continue;
                element(out, p.xmlName, adapt(p, item), level, false);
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
    public void setEventHandler(ValidationEventHandler handler) {
        eventHandler = handler;
    }

    @Override
    public ValidationEventHandler getEventHandler() {
        return eventHandler;
    }

    @Override
    public void setAdapter(XmlAdapter adapter) {
        if (adapter == null) throw new IllegalArgumentException();
        adapters.put(adapter.getClass(), adapter);
    }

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
