package com.vantri.kelvra.xml;

import java.util.HashMap;
import org.w3c.dom.Attr;
import org.w3c.dom.CDATASection;
import org.w3c.dom.Comment;
import org.w3c.dom.DOMConfiguration;
import org.w3c.dom.DOMException;
import org.w3c.dom.DOMImplementation;
import org.w3c.dom.DOMStringList;
import org.w3c.dom.Document;
import org.w3c.dom.DocumentFragment;
import org.w3c.dom.DocumentType;
import org.w3c.dom.Element;
import org.w3c.dom.EntityReference;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;
import org.w3c.dom.ProcessingInstruction;
import org.w3c.dom.Text;
import org.w3c.dom.UserDataHandler;

/** A document: the root of a tree and the factory of its nodes. */
public final class DocumentImpl extends ParentImpl implements Document {
    int changes;
    String inputEncoding;
    String xmlEncoding;
    boolean standalone;
    String version = "1.0";
    boolean strict = true;
    String documentURI;
    private Config config;

    public DocumentImpl() {
        super(null);
    }

    public String getNodeName() { return "#document"; }
    public short getNodeType() { return DOCUMENT_NODE; }
    @Override public Document getOwnerDocument() { return null; }
    @Override public String getTextContent() { return null; }
    @Override public void setTextContent(String text) { }
    @Override public String getBaseURI() { return documentURI; }

    boolean allows(short t) {
        return t == ELEMENT_NODE || t == PROCESSING_INSTRUCTION_NODE || t == COMMENT_NODE || t == DOCUMENT_TYPE_NODE;
    }

    @Override
    public Node insertBefore(Node newChild, Node refChild) throws DOMException {
        short t = newChild == null ? 0 : newChild.getNodeType();
        if ((t == ELEMENT_NODE && getDocumentElement() != null && getDocumentElement() != newChild)
                || (t == DOCUMENT_TYPE_NODE && getDoctype() != null && getDoctype() != newChild)) {
            throw error(DOMException.HIERARCHY_REQUEST_ERR);
        }
        if (t == DOCUMENT_TYPE_NODE && ((NodeImpl) newChild).owner == null) {
            ((NodeImpl) newChild).owner = this;
        }
        return super.insertBefore(newChild, refChild);
    }

    @Override
    Element scopeElement() {
        return getDocumentElement();
    }

    public DocumentType getDoctype() {
        for (NodeImpl n = first; n != null; n = n.next) {
            if (n.getNodeType() == DOCUMENT_TYPE_NODE) {
                return (DocumentType) n;
            }
        }
        return null;
    }

    public DOMImplementation getImplementation() { return DOMImplementationImpl.INSTANCE; }

    public Element getDocumentElement() {
        for (NodeImpl n = first; n != null; n = n.next) {
            if (n.getNodeType() == ELEMENT_NODE) {
                return (Element) n;
            }
        }
        return null;
    }

    public Element createElement(String tagName) throws DOMException {
        checkName(tagName);
        return new ElementImpl(this, tagName, null, null);
    }

    public DocumentFragment createDocumentFragment() {
        return new SimpleParent(this, DOCUMENT_FRAGMENT_NODE, null);
    }

    public Text createTextNode(String data) { return new TextImpl(this, data); }
    public Comment createComment(String data) { return new CommentImpl(this, data); }
    public CDATASection createCDATASection(String data) { return new CDATASectionImpl(this, data); }

    public ProcessingInstruction createProcessingInstruction(String target, String data) throws DOMException {
        checkName(target);
        return new ProcessingInstructionImpl(this, target, data);
    }

    public Attr createAttribute(String name) throws DOMException {
        checkName(name);
        return new AttrImpl(this, name, null, null);
    }

    public EntityReference createEntityReference(String name) throws DOMException {
        checkName(name);
        SimpleParent ref = new SimpleParent(this, ENTITY_REFERENCE_NODE, name);
        DocumentTypeImpl type = (DocumentTypeImpl) getDoctype();
        Node entity = type == null ? null : type.entities.getNamedItem(name);
        if (entity != null) {
            for (NodeImpl n = (NodeImpl) entity.getFirstChild(); n != null; n = n.next) {
                ref.append(n.deepCopy(this, true));
            }
        }
        return ref;
    }

    public NodeList getElementsByTagName(String tagname) {
        return new TagList(this, null, tagname, false);
    }

    public Element createElementNS(String namespaceURI, String qualifiedName) throws DOMException {
        String[] parts = splitName(namespaceURI, qualifiedName, false);
        return new ElementImpl(this, qualifiedName, namespaceURI == null || namespaceURI.isEmpty() ? null : namespaceURI,
                parts[1]);
    }

    public Attr createAttributeNS(String namespaceURI, String qualifiedName) throws DOMException {
        String[] parts = splitName(namespaceURI, qualifiedName, true);
        return new AttrImpl(this, qualifiedName, namespaceURI == null || namespaceURI.isEmpty() ? null : namespaceURI,
                parts[1]);
    }

    public NodeList getElementsByTagNameNS(String namespaceURI, String localName) {
        return new TagList(this, namespaceURI, localName, true);
    }

    public Element getElementById(String elementId) {
        return findId(this, elementId);
    }

    private static Element findId(ParentImpl p, String id) {
        for (NodeImpl n = p.first; n != null; n = n.next) {
            if (n.getNodeType() == ELEMENT_NODE) {
                ElementImpl e = (ElementImpl) n;
                for (NodeImpl a : e.attributes.nodes) {
                    if (((AttrImpl) a).id && ((AttrImpl) a).value.equals(id)) {
                        return e;
                    }
                }
                Element inner = findId(e, id);
                if (inner != null) {
                    return inner;
                }
            }
        }
        return null;
    }

    public String getInputEncoding() { return inputEncoding; }
    public String getXmlEncoding() { return xmlEncoding; }
    public boolean getXmlStandalone() { return standalone; }
    public void setXmlStandalone(boolean xmlStandalone) { standalone = xmlStandalone; }
    public String getXmlVersion() { return version; }

    public void setXmlVersion(String xmlVersion) throws DOMException {
        if (!"1.0".equals(xmlVersion) && !"1.1".equals(xmlVersion)) {
            throw error(DOMException.NOT_SUPPORTED_ERR);
        }
        version = xmlVersion;
    }

    public boolean getStrictErrorChecking() { return strict; }
    public void setStrictErrorChecking(boolean strictErrorChecking) { strict = strictErrorChecking; }
    public String getDocumentURI() { return documentURI; }
    public void setDocumentURI(String uri) { documentURI = uri; }

    public Node importNode(Node importedNode, boolean deep) throws DOMException {
        short t = importedNode.getNodeType();
        if (t == DOCUMENT_NODE || t == DOCUMENT_TYPE_NODE) {
            throw error(DOMException.NOT_SUPPORTED_ERR);
        }
        NodeImpl source = cast(importedNode);
        NodeImpl copy = source.deepCopy(this, deep || t == ATTRIBUTE_NODE);
        source.callHandlers(UserDataHandler.NODE_IMPORTED, source, copy);
        return copy;
    }

    public Node adoptNode(Node source) throws DOMException {
        short t = source.getNodeType();
        if (t == DOCUMENT_NODE || t == DOCUMENT_TYPE_NODE || !(source instanceof NodeImpl)) {
            throw error(DOMException.NOT_SUPPORTED_ERR);
        }
        NodeImpl n = (NodeImpl) source;
        if (t == ATTRIBUTE_NODE) {
            AttrImpl a = (AttrImpl) n;
            if (a.element != null) {
                a.element.removeAttributeNode(a);
            }
        } else if (n.parent != null) {
            n.parent.removeChild(n);
        }
        setOwner(n);
        n.callHandlers(UserDataHandler.NODE_ADOPTED, n, null);
        return n;
    }

    private void setOwner(NodeImpl n) {
        n.owner = this;
        if (n instanceof ElementImpl) {
            for (NodeImpl a : ((ElementImpl) n).attributes.nodes) {
                a.owner = this;
            }
        }
        if (n instanceof ParentImpl) {
            for (NodeImpl c = ((ParentImpl) n).first; c != null; c = c.next) {
                setOwner(c);
            }
        }
    }

    public DOMConfiguration getDomConfig() {
        if (config == null) {
            config = new Config();
        }
        return config;
    }

    public void normalizeDocument() {
        normalize();
    }

    public Node renameNode(Node n, String namespaceURI, String qualifiedName) throws DOMException {
        if (n.getOwnerDocument() != this) {
            throw error(DOMException.WRONG_DOCUMENT_ERR);
        }
        String uri = namespaceURI == null || namespaceURI.isEmpty() ? null : namespaceURI;
        if (n instanceof ElementImpl) {
            ElementImpl e = (ElementImpl) n;
            String[] parts = splitName(uri, qualifiedName, false);
            e.name = qualifiedName;
            e.uri = uri;
            e.local = parts[1];
        } else if (n instanceof AttrImpl) {
            AttrImpl a = (AttrImpl) n;
            String[] parts = splitName(uri, qualifiedName, true);
            ElementImpl e = a.element;
            if (e != null) {
                e.attributes.nodes.remove(a);
            }
            a.name = qualifiedName;
            a.uri = uri;
            a.local = parts[1];
            if (e != null) {
                e.attributes.add(a);
            }
        } else {
            throw error(DOMException.NOT_SUPPORTED_ERR);
        }
        ((NodeImpl) n).callHandlers(UserDataHandler.NODE_RENAMED, n, null);
        return n;
    }

    NodeImpl copy(DocumentImpl to) {
        DocumentImpl d = new DocumentImpl();
        d.inputEncoding = inputEncoding;
        d.xmlEncoding = xmlEncoding;
        d.standalone = standalone;
        d.version = version;
        d.documentURI = documentURI;
        return d;
    }

    @Override
    NodeImpl deepCopy(DocumentImpl to, boolean deep) {
        DocumentImpl d = (DocumentImpl) copy(null);
        if (deep) {
            for (NodeImpl n = first; n != null; n = n.next) {
                d.append(n.deepCopy(d, true));
            }
        }
        return d;
    }

    /** The document's configuration: the parameters it names, with their values stored and answered. */
    private static final class Config implements DOMConfiguration, DOMStringList {
        private static final String[] NAMES = {"canonical-form", "cdata-sections", "check-character-normalization",
            "comments", "datatype-normalization", "element-content-whitespace", "entities", "error-handler",
            "infoset", "namespaces", "namespace-declarations", "normalize-characters", "split-cdata-sections",
            "validate", "validate-if-schema", "well-formed"};
        private static final boolean[] DEFAULTS = {false, true, false, true, false, true, true, false, false, true,
            true, false, true, false, false, true};
        private final HashMap<String, Object> values = new HashMap<String, Object>();

        Config() {
            for (int i = 0; i < NAMES.length; i++) {
                if (!NAMES[i].equals("error-handler")) {
                    values.put(NAMES[i], Boolean.valueOf(DEFAULTS[i]));
                }
            }
            values.put("error-handler", null);
        }

        public void setParameter(String name, Object value) throws DOMException {
            if (!values.containsKey(name.toLowerCase())) {
                throw new DOMException(DOMException.NOT_FOUND_ERR,
                        "FEATURE_NOT_FOUND: The parameter " + name + " is not recognized.");
            }
            values.put(name.toLowerCase(), value);
        }

        public Object getParameter(String name) throws DOMException {
            if (!values.containsKey(name.toLowerCase())) {
                throw new DOMException(DOMException.NOT_FOUND_ERR,
                        "FEATURE_NOT_FOUND: The parameter " + name + " is not recognized.");
            }
            return values.get(name.toLowerCase());
        }

        public boolean canSetParameter(String name, Object value) {
            return values.containsKey(name.toLowerCase());
        }

        public DOMStringList getParameterNames() { return this; }
        public String item(int index) { return index >= 0 && index < NAMES.length ? NAMES[index] : null; }
        public int getLength() { return NAMES.length; }

        public boolean contains(String str) {
            for (String n : NAMES) {
                if (n.equals(str)) {
                    return true;
                }
            }
            return false;
        }
    }
}
