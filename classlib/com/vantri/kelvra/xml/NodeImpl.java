package com.vantri.kelvra.xml;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.Map;
import org.w3c.dom.DOMException;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;
import org.w3c.dom.UserDataHandler;

/** The common part of every node of the library's DOM: its place in the tree and its user data. */
abstract class NodeImpl implements Node, NodeList {
    static final String XMLNS_URI = "http://www.w3.org/2000/xmlns/";
    static final String XML_URI = "http://www.w3.org/XML/1998/namespace";

    DocumentImpl owner;
    ParentImpl parent;
    NodeImpl previous;
    NodeImpl next;
    private Map<String, Object[]> userData;

    NodeImpl(DocumentImpl owner) {
        this.owner = owner;
    }

    static DOMException error(short code) {
        String text;
        switch (code) {
            case DOMException.INDEX_SIZE_ERR:
                text = "INDEX_SIZE_ERR: The index or size is negative, or greater than the allowed value.";
                break;
            case DOMException.HIERARCHY_REQUEST_ERR:
                text = "HIERARCHY_REQUEST_ERR: An attempt was made to insert a node where it is not permitted.";
                break;
            case DOMException.WRONG_DOCUMENT_ERR:
                text = "WRONG_DOCUMENT_ERR: A node is used in a different document than the one that created it.";
                break;
            case DOMException.INVALID_CHARACTER_ERR:
                text = "INVALID_CHARACTER_ERR: An invalid or illegal XML character is specified.";
                break;
            case DOMException.NO_MODIFICATION_ALLOWED_ERR:
                text = "NO_MODIFICATION_ALLOWED_ERR: An attempt is made to modify an object where modifications are not allowed.";
                break;
            case DOMException.NOT_FOUND_ERR:
                text = "NOT_FOUND_ERR: An attempt is made to reference a node in a context where it does not exist.";
                break;
            case DOMException.NOT_SUPPORTED_ERR:
                text = "NOT_SUPPORTED_ERR: The implementation does not support the requested type of object or operation.";
                break;
            case DOMException.INUSE_ATTRIBUTE_ERR:
                text = "INUSE_ATTRIBUTE_ERR: An attempt is made to add an attribute that is already in use elsewhere.";
                break;
            case DOMException.NAMESPACE_ERR:
                text = "NAMESPACE_ERR: An attempt is made to create or change an object in a way which is incorrect with regard to namespaces.";
                break;
            default:
                text = "DOM error " + code;
                break;
        }
        return new DOMException(code, text);
    }

    // ---- Tree ----

    public String getNodeValue() throws DOMException { return null; }
    public void setNodeValue(String nodeValue) throws DOMException { }
    public Node getParentNode() { return parent; }
    public NodeList getChildNodes() { return this; }
    public Node getFirstChild() { return null; }
    public Node getLastChild() { return null; }
    public Node getPreviousSibling() { return previous; }
    public Node getNextSibling() { return next; }
    public NamedNodeMap getAttributes() { return null; }
    public Document getOwnerDocument() { return owner; }
    public boolean hasChildNodes() { return false; }
    public boolean hasAttributes() { return false; }
    public Node item(int index) { return null; }
    public int getLength() { return 0; }
    public void normalize() { }
    public String getNamespaceURI() { return null; }
    public String getPrefix() { return null; }
    public String getLocalName() { return null; }
    public String getBaseURI() { return owner == null ? null : owner.getDocumentURI(); }

    public void setPrefix(String prefix) throws DOMException {
        throw error(DOMException.NAMESPACE_ERR);
    }

    public Node insertBefore(Node newChild, Node refChild) throws DOMException {
        throw error(DOMException.HIERARCHY_REQUEST_ERR);
    }

    public Node replaceChild(Node newChild, Node oldChild) throws DOMException {
        throw error(DOMException.HIERARCHY_REQUEST_ERR);
    }

    public Node removeChild(Node oldChild) throws DOMException {
        throw error(DOMException.NOT_FOUND_ERR);
    }

    public Node appendChild(Node newChild) throws DOMException {
        throw error(DOMException.HIERARCHY_REQUEST_ERR);
    }

    public boolean isSupported(String feature, String version) {
        return DOMImplementationImpl.INSTANCE.hasFeature(feature, version);
    }

    public Object getFeature(String feature, String version) {
        return isSupported(feature, version) ? this : null;
    }

    public String getTextContent() throws DOMException {
        return getNodeValue();
    }

    public void setTextContent(String textContent) throws DOMException {
        setNodeValue(textContent);
    }

    public boolean isSameNode(Node other) {
        return this == other;
    }

    /** A copy of this node alone, owned by the given document. */
    abstract NodeImpl copy(DocumentImpl to);

    public Node cloneNode(boolean deep) {
        NodeImpl c = deepCopy(owner, deep);
        callHandlers(UserDataHandler.NODE_CLONED, this, c);
        return c;
    }

    NodeImpl deepCopy(DocumentImpl to, boolean deep) {
        NodeImpl c = copy(to);
        if (deep) {
            for (NodeImpl n = (NodeImpl) getFirstChild(); n != null; n = n.next) {
                ((ParentImpl) c).append(n.deepCopy(to, true));
            }
        }
        return c;
    }

    /** The element this node's namespace lookups start at. */
    Element scopeElement() {
        Node p = parent;
        while (p != null && p.getNodeType() != ELEMENT_NODE) {
            p = p.getParentNode();
        }
        return (Element) p;
    }

    public String lookupNamespaceURI(String prefix) {
        Element e = scopeElement();
        return e == null ? null : e.lookupNamespaceURI(prefix);
    }

    public String lookupPrefix(String namespaceURI) {
        if (namespaceURI == null) {
            return null;
        }
        Element e = scopeElement();
        return e == null ? null : e.lookupPrefix(namespaceURI);
    }

    public boolean isDefaultNamespace(String namespaceURI) {
        Element e = scopeElement();
        return e != null && e.isDefaultNamespace(namespaceURI);
    }

    // ---- Document order ----

    /** The node this one hangs from: its parent, or an attribute's element. */
    NodeImpl container() {
        return parent;
    }

    private ArrayList<NodeImpl> ancestry() {
        ArrayList<NodeImpl> chain = new ArrayList<NodeImpl>();
        for (NodeImpl n = this; n != null; n = n.container()) {
            chain.add(0, n);
        }
        return chain;
    }

    public short compareDocumentPosition(Node other) throws DOMException {
        if (other == this) {
            return 0;
        }
        if (!(other instanceof NodeImpl)) {
            throw error(DOMException.NOT_SUPPORTED_ERR);
        }
        NodeImpl that = (NodeImpl) other;
        ArrayList<NodeImpl> mine = ancestry();
        ArrayList<NodeImpl> theirs = that.ancestry();
        if (mine.get(0) != theirs.get(0)) {
            int order = System.identityHashCode(mine.get(0)) < System.identityHashCode(theirs.get(0))
                    ? DOCUMENT_POSITION_FOLLOWING : DOCUMENT_POSITION_PRECEDING;
            return (short) (DOCUMENT_POSITION_DISCONNECTED | DOCUMENT_POSITION_IMPLEMENTATION_SPECIFIC | order);
        }
        int i = 0;
        while (i < mine.size() && i < theirs.size() && mine.get(i) == theirs.get(i)) {
            i++;
        }
        if (i == mine.size()) {
            return (short) (DOCUMENT_POSITION_CONTAINED_BY | DOCUMENT_POSITION_FOLLOWING);
        }
        if (i == theirs.size()) {
            return (short) (DOCUMENT_POSITION_CONTAINS | DOCUMENT_POSITION_PRECEDING);
        }
        NodeImpl a = mine.get(i);
        NodeImpl b = theirs.get(i);
        boolean aAttr = a.getNodeType() == ATTRIBUTE_NODE;
        boolean bAttr = b.getNodeType() == ATTRIBUTE_NODE;
        if (aAttr && bAttr) {
            return (short) (DOCUMENT_POSITION_IMPLEMENTATION_SPECIFIC
                    | (((ElementImpl) a.container()).attributeIndex(a) < ((ElementImpl) b.container()).attributeIndex(b)
                    ? DOCUMENT_POSITION_FOLLOWING : DOCUMENT_POSITION_PRECEDING));
        }
        if (aAttr) {
            return DOCUMENT_POSITION_FOLLOWING;
        }
        if (bAttr) {
            return DOCUMENT_POSITION_PRECEDING;
        }
        for (NodeImpl n = a.next; n != null; n = n.next) {
            if (n == b) {
                return DOCUMENT_POSITION_FOLLOWING;
            }
        }
        return DOCUMENT_POSITION_PRECEDING;
    }

    // ---- Equality ----

    private static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    public boolean isEqualNode(Node arg) {
        if (arg == this) {
            return true;
        }
        if (arg == null || arg.getNodeType() != getNodeType() || !same(getNodeName(), arg.getNodeName())
                || !same(getLocalName(), arg.getLocalName()) || !same(getNamespaceURI(), arg.getNamespaceURI())
                || !same(getPrefix(), arg.getPrefix()) || !same(getNodeValue(), arg.getNodeValue())) {
            return false;
        }
        if (!sameMaps(getAttributes(), arg.getAttributes())) {
            return false;
        }
        Node a = getFirstChild();
        Node b = arg.getFirstChild();
        while (a != null && b != null) {
            if (!a.isEqualNode(b)) {
                return false;
            }
            a = a.getNextSibling();
            b = b.getNextSibling();
        }
        return a == null && b == null && equalDetails(arg);
    }

    /** Whether the node-type specific values of another node of the same type equal this one's. */
    boolean equalDetails(Node arg) {
        return true;
    }

    static boolean sameMaps(NamedNodeMap a, NamedNodeMap b) {
        if (a == null || b == null) {
            return (a == null || a.getLength() == 0) && (b == null || b.getLength() == 0);
        }
        if (a.getLength() != b.getLength()) {
            return false;
        }
        for (int i = 0; i < a.getLength(); i++) {
            Node x = a.item(i);
            Node y = x.getLocalName() == null ? b.getNamedItem(x.getNodeName())
                    : b.getNamedItemNS(x.getNamespaceURI(), x.getLocalName());
            if (y == null || !x.isEqualNode(y)) {
                return false;
            }
        }
        return true;
    }

    // ---- User data ----

    public Object setUserData(String key, Object data, UserDataHandler handler) {
        Object[] old;
        if (data == null) {
            old = userData == null ? null : userData.remove(key);
        } else {
            if (userData == null) {
                userData = new HashMap<String, Object[]>();
            }
            old = userData.put(key, new Object[] {data, handler});
        }
        return old == null ? null : old[0];
    }

    public Object getUserData(String key) {
        Object[] entry = userData == null ? null : userData.get(key);
        return entry == null ? null : entry[0];
    }

    void callHandlers(short operation, Node src, Node dst) {
        if (userData == null) {
            return;
        }
        for (Map.Entry<String, Object[]> e : new ArrayList<Map.Entry<String, Object[]>>(userData.entrySet())) {
            UserDataHandler h = (UserDataHandler) e.getValue()[1];
            if (h != null) {
                h.handle(operation, e.getKey(), e.getValue()[0], src, dst);
            }
        }
    }

    // ---- Names ----

    static void checkName(String name) {
        if (name == null || name.isEmpty() || !XmlReaderImpl.isNameStart(name.charAt(0))) {
            throw error(DOMException.INVALID_CHARACTER_ERR);
        }
        for (int i = 1; i < name.length(); i++) {
            if (!XmlReaderImpl.isNameChar(name.charAt(i))) {
                throw error(DOMException.INVALID_CHARACTER_ERR);
            }
        }
    }

    /** Checks a qualified name against its namespace URI; answers {prefix or null, local name}. */
    static String[] splitName(String namespaceURI, String qualifiedName, boolean attribute) {
        checkName(qualifiedName);
        int colon = qualifiedName.indexOf(':');
        String prefix = colon < 0 ? null : qualifiedName.substring(0, colon);
        String local = colon < 0 ? qualifiedName : qualifiedName.substring(colon + 1);
        if (colon == 0 || colon == qualifiedName.length() - 1 || local.indexOf(':') >= 0) {
            throw error(DOMException.NAMESPACE_ERR);
        }
        String uri = namespaceURI == null || namespaceURI.isEmpty() ? null : namespaceURI;
        if (prefix != null && uri == null) {
            throw error(DOMException.NAMESPACE_ERR);
        }
        if ("xml".equals(prefix) && !XML_URI.equals(uri)) {
            throw error(DOMException.NAMESPACE_ERR);
        }
        boolean xmlns = attribute && ("xmlns".equals(prefix) || (prefix == null && local.equals("xmlns")));
        if (xmlns != XMLNS_URI.equals(uri) || (!attribute && "xmlns".equals(prefix))) {
            throw error(DOMException.NAMESPACE_ERR);
        }
        return new String[] {prefix, local};
    }

    /** The prefix of a qualified name, for a node with a namespace. */
    static String prefixOf(String uri, String qualifiedName) {
        int colon = qualifiedName.indexOf(':');
        return uri == null || colon < 0 ? null : qualifiedName.substring(0, colon);
    }

    /** The qualified name a node with a namespace gets from a new prefix, checked. */
    static String withPrefix(String uri, String local, String prefix, boolean attribute) {
        if (uri == null) {
            throw error(DOMException.NAMESPACE_ERR);
        }
        String qName = prefix == null || prefix.isEmpty() ? local : prefix + ":" + local;
        splitName(uri, qName, attribute);
        return qName;
    }

    static NodeImpl cast(Node n) {
        if (!(n instanceof NodeImpl)) {
            throw error(DOMException.WRONG_DOCUMENT_ERR);
        }
        return (NodeImpl) n;
    }

    @Override
    public String toString() {
        return "[" + getNodeName() + ": " + getNodeValue() + "]";
    }
}
