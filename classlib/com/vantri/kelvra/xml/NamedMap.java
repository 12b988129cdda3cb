package com.vantri.kelvra.xml;

import java.util.ArrayList;
import org.w3c.dom.DOMException;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;

/**
 * The attributes of an element, or the entities or notations of a document type, kept in the order
 * of their node names.
 */
final class NamedMap implements NamedNodeMap {
    final ArrayList<NodeImpl> nodes = new ArrayList<NodeImpl>();
    private final ElementImpl element;
    boolean readOnly;

    NamedMap(ElementImpl element) {
        this.element = element;
    }

    public int getLength() { return nodes.size(); }

    public Node item(int index) {
        return index >= 0 && index < nodes.size() ? nodes.get(index) : null;
    }

    int indexOf(String name) {
        for (int i = 0; i < nodes.size(); i++) {
            if (nodes.get(i).getNodeName().equals(name)) {
                return i;
            }
        }
        return -1;
    }

    int indexOf(String uri, String localName) {
        String u = uri == null || uri.isEmpty() ? null : uri;
        for (int i = 0; i < nodes.size(); i++) {
            NodeImpl n = nodes.get(i);
            String nu = n.getNamespaceURI();
            String local = n.getLocalName() != null ? n.getLocalName() : n.getNodeName();
            if ((u == null ? nu == null : u.equals(nu)) && local.equals(localName)) {
                return i;
            }
        }
        return -1;
    }

    public Node getNamedItem(String name) {
        return item(indexOf(name));
    }

    public Node getNamedItemNS(String uri, String localName) {
        return item(indexOf(uri, localName));
    }

    /** Adds a node in name order without checks, replacing one of the same name. */
    void add(NodeImpl node) {
        int i = indexOf(node.getNodeName());
        if (i >= 0) {
            nodes.set(i, node);
            return;
        }
        String name = node.getNodeName();
        int at = 0;
        while (at < nodes.size() && nodes.get(at).getNodeName().compareTo(name) < 0) {
            at++;
        }
        nodes.add(at, node);
    }

    private NodeImpl check(Node arg) {
        if (readOnly) {
            throw NodeImpl.error(DOMException.NO_MODIFICATION_ALLOWED_ERR);
        }
        NodeImpl n = NodeImpl.cast(arg);
        if (element != null) {
            if (n.owner != element.owner) {
                throw NodeImpl.error(DOMException.WRONG_DOCUMENT_ERR);
            }
            if (n.getNodeType() != Node.ATTRIBUTE_NODE) {
                throw NodeImpl.error(DOMException.HIERARCHY_REQUEST_ERR);
            }
            AttrImpl a = (AttrImpl) n;
            if (a.element != null && a.element != element) {
                throw NodeImpl.error(DOMException.INUSE_ATTRIBUTE_ERR);
            }
        }
        return n;
    }

    private Node put(NodeImpl n, int existing) {
        NodeImpl old = existing >= 0 ? nodes.remove(existing) : null;
        if (old == n) {
            nodes.add(existing, n);
            return n;
        }
        if (old instanceof AttrImpl) {
            ((AttrImpl) old).element = null;
        }
        add(n);
        if (n instanceof AttrImpl) {
            ((AttrImpl) n).element = element;
        }
        return old;
    }

    public Node setNamedItem(Node arg) throws DOMException {
        NodeImpl n = check(arg);
        return put(n, indexOf(n.getNodeName()));
    }

    public Node setNamedItemNS(Node arg) throws DOMException {
        NodeImpl n = check(arg);
        int existing = n.getLocalName() == null ? indexOf(n.getNodeName()) : indexOf(n.getNamespaceURI(), n.getLocalName());
        return put(n, existing);
    }

    private Node remove(int index) {
        if (readOnly) {
            throw NodeImpl.error(DOMException.NO_MODIFICATION_ALLOWED_ERR);
        }
        if (index < 0) {
            throw NodeImpl.error(DOMException.NOT_FOUND_ERR);
        }
        NodeImpl old = nodes.remove(index);
        if (old instanceof AttrImpl) {
            ((AttrImpl) old).element = null;
        }
        return old;
    }

    public Node removeNamedItem(String name) throws DOMException {
        return remove(indexOf(name));
    }

    public Node removeNamedItemNS(String uri, String localName) throws DOMException {
        return remove(indexOf(uri, localName));
    }
}
